/*
 * Tests the controller manager: the order in which it notifies listeners and deactivates and
 * activates controllers on a switch, how commands reach the active controller, how graph command
 * codes pick an editor, and the tool policy the view's input translator consults. The fixtures
 * build on RoutingTest, which supplies Controllers(), Views(), AddController, ControllerOf and one
 * shared EventLog named log. Listeners, controllers and fake views all write into that one log, so
 * a single comparison checks how their calls interleave. Cases that need a fresh sequence clear
 * the log first.
 */
#include "controllers/GcControllerManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "../common/RoutingTestKit.h"
#include "controllers/GcGraphListReceiver.h"
#include "../common/TestObject.h"
#include "model/GmObject.h"
#include "platform/testing/GkFakeInputDevices.h"
#include "views/GvInputTranslator.h"
#include "views/GvKeyEventReceiver.h"
#include "views/GvViewEventReceiver.h"
#include "views/GvGuidanceStepDlgEventReceiver.h"

namespace {

// Registers a neutral controller and a kind 50 "line" controller, plus a ControllerLog listener
// that writes into the same log as the controllers.
class ControllerSwitchTest : public RoutingTest {
 protected:
  void SetUp() override {
    AddController(kControllerNeutral, "neutral");
    AddController(50, "line");
    Controllers().AddReceiver(&controllerLog);
  }
  void TearDown() override {
    // The listener is removed before the base teardown runs, so the manager no longer points at
    // this member while the base tears down.
    Controllers().RemoveReceiver(&controllerLog);
    RoutingTest::TearDown();
  }
  ControllerLog controllerLog{log};
};

// A switch runs four steps: Changing(old), old.Deactivate with the incoming controller already
// pending, new.Activate, Changed(new). After the switch, pending still names the new controller
// rather than being cleared.
TEST_F(ControllerSwitchTest, SwitchTellsListenersDeactivatesActivatesAndTellsAgain) {
  GcController* neutral = ControllerOf(kControllerNeutral);
  GcController* line = ControllerOf(50);
  log.clear();

  Controllers().SetController(neutral);
  Controllers().SetController(line);

  EXPECT_EQ(log, (EventLog{"Changing(null)", "neutral.Activate", "Changed(neutral)",  //
                           "Changing(neutral)", "neutral.Deactivate pending=line", "line.Activate", "Changed(line)"}));
  EXPECT_EQ(Controllers().GetActiveController(), line);
  EXPECT_EQ(Controllers().GetPreviousController(), neutral);
  EXPECT_EQ(Controllers().GetPendingController(), line);
}

// On the first switch there is no outgoing controller, so neither pending nor previous is
// recorded.
TEST_F(ControllerSwitchTest, FirstSwitchHasNoOutgoingControllerAndRecordsNoPending) {
  Controllers().SetController(ControllerOf(50));
  EXPECT_EQ(Controllers().GetPendingController(), nullptr);
  EXPECT_EQ(Controllers().GetPreviousController(), nullptr);
}

// Selecting the active controller again still deactivates it and activates it again, and previous
// becomes that same controller.
TEST_F(ControllerSwitchTest, ReselectingTheActiveControllerRunsAllFourSteps) {
  GcController* line = ControllerOf(50);
  Controllers().SetController(line);
  log.clear();
  Controllers().SetController(line);
  EXPECT_EQ(log, (EventLog{"Changing(line)", "line.Deactivate pending=line", "line.Activate", "Changed(line)"}));
  EXPECT_EQ(Controllers().GetPreviousController(), line);
}

// Switching to nullptr deactivates with pending=null and activates nothing. Commands then go
// unhandled, so both routing calls return false.
TEST_F(ControllerSwitchTest, SwitchingToNoControllerLeavesNoneActive) {
  Controllers().SetController(ControllerOf(50));
  log.clear();
  Controllers().SetController(nullptr);
  EXPECT_EQ(log, (EventLog{"Changing(line)", "line.Deactivate pending=null", "Changed(null)"}));
  EXPECT_EQ(Controllers().GetActiveController(), nullptr);
  EXPECT_FALSE(Controllers().OnCommand(32775));
  EXPECT_FALSE(Controllers().OnUpdateCommand(32775, nullptr));
}

// OnCommand returns true here, and the log shows that only the neutral controller saw code 57634.
TEST_F(ControllerSwitchTest, CommandsGoToTheActiveController) {
  Controllers().SelectNeutral();
  log.clear();
  EXPECT_TRUE(Controllers().OnCommand(57634));
  EXPECT_EQ(log, (EventLog{"neutral.OnCommand 57634"}));
}

// Controllers are created on first selection and reused, so neutral logs one Initialize even
// though it is selected twice. A kind with no creator, such as 3, gives nullptr.
TEST_F(ControllerSwitchTest, ControllersAreMadeOnceAndKept) {
  Controllers().SelectNeutral();
  Controllers().SetController(ControllerOf(50));
  Controllers().SelectNeutral();
  EXPECT_EQ(std::count(log.begin(), log.end(), "neutral.Initialize"), 1);
  EXPECT_EQ(Controllers().GetControllerTable().GetController(3), nullptr);  // nobody makes kind 3
}

// Stop first switches to nullptr through the usual Changing/Deactivate/Changed steps, then
// terminates each controller made so far. It also clears the active, previous and pending
// pointers.
TEST_F(ControllerSwitchTest, StartSelectsNeutralAndStopTerminatesEverything) {
  Controllers().Start();
  EXPECT_EQ(Controllers().GetActiveController(), ControllerOf(kControllerNeutral));
  Controllers().SetController(ControllerOf(50));
  log.clear();

  Controllers().Stop();
  EXPECT_EQ(log, (EventLog{"Changing(line)", "line.Deactivate pending=null", "Changed(null)", "neutral.Terminate",
                           "line.Terminate"}));
  EXPECT_EQ(Controllers().GetActiveController(), nullptr);
  EXPECT_EQ(Controllers().GetPreviousController(), nullptr);
  EXPECT_EQ(Controllers().GetPendingController(), nullptr);
}

TEST_F(ControllerSwitchTest, CancelDrawingReturnsToTheSelectionTool) {
  Controllers().SetController(ControllerOf(50));
  GvGuidanceStepDlgEventReceiver stepButtons;
  Views().AddGuidanceStepDlgReceiver(&stepButtons);
  // CancelDrawing on the view side ends the drawing tool and makes neutral active.
  Views().CancelDrawing();
  EXPECT_EQ(Controllers().GetActiveController(), ControllerOf(kControllerNeutral));
}

TEST_F(ControllerSwitchTest, GuidanceChangesReachControllerListeners) {
  GcController* line = ControllerOf(50);
  log.clear();
  // A guidance change reaches only the listeners; no controller call is logged.
  Controllers().NotifyGuidanceChanged(line);
  EXPECT_EQ(log, (EventLog{"Guidance(line)"}));
}

/// An axis whose graph count the test sets.
class FakeAxis : public TestObject {
 public:
  explicit FakeAxis(bool hasGraphs) : hasGraphs_(hasGraphs) {}
  // Code 28 uses this answer to choose between the add-graph editor and the graph list.
  bool HasFunctionGraphs() const override { return hasGraphs_; }

