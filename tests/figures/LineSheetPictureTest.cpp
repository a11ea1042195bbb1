// Draws a sheet with every arrow-head kind and every line style through
// the painter surface, as the page shows them, and keeps it as a PNG
// picture to look at (its path is printed).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PictureTestKit.h"
#include "figures/GmLine.h"
#include "figures/GmPolyline.h"
#include "figures/GmSplineCurve.h"

namespace {

class LineSheetTest : public PictureTest {
 protected:
  LineSheetTest() : PictureTest(2.0, {1400, 1150}) {}

  GmLine* Line(GkPoint a, GkPoint b, int head0, int head1, int width = 25, int style = 1) {
    auto line = std::make_unique<GmLine>();
    line->SetLineWidth(width);
    line->SetLineStyle(style);
    line->SetArrowHeadType(0, head0);
    line->SetArrowHeadType(1, head1);
    line->SetPoints(a.x, a.y, b.x, b.y);
    return Keep(std::move(line));
  }
};

TEST_F(LineSheetTest, EveryHeadKindAndLineStyleOnOnePage) {
  // Sixteen head kinds, both ends of each line, in two columns.
  for (int kind = 0; kind < 16; ++kind) {
    const int x = 1500 + (kind / 8) * 9000;
    const int y = 1000 + (kind % 8) * 1200;
    Caption({x - 1100, y - 200}, std::to_string(kind));
    Line({x, y}, {x + 6000, y}, kind, kind);
  }
  // Six line styles (0 and 1 solid, 2 dashed, 3 dotted, 4 dash-dot,
  // 5 dash-dot-dot), then the same at 0.5 mm.
  for (int style = 0; style < 6; ++style) {
    const int y = 10800 + style * 550;
    Caption({400, y - 200}, "style " + std::to_string(style));
    Line({2000, y}, {8000, y}, 0, 0, 25, style);
    Line({9000, y}, {15000, y}, 0, 4, 50, style);
  }
  // A dashed polyline and both curves with heads.
  auto polyline = std::make_unique<GmPolyline>();
  polyline->SetLineStyle(2);
  polyline->SetLineWidth(50);
  polyline->SetArrowHeadType(0, 7);
  polyline->SetArrowHeadType(1, 4);
  polyline->SetVertices({{15500, 10500}, {16500, 12500}, {17500, 10500}, {18200, 12800}});
  Keep(std::move(polyline));
  auto spline = std::make_unique<GmSplineCurve>();
  spline->SetCurveKind(GmSplineCurve::kNaturalSpline);
  spline->SetArrowHeadType(0, 13);
  spline->SetArrowHeadType(1, 10);
  spline->SetVertices({{15500, 13300}, {16300, 12900}, {17100, 14000}, {18200, 13300}});
  Keep(std::move(spline));
  auto bezier = std::make_unique<GmSplineCurve>();
  bezier->SetCurveKind(GmSplineCurve::kBezier);
  bezier->SetArrowHeadType(1, 6);
  bezier->SetVertices({{15500, 14500}, {16000, 13500}, {17500, 15500}, {18200, 14300}});
  Keep(std::move(bezier));
  // A line without line colour: its filled heads are not filled either.
  GmLine* invisible = Line({9000, 14700}, {15000, 14700}, 6, 9, 50);
  invisible->SetLineColor(GK_COLOR_NONE);

  DrawAndSave("plotwise-line-sheet.png");

  const unsigned white = 0xFFFFFF;
  const unsigned black = 0x000000;
  // Filled triangle (kind 6, large): inside black; open head (kind 3): the
  // inside stays white.
  EXPECT_EQ(PixelAt({1500 + 6000 - 150, 1000 + 5 * 1200 + 40}), black);
  EXPECT_EQ(PixelAt({1500 + 6000 - 250, 1000 + 2 * 1200 + 60}), white);
  // A large dot (kind 15) is filled around its middle.
  EXPECT_EQ(PixelAt({10500 + 6000 - 180, 1000 + 7 * 1200}), black);
  // Dashed (style 2, width 25): dash up to 500, gap from 500 to 625.
  EXPECT_EQ(PixelAt({2000 + 250, 10800 + 2 * 550}), black);
  EXPECT_EQ(PixelAt({2000 + 560, 10800 + 2 * 550}), white);
  // No line colour: neither the line nor its heads leave anything.
  for (int x = 8600; x < 15400; x += 20) {
    for (int y = 14500; y < 14900; y += 20) ASSERT_EQ(PixelAt({x, y}), white) << x << "," << y;
  }
}

}  // namespace
