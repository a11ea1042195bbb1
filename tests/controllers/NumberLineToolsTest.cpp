// The tools of the scales and free drawing: free hand, grid and number
// line, driven by page gestures through the managers (the spray and paint
// tools are in PaintToolsTest).

#include <gtest/gtest.h>

#include "DrawToolTestKit.h"
#include "controllers/GcDrawGridController.h"
#include "figures/GmGrid.h"
#include "figures/GmHandDraw.h"
#include "figures/GmNumberLine.h"
#include "resources/PlotwiseCommands.h"
#include "resources/PlotwiseStrings.h"

namespace {

class NumberLineToolsTest : public DrawToolTest {};

// Each drawing command activates its tool, whose status prompt id is the command id itself and
// whose guidance id must name a non-empty string; the number line is the only one-step tool in
// this table.
TEST_F(NumberLineToolsTest, EachToolSaysWhatItIs) {
  struct Row {
    UINT command;
    int kind;
    int guidance;
    int steps;
  };
  const Row rows[] = {
      {kCmdDrawFreeHand, kControllerDrawHandDraw, kStrGuideHandDraw, 2},
      {kCmdDrawGrid, kControllerDrawGrid, kStrGuideGrid, 2},
      {kCmdDrawNumberLine, kControllerDrawNumberLine, kStrGuideNumberLine, 1},
      {kCmdDrawSpray, kControllerDrawSpray, kStrGuideSpray, 2},
      {kCmdDrawPaint, kControllerDrawPaint, kStrGuidePaint, 2},
  };
  for (const Row& row : rows) {
    Choose(row.command);
    ASSERT_NE(Tool(), nullptr) << row.command;
    EXPECT_EQ(Controllers().GetActiveKind(), row.kind);
    EXPECT_EQ(Tool()->GetStatusPromptId(), static_cast<int>(row.command));
    EXPECT_EQ(Tool()->GetGuidanceTextId(), row.guidance);
    EXPECT_EQ(Tool()->GetStepCount(), row.steps);
    EXPECT_FALSE(PlotwiseStrings().Get(static_cast<UINT>(row.guidance)).empty());
  }
}

TEST_F(NumberLineToolsTest, AStrokeKeepsEveryPointThePointerPassed) {
  Choose(kCmdDrawFreeHand);
  Press({1000, 1000});
  // The press alone moves the tool to step 2; the first point is already part of the chain in the
  // feedback.
  EXPECT_EQ(Tool()->GetCurrentStep(), 2);
  DragTo({1200, 1100});
  DragTo({1200, 1100});  // a repeated point is kept once
  DragTo({1500, 900});
  EXPECT_EQ(VisibleFeedback(), std::vector<std::string>{"chain (1000,1000) (1200,1100) (1500,900)"});
  // The release point becomes the last vertex even though no drag reached it, and the tool drops
  // back to step 1 ready for another stroke.
  Release({1600, 1300});
  EXPECT_EQ(VisibleFeedback(), std::vector<std::string>{});
  ASSERT_EQ(Page().size(), 1u);
  std::vector<GkPoint> points;
  Page()[0]->GetVertices(points);
  EXPECT_EQ(points, (std::vector<GkPoint>{{1000, 1000}, {1200, 1100}, {1500, 900}, {1600, 1300}}));
  EXPECT_NE(dynamic_cast<GmHandDraw*>(Page()[0]), nullptr);
  EXPECT_EQ(Tool()->GetCurrentStep(), 1);

  Press({3000, 3000});
  Release({3000, 3000});
  EXPECT_EQ(Page().size(), 1u) << "a stroke that never moved draws nothing";
}

TEST_F(NumberLineToolsTest, AGridIsRuledInWholeCellsOfTheToolsSize) {
  Choose(kCmdDrawGrid);
  Press({0, 0});
  DragTo({2500, 1500});
  // With 1000-unit cells, a drag to (2500, 1500) holds two whole columns and one whole row, so the
  // ruled lines stop at x = 2000 and y = 1000 while the stored grid keeps the full dragged
  // rectangle.
  EXPECT_EQ(VisibleFeedback(), (std::vector<std::string>{"chain (0,0) (0,1000)", "chain (0,0) (2000,0)",
                                                          "chain (0,1000) (2000,1000)", "chain (1000,0) (1000,1000)",
                                                          "chain (2000,0) (2000,1000)"}));
  Release({2500, 1500});
  ASSERT_EQ(Page().size(), 1u);
  auto* grid = dynamic_cast<GmGrid*>(Page()[0]);
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->GetRect(), (GkRect{0, 0, 2500, 1500}));
  EXPECT_EQ(grid->GetCellSize(), 1000);

  // Smaller than a cell: an outline while dragging, nothing on release.
  Press({5000, 5000});
  DragTo({5900, 5800});
  EXPECT_EQ(VisibleFeedback(), std::vector<std::string>{"chain (5000,5000) (5900,5000) (5900,5800) (5000,5800) (5000,5000)"});
  Release({5900, 5800});
  EXPECT_EQ(Page().size(), 1u);

  auto* tool = dynamic_cast<GcDrawGridController*>(Tool());
  ASSERT_NE(tool, nullptr);
  // A cell size of zero is refused; 500 is accepted and used by the next grid drawn.
  EXPECT_FALSE(tool->SetCellSize(0));
  ASSERT_TRUE(tool->SetCellSize(500));
  // The stored rectangle comes out ordered, left 6500 and top 1000, whichever corner the drag
  // began at.
  Drag({7500, 1000}, {6500, 2000});  // dragged from the top right
  ASSERT_EQ(Page().size(), 2u);
  grid = dynamic_cast<GmGrid*>(Page()[1]);
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->GetRect(), (GkRect{6500, 1000, 7500, 2000}));
  EXPECT_EQ(grid->GetCellSize(), 500);
}

// One click places a line with its left end at the click; value 10 lies at x = 12000, that is
// 10000 to the right of 2000.
TEST_F(NumberLineToolsTest, AClickPutsANumberLineWithItsLeftEndThere) {
  Choose(kCmdDrawNumberLine);
  Click({2000, 5000});
  ASSERT_EQ(Page().size(), 1u);
  auto* line = dynamic_cast<GmNumberLine*>(Page()[0]);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->GetLeftEnd(), (GkPoint{2000, 5000}));
  EXPECT_EQ(line->ValueX(10), 12000);
  EXPECT_EQ(line->GetArrowHeadType(1), 4);
  // The tool stays active after a line is placed, so each further click adds one more line.
  Click({2000, 9000});
  EXPECT_EQ(Page().size(), 2u);
  EXPECT_EQ(Controllers().GetActiveKind(), kControllerDrawNumberLine);
}

}  // namespace
