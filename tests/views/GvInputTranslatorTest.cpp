/*
 * Checks GvInputTranslator by feeding it raw mouse events for a FakeView, with fake timers and
 * fake key state, while a MouseLog records what the active tool would receive. Each Step is a
 * lambda that holds one client-pixel event, and Run replays the steps in order. The tests cover
 * how presses become clicks, drags and double-clicks around an 8-pixel threshold, how points are
 * clamped to the page, the hover timer, and Alt snapping. In Alt snapping, a figure's snap point
 * comes before the grid, and the grid applies only while it is shown.
 */
#include "views/GvInputTranslator.h"

#include <gtest/gtest.h>

#include "../common/ViewTestKit.h"
#include "../common/TestObject.h"
#include "model/GmObject.h"
#include "platform/testing/GkFakeInputDevices.h"
#include "views/GvPageView.h"
#include "views/GvScaleView.h"

namespace {

using Step = std::function<void(GvInputTranslator&)>;

// Down and Move default to the left button held; Hover is a move with no button flags.
Step Down(double x, double y, UINT flags = MK_LBUTTON) {
  return [=](GvInputTranslator& in) { in.LButtonDown({x, y}, flags); };
}
Step Move(double x, double y, UINT flags = MK_LBUTTON) {
  return [=](GvInputTranslator& in) { in.MouseMove({x, y}, flags); };
}
Step Hover(double x, double y) { return Move(x, y, 0); }
Step Up(double x, double y) {
  return [=](GvInputTranslator& in) { in.LButtonUp({x, y}, 0); };
}
Step DblClk(double x, double y) {
  return [=](GvInputTranslator& in) { in.LButtonDblClk({x, y}, MK_LBUTTON); };
}

/// One client pixel is ten page units; the mouse log listens as the active
/// tool would.
class InputTest : public ViewTest {
 protected:
  void SetUp() override {
    Views().SetActiveView(&view);
    Views().AddMouseReceiver(&mouse);
  }
  void Run(const std::vector<Step>& steps) {
    for (const Step& step : steps) step(input);
  }

