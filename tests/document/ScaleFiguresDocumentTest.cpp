// Grids, number lines, free-hand strokes and sprays on a saved page: they come back
// exactly as they were written, saving them again changes no byte, and
// --dump shows their grid, number-line fields and points.

#include <gtest/gtest.h>

#include "FigureDocumentTestKit.h"
#include "figures/GmGrid.h"
#include "figures/GmHandDraw.h"
#include "figures/GmNumberLine.h"
#include "figures/GmSpray.h"

namespace {

// Fixture for grids, number lines, strokes and sprays; "scales" is the name this file hands to the
// shared base.
class ScaleFiguresDocumentTest : public FigureDocumentTest {
 protected:
  ScaleFiguresDocumentTest() : FigureDocumentTest("scales") {}
  void SetUp() override {
    FigureDocumentTest::SetUp();
    // LastUsed is class-wide number-line state reached by reference. It is copied here and written
    // back in TearDown, so whatever one test leaves there does not carry into the next.
    savedValues_ = GmNumberLine::LastUsed();
  }
  void TearDown() override {
    GmNumberLine::LastUsed() = savedValues_;
    FigureDocumentTest::TearDown();
  }

  void FillPage() {
    auto* grid = Make<GmGrid>(kKindGrid);
    grid->SetLineStyle(2);
    // The rectangle 2500 by 1500 is not a whole number of 1000-unit cells, yet it is written
    // exactly as given with "cell":1000.
    grid->SetGrid(0, 0, 2500, 1500, 1000);
    Page().AddObject(grid, true);

    auto* line = Make<GmNumberLine>(kKindNumberLine);
    line->SetLeftEnd(2000, 5000);
    // Only two domains are set. The record still lists five rows, and the three unused rows are
    // all zeros.
    line->SetDomain(0, 1, -2, 3, GmNumberLineDomain::kOpen, GmNumberLineDomain::kClosed);
    line->SetDomain(1, 1, 4, 0, GmNumberLineDomain::kClosed, GmNumberLineDomain::kUnbounded);
    line->SetDomainShortening(0, 1, 0);
    // GkRgb(255, 0, 0) is written as "rangeColor":255.
    line->SetRangeColor(GkRgb(255, 0, 0));
    Page().AddObject(line, true);

    auto* hand = Make<GmHandDraw>(kKindHandDraw);
    hand->SetVertices({{3000, 8000}, {3100, 8050}, {3300, 7900}});
    // Move shifts every vertex down by 100, so (3000, 8000) is written as (3000, 8100).
    hand->Move(0, 100);
    Page().AddObject(hand, true);

    auto* spray = Make<GmSpray>(kKindSpray);
    // The spray's dots are written in the order given and are not moved.
    spray->SetDots({{6000, 8000}, {5900, 8100}, {6150, 7950}});
    Page().AddObject(spray, true);
  }

 private:
  GmNumberLineValues savedValues_;
};

TEST_F(ScaleFiguresDocumentTest, EveryDocumentKnowsTheKinds) {
  // Only creation and the reported kind are checked for each of the four kinds.
  for (int kind : {kKindGrid, kKindHandDraw, kKindNumberLine, kKindSpray}) {
    std::unique_ptr<GmObject> made(Model().GetFactory().CreateObject(kind));
    ASSERT_NE(made, nullptr) << kind;
    EXPECT_EQ(made->GetKind(), kind);
  }
}

TEST_F(ScaleFiguresDocumentTest, SavedScalesReopenAndDumpTheSame) {
  FillPage();
  const std::string before = Json();
  const char* const expected[] = {
      "{\"class\":\"GmGrid\",\"kind\":17,",
      "\"grid\":{\"rect\":[0,0,2500,1500],\"cell\":1000}}",
      "{\"class\":\"GmNumberLine\",\"kind\":32,",
      "\"numberLine\":{\"left\":[2000,5000],\"min\":-10,\"max\":10,\"unit\":5,\"tick\":1,\"axisColor\":0,"
      "\"rangeColor\":255,\"rangeLabels\":1,\"arrowHeads\":1,\"zeroAndName\":1,\"ticks\":0,\"name\":\"x\","
      "\"domains\":[[1,-2,3,0,1,1,0],[1,4,0,1,2,0,0],[0,0,0,0,0,0,0],[0,0,0,0,0,0,0],[0,0,0,0,0,0,0]]}",
      "\"heads\":[0,4]",
      "{\"class\":\"GmHandDraw\",\"kind\":19,",
      "\"points\":[[3000,8100],[3100,8150],[3300,8000]]}",
      "{\"class\":\"GmSpray\",\"kind\":21,",
      "\"attributes\":{\"fill\":0,",
      "\"points\":[[6000,8000],[5900,8100],[6150,7950]]}",
  };
  // Pieces are searched independently, so their order in the Json is not checked.
  for (const char* part : expected) EXPECT_NE(before.find(part), std::string::npos) << part << "\nin " << before;

  ASSERT_TRUE(document->OnSaveDocument(PathOf("scales.qgd")));
  document->OnNewDocument();
  ASSERT_TRUE(document->OnOpenDocument(PathOf("scales.qgd")));
  EXPECT_EQ(Json(), before);
  ASSERT_TRUE(document->OnSaveDocument(PathOf("again.qgd")));
  // A second save of the reopened page must match the first save byte for byte.
  EXPECT_EQ(Contents("again.qgd"), Contents("scales.qgd"));
  std::ostringstream dumped;
  // The document is released, so the dump reads only the file.
  document.reset();
  EXPECT_EQ(DumpDocumentFile(PathOf("scales.qgd"), dumped), 0);
  EXPECT_EQ(dumped.str(), before);
  EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(ScaleFiguresDocumentTest, UndoBringsBackTheScalesAsTheyWere) {
  FillPage();
  const std::string before = Json();
  auto* extra = Make<GmGrid>(kKindGrid);
  extra->SetGrid(100, 100, 5000, 5000, 500);
  Page().AddObject(extra, true);
  // Undo removes the extra grid, and the page read from the snapshot must give exactly the Json
  // taken before the add.
  Page().Undo();  // the snapshot went through the archive
  EXPECT_EQ(Json(), before);
}

}  // namespace
