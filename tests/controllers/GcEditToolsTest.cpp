// Scaling, stacking order, groups, vertex editing and the edit pages, on
// figures drawn with the tools and picked with the mouse.

#include <gtest/gtest.h>

#include <unordered_set>

#include "EditToolTestKit.h"
#include "controllers/GcBaseRotateController.h"
#include "controllers/GcEditPages.h"
#include "controllers/GcEditVertex.h"
#include "controllers/GcKeepCopy.h"
#include "controllers/GcMoveController.h"
#include "controllers/GcScalingController.h"
#include "model/GmGroup.h"
#include "views/GvTrackerManager.h"

namespace {

using Points = PagePoints;

class GcEditToolsTest : public EditToolTest {
 protected:
  static GcEditPage& PageNumber(int number) { return *GcEditPages::Get().Find(number); }
  /// Presses a page button and sends its command, as the palette does.
  static void PressButton(int page, UINT id) {
    const std::optional<UINT> command = PageNumber(page).Press(static_cast<int>(id));
    ASSERT_TRUE(command.has_value()) << id;
    Choose(*command);
  }
};

// Scaling stretches across about the middle of the left side of the
// bounds, then down about the middle of their new top. The bounds of a
// rectangle of width 25 reach 25 beyond its corners and do not grow with
// it, so the corners move.
TEST_F(GcEditToolsTest, ScalingStretchesAcrossThenDownFromTheTopLeftOfTheBounds) {
  GmObject* rectangle = Rectangle({1000, 1000}, {3000, 2000});
  Pick({{1000, 1500}});
  GcEditPage& scaling = PageNumber(147);
  ASSERT_TRUE(scaling.SetFieldText(GcScalingPage::kHorizontal, "200"));
  ASSERT_TRUE(scaling.SetFieldText(GcScalingPage::kVertical, "50"));
  PressButton(147, kCmdScaleByPercent);
  EXPECT_EQ(Controllers().GetActiveKind(), kControllerScaling) << "it stays, as the selection tool";
  const Points scaled{{1025, 987}, {5025, 987}, {5025, 1487}, {1025, 1487}};
  EXPECT_EQ(Vertices(rectangle), scaled);
  // Pressing again scales again; one undo takes one scaling away.
  PressButton(147, kCmdScaleByPercent);
  EXPECT_NE(Vertices(rectangle), scaled);
  Choose(kCmdUndo);
  EXPECT_EQ(Vertices(Page()[0]), scaled);
}

TEST_F(GcEditToolsTest, TheScalingPageKeepsItsFieldsWithinOneToAThousandAndCanKeepTheAspect) {
  GcEditPage& page = PageNumber(147);
  struct Case {
    const char* typed;
    const char* kept;
  };
  const Case cases[] = {{"0", "1"}, {"-5", "1"}, {"", "1"}, {"1001", "1000"}, {"99999999999999999999", "1000"},
                        {"250", "250"}, {"1", "1"}, {"abc", "1"}};
  for (const Case& c : cases) {
    ASSERT_TRUE(page.SetFieldText(GcScalingPage::kVertical, c.typed));
    EXPECT_EQ(page.GetFieldText(GcScalingPage::kVertical), c.kept) << c.typed;
  }
  EXPECT_EQ(page.GetFieldText(GcScalingPage::kHorizontal), "100");
  ASSERT_TRUE(page.SetCheck(GcScalingPage::kKeepAspect, true));
  EXPECT_FALSE(page.IsEnabled(GcScalingPage::kHorizontal));
  EXPECT_FALSE(page.SetFieldText(GcScalingPage::kHorizontal, "300"));
  GmObject* rectangle = Rectangle({1000, 1000}, {3000, 2000});
  Pick({{1000, 1500}});
  page.SetFieldText(GcScalingPage::kVertical, "50");
  PressButton(147, kCmdScaleByPercent);
  const Points corners = Vertices(rectangle);
  EXPECT_EQ(corners[2].x - corners[0].x, 1000);
  EXPECT_EQ(corners[2].y - corners[0].y, 500);
  // Keeping the original leaves the unscaled copy.
  page.SetCheck(GcScalingPage::kKeepCopy, true);
  PressButton(147, kCmdScaleByPercent);
  EXPECT_EQ(Page().size(), 2u);
  EXPECT_FALSE(page.SetCheck(4711, true));
  EXPECT_FALSE(page.Press(4711).has_value());
}

TEST_F(GcEditToolsTest, TheRotationPageTurnsLeftByTheAngleAndRightByThreeSixtyLessIt) {
  GcEditPage& page = PageNumber(146);
  EXPECT_EQ(page.GetFieldText(GcRotatePage::kAngle), "0");
  const std::pair<const char*, const char*> cases[] = {{"30", "30"}, {"400", "360"}, {"-45", "45"}, {"3a0", "30"}};
  for (const auto& [typed, kept] : cases) {
    page.SetFieldText(GcRotatePage::kAngle, typed);
    EXPECT_EQ(page.GetFieldText(GcRotatePage::kAngle), kept) << typed;
  }
  // A line from (1000, 2000) to (3000, 2000) turns about its middle.
  Use(kCmdDrawFreeLine);
  Drag({1000, 2000}, {3000, 2000});
  GmObject* line = Page().back();
  Pick({{2000, 2000}});
  page.SetFieldText(GcRotatePage::kAngle, "90");
  PressButton(146, kCmdRotateRightBy);
  EXPECT_TRUE(Near(Vertices(line), {{2000, 1000}, {2000, 3000}})) << "a clockwise quarter: " << Text(Vertices(line));
  PressButton(146, kCmdRotateLeftBy);
  EXPECT_TRUE(Near(Vertices(line), {{1000, 2000}, {3000, 2000}}, 2)) << Text(Vertices(line));
  page.SetFieldText(GcRotatePage::kAngle, "30");
  PressButton(146, kCmdRotateRightBy);
  auto* right = dynamic_cast<GcRotateByAngleController*>(
      Controllers().GetControllerTable().GetController(kControllerRotateRight));
  ASSERT_NE(right, nullptr);
  EXPECT_FLOAT_EQ(right->GetAngle(), 330.0f);
  const Points turned = Vertices(line);
  EXPECT_GT(turned[0].y, turned[1].y - 2000) << "clockwise on screen: the left end rises";
  EXPECT_LT(turned[0].y, 2000);
}

TEST_F(GcEditToolsTest, StackingMovesKeepTheOrderOfTheSelectedAmongThemselves) {
  std::vector<GmObject*> stack;
  // All within the view, which shows 8000 x 6000 units.
  for (int i = 0; i < 5; ++i) stack.push_back(Rectangle({500 + 1500 * i, 1000}, {1500 + 1500 * i, 2000}));
  struct Case {
    GcMoveController::Move move;
    std::vector<int> moving;
    std::vector<int> after;
  };
  const Case cases[] = {
      {GcMoveController::Move::kToTop, {2, 0}, {1, 3, 4, 0, 2}},
      {GcMoveController::Move::kToBottom, {3, 1}, {1, 3, 0, 2, 4}},
      {GcMoveController::Move::kUp, {0, 1}, {2, 0, 1, 3, 4}},
      {GcMoveController::Move::kUp, {3, 4}, {0, 1, 2, 3, 4}},  // the top one holds the other
      {GcMoveController::Move::kDown, {0}, {0, 1, 2, 3, 4}},    // the bottom-most stays
      {GcMoveController::Move::kDown, {2, 4}, {0, 2, 1, 4, 3}},
  };
  for (const Case& c : cases) {
    std::unordered_set<const GmObject*> moving;
    for (int i : c.moving) moving.insert(stack[static_cast<std::size_t>(i)]);
    std::vector<GmObject*> expected;
    for (int i : c.after) expected.push_back(stack[static_cast<std::size_t>(i)]);
    EXPECT_EQ(GcMoveController::Restack(stack, moving, c.move), expected);
  }

  // On the page: "前面" on two neighbours picked bottom first lifts both
  // past the next one, in one undo step.
  Pick({{500, 1500}, {2000, 1500}});
  const std::size_t steps = UndoSteps();
  Choose(kCmdBringForward);
  EXPECT_EQ(Page(), (std::vector<GmObject*>{stack[2], stack[0], stack[1], stack[3], stack[4]}));
  EXPECT_EQ(UndoSteps(), steps + 1);
  EXPECT_EQ(Controllers().GetActiveKind(), kControllerMoveFront);
  Choose(kCmdUndo);
  EXPECT_EQ(Page().size(), 5u);
  // "背面" on the bottom-most figure: nothing changes, nothing to undo.
  Pick({{500, 1500}});
  EXPECT_EQ(Selected().size(), 1u);
  const std::vector<GmObject*> order = Page();
  const std::size_t before = UndoSteps();
  Choose(kCmdSendBackward);
  EXPECT_EQ(Page(), order);
  EXPECT_EQ(UndoSteps(), before);
  Choose(kCmdBringToFront);
  EXPECT_EQ(Page().back(), order.front());
  Choose(kCmdSendToBack);
  EXPECT_EQ(Page(), order);
}

TEST_F(GcEditToolsTest, GroupingThreeFiguresIsOneUndoStepAndUngroupingSelectsTheMembers) {
  Rectangle({1000, 1000}, {2000, 2000});
  Rectangle({3000, 1000}, {4000, 2000});
  Rectangle({5000, 1000}, {6000, 2000});
  const std::vector<GmObject*> figures = Page();
  Pick({{1000, 1500}});
  EXPECT_NE(UpdateOf(kCmdGroup), "handled enabled") << "one figure makes no group";
  EXPECT_NE(UpdateOf(kCmdUngroup), "handled enabled");
  Pick({{5000, 1500}, {1000, 1500}, {3000, 1500}});
  Choose(kCmdGroup);
  ASSERT_EQ(Page().size(), 1u);
  GmGroup* group = GmGroup::Of(Page()[0]);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->GetMembers(), figures) << "in their stacking order";
  EXPECT_EQ(Selected(), std::vector<GmObject*>{group});
  EXPECT_EQ(Controllers().GetActiveKind(), kControllerNeutral);
  Choose(kCmdUndo);
  EXPECT_EQ(Page().size(), 3u);
  Choose(kCmdRedo);
  ASSERT_EQ(Page().size(), 1u);

