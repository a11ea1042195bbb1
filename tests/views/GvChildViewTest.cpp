/*
 * Checks GvChildView inside a FakeWindow while a ChildLog, registered for view and key events,
 * records activation and key-downs. At zoom 1 the child shows a page 21000 wide and 5000 tall, and
 * it paints only the object it was given. It invalidates for model changes only while it has the
 * focus. Key presses pass through PreTranslateKeyDown, and with a ToolCommandLog as tool policy, a
 * command for the tool can be logged before the key itself.
 */
#include "views/GvChildView.h"

#include <gtest/gtest.h>

#include "../common/ViewTestKit.h"
#include "../common/TestFigures.h"
#include "model/GmObjectDatabase.h"
#include "platform/testing/GkRecordingSurface.h"
#include "views/GvKeyEventReceiver.h"
#include "views/GvToolPolicy.h"
#include "views/GvViewEventReceiver.h"

namespace {

/// Logs activation and key-downs.
class ChildLog : public GvViewEventReceiver, public GvKeyEventReceiver {
 public:
  explicit ChildLog(EventLog& log) : log_(log) {}
  void OnActivateView(bool activate, GvView*, GvView*, GkSurface*) override {
    log_.push_back(activate ? "Activate" : "Deactivate");
  }
  void OnDrawBegin(GkSurface*) override { log_.push_back("DrawBegin"); }
  void OnKeyDown(UINT code, UINT, UINT, GkSurface*) override { log_.push_back("KeyDown " + std::to_string(code)); }

 private:
  EventLog& log_;
};

/// The tools, as far as the view asks them: commands are logged.
class ToolCommandLog : public GvToolPolicy {
 public:
  explicit ToolCommandLog(EventLog& log) : log_(log) {}
  bool ActiveToolHandlesRightButton() override { return false; }
  bool ToolIsPastFirstStep() override { return false; }
  std::optional<int> ActiveToolStatusPrompt() override { return std::nullopt; }
  void CancelDrawing() override {}
  bool ToolCommand(UINT id) override {
    log_.push_back("Command " + std::to_string(id));
    return true;
  }

 private:
  EventLog& log_;
};

class ChildViewTest : public ViewTest {
 protected:
  void SetUp() override {
    RegisterTestFigures();
    Views().AddViewReceiver(&listener);
    Views().AddKeyReceiver(&listener);
  }
  // The listener is a member of the fixture, so it is unregistered here before the base teardown
  // runs.
  void TearDown() override {
    Views().RemoveViewReceiver(&listener);
    Views().RemoveKeyReceiver(&listener);
    ViewTest::TearDown();
  }

  FakeWindow<GvChildView> view;
  ChildLog listener{log};
};

TEST_F(ChildViewTest, ShowsAShortPageAtFullSizeWithItsObjectOnly) {
  EXPECT_FLOAT_EQ(view.GetZoom(), 1.0f);
  // At zoom 1 the short page's 21000 units across map to 794 device pixels.
  EXPECT_EQ(view.GetScale().GetDeviceTotal(), (GkSize{794, 189}));
  TestBox box("f", {100, 100, 900, 900});
  Model().GetDatabase().AddObject(new TestBox("g", {2000, 100, 2900, 900}), false);
  view.SetObject(&box);
  view.GetGrid()->SetVisible(true);

  GkRecordingSurface surface(view.GetPageMapping());
  view.Paint(surface);
  ASSERT_FALSE(surface.Calls().empty());
  // The first call is the page rectangle. Every later point must lie on box f (x below 1000); the
  // database's box g starts at x 2000 and must not appear.
  EXPECT_EQ(surface.Calls()[0].points, (std::vector<GkPoint>{{0, 0}, {21000, 5000}}));
  for (std::size_t i = 1; i < surface.Calls().size(); ++i) {
    for (const GkPoint& p : surface.Calls()[i].points) EXPECT_LT(p.x, 1000);  // the box, never the page's figure
  }
  EXPECT_TRUE(log.empty());  // no paint notifications
}

TEST_F(ChildViewTest, HearsTheModelAndSpeaksForItselfOnlyWithTheFocus) {
  auto* box = new TestBox("f", {100, 100, 900, 900});
  box->Update();
  Model().GetDatabase().AddObject(box, false);
  // The box was added before the view had the focus, so nothing was invalidated.
  EXPECT_TRUE(view.invalidated.empty());

  view.FocusIn();
  box->Move(10, 0);
  EXPECT_FALSE(view.invalidated.empty());
  view.FocusOut();
  view.invalidated.clear();
  box->Move(10, 0);
  EXPECT_TRUE(view.invalidated.empty());
  EXPECT_EQ(log, (EventLog{"Activate", "Deactivate"}));
}

TEST_F(ChildViewTest, EditingKeysStayKeysAndDeleteGoesToTheToolFirst) {
  ToolCommandLog tools(log);
  Views().SetToolPolicy(&tools);
  // The first three keys return true and stay key-downs; the log shows that the first one also
  // reached the tool as command 32772, before its key-down. Key 65 returns false so that it can go
  // on to become a character.
  EXPECT_TRUE(view.PreTranslateKeyDown(46, 1, 0));
  EXPECT_TRUE(view.PreTranslateKeyDown(37, 1, 0));
  EXPECT_TRUE(view.PreTranslateKeyDown(13, 1, 0));
  EXPECT_FALSE(view.PreTranslateKeyDown(65, 1, 0));  // goes on to become a character
  EXPECT_EQ(log, (EventLog{"Command 32772", "KeyDown 46", "KeyDown 37", "KeyDown 13", "KeyDown 65"}));
  // The tool policy is a local, so it is cleared before the test ends.
  Views().SetToolPolicy(nullptr);
}

}  // namespace