  FakeView view;
  GkFakeTimerHost timers;
  GkFakeKeyState keys;
  GvInputTranslator input{view, timers};
  MouseLog mouse{log};
};

TEST_F(InputTest, GesturesBecomeClicksDragsAndDoubleClicks) {
  struct Case {
    const char* name;
    std::vector<Step> steps;
    EventLog expected;
  };
  // The threshold is 8 pixels on each axis separately: a move of 8 across and 8 up stays a click,
  // and 9 on either axis starts a drag. A click or a drag start is reported at the press point,
  // not the release point.
  const Case cases[] = {
      {"move of 8 pixels is still a click, at the press point",
       {Down(100, 100), Move(108, 92), Up(108, 92)},
       {"LButtonDown(1000,1000)", "MouseMove(1080,920)", "LButtonUp(1080,920)", "Click(1000,1000)"}},
      {"move of 9 pixels begins a drag from the press point",
       {Down(100, 100), Move(109, 100), Move(120, 130), Up(121, 131)},
       {"LButtonDown(1000,1000)", "MouseMove(1090,1000)", "BeginDrag(1000,1000)", "Drag(1090,1000)",
        "MouseMove(1200,1300)", "Drag(1200,1300)", "LButtonUp(1210,1310)", "EndDrag(1210,1310)"}},
      {"the threshold holds for y as well",
       {Down(100, 100), Move(100, 91), Up(100, 91)},
       {"LButtonDown(1000,1000)", "MouseMove(1000,910)", "BeginDrag(1000,1000)", "Drag(1000,910)",
        "LButtonUp(1000,910)", "EndDrag(1000,910)"}},
      {"double click sends no second click, the next click is normal again",
       {Down(10, 10), Up(10, 10), DblClk(10, 10), Up(10, 10), Down(20, 20), Up(20, 20)},
       {"LButtonDown(100,100)", "LButtonUp(100,100)", "Click(100,100)", "LButtonDblClk(100,100)",
        "LButtonUp(100,100)", "LButtonDown(200,200)", "LButtonUp(200,200)", "Click(200,200)"}},
      {"points beyond the page are brought back to its right and bottom edges",
       {Down(3000, 4000), Move(3005, 4005), Up(3005, 4005), DblClk(2200, 2980), Up(2200, 2980), Hover(5000, 1)},
       {"LButtonDown(21000,29700)", "MouseMove(21000,29700)", "LButtonUp(21000,29700)", "Click(21000,29700)",
        "LButtonDblClk(21000,29700)", "LButtonUp(21000,29700)", "MouseMove(21000,10)", "Hover(21000,10)"}},
      {"a drag off the top left reaches the tool at 0; other events keep negatives",
       {Down(5, 5), Move(-20, -30), Up(-20, -30)},
       {"LButtonDown(50,50)", "MouseMove(-200,-300)", "BeginDrag(50,50)", "Drag(0,0)", "LButtonUp(-200,-300)",
        "EndDrag(0,0)"}},
  };
  // The cases share one translator, so each must end with it neither pressed nor dragging, or the
  // next case would continue that gesture.
  for (const Case& c : cases) {
    log.clear();
    Run(c.steps);
    EXPECT_EQ(log, c.expected) << c.name;
    EXPECT_FALSE(input.IsPressed()) << c.name;
    EXPECT_FALSE(input.IsDragging()) << c.name;
  }
}

TEST_F(InputTest, PositionsBetweenPixelsArriveAsThePagePointsTheyShow) {
  GvScaleView scale;
  scale.SetScaleSizes(GvPageView::kPageSize);
  scale.SetZoom(1.5f);
  view.mapping = scale.GetScreenMapping({0, 0});
  // At 150% the page's 21000 units span 1191 pixels, about 17.6 units per pixel, so 8 pixels is
  // about 141 units: 1234 + 141 = 1375 and 5678 - 141 = 5537.
  const auto at = [&](GkPoint page) { return view.mapping.LPtoDPExact(page); };
  const GkPointD press = at({1234, 5678});
  input.LButtonDown(press, MK_LBUTTON);
  // Exactly 8 pixels is no drag yet; a little more is.
  input.MouseMove({press.x + 8, press.y - 8}, MK_LBUTTON);
  input.MouseMove({press.x + 8.01, press.y}, MK_LBUTTON);
  input.LButtonUp(at({1400, 5678}), 0);
  EXPECT_EQ(log, (EventLog{"LButtonDown(1234,5678)", "MouseMove(1375,5537)", "MouseMove(1375,5678)",
                           "BeginDrag(1234,5678)", "Drag(1375,5678)", "LButtonUp(1400,5678)", "EndDrag(1400,5678)"}));
}

TEST_F(InputTest, HoverTimerFiresOnceAfterThePointerRests) {
  Run({Hover(10, 10), Hover(12, 10)});
  EXPECT_EQ(log, (EventLog{"MouseMove(100,100)", "Hover(100,100)", "MouseMove(120,100)", "Hover(120,100)"}));
  // Each hover restarts the one hover timer at 100 ms.
  EXPECT_EQ(timers.Interval(GvInputTranslator::kHoverTimerId), 100u);

  keys.Press(VK_SHIFT);
  keys.Press(VK_CONTROL);
  view.cursor = {12, 11};
  log.clear();
  // When the timer fires it reads the view's cursor (12, 11) rather than the last hover point, and
  // reports it with the flags of Shift and Control held. It then stops the timer, so it fires only
  // once.
  input.Timer(GvInputTranslator::kHoverTimerId);
  EXPECT_EQ(log, (EventLog{"HoverTimer(120,110)/12"}));
  EXPECT_FALSE(timers.IsRunning(GvInputTranslator::kHoverTimerId));

  log.clear();
  input.Timer(7);  // someone else's timer
  EXPECT_TRUE(log.empty());
}

TEST_F(InputTest, MovesWithTheButtonHeldStartNoHoverTimer) {
  Run({Down(10, 10), Move(11, 10)});
  // A move with the button held sends no hover and starts no timer; only the plain hover after the
  // release does.
  EXPECT_FALSE(timers.IsRunning(GvInputTranslator::kHoverTimerId));
  Run({Up(11, 10), Hover(11, 12)});
  EXPECT_TRUE(timers.IsRunning(GvInputTranslator::kHoverTimerId));
}

TEST_F(InputTest, SnappingWithAltMovesPointsToFiguresFirstThenToTheGrid) {
  class Pin : public TestObject {
   public:
    // Pin pulls any point within 100 units of (3000, 3000) on both axes onto that point.
    bool SnapPoint(GkPoint* p) override {
      if (std::abs(p->x - 3000) > 100 || std::abs(p->y - 3000) > 100) return false;
      *p = {3000, 3000};
      return true;
    }
  };
  Model().GetDatabase().AddObject(new Pin, false);
  view.grid.SetVisible(true);
  // One pixel maps to one unit, so press points are page points and the grid arithmetic stays
  // exact.
  view.mapping.windowExt = {1, 1};  // one pixel, one unit, for exact points

  struct Case {
    bool alt;
    bool gridShown;
    GkPoint press;
    GkPoint reported;
  };
  const Case cases[] = {
      {false, true, {1234, 5678}, {1234, 5678}},  // no Alt, no snapping
      {true, true, {1234, 5678}, {1000, 5000}},   // Alt: the 10 mm grid
      {true, false, {1234, 5678}, {1234, 5678}},  // Alt, but the grid is hidden
      {true, true, {3050, 2950}, {3000, 3000}},   // Alt: the figure wins over the grid
  };
  for (const Case& c : cases) {
    c.alt ? keys.Press(VK_MENU) : keys.Release(VK_MENU);
    view.grid.SetVisible(c.gridShown);
    log.clear();
    Run({Down(c.press.x, c.press.y)});
    EXPECT_EQ(log, (EventLog{Event("LButtonDown", c.reported.x, c.reported.y)})) << c.press.x << " alt " << c.alt;
    // Snapping changes only the point given to the tool; the last mouse point remains the raw
    // press.
    EXPECT_EQ(Views().GetLastMousePoint(), c.press);
    // Each press is released, so the next case starts a fresh click.
    Run({Up(c.press.x, c.press.y)});
  }
}

}  // namespace