  // Two groups and a figure: ungrouping both is one step, and the members
  // join what was selected.
  Rectangle({6500, 1000}, {7500, 2000});
  Pick({{1000, 1500}, {6500, 1500}});
  Choose(kCmdUngroup);
  EXPECT_EQ(Page().size(), 4u);
  EXPECT_EQ(Selected().size(), 4u);
  EXPECT_EQ(Views().GetTrackerManager().GetTrackers().size(), 4u) << "each member has its handles";
  Choose(kCmdUndo);
  EXPECT_EQ(Page().size(), 2u);
}

TEST_F(GcEditToolsTest, VertexEditingDragsAVertexInOneUndoStep) {
  GmObject* triangle = Polygon({{1000, 1000}, {3000, 1000}, {1000, 3000}});
  Pick({{2000, 1000}});
  EXPECT_EQ(UpdateOf(kCmdEditVertex), "handled enabled");
  Use(kCmdDrawFreeLine);
  EXPECT_NE(UpdateOf(kCmdEditVertex), "handled enabled") << "a drawing tool's selection is its prototype";
  Pick({{2000, 1000}});
  Choose(kCmdEditVertex);
  auto* tool = dynamic_cast<GcEditVertex*>(Controllers().GetActiveController());
  ASSERT_NE(tool, nullptr);
  EXPECT_TRUE(Views().GetTrackerManager().IsHidden());
  EXPECT_EQ(tool->GetMarkPositions(), Vertices(triangle));
  EXPECT_EQ(tool->GetCurrentStep(), 1);
  // A drag that starts on the selected triangle's vertex moves the vertex.
  Press({3000, 1000});
  DragTo({3500, 1500});
  EXPECT_EQ(tool->GetCurrentStep(), 2);
  const std::vector<std::string> feedback = VisibleFeedback();
  ASSERT_FALSE(feedback.empty());
  EXPECT_EQ(feedback.front(), "chain (1000,1000) (3500,1500) (1000,3000) (1000,1000)");
  DragTo({4000, 1000});
  Release({4000, 1000});
  EXPECT_EQ(VisibleFeedback(), std::vector<std::string>{});
  EXPECT_EQ(Vertices(triangle), (Points{{1000, 1000}, {4000, 1000}, {1000, 3000}}));
  EXPECT_EQ(tool->GetMarkPositions(), Vertices(triangle));
  EXPECT_EQ(tool->GetCurrentStep(), 1);
  EXPECT_EQ(Controllers().GetActiveController(), tool) << "it stays";
  // Undo takes back the drag alone and sends the tool away: its figure left.
  Choose(kCmdUndo);
  EXPECT_EQ(Vertices(Page()[0]), (Points{{1000, 1000}, {3000, 1000}, {1000, 3000}}));
  EXPECT_EQ(Controllers().GetActiveKind(), kControllerNeutral);
  EXPECT_FALSE(Views().GetTrackerManager().IsHidden());
}

