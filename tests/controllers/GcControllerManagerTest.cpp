#include "controllers/GcControllerManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "../common/RoutingTestKit.h"
#include "controllers/GcGraphListReceiver.h"
#include "../common/TestObject.h"
#include "model/GmObject.h"
#include "views/GvGuidanceStepDlgEventReceiver.h"

namespace {

class ControllerSwitchTest : public RoutingTest {
 protected:
  void SetUp() override {
    AddController(kNeutralControllerKind, "neutral");
    AddController(50, "line");
    Controllers().AddReceiver(&controllerLog);
  }
  void TearDown() override {
    Controllers().RemoveReceiver(&controllerLog);
    RoutingTest::TearDown();
  }
  ControllerLog controllerLog{log};
};

TEST_F(ControllerSwitchTest, SwitchTellsListenersDeactivatesActivatesAndTellsAgain) {
  GcController* neutral = ControllerOf(kNeutralControllerKind);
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

TEST_F(ControllerSwitchTest, FirstSwitchHasNoOutgoingControllerAndRecordsNoPending) {
  Controllers().SetController(ControllerOf(50));
  EXPECT_EQ(Controllers().GetPendingController(), nullptr);
  EXPECT_EQ(Controllers().GetPreviousController(), nullptr);
}

TEST_F(ControllerSwitchTest, ReselectingTheActiveControllerRunsAllFourSteps) {
  GcController* line = ControllerOf(50);
  Controllers().SetController(line);
  log.clear();
  Controllers().SetController(line);
  EXPECT_EQ(log, (EventLog{"Changing(line)", "line.Deactivate pending=line", "line.Activate", "Changed(line)"}));
  EXPECT_EQ(Controllers().GetPreviousController(), line);
}

TEST_F(ControllerSwitchTest, SwitchingToNoControllerLeavesNoneActive) {
  Controllers().SetController(ControllerOf(50));
  log.clear();
  Controllers().SetController(nullptr);
  EXPECT_EQ(log, (EventLog{"Changing(line)", "line.Deactivate pending=null", "Changed(null)"}));
  EXPECT_EQ(Controllers().GetActiveController(), nullptr);
  EXPECT_FALSE(Controllers().OnCommand(32775));
  EXPECT_FALSE(Controllers().OnUpdateCommand(32775, nullptr));
}

TEST_F(ControllerSwitchTest, CommandsGoToTheActiveController) {
  Controllers().SelectNeutral();
  log.clear();
  EXPECT_TRUE(Controllers().OnCommand(57634));
  EXPECT_EQ(log, (EventLog{"neutral.OnCommand 57634"}));
}

TEST_F(ControllerSwitchTest, ControllersAreMadeOnceAndKept) {
  Controllers().SelectNeutral();
  Controllers().SetController(ControllerOf(50));
  Controllers().SelectNeutral();
  EXPECT_EQ(std::count(log.begin(), log.end(), "neutral.Initialize"), 1);
  EXPECT_EQ(Controllers().GetControllerTable().GetController(3), nullptr);  // nobody makes kind 3
}

TEST_F(ControllerSwitchTest, StartSelectsNeutralAndStopTerminatesEverything) {
  Controllers().Start();
  EXPECT_EQ(Controllers().GetActiveController(), ControllerOf(kNeutralControllerKind));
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
  Views().CancelDrawing();
  EXPECT_EQ(Controllers().GetActiveController(), ControllerOf(kNeutralControllerKind));
}

TEST_F(ControllerSwitchTest, GuidanceChangesReachControllerListeners) {
  GcController* line = ControllerOf(50);
  log.clear();
  Controllers().NotifyGuidanceChanged(line);
  EXPECT_EQ(log, (EventLog{"Guidance(line)"}));
}

/// An axis whose graph count the test sets.
class FakeAxis : public TestObject {
 public:
  explicit FakeAxis(bool hasGraphs) : hasGraphs_(hasGraphs) {}
  bool HasFunctionGraphs() const override { return hasGraphs_; }

 private:
  bool hasGraphs_;
};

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
  EXPECT_EQ(list->points, (EventLog{"GraphListPoint(1234,5678)"}));
}

}  // namespace
