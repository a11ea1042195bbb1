// Draws grids, number lines with closed, open and unbounded ranges, and a
// free-hand stroke through the painter surface, as the page shows them,
// and keeps the picture as a PNG to look at (its path is printed).

#include <gtest/gtest.h>

#include <memory>

#include "PictureTestKit.h"
#include "figures/GmGrid.h"
#include "figures/GmHandDraw.h"
#include "figures/GmNumberLine.h"

namespace {

constexpr unsigned kWhitePixel = 0xFFFFFF;

class ScaleSheetTest : public PictureTest {
 protected:
  ScaleSheetTest() : PictureTest(2.0, {1400, 1150}) {}
  void SetUp() override {
    PictureTest::SetUp();
    saved_ = GmNumberLine::LastUsed();
  }
  void TearDown() override {
    GmNumberLine::LastUsed() = saved_;
    PictureTest::TearDown();
  }

 private:
  GmNumberLineValues saved_;
};

TEST_F(ScaleSheetTest, GridsNumberLinesAndAStroke) {
  auto grid = std::make_unique<GmGrid>();
  grid->SetGrid(1000, 1000, 6500, 4500, 1000);  // 5 x 3 whole cells
  Keep(std::move(grid));
  auto dashed = std::make_unique<GmGrid>();
  dashed->SetLineStyle(2);
  dashed->SetLineColor(GkRgb(0, 0, 255));
  dashed->SetGrid(8000, 1000, 12000, 4000, 500);
  Keep(std::move(dashed));

  auto line = std::make_unique<GmNumberLine>();
  line->SetRangeColor(GkRgb(200, 0, 0));
  line->SetDomain(0, 1, -6, -1, GmNumberLineDomain::kClosed, GmNumberLineDomain::kOpen);
  line->SetDomain(1, 1, 2, 0, GmNumberLineDomain::kOpen, GmNumberLineDomain::kUnbounded);
  line->SetDomain(2, 1, 0, 4, GmNumberLineDomain::kUnbounded, GmNumberLineDomain::kClosed);
  line->SetDomainShortening(1, 1, 0);
  line->SetLeftEnd(1000, 9000);
  Keep(std::move(line));
  auto ticked = std::make_unique<GmNumberLine>();
  ticked->SetRange(-3, 5);
  ticked->SetUnitLength(15);
  ticked->SetTicksShown(1);
  ticked->SetName("t");
  ticked->SetLeftEnd(1000, 12000);
  Keep(std::move(ticked));

  auto hand = std::make_unique<GmHandDraw>();
  hand->SetLineWidth(50);
  hand->SetVertices({{1000, 15000}, {2000, 14000}, {3000, 15500}, {4500, 14200}, {6000, 15800}, {7000, 14500}});
  Keep(std::move(hand));

  DrawAndSave("scale-sheet.png");
  // Grid lines are ink; the area past the last whole cell is not ruled.
  EXPECT_EQ(PixelAt({1000, 2500}), 0u);
  EXPECT_EQ(PixelAt({6500, 2500}), kWhitePixel);
  // The closed end at -6 is filled with the range colour, the open one at
  // -1 is white inside.
  EXPECT_EQ(PixelAt({1000 + 4 * 500, 9000 - 800}), 0xC80000u);
  EXPECT_EQ(PixelAt({1000 + 9 * 500, 9000 - 800}), kWhitePixel);
}

}  // namespace