TEST_F(GcEditToolsTest, AddingAndDeletingVerticesKeepTheHandlesHiddenBetweenTheVertexTools) {
  GmObject* square = Polygon({{1000, 1000}, {3000, 1000}, {3000, 3000}, {1000, 3000}});
  Pick({{2000, 1000}});
  Choose(kCmdAddVertex);
  EXPECT_TRUE(Views().GetTrackerManager().IsHidden());
  Click({2000, 1000});  // on the top side, from the first vertex to the second
  EXPECT_EQ(Vertices(square), (Points{{1000, 1000}, {2000, 1000}, {3000, 1000}, {3000, 3000}, {1000, 3000}}));
  Click({8000, 8000});  // on no side
  EXPECT_EQ(Vertices(square).size(), 5u);
  Choose(kCmdDeleteVertex);
  EXPECT_TRUE(Views().GetTrackerManager().IsHidden()) << "switching between vertex tools keeps them hidden";
  Click({3000, 3000});
  EXPECT_EQ(Vertices(square), (Points{{1000, 1000}, {2000, 1000}, {3000, 1000}, {1000, 3000}}));
  Click({1000, 1000});
  Click({2000, 1000});
  EXPECT_EQ(Vertices(square), (Points{{3000, 1000}, {1000, 3000}}));
  Click({3000, 1000});  // two left: nothing goes
  EXPECT_EQ(Vertices(square).size(), 2u);
  Choose(kCmdUndo);
  Choose(kCmdUndo);
  EXPECT_EQ(Vertices(Page()[0]).size(), 4u) << "one step per vertex";
  Choose(kCmdEndDrawing);
  EXPECT_FALSE(Views().GetTrackerManager().IsHidden());
}

}  // namespace
