/*
 * Drives the tracker manager inside the started view manager, with a FakeView active and two
 * boxes, a and b, on the page. Objects are selected through OnObjectSelecting and deselected
 * through OnObjectDeselected. Each selected object gets one tracker, and TrackLog records each
 * tracker step with the offset the tracker holds at that moment. Gestures go either straight to
 * the tracker manager or through Views(), which passes to the mouse receivers any press the
 * handles do not take. The tests check tracker order, repaint rectangles, undo steps, the Shift
 * constraint, rotation mode, and drawing on screen, printer and hidden surfaces.
 */
#include "views/GvTrackerManager.h"

#include <gtest/gtest.h>

#include "../common/TestFigures.h"
#include "../common/ViewTestKit.h"
#include "platform/testing/GkRecordingSurface.h"

namespace {

/// A named box on the page, its bounds the rectangle given.
TestBox* Box(const std::string& name, GkRect r) {
  // Update is called at once so the box reports the given rectangle as its bounds before it is
  // selected or hit-tested.
  auto* box = new TestBox(name, r);
  box->Update();
  return box;
}

/// Logs each step as Begin/Move/End(name dx,dy).
class TrackLog : public GvTrackerEventReceiver {
 public:
  explicit TrackLog(EventLog& log) : log_(log) {}
  void OnTrackBegin(GvTracker* t, GkSurface*) override { Log("Begin", t); }
  void OnTrackMove(GvTracker* t, GkSurface*) override { Log("Move", t); }
  void OnTrackEnd(GvTracker* t, GkSurface*) override { Log("End", t); }

 private:
  // Every tracked object in these tests is a TestBox, so the cast lets its name go into the entry,
  // for example "Move(a 300,-100)".
  void Log(const char* step, GvTracker* t) {
    const GkPoint d = t->GetOffset();
    log_.push_back(std::string(step) + "(" + static_cast<TestBox*>(t->GetObject())->name + " " + std::to_string(d.x) +
                   "," + std::to_string(d.y) + ")");
  }
  EventLog& log_;
};

/// The view manager started, a view of ten page units a pixel (a handle
/// reaches 40 units from its point), two framed objects on the page.
class TrackerManagerTest : public ViewTest {
 protected:
  // The view manager is started and given its active view before the receiver and the objects are
  // added. TearDown undoes these steps in the opposite order.
  void SetUp() override {
    RegisterTestFigures();
    a = Box("a", {1000, 1000, 2000, 2000});
    b = Box("b", {5000, 5000, 7000, 6000});
    Views().Start();
    Views().SetActiveView(&view);
    Trackers().AddReceiver(&steps);
    Model().GetDatabase().AddObject(a, false);
    Model().GetDatabase().AddObject(b, false);
  }
  void TearDown() override {
    Trackers().RemoveReceiver(&steps);
    Views().SetActiveView(nullptr);
    Views().Stop();
    ViewTest::TearDown();
  }
  static GvTrackerManager& Trackers() { return Views().GetTrackerManager(); }
  // A surface with the view's own mapping, so page points given to the gestures match what the
  // trackers laid out.
  GkNullSurface Surface() const { return GkNullSurface(view.mapping); }
  void SelectBoth() {
    Trackers().OnObjectSelecting(a);
    Trackers().OnObjectSelecting(b);
  }