 private:
  bool hasGraphs_;
};

// A controller that is also a graph-list receiver. It logs "-nosurface" when no surface arrives,
// so the test can tell that a surface was passed.
class GraphListTool : public LoggingController, public GcGraphListReceiver {
 public:
  using LoggingController::LoggingController;
  void OnGraphListPoint(int x, int y, GkSurface* s) override {
    points.push_back(Event(s ? "GraphListPoint" : "GraphListPoint-nosurface", x, y));
  }
  EventLog points;
};

class GraphCommandTest : public RoutingTest {
 protected:
  void SetUp() override {
    for (const auto& [kind, name] : {std::pair{84, "embedded"}, {85, "formula"}, {89, "text"}, {94, "addGraph"}}) {
      AddController(kind, name);
    }
    // Kind 96 gets its own creator so that it builds a GraphListTool that shares the fixture's
    // log.
    Controllers().GetControllerTable().SetCreator(96, [this] { return std::make_unique<GraphListTool>("list", log); });
    Views().SetActiveView(&view);
  }
  std::string ActiveName() const { return LoggingController::NameOf(Controllers().GetActiveController()); }
  FakeView view;
};

TEST_F(GraphCommandTest, CodesOpenTheEditorOfTheFigureKind) {
  FakeAxis emptyAxis(false);
  FakeAxis plottedAxis(true);
  struct Case {
    int code;
    GmObject* graph;
    const char* controller;
  };
  // Cases run in order on one manager. Codes 25, 26 and 27 pick text, formula and embedded. Code
  // 28 picks addGraph for an axis without graphs and list for one with graphs.
  const Case cases[] = {
      {25, nullptr, "text"},          {26, nullptr, "formula"}, {27, nullptr, "embedded"},
      {28, &emptyAxis, "addGraph"},   {28, &plottedAxis, "list"},
  };
  for (const Case& c : cases) {
    Controllers().OnGraphCommand(c.code, c.graph, 100, 200);
    EXPECT_EQ(ActiveName(), c.controller) << c.code;
  }
  Controllers().OnGraphCommand(24, nullptr, 0, 0);  // not an editor code: nothing changes
  EXPECT_EQ(ActiveName(), "list");
}

TEST_F(GraphCommandTest, GraphListToolReceivesThePointWithASurfaceOfTheView) {
  FakeAxis plottedAxis(true);
  Controllers().OnGraphCommand(28, &plottedAxis, 1234, 5678);
  auto* list = static_cast<GraphListTool*>(Controllers().GetActiveController());
  // The graph point reaches the tool unchanged, together with a non-null surface.
  EXPECT_EQ(list->points, (EventLog{"GraphListPoint(1234,5678)"}));
}

/// The view side asks the tools through the policy the controller manager
/// installs: a translator fed by a fake view, the mouse log listening as
/// the active tool would.
class ToolPolicyTest : public RoutingTest {
 protected:
  void SetUp() override {
    Views().SetActiveView(&view);
    Views().AddMouseReceiver(&mouse);
  }

