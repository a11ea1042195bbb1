// The parallel, perpendicular and perpendicular-bisector tools: picking a
// side, the end that follows the pointer along the wanted line, commit,
// highlights, undo and the picked side leaving the page.

#include <gtest/gtest.h>

#include "ConstructionToolTestKit.h"
#include "controllers/GcConstructionGeometry.h"
#include "controllers/GcDrawParallelLineController.h"
#include "controllers/GcSelection.h"
#include "model/GmGroup.h"

namespace {

// The end lies on the line through s, parallel or perpendicular to a–b: it keeps p's x and solves
// for y, or keeps p's y and solves for x, whichever lands nearer p; a tie keeps x and each
// coordinate truncates toward zero.
TEST(GcFollowAlongTest, TheEndStaysOnTheWantedLineNearestThePointer) {
  struct Case {
    GkPoint a, b, s, p;
    bool perpendicular;
    GkPoint end;
  };
  const Case cases[] = {
      // A horizontal side.
      {{0, 0}, {1000, 0}, {500, 2000}, {1500, 2300}, false, {1500, 2000}},
      {{0, 0}, {1000, 0}, {500, 2000}, {1500, 2300}, true, {500, 2300}},
      // A vertical side: the other way round.
      {{0, 0}, {0, 1000}, {500, 2000}, {1500, 2300}, false, {500, 2300}},
      {{0, 0}, {0, 1000}, {500, 2000}, {1500, 2300}, true, {1500, 2000}},
      // Slope 2: (1500, 4000) by x and (650, 2300) by y; the second is nearer.
      {{0, 0}, {1000, 2000}, {500, 2000}, {1500, 2300}, false, {650, 2300}},
      // Perpendicular slope -1/2: (1500, 1500) and (-100, 2300); the first is nearer.
      {{0, 0}, {1000, 2000}, {500, 2000}, {1500, 2300}, true, {1500, 1500}},
      // Slope 1 is as near both ways: x wins.
      {{0, 0}, {1000, 1000}, {500, 2000}, {1500, 2300}, false, {1500, 3000}},
      // A shallow slope 1/4 follows x: (3500, 2750) beats (4100, 2900).
      {{0, 0}, {4000, 1000}, {500, 2000}, {3500, 2900}, false, {3500, 2750}},
      // Truncated toward zero: 2000 + 1000/3 = 2333.3.
      {{0, 0}, {3000, 1000}, {500, 2000}, {1500, 2300}, false, {1500, 2333}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GcFollowAlong(c.s, c.p, c.a, c.b, c.perpendicular), c.end)
        << c.b.x << "," << c.b.y << (c.perpendicular ? " perpendicular" : " parallel");
  }
}

class SideLineToolsTest : public ConstructionToolTest {};

// Each tool takes three clicks: one on a side picks and lights it (phase 2, step 2), the next sets
// the start (phase 3, step 3), and the last commits a line from the start to the end found by
// GcFollowAlong.
TEST_F(SideLineToolsTest, ParallelAndPerpendicularPickASideTakeAStartAndCommitAtTheEnd) {
  struct Case {
    UINT command;
    int kind;
    int guidance;
    GkPoint end;
  };
  const Case cases[] = {
      {kCmdDrawParallel, kControllerDrawParallelLine, 32890, {1500, 2000}},
      {kCmdDrawPerpendicular, kControllerDrawPerpendicularLine, 32957, {500, 2300}},
  };
  for (const Case& c : cases) {
    Model().GetDatabase().Clear();
    GmLine* side = Line({0, 0}, {1000, 0});
    Choose(c.command);
    ASSERT_EQ(Controllers().GetActiveKind(), c.kind);
    EXPECT_EQ(Tool()->GetStepCount(), 3);
    EXPECT_EQ(Tool()->GetGuidanceTextId(), c.guidance);

    Click({5000, 5000});  // nothing there: ignored
    EXPECT_EQ(PhaseAndStep(), (std::pair{0, 1}));
    Click({600, 10});
    EXPECT_EQ(PhaseAndStep(), (std::pair{2, 2}));
    EXPECT_EQ(side->GetHighlight(), 1);
    EXPECT_TRUE(Tool()->IsDrawing());
    FakeCmdUI undo;
    Controllers().OnUpdateCommand(kCmdUndo, &undo);
    EXPECT_NE(undo.enabled, 1) << "no undo in the middle of a construction";

    Click({500, 2000});
    EXPECT_EQ(PhaseAndStep(), (std::pair{3, 3}));
    Hover({1500, 2300});
    // The shown end is GcFollowAlong's answer for the hover point, the same as the first two cases
    // of the table above.
    EXPECT_EQ(VisibleFeedback(), (std::vector<std::string>{"line (500,2000)-(" + std::to_string(c.end.x) + "," +
                                                           std::to_string(c.end.y) + ")"}));
    Click({1500, 2300});
    ASSERT_EQ(Page().size(), 2u);
    EXPECT_EQ(Page()[1]->GetKind(), kKindLine);
    EXPECT_EQ(Ends(Page()[1]), (std::vector<GkPoint>{{500, 2000}, c.end}));
    EXPECT_EQ(side->GetHighlight(), 0);
    EXPECT_EQ(PhaseAndStep(), (std::pair{0, 1}));
    EXPECT_FALSE(Tool()->IsDrawing());
    EXPECT_TRUE(VisibleFeedback().empty());
    // After the commit the side is unlit and the tool is back at phase 0, step 1.
    EXPECT_EQ(Controllers().GetActiveKind(), c.kind) << "the tool stays for the next line";

    // One undo step takes exactly the new line away.
    Choose(kCmdUndo);
    // Comparing with a vector built from the first object checks that the side is the only object
    // left.
    EXPECT_EQ(Page(), (std::vector<GmObject*>{Page()[0]}));
    EXPECT_EQ(Page().size(), 1u);
  }
}

// The bisector has two steps: picking the side puts the start at its midpoint at once, so the tool
// jumps to phase 3 at step 2; 1001 / 2 and 3001 / 2 truncate to 500 and 1500.
TEST_F(SideLineToolsTest, ThePerpendicularBisectorStartsAtTheMidpointOfThePickedSide) {
  GmLine* side = Line({0, 1000}, {1001, 2001});
  Choose(kCmdDrawPerpendicularBisector);
  EXPECT_EQ(Tool()->GetStepCount(), 2);
  Click({500, 1500});
  EXPECT_EQ(PhaseAndStep(), (std::pair{3, 2}));
  EXPECT_EQ(side->GetHighlight(), 1);
  Hover({0, 3000});
  Click({0, 3000});
  ASSERT_EQ(Page().size(), 2u);
  // Midpoint (500, 1500); slope -1 through it: (0, 2000) by x, (-1000, 3000) by y.
  EXPECT_EQ(Ends(Page()[1]), (std::vector<GkPoint>{{500, 1500}, {0, 2000}}));
  EXPECT_EQ(side->GetHighlight(), 0);
}

TEST_F(SideLineToolsTest, StepBackCancelAndLeavingDropTheHighlight) {
  GmLine* side = Line({0, 0}, {1000, 0});
  Choose(kCmdDrawParallel);
  Click({500, 0});
  Click({500, 2000});
  // One step back from the start step keeps the side picked and lit; a second step back forgets it
  // and drops the highlight.
  Tool()->OnStepBack();
  EXPECT_EQ(PhaseAndStep(), (std::pair{2, 2}));
  EXPECT_EQ(side->GetHighlight(), 1);
  Tool()->OnStepBack();
  EXPECT_EQ(PhaseAndStep(), (std::pair{0, 1}));
  EXPECT_EQ(side->GetHighlight(), 0);

  Click({500, 0});
  // Cancel drops the highlight and leaves for the selection tool.
  Tool()->OnCancelDrawing();
  EXPECT_EQ(side->GetHighlight(), 0);
  EXPECT_EQ(Controllers().GetActiveKind(), kControllerNeutral);

  Choose(kCmdDrawPerpendicular);
  Click({500, 0});
  // Switching tools partway through a pick unlights the side, and the new tool starts at its first
  // step.
  Choose(kCmdDrawParallel);  // another tool
  EXPECT_EQ(side->GetHighlight(), 0);
  EXPECT_EQ(PhaseAndStep(), (std::pair{0, 1}));
}

TEST_F(SideLineToolsTest, AGroupMemberIsPickedAsItselfAndAPickedSideThatLeavesIsForgotten) {
  GmLine* first = Line({0, 0}, {1000, 0});
  GmLine* second = Line({0, 3000}, {1000, 3000});
  GmGroup* group = Model().GetFactory().CreateGroup(0);
  group->AddMember(first);
  group->AddMember(second);
  Model().GetDatabase().GroupObjects(group);
  Choose(kCmdDrawPerpendicular);
  // The click lands on a member of a group; that member is picked as itself, not the group, and
  // only it is lit.
  Click({500, 3000});
  EXPECT_EQ(second->GetHighlight(), 1);
  EXPECT_EQ(first->GetHighlight(), 0);
  EXPECT_EQ(Construction()->GetPicked(), (std::vector<GmObject*>{second}));

  // Removing the group while its member is picked resets the tool to phase 0 and empties the
  // picked list.
  Model().GetDatabase().RemoveObject(group, true);
  EXPECT_EQ(PhaseAndStep(), (std::pair{0, 1}));
  EXPECT_TRUE(Construction()->GetPicked().empty());
  Click({500, 2000});  // empty paper now: still waiting for a side
  EXPECT_EQ(PhaseAndStep(), (std::pair{0, 1}));
}

}  // namespace
