/*
 * Checks one GvTracker against a Frame whose bounds are set directly. The tests cover the handle
 * rectangles at a given mapping, which rectangle a press falls in, and the operation that press
 * chooses. They also cover the scale factors, anchor, offset and angle that Track derives from the
 * pointer. Each Grab replaces the fixture's frame and tracker, so the reference it returns holds
 * only until the next Grab. SetConstrain reshapes the values already tracked without another
 * Track, and StorePrevious keeps the constrained ones. FollowTracker gives another tracker the
 * grabbed one's operation and factors. The last test checks GvVertexTracker's mark against the
 * active view's mapping.
 */
#include "views/GvTracker.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../common/TestObject.h"
#include "../common/ViewTestKit.h"
#include "views/GkBackGroundGrid.h"
#include "views/GvVertexTracker.h"

namespace {

/// A page object whose bounds are what the test says.
class Frame : public TestObject {
 public:
  explicit Frame(GkRect r) : frame(r) { Update(); }
  // Bounds are taken from frame, so Update makes them exactly the rectangle passed in.
  void RecalcBounds() override { Bounds() = frame; }
  GkRect frame;
};

/// The view at 150% scrolled to the page's corner: 4 pixels are 71 units.
const GkMapping kZoom150 = GkMapping::ForPage(96, 1.5);

class TrackerTest : public ViewTest {
 protected:
  /// A tracker on a frame, grabbed at a page point.
  GvTracker& Grab(GkRect r, GkPoint press, bool rotationMode = false) {
    frame = std::make_unique<Frame>(r);
    tracker = std::make_unique<GvTracker>(frame.get());
    // Every Grab in these tests presses on a handle or the body, so the press must be taken.
    EXPECT_TRUE(tracker->BeginTrack(press.x, press.y, kZoom150, rotationMode));
    return *tracker;
  }

