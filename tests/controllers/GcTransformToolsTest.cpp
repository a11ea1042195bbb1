// The flips, symmetric moves and rotations on figures drawn with the tools
// and picked with the mouse, driven through the managers as a user would.

#include <gtest/gtest.h>

#include "EditToolTestKit.h"
#include "controllers/GcBaseRotateController.h"
#include "controllers/GcKeepCopy.h"
#include "controllers/GcRotateVHController.h"
#include "figures/GmPointFigure.h"
#include "model/GmGroup.h"
#include "model/GmObjectKind.h"

namespace {

using Points = PagePoints;

using GcTransformToolsTest = EditToolTest;

// Each flip mirrors a figure in the line through the centre of its own
// bounds; a polygon's bounds reach out by half its width on every side,
// so the centre is the vertices' centre.
TEST_F(GcTransformToolsTest, FlipsMirrorEachFigureAboutItsOwnCentre) {
  struct Case {
    UINT command;
    Points after;
  };
  const Case cases[] = {
      {kCmdFlipHorizontal, {{3000, 1000}, {1000, 1000}, {3000, 2000}}},
      {kCmdFlipVertical, {{1000, 2000}, {3000, 2000}, {1000, 1000}}},
  };
  for (const Case& c : cases) {
    Model().GetDatabase().Clear();
    GmObject* triangle = Polygon({{1000, 1000}, {3000, 1000}, {1000, 2000}});
    GmObject* other = Polygon({{6000, 1000}, {8000, 1000}, {6000, 2000}});
    Pick({{2000, 1000}});
    Choose(c.command);
    EXPECT_EQ(Vertices(triangle), c.after) << c.command;
    EXPECT_EQ(Vertices(other), (Points{{6000, 1000}, {8000, 1000}, {6000, 2000}}));
    EXPECT_TRUE(triangle->IsTransformed());
    // One-shot: back at the selection tool with the figure still selected.
    EXPECT_EQ(Controllers().GetActiveKind(), kControllerNeutral);
    EXPECT_EQ(Selected(), std::vector<GmObject*>{triangle});
    Choose(kCmdUndo);
    EXPECT_EQ(Vertices(Page()[0]), (Points{{1000, 1000}, {3000, 1000}, {1000, 2000}}));
  }
}

TEST_F(GcTransformToolsTest, TheCommandsAreOffAsLongAsAnySelectedFigureCannotTakeThem) {
  GmObject* triangle = Polygon({{1000, 1000}, {3000, 1000}, {1000, 2000}});
  BlackPoint({5000, 5000});
  Pick({{15000, 20000}});
  for (UINT command : {kCmdFlipHorizontal, kCmdLineSymmetry, kCmdPointSymmetry, kCmdRotateLeft90}) {
    EXPECT_FALSE(Enabled(command)) << "nothing selected " << command;
  }
  Pick({{2000, 1000}});
  EXPECT_EQ(Selected(), std::vector<GmObject*>{triangle});
  for (UINT command : {kCmdFlipHorizontal, kCmdFlipVertical, kCmdLineSymmetry, kCmdPointSymmetry, kCmdRotateLeft90,
                       kCmdRotateRight90, kCmdRotateVertical}) {
    EXPECT_TRUE(Enabled(command)) << command;
  }
  // A point mirrors and moves by half a turn, but never turns otherwise.
  Pick({{2000, 1000}, {5000, 5000}});
  EXPECT_EQ(Selected().size(), 2u);
  EXPECT_TRUE(Enabled(kCmdFlipHorizontal));
  EXPECT_TRUE(Enabled(kCmdPointSymmetry));
  EXPECT_FALSE(Enabled(kCmdRotateLeft90));
  EXPECT_FALSE(Enabled(kCmdRotateVertical));
}

TEST_F(GcTransformToolsTest, LineSymmetryMirrorsTheSelectionInTheDraggedAxisEvenFromASelectedFigure) {
  GmObject* triangle = Polygon({{1000, 1000}, {3000, 1000}, {1000, 2000}});
  Pick({{2000, 1000}});
  const std::size_t steps = Model().GetDatabase().GetUndoHistory().UndoCount();
  Choose(kCmdLineSymmetry);
  EXPECT_EQ(Tool()->GetCurrentStep(), 1);
  // The axis x = 2000 starts on the selected triangle: it is the tool's
  // drag, not a move of the triangle on its handles.
  Press({2000, 1000});
  DragTo({2000, 4000});
  EXPECT_EQ(Tool()->GetCurrentStep(), 2);
  EXPECT_EQ(VisibleFeedback(), std::vector<std::string>{"line (2000,1000)-(2000,4000)"});
  DragTo({2000, 5000});
  Release({2000, 5000});
  EXPECT_EQ(VisibleFeedback(), std::vector<std::string>{});
  EXPECT_EQ(Vertices(triangle), (Points{{3000, 1000}, {1000, 1000}, {3000, 2000}}));
  EXPECT_EQ(Controllers().GetActiveKind(), kControllerNeutral);
  EXPECT_EQ(Selected(), std::vector<GmObject*>{triangle});
  EXPECT_EQ(Model().GetDatabase().GetUndoHistory().UndoCount(), steps + 1) << "one snapshot for the whole move";
  Choose(kCmdUndo);
  EXPECT_EQ(Vertices(Page()[0]), (Points{{1000, 1000}, {3000, 1000}, {1000, 2000}}));
}

TEST_F(GcTransformToolsTest, AnAxisOfNoLengthChangesNothingAndTakesNoSnapshot) {
  GmObject* triangle = Polygon({{1000, 1000}, {3000, 1000}, {1000, 2000}});
  Pick({{2000, 1000}});
  const std::size_t steps = Model().GetDatabase().GetUndoHistory().UndoCount();
  Choose(kCmdLineSymmetry);
  Press({4000, 4000});
  DragTo({4100, 4000});
  DragTo({4000, 4000});
  Release({4000, 4000});
  EXPECT_EQ(Vertices(triangle), (Points{{1000, 1000}, {3000, 1000}, {1000, 2000}}));
  EXPECT_EQ(Model().GetDatabase().GetUndoHistory().UndoCount(), steps);
  EXPECT_EQ(Controllers().GetActiveKind(), kControllerLineMove) << "still waiting for an axis";
}

TEST_F(GcTransformToolsTest, PointSymmetryTurnsFiguresAndMovesPointsHalfATurnAboutTheClick) {
  GmObject* line = Line({1000, 1000}, {3000, 2000});
  auto* point = dynamic_cast<GmPointFigure*>(BlackPoint({1000, 3000}));
  ASSERT_NE(point, nullptr);
  Pick({{2000, 1500}, {1000, 3000}});
  Choose(kCmdPointSymmetry);
  Click({4000, 4000});
  EXPECT_TRUE(Near(Vertices(line), {{7000, 7000}, {5000, 6000}})) << Text(Vertices(line));
  EXPECT_TRUE(Near({point->GetPagePosition()}, {{7000, 5000}}));
  EXPECT_EQ(point->GetRadius(), 80);
  EXPECT_FALSE(GmPointFigure::IsPointSymmetryRunning());
  EXPECT_EQ(Controllers().GetActiveKind(), kControllerNeutral);
}

TEST_F(GcTransformToolsTest, KeepingTheOriginalLeavesAnUnchangedCopyThatOneUndoRemovesWithTheChange) {
  GmObject* triangle = Polygon({{1000, 1000}, {3000, 1000}, {1000, 2000}});
  Pick({{2000, 1000}});
  GcSetKeepCopy(GcKeepCopy::kSymmetry, true);
  Choose(kCmdFlipHorizontal);
  ASSERT_EQ(Page().size(), 2u);
  EXPECT_EQ(Page()[0], triangle);
  EXPECT_EQ(Vertices(triangle), (Points{{3000, 1000}, {1000, 1000}, {3000, 2000}}));
  EXPECT_EQ(Vertices(Page()[1]), (Points{{1000, 1000}, {3000, 1000}, {1000, 2000}}));
  EXPECT_EQ(Selected(), std::vector<GmObject*>{triangle});
  // The rotation switch is another one.
  Choose(kCmdRotateLeft90);
  EXPECT_EQ(Page().size(), 2u);
  GcSetKeepCopy(GcKeepCopy::kRotation, true);
  Choose(kCmdRotateRight90);
  EXPECT_EQ(Page().size(), 3u);
  Choose(kCmdUndo);
  EXPECT_EQ(Page().size(), 2u);
  Choose(kCmdUndo);
  Choose(kCmdUndo);
  ASSERT_EQ(Page().size(), 1u);
  EXPECT_EQ(Vertices(Page()[0]), (Points{{1000, 1000}, {3000, 1000}, {1000, 2000}}));
}

// Rotations by a fixed angle turn each figure about the centre of its own
// bounds, counter-clockwise on the page for a positive angle.
TEST_F(GcTransformToolsTest, QuarterTurnsTurnEachFigureAboutItsOwnCentre) {
  struct Case {
    UINT command;
    Points after;
  };
  // Bounds (1000, 1000)-(3000, 2000) and their width: the centre is (2000, 1500).
  const Case cases[] = {
      {kCmdRotateLeft90, {{1500, 2500}, {1500, 500}, {2500, 500}, {2500, 2500}}},
      {kCmdRotateRight90, {{2500, 500}, {2500, 2500}, {1500, 2500}, {1500, 500}}},
  };
  for (const Case& c : cases) {
    Model().GetDatabase().Clear();
    GmObject* rectangle = Rectangle({1000, 1000}, {3000, 2000});
    GmObject* other = Rectangle({5000, 1000}, {6000, 3000});
    Pick({{1000, 1500}, {5000, 2000}});
    Choose(c.command);
    EXPECT_TRUE(Near(Vertices(rectangle), c.after)) << c.command << " " << Text(Vertices(rectangle));
    GkRect bounds = other->GetBounds();
    bounds.NormalizeRect();
    EXPECT_TRUE(Near({bounds.CenterPoint()}, {{5500, 2000}})) << "the other turns about its own centre";
    EXPECT_EQ(Controllers().GetActiveKind(), kControllerNeutral);
    EXPECT_EQ(Selected().size(), 2u);
  }
}

TEST_F(GcTransformToolsTest, VerticalAndHorizontalRotationTurnTheSelectionByNinetyOrOneEightyLessTheSide) {
  struct Case {
    GcRotateVHController::Direction direction;
    double theta;
    float turn;
  };
  const Case table[] = {
      {GcRotateVHController::Direction::kVertical, 30, 60},    {GcRotateVHController::Direction::kHorizontal, 30, 150},
      {GcRotateVHController::Direction::kVertical, 90, 0},     {GcRotateVHController::Direction::kHorizontal, 0, 180},
      {GcRotateVHController::Direction::kVertical, 300, -210},
  };
  for (const Case& c : table) EXPECT_FLOAT_EQ(GcRotateVHController::TurnFor(c.direction, c.theta), c.turn);

  // A side from (1000, 3000) to (3000, 1000) points at 45 degrees: a
  // vertical rotation turns it upright, and the other selected figure
  // turns by as much.
  GmObject* line = Line({1000, 3000}, {3000, 1000});
  GmObject* rectangle = Rectangle({5000, 1000}, {7000, 2000});
  Pick({{2000, 2000}, {5000, 1500}});
  Choose(kCmdRotateVertical);
  EXPECT_EQ(Controllers().GetActiveKind(), kControllerRotateVertical);
  Click({2000, 2000});
  const Points ends = Vertices(line);
  ASSERT_EQ(ends.size(), 2u);
  EXPECT_NEAR(ends[0].x, ends[1].x, 1);
  EXPECT_EQ(Vertices(rectangle).size(), 4u);
  EXPECT_NE(Vertices(rectangle)[0], (GkPoint{5000, 1000}));
  EXPECT_EQ(Controllers().GetActiveKind(), kControllerNeutral);

  // A click that finds no selected side turns nothing and returns too.
  const Points before = Vertices(rectangle);
  Choose(kCmdRotateHorizontal);
  Click({12000, 12000});
  EXPECT_EQ(Vertices(rectangle), before);
  EXPECT_EQ(Controllers().GetActiveKind(), kControllerNeutral);
}

TEST_F(GcTransformToolsTest, AGroupAnswersForAllItsMembersAndIsMirroredAsOne) {
  Polygon({{1000, 1000}, {3000, 1000}, {1000, 2000}});
  Line({4000, 1000}, {5000, 1000});
  Pick({{2000, 1000}, {4500, 1000}});
  Choose(kCmdGroup);
  ASSERT_EQ(Page().size(), 1u);
  GmGroup* group = GmGroup::Of(Page()[0]);
  ASSERT_NE(group, nullptr);
  Choose(kCmdFlipHorizontal);
  // One object: mirrored in the line through the centre of the group's
  // bounds, x = 3000.
  GkRect bounds = group->GetBounds();
  EXPECT_EQ(Vertices(group->GetMembers()[0]), (Points{{5000, 1000}, {3000, 1000}, {5000, 2000}}));
  EXPECT_EQ(Vertices(group->GetMembers()[1]), (Points{{2000, 1000}, {1000, 1000}}));
  GkRect joint;
  for (GmObject* member : group->GetMembers()) joint.UnionRect(joint, member->GetBounds());
  joint.NormalizeRect();
  bounds.NormalizeRect();
  EXPECT_EQ(bounds, joint) << "the group's bounds follow its members";
}

}  // namespace