  FakeView view;
  GkFakeTimerHost timers;
  GkFakeKeyState keys;
  // The translator sends mouse events through Views(), where the mouse log listens in place of a
  // tool.
  GvInputTranslator input{view, timers};
  MouseLog mouse{log};
};

TEST_F(ToolPolicyTest, RightButtonGoesToToolsThatWantItOtherwiseOpensTheMenu) {
  AddController(50, "line");
  LoggingController* line = ControllerOf(50);
  Controllers().SetController(line);
  keys.Press(VK_MENU);
  view.grid.SetVisible(true);

  line->handlesRightButton = true;
  // The fake view scales device points by ten, as (30,40) becoming (300,400) shows. So 3000 would
  // become 30000 and is clamped to 21000, while 123 gives 1230 unsnapped even though the grid is
  // shown.
  input.RButtonDown({3000, 123}, MK_RBUTTON);
  EXPECT_EQ(log.back(), "RButtonDown(21000,1230)");  // clamped, never snapped
  EXPECT_TRUE(view.contextMenus.empty());

  line->handlesRightButton = false;
  // When the tool declines the right button, a context menu opens at the raw device point.
  input.RButtonDown({40, 50}, MK_RBUTTON);
  ASSERT_EQ(view.contextMenus.size(), 1u);
  EXPECT_EQ(view.contextMenus[0], (GkPointD{40, 50}));

  input.RButtonDown({40, 50}, MK_RBUTTON | MK_LBUTTON);  // left button held: no menu
  EXPECT_EQ(view.contextMenus.size(), 1u);
}

TEST_F(ToolPolicyTest, NoContextMenuWhileTheToolIsPastItsFirstStep) {
  AddController(50, "line");
  LoggingController* line = ControllerOf(50);
  Controllers().SetController(line);
  // The first switch records no pending controller, so a second selection is needed before the
  // step check applies.
  Controllers().SetController(line);  // re-activation records line as the pending controller
  // Menu counts are cumulative: steps 0 and 1 each open a menu, and steps 2 and 5 open none.
  for (const auto& [step, menus] : {std::pair{0, 1u}, {1, 2u}, {2, 2u}, {5, 2u}}) {
    line->SetStep(step);
    input.RButtonDown({1, 1}, MK_RBUTTON);
    EXPECT_EQ(view.contextMenus.size(), menus) << "step " << step;
  }
}

class ViewLog : public GvViewEventReceiver, public GvKeyEventReceiver {
 public:
  explicit ViewLog(EventLog& log) : log_(log) {}
  void OnSetCursor(const GkPoint* p, GkSurface*) override { log_.push_back(Event("SetCursor", p->x, p->y)); }
  void OnEraseFeedback(GkSurface*) override { log_.push_back("EraseFeedback"); }
  void OnActivateView(bool activate, GvView*, GvView*, GkSurface*) override {
    log_.push_back("ActivateView " + std::to_string(activate));
  }
  void OnKeyDown(UINT code, UINT repeat, UINT, GkSurface*) override {
    log_.push_back("KeyDown " + std::to_string(code) + "x" + std::to_string(repeat));
  }
  void OnChar(UINT code, UINT, UINT, GkSurface*) override { log_.push_back("Char " + std::to_string(code)); }

 private:
  EventLog& log_;
};

TEST_F(ToolPolicyTest, CursorActivationAndKeysReachTheViewListeners) {
  ViewLog viewLog(log);
  Views().AddViewReceiver(&viewLog);
  Views().AddKeyReceiver(&viewLog);
  AddController(50, "line");
  ControllerOf(50)->SetPrompt(32775);
  Controllers().SetController(ControllerOf(50));
  log.clear();

  input.SetCursor({30, 40});
  input.ActivateView(false, nullptr, &view);
  input.ActivateView(true, &view, nullptr);
  input.KeyDown(37, 1, 0);
  input.Char('a', 1, 0);
  // For a child view, deactivation only erases feedback; no ActivateView is logged.
  view.childView = true;  // the embedded view does not announce activation
  input.ActivateView(false, nullptr, &view);

  // Cursor points come out scaled by ten. Deactivation erases feedback before reporting
  // ActivateView 0, and activation reports without erasing.
  EXPECT_EQ(log, (EventLog{"SetCursor(300,400)", "EraseFeedback", "ActivateView 0", "ActivateView 1", "KeyDown 37x1",
                           "Char 97", "EraseFeedback"}));
  // The tool's prompt reaches the view once over the whole sequence.
  EXPECT_EQ(view.prompts, (std::vector<int>{32775}));
}

}  // namespace