  std::unique_ptr<Frame> frame;
  std::unique_ptr<GvTracker> tracker;
};

TEST_F(TrackerTest, HandlesAreFourPixelsAroundTheirPointsAt150Percent) {
  Frame box({1000, 1000, 3000, 2000});
  GvTracker t(&box);
  ASSERT_TRUE(t.Layout(kZoom150));
  // Four pixels at 150% are 4 * 17.63 = 70.5 units, which gives 71. Each handle is therefore its
  // point plus or minus 71, and 1000 becomes 929 to 1071.
  EXPECT_EQ(GvTracker::HandleSize(kZoom150), (GkSize{71, 71}));
  const GkRect expected[] = {
      {929, 929, 1071, 1071},   {2929, 929, 3071, 1071},  {2929, 1929, 3071, 2071}, {929, 1929, 1071, 2071},
      {929, 1429, 1071, 1571},  {1929, 929, 2071, 1071},  {2929, 1429, 3071, 1571}, {1929, 1929, 2071, 2071},
      {1000, 1000, 3000, 2000},
  };
  // The handles are laid out in a fixed order: the four corners clockwise from top-left, then the
  // left, top, right and bottom middles, with the body at kBody last.
  for (int i = 0; i <= GvTracker::kBody; ++i) EXPECT_EQ(t.GetRect(i), expected[i]) << i;
}

TEST_F(TrackerTest, ThePressedRectangleChoosesTheOperationAndTheRightEdgeIsOutside) {
  struct Case {
    GkPoint press;
    bool taken;
    int operation;  // normal mode
    int rotation;   // rotation mode
  };
  const Case cases[] = {
      {{929, 929}, true, GvTracker::kScaleTopLeft, GvTracker::kRotate},
      {{1070, 1070}, true, GvTracker::kScaleTopLeft, GvTracker::kRotate},
      {{3070, 1000}, true, GvTracker::kScaleTopRight, GvTracker::kRotate},
      {{3000, 2000}, true, GvTracker::kScaleBottomRight, GvTracker::kRotate},
      {{1000, 2070}, true, GvTracker::kScaleBottomLeft, GvTracker::kRotate},
      {{929, 1500}, true, GvTracker::kScaleLeft, GvTracker::kNoOperation},
      {{2000, 929}, true, GvTracker::kScaleTop, GvTracker::kNoOperation},
      {{3070, 1500}, true, GvTracker::kScaleRight, GvTracker::kNoOperation},
      {{2000, 2070}, true, GvTracker::kScaleBottom, GvTracker::kNoOperation},
      {{1500, 1200}, true, GvTracker::kMove, GvTracker::kMove},
      {{2999, 1999}, true, GvTracker::kScaleBottomRight, GvTracker::kRotate},
      {{3071, 1500}, false, 0, 0},  // just right of the right-middle handle
      {{2000, 2071}, false, 0, 0},  // just below the bottom-middle handle
      {{928, 1500}, false, 0, 0},
      {{2500, 1200}, true, GvTracker::kMove, GvTracker::kMove},
  };
  Frame box({1000, 1000, 3000, 2000});
  for (const Case& c : cases) {
    for (const bool rotation : {false, true}) {
      GvTracker t(&box);
      // Right and bottom edges are outside a rectangle: 1070 hits a handle reaching to 1071, but
      // 3071 and 2071 do not, while 929 is inside and 928 outside. Where a corner handle overlaps
      // the body, as at (2999, 1999), the handle wins. In rotation mode corners rotate, and side
      // handles still take the press but with kNoOperation.
      ASSERT_EQ(t.BeginTrack(c.press.x, c.press.y, kZoom150, rotation), c.taken) << c.press.x << "," << c.press.y;
      if (c.taken) {
        EXPECT_EQ(t.GetOperation(), rotation ? c.rotation : c.operation) << c.press.x << "," << c.press.y;
      }
    }
  }
}

TEST_F(TrackerTest, HandlesFollowTheZoomWheneverTheyAreHitTested) {
  Frame box({1000, 1000, 3000, 2000});
  const GvTracker t(&box);
  int handle = -1;
  // HitHandle takes the mapping on each call, so the same tracker answers for whatever zoom it is
  // given.
  EXPECT_TRUE(t.HitHandle(1060, 1060, kZoom150, false, handle));
  EXPECT_EQ(handle, GvTracker::kTopLeft);
  // At 300% a handle reaches 35 units from its point.
  EXPECT_FALSE(t.HitHandle(1060, 1060, GkMapping::ForPage(96, 3.0), false, handle));
  EXPECT_TRUE(t.HitHandle(1034, 1034, GkMapping::ForPage(96, 3.0), false, handle));
  // Side handles do nothing in rotation mode and are not there to hit.
  EXPECT_FALSE(t.HitHandle(929, 1500, kZoom150, true, handle));
  EXPECT_FALSE(t.HitHandle(1500, 1500, kZoom150, false, handle));  // the body is no handle
}

TEST_F(TrackerTest, FlatBoundsGrowByAHandleAndEmptyBoundsHaveNone) {
  Frame line({1000, 1000, 3000, 1000});
  GvTracker t(&line);
  ASSERT_TRUE(t.Layout(kZoom150));
  // A flat frame grows by one handle, 71 units, on all sides. The top and bottom middle handles
  // then sit on different rectangles instead of the same one.
  EXPECT_EQ(t.GetFrame(), (GkRect{929, 929, 3071, 1071}));
  EXPECT_NE(t.GetRect(GvTracker::kTopMiddle), t.GetRect(GvTracker::kBottomMiddle));

  Frame nothing({0, 0, 0, 0});
  GvTracker none(&nothing);
  // Empty bounds lay out no handles and take no press.
  EXPECT_FALSE(none.Layout(kZoom150));
  EXPECT_FALSE(none.BeginTrack(0, 0, kZoom150, false));
}

// Each factor is the pointer's distance from the anchor over the handle point's distance from it.
// For the right middle handle, (2250 - 1000) / (2000 - 1000) = 1.25. For the left middle handle,
// (2000 - 1250) / 1000 = 0.75. For the top middle handle, (1500 - 1100) / 500 = 0.8. With Shift,
// side handles apply their one factor to both axes. Corners keep the factor farther from 1 in
// these cases: 1.25 over 1.2, and 0.75 over 0.8.
TEST_F(TrackerTest, ScaleFactorsAndAnchorsOfEveryHandleWithAndWithoutShift) {
  // A 1000 x 500 figure; each handle dragged 250 right and 100 down from
  // its point.
  const GkRect r{1000, 1000, 2000, 1500};
  struct Case {
    int handle;
    GkPoint point;
    int operation;
    float sx, sy;
    GkPoint anchor;
    float constrained;
  };
  const Case cases[] = {
      {GvTracker::kRightMiddle, {2000, 1250}, GvTracker::kScaleRight, 1.25f, 1.0f, {1000, 1250}, 1.25f},
      {GvTracker::kBottomMiddle, {1500, 1500}, GvTracker::kScaleBottom, 1.0f, 1.2f, {1500, 1000}, 1.2f},
      {GvTracker::kLeftMiddle, {1000, 1250}, GvTracker::kScaleLeft, 0.75f, 1.0f, {2000, 1250}, 0.75f},
      {GvTracker::kTopMiddle, {1500, 1000}, GvTracker::kScaleTop, 1.0f, 0.8f, {1500, 1500}, 0.8f},
      {GvTracker::kBottomRight, {2000, 1500}, GvTracker::kScaleBottomRight, 1.25f, 1.2f, {1000, 1000}, 1.25f},
      {GvTracker::kBottomLeft, {1000, 1500}, GvTracker::kScaleBottomLeft, 0.75f, 1.2f, {2000, 1000}, 0.75f},
      {GvTracker::kTopLeft, {1000, 1000}, GvTracker::kScaleTopLeft, 0.75f, 0.8f, {2000, 1500}, 0.75f},
      {GvTracker::kTopRight, {2000, 1000}, GvTracker::kScaleTopRight, 1.25f, 0.8f, {1000, 1500}, 1.25f},
  };
  for (const Case& c : cases) {
    // Pressed a little off the handle's point: the scale measures from the point.
    GvTracker& t = Grab(r, {c.point.x + 30, c.point.y - 20});
    EXPECT_EQ(t.GetGrabbedHandle(), c.handle);
    ASSERT_EQ(t.GetOperation(), c.operation);
    t.Track(c.point.x + 250, c.point.y + 100);
    EXPECT_FLOAT_EQ(t.GetScaleX(), c.sx) << c.handle;
    EXPECT_FLOAT_EQ(t.GetScaleY(), c.sy) << c.handle;
    EXPECT_EQ(t.GetAnchor(), c.anchor) << c.handle;
    t.SetConstrain(true);
    EXPECT_FLOAT_EQ(t.GetScaleX(), c.constrained) << c.handle;
    EXPECT_FLOAT_EQ(t.GetScaleY(), c.constrained) << c.handle;
  }
}

TEST_F(TrackerTest, ScalingEdgeCases) {
  const GkRect r{1000, 1000, 2000, 1500};
  // On a tie Shift takes the vertical factor.
  GvTracker& tie = Grab(r, {2000, 1500});
  // Bottom-right dragged to (2250, 1375) gives 1.25 across and 375 / 500 = 0.75 down, each 0.25
  // from 1.
  tie.Track(2250, 1375);
  tie.SetConstrain(true);
  EXPECT_FLOAT_EQ(tie.GetScaleX(), 0.75f);
  EXPECT_FLOAT_EQ(tie.GetScaleY(), 0.75f);
  // Past the anchor the object is mirrored.
  GvTracker& past = Grab(r, {1000, 1000});
  // Top-left is anchored at (2000, 1500), so the pointer at (2500, 1750) gives (2000 - 2500) /
  // 1000 and (1500 - 1750) / 500, both -0.5.
  past.Track(2500, 1750);
  EXPECT_FLOAT_EQ(past.GetScaleX(), -0.5f);
  EXPECT_FLOAT_EQ(past.GetScaleY(), -0.5f);
  // A pointer left of or above the page's margin scales as if it were on it.
  GvTracker& margin = Grab(r, {1000, 1000});
  margin.Track(40, -300);
  EXPECT_FLOAT_EQ(margin.GetScaleX(), 1.9f);  // (1000 - (100 - 1000)) / 1000
  EXPECT_FLOAT_EQ(margin.GetScaleY(), 2.8f);  // (500 - (100 - 1000)) / 500
  // Dropped on its anchor the factor is 0.
  GvTracker& flat = Grab(r, {2000, 1250});
  flat.Track(1000, 1250);
  EXPECT_FLOAT_EQ(flat.GetScaleX(), 0.0f);
}

// A move is clamped so the left and top edges stop at 50 units and the right and bottom edges stop
// at 21000 and 29700. For example, a left edge at 100 dragged 80 left moves only 50.
// GetPreviousOffset stays zero because StorePrevious is never called.
TEST_F(TrackerTest, MovesStopAtThePageMargins) {
  struct Case {
    GkRect bounds;
    GkPoint drag;
    GkPoint offset;
  };
  const Case cases[] = {
      {{100, 1000, 1100, 2000}, {-80, 0}, {-50, 0}},          // left edge stops at 50
      {{1000, 90, 2000, 1000}, {0, -100}, {0, -40}},          // top edge stops at 50
      {{19000, 1000, 20900, 2000}, {500, 0}, {100, 0}},       // right edge stops at the page's
      {{1000, 29000, 2000, 29600}, {0, 300}, {0, 100}},       // bottom edge likewise
      {{1000, 1000, 2000, 2000}, {-700, 5000}, {-700, 5000}}, // free
  };
  for (const Case& c : cases) {
    const GkPoint press = c.bounds.CenterPoint();
    GvTracker& t = Grab(c.bounds, press);
    ASSERT_EQ(t.GetOperation(), GvTracker::kMove);
    t.Track(press.x + c.drag.x, press.y + c.drag.y);
    EXPECT_EQ(t.GetOffset(), c.offset) << c.bounds.left << "," << c.bounds.top;
    EXPECT_EQ(t.GetPreviousOffset(), (GkPoint{0, 0}));
  }
}

TEST_F(TrackerTest, MovesAndScalesAlignToTheGridWhileSnapping) {
  GkBackGroundGrid grid;  // 10 mm
  grid.SetVisible(true);
  class AltHeld : public GkKeyState {
    bool IsKeyDown(int key) const override { return key == VK_MENU; }
  } alt;
  // Snapping here needs Alt (VK_MENU) held, so a fake key state is installed and the previous one
  // restored at the end.
  GkKeyState* previous = GkSetKeyState(&alt);
  GvTracker& move = Grab({1250, 1250, 2250, 2250}, {1500, 1500});
  // The grid lines are 1000 units apart. In these cases a value goes down to the line at or below
  // it. The box corner (3030, 1680) lands on (3000, 1000), which is an offset of 1750 and -250.
  // The pointer at 3456 is taken as 3000, so the scale is (3000 - 1000) / 1000.
  move.Track(1500 + 1780, 1500 + 430, &grid);
  EXPECT_EQ(move.GetOffset(), (GkPoint{1750, -250}));  // the corner lands on (3000, 1000)
  GvTracker& scale = Grab({1000, 1000, 2000, 2000}, {2000, 1500});
  scale.Track(3456, 1500, &grid);
  EXPECT_FLOAT_EQ(scale.GetScaleX(), 2.0f);  // the pointer aligned to 3000
  GkSetKeyState(previous);
}

TEST_F(TrackerTest, TurnsAreTheDifferenceOfTwoDirectionsWithin180AndShiftStepsBy45) {
  const GkRect r{1000, 1000, 3000, 3000};  // centre (2000, 2000)
  struct Case {
    GkPoint to;
    float angle;
    float constrained;
  };
  // The top-left corner lies at 135 degrees from the centre.
  const Case cases[] = {
      {{1000, 3000}, 90.0f, 90.0f},   // a quarter turn counter-clockwise
      {{3000, 1000}, -90.0f, -90.0f},
      {{1000, 1983}, 44.03f, 0.0f},   // 179 degrees
      {{1000, 2017}, 45.97f, 45.0f},  // 181 degrees: across the negative x axis
      {{3000, 3000}, 180.0f, 180.0f},
      {{2000, 1000}, -45.0f, -45.0f},
  };
  // The angle is the pointer's direction from the centre minus the press's direction, with y
  // counted upward, kept within -180 to 180. (1000, 3000) lies at 225 degrees, giving 225 - 135 =
  // 90. (3000, 3000) lies at 315 degrees, giving 180. With Shift, the cases here go down to a
  // multiple of 45: 44.03 becomes 0 and 45.97 becomes 45.
  for (const Case& c : cases) {
    GvTracker& t = Grab(r, {1000, 1000}, true);
    ASSERT_EQ(t.GetOperation(), GvTracker::kRotate);
    t.Track(c.to.x, c.to.y);
    EXPECT_NEAR(t.GetAngle(), c.angle, 0.01) << c.to.x << "," << c.to.y;
    t.SetConstrain(true);
    EXPECT_FLOAT_EQ(t.GetAngle(), c.constrained) << c.to.x << "," << c.to.y;
    EXPECT_EQ(t.GetCentre(), (GkPoint{2000, 2000}));
  }
}

TEST_F(TrackerTest, PreviousValuesAreTheConstrainedOnesLastDrawn) {
  GvTracker& t = Grab({1000, 1000, 2000, 1500}, {2000, 1500});
  t.Track(2250, 1600);
  // Dragging bottom-right to (2250, 1600) stores 1.25 and 600 / 500 = 1.2. Once constrained, a
  // second store keeps 1.25 on both axes.
  t.StorePrevious();
  EXPECT_FLOAT_EQ(t.GetPreviousScaleX(), 1.25f);
  EXPECT_FLOAT_EQ(t.GetPreviousScaleY(), 1.2f);
  t.SetConstrain(true);
  t.StorePrevious();
  EXPECT_FLOAT_EQ(t.GetPreviousScaleY(), 1.25f);

  // Another tracker takes the grabbed one's values about its own anchor.
  Frame other({5000, 5000, 6000, 6000});
  GvTracker follower(&other);
  ASSERT_TRUE(follower.Layout(kZoom150));
  // The follower takes the operation and the factors 1.25 and 1.2 even though t is constrained. It
  // anchors them at its own top-left, the corner opposite bottom-right.
  follower.FollowTracker(t);
  EXPECT_EQ(follower.GetOperation(), GvTracker::kScaleBottomRight);
  EXPECT_FLOAT_EQ(follower.GetScaleX(), 1.25f);
  EXPECT_FLOAT_EQ(follower.GetScaleY(), 1.2f);
  EXPECT_EQ(follower.GetAnchor(), (GkPoint{5000, 5000}));
}

TEST_F(ViewTest, TheVertexMarkIsFourPixelsAroundItsPointAtTheViewsZoom) {
  FakeView view;  // ten units a pixel
  Views().SetActiveView(&view);
  GvVertexTracker mark;
  mark.SetPosition(3000, 2000);
  // Ten units a pixel makes four pixels 40 units. The right and bottom edges are outside, so
  // (2960, 2039) hits and (3040, 2000) misses.
  EXPECT_EQ(mark.GetHandleRect(), (GkRect{2960, 1960, 3040, 2040}));
  EXPECT_TRUE(mark.HitTest(2960, 2039));
  EXPECT_FALSE(mark.HitTest(3040, 2000));
  EXPECT_TRUE(Model().GetDatabase().GetObjects().empty());  // never on the page
  view.invalidated.clear();
  mark.Invalidate();
  // The repaint is the mark in pixels, 296 to 304, grown by one pixel on each side.
  EXPECT_EQ(view.invalidated, (std::vector<GkRect>{{295, 195, 305, 205}}));
  view.mapping = GkMapping::ForPage(96, 1.5);
  // The mark reads the active view's mapping whenever it is asked, so at 150% it reaches 71 units.
  EXPECT_EQ(mark.GetHandleRect(), (GkRect{2929, 1929, 3071, 2071}));
  Views().SetActiveView(nullptr);
}

}  // namespace