  FakeView view;
  TestBox* a = nullptr;
  TestBox* b = nullptr;
  // log belongs to the ViewTest base, so it already exists when steps binds to it.
  TrackLog steps{log};
};

// Selecting a a second time adds no tracker, and an object that is not in the database gets none.
// The trackers stay in selection order, a before b.
TEST_F(TrackerManagerTest, EverySelectedTopLevelObjectHasOneTracker) {
  std::unique_ptr<TestBox> loose(Box("loose", {100, 100, 200, 200}));  // not on the page
  SelectBoth();
  Trackers().OnObjectSelecting(a);
  Trackers().OnObjectSelecting(loose.get());
  ASSERT_EQ(Trackers().GetTrackers().size(), 2u);
  EXPECT_EQ(Trackers().GetTrackers()[0]->GetObject(), a);
  EXPECT_EQ(Trackers().GetTrackers()[1]->GetObject(), b);
  EXPECT_EQ(Trackers().FindTracker(loose.get()), nullptr);
  // The handles' area is repainted: the bounds in pixels and the handles around.
  ASSERT_FALSE(view.invalidated.empty());
  GkRect handles = view.ToDevice(b->GetBounds());
  // The last repaint is b's bounds converted to pixels and grown by nine pixels on each side.
  handles.InflateRect(9, 9);
  EXPECT_EQ(view.invalidated.back(), handles);

  Trackers().OnObjectDeselected(a);
  ASSERT_EQ(Trackers().GetTrackers().size(), 1u);
  EXPECT_EQ(Trackers().GetTrackers()[0]->GetObject(), b);
  // (5000, 5000) is b's top-left corner, so it hits a handle. (1000, 1000) was a's corner and hits
  // nothing once a's tracker is gone.
  EXPECT_TRUE(Trackers().HitHandle(5000, 5000));
  EXPECT_FALSE(Trackers().HitHandle(1000, 1000));
}

// Grabbing b's body moves every tracker by the same offset. From the press at (6000, 5500), the
// drag to (6300, 5400) gives (300, -100) and the release at (6500, 5600) gives (500, 100). Each
// step is logged for a, then for b, in tracker order. The whole gesture adds the database's first
// undo step.
TEST_F(TrackerManagerTest, EveryTrackerFollowsTheGrabbedOneAndTheGestureEndsInOneUndoStep) {
  SelectBoth();
  GkNullSurface s = Surface();
  EXPECT_FALSE(Model().GetDatabase().CanUndo());
  ASSERT_TRUE(Views().GetTrackerManager().BeginDrag(6000, 5500, 0, &s));  // b's body
  EXPECT_EQ(Trackers().GetGrabbedTracker()->GetObject(), b);
  ASSERT_TRUE(Trackers().Drag(6300, 5400, 0, &s));
  ASSERT_TRUE(Trackers().EndDrag(6500, 5600, 0, &s));
  EXPECT_EQ(log, (EventLog{"Begin(a 0,0)", "Begin(b 0,0)", "Move(a 300,-100)", "Move(b 300,-100)", "End(a 500,100)",
                           "End(b 500,100)"}));
  EXPECT_TRUE(Model().GetDatabase().CanUndo());
  EXPECT_EQ(Trackers().GetGrabbedTracker(), nullptr);
  // The handles keep nothing of the gesture.
  EXPECT_FALSE(Trackers().Drag(6600, 5600, 0, &s));
}

// (3000, 3000) lies outside both boxes and their handles, so the whole gesture reaches the mouse
// receiver. The later press on a's body is taken by the handles, and the tool logs nothing of it.
// The release there goes straight from Begin to End with offset (100, 100), since no Drag came in
// between.
TEST_F(TrackerManagerTest, DragsOffTheHandlesReachTheTools) {
  MouseLog tool(log);
  Views().AddMouseReceiver(&tool);
  SelectBoth();
  GkNullSurface s = Surface();
  Views().BeginDrag(3000, 3000, 0, &s);
  Views().Drag(3500, 3500, 0, &s);
  Views().EndDrag(4000, 4000, 0, &s);
  Views().BeginDrag(1500, 1500, 0, &s);  // a's body: the handles take it
  Views().EndDrag(1600, 1600, 0, &s);
  EXPECT_EQ(log, (EventLog{"BeginDrag(3000,3000)", "Drag(3500,3500)", "EndDrag(4000,4000)", "Begin(a 0,0)",
                           "Begin(b 0,0)", "End(a 100,100)", "End(b 100,100)"}));
  Views().RemoveMouseReceiver(&tool);
}

// Deselecting the grabbed tracker's object mid-gesture drops the grab and repaints the whole
// client area. The Drag and EndDrag that follow still return true and are swallowed, with no
// tracker step and no undo entry. A new press on b's body then begins only b's tracker, because
// a's is gone.
TEST_F(TrackerManagerTest, ATrackerThatGoesDuringADragEndsItWithNothingLeftOnScreen) {
  SelectBoth();
  GkNullSurface s = Surface();
  ASSERT_TRUE(Trackers().BeginDrag(1500, 1500, 0, &s));
  Trackers().Drag(1600, 1600, 0, &s);
  log.clear();
  view.invalidated.clear();
  Trackers().OnObjectDeselected(a);  // Delete or Undo while dragging
  EXPECT_EQ(Trackers().GetGrabbedTracker(), nullptr);
  EXPECT_NE(std::find(view.invalidated.begin(), view.invalidated.end(), view.client), view.invalidated.end());
  // The rest of the gesture is still the handles', and does nothing.
  EXPECT_TRUE(Trackers().Drag(1700, 1700, 0, &s));
  EXPECT_TRUE(Trackers().EndDrag(1800, 1800, 0, &s));
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(Model().GetDatabase().CanUndo());
  // The next gesture works again.
  ASSERT_TRUE(Trackers().BeginDrag(6000, 5500, 0, &s));
  EXPECT_EQ(log, (EventLog{"Begin(b 0,0)"}));
}

TEST_F(TrackerManagerTest, ShiftConstrainsEveryTrackerNewOnesToo) {
  Trackers().OnObjectSelecting(a);
  GkNullSurface s = Surface();
  // 16 is the Shift key's virtual-key code. A tracker created while Shift is down, b here, is
  // constrained like those already there.
  Views().KeyDown(16, 1, 0, &s);
  Trackers().OnObjectSelecting(b);
  for (GvTracker* t : Trackers().GetTrackers()) EXPECT_TRUE(t->IsConstrained());
  Views().KeyUp(16, 1, KF_UP, &s);
  for (GvTracker* t : Trackers().GetTrackers()) EXPECT_FALSE(t->IsConstrained());
  // A gesture takes Shift from its mouse flags.
  ASSERT_TRUE(Trackers().BeginDrag(2000, 2000, MK_LBUTTON | MK_SHIFT, &s));
  for (GvTracker* t : Trackers().GetTrackers()) EXPECT_TRUE(t->IsConstrained());
}

TEST_F(TrackerManagerTest, HandlesAreDrawnOnScreenOnlyAndAsTheModeWants) {
  SelectBoth();
  const auto count = [](const GkRecordingSurface& s, GkRecordingSurface::Op op) {
    return std::count_if(s.Calls().begin(), s.Calls().end(), [op](const auto& call) { return call.op == op; });
  };
  GkRecordingSurface screen(view.mapping);
  Trackers().Draw(&screen);
  // Eight square handles on each of the two trackers.
  EXPECT_EQ(count(screen, GkRecordingSurface::Op::kRectangle), 16);
  // Four pixels, 40 units, around each point.
  const GkPoint corner = a->GetBounds().TopLeft();
  EXPECT_EQ(screen.Calls()[0].points,
            (std::vector<GkPoint>{{corner.x - 40, corner.y - 40}, {corner.x + 40, corner.y + 40}}));

  Trackers().SetRotationMode(true);
  for (GvTracker* t : Trackers().GetTrackers()) EXPECT_EQ(t->GetOperation(), GvTracker::kRotate);
  GkRecordingSurface turning(view.mapping);
  Trackers().Draw(&turning);
  // In rotation mode only the four corner handles are drawn, as circles, on each of the two
  // trackers. The side handles are not drawn.
  EXPECT_EQ(count(turning, GkRecordingSurface::Op::kEllipse), 8);
  EXPECT_EQ(count(turning, GkRecordingSurface::Op::kRectangle), 0);
  Trackers().SetRotationMode(false);
  for (GvTracker* t : Trackers().GetTrackers()) EXPECT_EQ(t->GetOperation(), GvTracker::kMove);

  GkRecordingSurface printer(view.mapping);
  printer.SetPrinting(true);
  Trackers().Draw(&printer);
  EXPECT_TRUE(printer.Calls().empty());

  // Hiding the handles stops them from drawing and also from taking presses or hits.
  Trackers().SetHidden(true);
  GkRecordingSurface hidden(view.mapping);
  Trackers().Draw(&hidden);
  EXPECT_TRUE(hidden.Calls().empty());
  GkNullSurface s = Surface();
  EXPECT_FALSE(Trackers().BeginDrag(1500, 1500, 0, &s));
  EXPECT_FALSE(Trackers().HitHandle(1000, 1000));
}

}  // namespace
