// The tools whose figures are of the ellipse family: circle and ellipse,
// arc and sector (round and elliptic), and the three-point circle, arc
// and sector, driven by gestures through the view manager.

#include <gtest/gtest.h>

#include "DrawToolTestKit.h"
#include "figures/GmArc.h"
#include "figures/GmEllipse.h"
#include "figures/GmSector.h"
#include "model/GmObjectKind.h"
#include "views/GvCursor.h"

namespace {

using Points = std::vector<GkPoint>;

// Adds lookups of the newest figure and of the feedback strings to the drawing fixture.
class GcEllipseToolsTest : public DrawToolTest {
 protected:
  template <typename Figure>
  static Figure* Last() {
    // Gives null when the page is empty or the top figure is of another type, so callers can
    // assert on it.
    return Page().empty() ? nullptr : dynamic_cast<Figure*>(Page().back());
  }
  /// Whether the feedback on screen holds a chain starting at first and a
  /// line as given (when one is given).
  bool ShowsEllipseFrom(GkPoint first) const {
    // The trailing space keeps a y value from matching a longer number that starts with the same
    // digits.
    const std::string prefix = "chain (" + std::to_string(first.x) + "," + std::to_string(first.y) + ") ";
    for (const std::string& shown : VisibleFeedback()) {
      // rfind from position 0 is a starts-with test on each feedback string.
      if (shown.rfind(prefix, 0) == 0) return true;
    }
    return false;
  }
  bool ShowsLine(const std::string& line) const {
    const std::vector<std::string> shown = VisibleFeedback();
    // Needs an exact match of the whole line text, both endpoints included.
    return std::find(shown.begin(), shown.end(), "line " + line) != shown.end();
  }
};

TEST_F(GcEllipseToolsTest, CirclesAndEllipsesAreDraggedFromTheCentre) {
  struct Case {
    UINT command;
    GkPoint to;
    // The expected radii are unsigned to match GetRadiusX and GetRadiusY.
    unsigned rx, ry;
  };
  // The circle's radius is the larger of |dx| and |dy| (300, not 316).
  const Case cases[] = {{kCmdDrawCircle, {5300, 5100}, 300, 300},
                        {kCmdDrawCircle, {4900, 4400}, 600, 600},
                        {kCmdDrawEllipse, {5300, 5100}, 300, 100},
                        {kCmdDrawEllipse, {5000, 5400}, 0, 400}};  // flat: a line of outline points
  for (const Case& c : cases) {
    Model().GetDatabase().Clear();
    Use(c.command);
    Press({5000, 5000});
    DragTo(c.to);
    EXPECT_EQ(Tool()->GetCurrentStep(), 2);
    // The feedback chain begins at the 0-degree point of the outline, which is the centre moved
    // right by rx.
    EXPECT_TRUE(ShowsEllipseFrom({static_cast<int>(5000 + c.rx), 5000}));
    Release(c.to);
    EXPECT_EQ(VisibleFeedback(), std::vector<std::string>{});
    auto* ellipse = Last<GmEllipse>();
    ASSERT_NE(ellipse, nullptr) << c.command;
    EXPECT_EQ(Page().size(), 1u);
    EXPECT_EQ(ellipse->GetRadiusX(), c.rx);
    EXPECT_EQ(ellipse->GetRadiusY(), c.ry);
    EXPECT_EQ(ellipse->GetCenter(), (GkPoint{5000, 5000}));
    // Both circles and ellipses get 360 outline points, one per degree.
    EXPECT_EQ(ellipse->GetOutline().size(), 360u);
    // The outline is local to the centre, so a zero x radius leaves every point at x 0.
    if (c.rx == 0) {
      for (const GkPoint& p : ellipse->GetOutline()) EXPECT_EQ(p.x, 0);
    }
    EXPECT_EQ(Tool()->GetCurrentStep(), 1);
  }
}

// Dragging out and back means the release lands on the press point, so the tool must drop the
// figure. This holds for the arc and sector tools too, which never get past their first step.
TEST_F(GcEllipseToolsTest, ADragThatLeavesBothRadiiZeroAddsNothing) {
  for (const UINT command : {kCmdDrawCircle, kCmdDrawEllipse, kCmdDrawArc, kCmdDrawEllipseSector}) {
    Use(command);
    Press({5000, 5000});
    DragTo({6000, 6000});
    DragTo({5000, 5000});
    Release({5000, 5000});
    EXPECT_TRUE(Page().empty()) << command;
    EXPECT_EQ(Tool()->GetCurrentStep(), 1);
    EXPECT_FALSE(Tool()->IsDrawing());
    EXPECT_EQ(VisibleFeedback(), std::vector<std::string>{});
  }
}

TEST_F(GcEllipseToolsTest, FixStartDrawsAboutTheLastCentre) {
  Choose(kCmdDrawCircle);
  Drag({5000, 5000}, {5300, 5000});
  // FixStart makes a single click reuse the last centre. Here the radius is 600, the distance from
  // (5000,5000) to (5000,5600).
  Tool()->SetFixStart(true);
  Click({5000, 5600});
  ASSERT_EQ(Page().size(), 2u);
  EXPECT_EQ(Last<GmEllipse>()->GetCenter(), (GkPoint{5000, 5000}));
  EXPECT_EQ(Last<GmEllipse>()->GetRadiusX(), 600u);

  // Concentric arcs keep the last arc's angles.
  Model().GetDatabase().Clear();
  Choose(kCmdDrawArc);
  Tool()->SetFixStart(true);
  // With no previous arc there are no angles to reuse, so this click adds nothing.
  Click({5000, 4000});  // no arc yet: nothing
  Drag({5000, 5000}, {6000, 5000});
  Click({6000, 5000});
  Click({5000, 4000});
  Click({5000, 4500});
  ASSERT_EQ(Page().size(), 2u);
  auto* arc = Last<GmArc>();
  ASSERT_NE(arc, nullptr);
  // The new radius is the distance to (5000,4500). The 90 points and the start at (500,0) show
  // that the 0 to 90 degree span is kept.
  EXPECT_EQ(arc->GetRadiusX(), 500u);
  EXPECT_EQ(arc->GetOutline().size(), 90u);
  EXPECT_EQ(arc->GetOutline().front(), (GkPoint{500, 0}));
}

TEST_F(GcEllipseToolsTest, AnArcIsADraggedCircleAndTwoClicksCounterClockwise) {
  Choose(kCmdDrawArc);
  // The three steps are the dragged circle, the start click and the end click.
  EXPECT_EQ(Tool()->GetStepCount(), 3);
  Drag({5000, 5000}, {6000, 5000});
  EXPECT_EQ(Tool()->GetCurrentStep(), 3);
  EXPECT_TRUE(Tool()->IsDrawing());
  EXPECT_TRUE(ShowsLine("(5000,5000)-(6000,5000)"));  // the first ray, at the release
  Hover({5000, 3000});
  EXPECT_TRUE(ShowsEllipseFrom({6000, 5000}));
  EXPECT_TRUE(ShowsLine("(5000,5000)-(5000,4000)"));  // up to the circle
  // Exactly two items are shown, the circle chain and the one ray to the pointer.
  EXPECT_EQ(VisibleFeedback().size(), 2u);
  EXPECT_EQ(UpdateOf(kCmdUndo), "unhandled -");

  Click({6000, 5000});  // start at 0 degrees
  Hover({5000, 3000});
  EXPECT_TRUE(ShowsLine("(5000,5000)-(6000,5000)"));
  EXPECT_TRUE(ShowsLine("(5000,5000)-(5000,4000)"));
  // Only the direction counts, so (7000,5000) sits on the start's 0 degrees and would make an
  // empty arc.
  Click({7000, 5000});  // the end on the start's degree: an empty arc, ignored
  EXPECT_TRUE(Page().empty());
  EXPECT_EQ(Tool()->GetCurrentStep(), 3);
  Click({5000, 4000});  // end at 90 degrees
  auto* arc = Last<GmArc>();
  ASSERT_NE(arc, nullptr);
  EXPECT_EQ(arc->GetKind(), kKindArc);
  EXPECT_EQ(arc->GetOutline().size(), 90u);
  // The ends are local to the centre with y pointing down, so the end at 90 degrees
  // counter-clockwise is (0,-1000).
  EXPECT_EQ(arc->GetLocalStart(), (GkPoint{1000, 0}));
  EXPECT_EQ(arc->GetLocalEnd(), (GkPoint{0, -1000}));
  EXPECT_EQ(Tool()->GetCurrentStep(), 1);
  EXPECT_FALSE(Tool()->IsDrawing());
  EXPECT_EQ(VisibleFeedback(), std::vector<std::string>{});
  EXPECT_EQ(UpdateOf(kCmdUndo), "handled enabled");
  EXPECT_EQ(Controllers().GetActiveKind(), kControllerDrawArc);

  // From 90 back round to 0 the other way: 270 points.
  Drag({5000, 5000}, {6000, 5000});
  // Going counter-clockwise from 90 degrees to 0 covers 270 degrees, one outline point per degree.
  Click({5000, 4000});
  Click({6000, 5000});
  EXPECT_EQ(Last<GmArc>()->GetOutline().size(), 270u);
}

// Dragging to (6000,5500) gives an x radius of 1000 and a y radius of 500. The round sector keeps
// the larger as both radii, while the elliptic tools keep each as dragged.
TEST_F(GcEllipseToolsTest, SectorsCloseAtTheCentreAndEllipticToolsKeepTheDraggedRadii) {
  struct Case {
    UINT command;
    int kind;
    unsigned ry;
    bool closed;
  };
  const Case cases[] = {{kCmdDrawSector, kKindSector, 1000, true},
                        {kCmdDrawEllipseArc, kKindArc, 500, false},
                        {kCmdDrawEllipseSector, kKindSector, 500, true}};
  for (const Case& c : cases) {
    Model().GetDatabase().Clear();
    Use(c.command);
    Drag({5000, 5000}, {6000, 5500});
    Click({6000, 5000});
    Click({5000, 4000});
    auto* arc = Last<GmArc>();
    ASSERT_NE(arc, nullptr) << c.command;
    EXPECT_EQ(arc->GetKind(), c.kind);
    EXPECT_EQ(arc->GetRadiusX(), 1000u);
    EXPECT_EQ(arc->GetRadiusY(), c.ry);
    // A closed sector has one more outline point, the local origin, which is the centre.
    EXPECT_EQ(arc->GetOutline().size(), c.closed ? 91u : 90u);
    EXPECT_EQ(arc->GetOutline().back() == GkPoint{}, c.closed);
  }
}

TEST_F(GcEllipseToolsTest, BackOneStepUndoesAClickThenTheCircleAndLosingTheFocusStartsOver) {
  Choose(kCmdDrawSector);
  Drag({5000, 5000}, {6000, 5000});
  Click({6000, 5000});
  Hover({5000, 3000});
  // Here the tool stays at step 3, and only the pointer's ray is left in the feedback.
  Views().StepBack();  // the start goes; its ray with it
  EXPECT_EQ(Tool()->GetCurrentStep(), 3);
  EXPECT_FALSE(ShowsLine("(5000,5000)-(6000,5000)"));
  EXPECT_TRUE(ShowsLine("(5000,5000)-(5000,4000)"));
  Views().StepBack();  // the circle goes
  EXPECT_EQ(Tool()->GetCurrentStep(), 1);
  EXPECT_FALSE(Tool()->IsDrawing());
  EXPECT_EQ(VisibleFeedback(), std::vector<std::string>{});
  Click({6000, 5000});  // no circle: clicks do nothing
  EXPECT_EQ(Tool()->GetCurrentStep(), 1);

  Drag({5000, 5000}, {6000, 5000});
  Click({6000, 5000});
  // Unlike the vertex tools, losing the focus here throws away the circle and the start, so the
  // next click adds nothing.
  Views().EraseFeedback(Surface().get());
  EXPECT_EQ(Tool()->GetCurrentStep(), 1);
  EXPECT_FALSE(Tool()->IsDrawing());
  EXPECT_EQ(VisibleFeedback(), std::vector<std::string>{});
  Click({5000, 4000});
  EXPECT_TRUE(Page().empty());
}

TEST_F(GcEllipseToolsTest, ThreeClicksMakeTheCircleThroughThemAndPointsOnALineAreIgnored) {
  Choose(kCmdDrawThreePointCircle);
  // The tool has a single step, yet IsDrawing becomes true after two clicks, and undo stays
  // unhandled meanwhile.
  EXPECT_EQ(Tool()->GetStepCount(), 1);
  Click({1000, 1000});
  Click({3000, 1000});
  EXPECT_EQ(Tool()->GetCurrentStep(), 1);
  EXPECT_TRUE(Tool()->IsDrawing());
  EXPECT_EQ(UpdateOf(kCmdUndo), "unhandled -");
  Hover({2000, 2000});
  // The circle through (1000,1000), (3000,1000) and (2000,2000) has its centre at (2000,1000) and
  // radius 1000.
  EXPECT_TRUE(ShowsEllipseFrom({3000, 1000}));  // the circle about (2000, 1000) through the pointer
  // A point on the line through the first two has no circle through all three. A repeated point is
  // rejected the same way.
  Click({5000, 1000});  // on the line of the first two
  Click({3000, 1000});  // on the second
  EXPECT_TRUE(Page().empty());
  Click({2000, 2000});
  auto* circle = Last<GmEllipse>();
  ASSERT_NE(circle, nullptr);
  EXPECT_EQ(circle->GetKind(), kKindEllipse);
  EXPECT_EQ(circle->GetCenter(), (GkPoint{2000, 1000}));
  // The defining point is the centre moved by the radius in both x and y.
  EXPECT_EQ(circle->GetDefiningPoint(), (GkPoint{3000, 2000}));
  EXPECT_FALSE(Tool()->IsDrawing());
  EXPECT_EQ(VisibleFeedback(), std::vector<std::string>{});
  EXPECT_EQ(UpdateOf(kCmdUndo), "handled enabled");
}

TEST_F(GcEllipseToolsTest, ThreePointArcsRunOverTheMiddlePointWhicheverEndComesFirst) {
  // The middle point (2000,0) lies above the centre, and the two orders swap the ends.
  const Points orders[] = {{{3000, 1000}, {2000, 0}, {1000, 1000}}, {{1000, 1000}, {2000, 0}, {3000, 1000}}};
  for (const UINT command : {kCmdDrawThreePointArc, kCmdDrawThreePointSector}) {
    for (const Points& clicks : orders) {
      Model().GetDatabase().Clear();
      Use(command);
      Click(clicks[0]);
      EXPECT_EQ(Tool()->GetCurrentStep(), 2);
      Click(clicks[1]);
      EXPECT_EQ(Tool()->GetCurrentStep(), 3);
      Click(clicks[2]);
      auto* arc = Last<GmArc>();
      ASSERT_NE(arc, nullptr);
      EXPECT_EQ(arc->GetKind(), command == kCmdDrawThreePointArc ? kKindArc : kKindSector);
      EXPECT_EQ(arc->GetCenter(), (GkPoint{2000, 1000}));
      EXPECT_EQ(arc->GetLocalStart(), (GkPoint{1000, 0}));  // over the top: from 0 to 180 degrees
      EXPECT_EQ(arc->GetLocalEnd(), (GkPoint{-1000, 0}));
      EXPECT_EQ(Tool()->GetCurrentStep(), 1);
    }
  }
  // Back one step takes the last click away.
  Click({1000, 1000});
  Click({2000, 0});
  // Only the middle click goes, and the tool goes back to step 2 with the first end kept.
  Views().StepBack();
  EXPECT_EQ(Tool()->GetCurrentStep(), 2);
  // With the middle point below the centre, the arc starts at 180 degrees and runs through 270
  // back to 0.
  Click({2000, 2000});
  Click({3000, 1000});  // the arc over the bottom
  EXPECT_EQ(Last<GmArc>()->GetLocalStart(), (GkPoint{-1000, 0}));
  // This new arc joins the one left from the last loop pass, which the loop did not clear.
  EXPECT_EQ(Page().size(), 2u);
}

TEST_F(GcEllipseToolsTest, DrawingToolsShowTheCross) {
  Choose(kCmdDrawCircle);
  const GkPoint p{1000, 1000};
  Views().SetCursor(&p, nullptr);
  EXPECT_EQ(view.cursorShape, GvCursor::kCross);
  Choose(kCmdDrawFreeLine);
  // Resetting the shape to the arrow first proves that SetCursor sets the cross again for the line
  // tool.
  view.cursorShape = GvCursor::kArrow;
  Views().SetCursor(&p, nullptr);
  EXPECT_EQ(view.cursorShape, GvCursor::kCross);
}

}  // namespace
