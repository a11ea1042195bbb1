// The construction tools beyond the lines against a side: tangents,
// centre points, diameters and radii, dividing points, the marks chosen
// by a corner or put on a side, diagonals and the triangle's centres, and
// every refusal with the phase the tool keeps after it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ConstructionToolTestKit.h"
#include "controllers/GcDrawBaseAngleController.h"
#include "controllers/GcDrawDividingPointController.h"
#include "controllers/GcDrawSideController.h"
#include "controllers/GcTangentController.h"
#include "controllers/GcTangentLineController.h"
#include "figures/GmAngle.h"
#include "figures/GmBlackPoint.h"
#include "figures/GmMark.h"
#include "figures/GmPolygon.h"
#include "figures/GmTangent.h"
#include "platform/GkCp932.h"
#include "resources/PlotwiseStrings.h"

namespace {

// Adds two shortcuts to the kit's fixture: the active tool cast to a concrete controller class,
// and the last figure on the page.
class ConstructionToolsTest : public ConstructionToolTest {
 protected:
  template <typename Tool>
  static Tool* Active() {
    // `dynamic_cast` gives null when the active controller is not a `Tool`, which is why callers
    // assert non-null before use.
    return dynamic_cast<Tool*>(Controllers().GetActiveController());
  }
  // `Page()` lists the figures in page order, so `back()` is the last one. The page must not be
  // empty when this is called.
  static GmObject* Last() { return Page().back(); }
};

// Runs through the tool commands one by one. Each must switch to its kind, use its own command
// number as the status prompt, name its guidance text and step count, and start at step 1. The
// tool's command then toggles it back to neutral before the next case.
TEST_F(ConstructionToolsTest, EachToolHasItsKindStepsAndAGuidanceTextOfAsManySteps) {
  struct Case {
    UINT command;
    int kind, guidance, steps;
  };
  const Case cases[] = {
      {kCmdDrawParallel, kControllerDrawParallelLine, 32890, 3},
      {kCmdDrawPerpendicular, kControllerDrawPerpendicularLine, 32957, 3},
      {kCmdDrawPerpendicularBisector, kControllerDrawPerpendBisector, 32975, 2},
      {kCmdDrawTangent, kControllerTangentLine, 32944, 3},
      {kCmdDrawCentrePoint, kControllerDrawCenterPoint, 61456, 1},
      {kCmdDrawDiameter, kControllerDrawDiameterLine, 61481, 2},
      {kCmdDrawRadius, kControllerDrawRadiusLine, 61458, 2},
      {kCmdDrawInnerDivision, kControllerDrawDividingPoint, 32931, 1},
      {kCmdDrawOuterDivision, kControllerDrawExternDividingPoint, 32932, 1},
      {kCmdDrawAngleMark, kControllerDrawAngle, 32933, 3},
      {kCmdDrawGeneralAngleMark, kControllerDrawGeneralAngle, 32946, 3},
      {kCmdDrawRightAngleMark, kControllerDrawRightAngle, 32947, 3},
      {kCmdDrawAngleSize, kControllerDrawAngleSize, 61461, 3},
      {kCmdDrawAngleBisector, kControllerDrawAngleBisector, 32952, 4},
      {kCmdDrawSideMark, kControllerDrawSide, 32953, 1},
      {kCmdDrawEqualLengthMark, kControllerDrawMuchMark, 32954, 1},
      {kCmdDrawDiagonal, kControllerDrawDiagonalLine, 61462, 4},
      {kCmdDrawCentroid, kControllerDrawCentroid, 32945, 1},
      {kCmdDrawIncentre, kControllerDrawIncentre, 32945, 1},
      {kCmdDrawCircumcentre, kControllerDrawCircumcentre, 32945, 1},
      {kCmdDrawInCircle, kControllerDrawInCircle, 32945, 1},
      {kCmdDrawCircumCircle, kControllerDrawCircumCircle, 32930, 1},
  };
  for (const Case& c : cases) {
    Choose(c.command);
    ASSERT_EQ(Controllers().GetActiveKind(), c.kind) << c.command;
    EXPECT_EQ(Tool()->GetStatusPromptId(), static_cast<int>(c.command));
    EXPECT_EQ(Tool()->GetGuidanceTextId(), c.guidance) << c.command;
    EXPECT_EQ(Tool()->GetStepCount(), c.steps) << c.command;
    EXPECT_EQ(Tool()->GetCurrentStep(), 1);
    // The resource string is CP932 and is converted to UTF-8 before searching. Everything from the
    // first double tab on is dropped; with no double tab, `find` gives npos and the whole text is
    // kept.
    std::string text = GkCp932::ToUtf8(PlotwiseStrings().Get(static_cast<UINT>(c.guidance)));
    text = text.substr(0, text.find("\t\t"));
    ASSERT_FALSE(text.empty()) << c.guidance;
    // Single tabs separate the step texts. For example, "a\tb\tc" has 2 tabs, which makes 3 steps,
    // matching a tool of 3 steps.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\t') + 1, c.steps) << c.guidance;
    Choose(c.command);  // its own command leaves it
    EXPECT_EQ(Controllers().GetActiveKind(), kControllerNeutral);
  }
}

// The numbers follow from the geometry: the start is 3000 from the centre and the radius is 1000,
// so each touching point lies 1000²/3000 ≈ 333 above the centre row, at y ≈ 4667. Its x is 5000 ±
// 1000·√(3000²−1000²)/3000 ≈ 5000 ± 943.
TEST_F(ConstructionToolsTest, ATangentFromAPointToACircleEndsAlongTheTangentLine) {
  // Circle about (5000, 5000), radius 1000; from S = (5000, 2000) the
  // tangent points lie at y = 5000 - 1000²/3000.
  GmEllipse* circle = Circle({5000, 5000}, 1000);
  // A zero move must not leave the circle counted as transformed, since a transformed circle is
  // refused as a tangent target.
  circle->Move(0, 0);  // a moved circle is still a plain circle
  Choose(kCmdDrawTangent);
  EXPECT_EQ(Tool()->GetStepCount(), 3);
  Click({5000, 2000});
  EXPECT_EQ(PhaseAndStep(), (std::pair{2, 2}));
  // The start point is marked by a cross of two feedback primitives before a circle is picked.
  EXPECT_EQ(VisibleFeedback().size(), 2u) << "the start's cross";
  Click({4000, 5000});  // the left side of the circle: the left touching point
  EXPECT_EQ(PhaseAndStep(), (std::pair{3, 3}));
  EXPECT_EQ(circle->GetHighlight(), 1);
  auto* tangent = Active<GcTangentLineController>();
  ASSERT_NE(tangent, nullptr);
  const GkPoint touch = tangent->GetEnd();
  EXPECT_LT(touch.x, 5000);
  EXPECT_NEAR(touch.y, 4666, 1);
  // The end follows the pointer along S-touch, twice as far.
  const GkPoint far{5000 + 2 * (touch.x - 5000), 2000 + 2 * (touch.y - 2000)};
  // The pointer sits 30 units to the side of that point, yet the saved end must land within 2
  // units of it.
  Hover({far.x + 30, far.y});
  Click({far.x + 30, far.y});
  ASSERT_EQ(Page().size(), 2u);
  const std::vector<GkPoint> ends = Ends(Last());
  ASSERT_EQ(ends.size(), 2u);
  EXPECT_EQ(ends[0], (GkPoint{5000, 2000}));
  EXPECT_NEAR(ends[1].y, far.y, 2);
  EXPECT_NEAR(ends[1].x, far.x, 2);
  EXPECT_EQ(circle->GetHighlight(), 0);
  // After the line is saved, the circle's highlight is cleared and the tool is back at its first
  // phase, ready for another tangent.
  EXPECT_EQ(PhaseAndStep(), (std::pair{0, 1}));
}

TEST_F(ConstructionToolsTest, TheCentrePointToolShowsTheCentreAsOneUndoStep) {
  GmEllipse* circle = Circle({5000, 5000}, 1000);
  Line({0, 0}, {1000, 1000});
  Choose(kCmdDrawCentrePoint);
  EXPECT_EQ(Tool()->GetGuidanceTextId(), 61456);
  Click({500, 500});  // a line: nothing
  EXPECT_EQ(circle->GetCenterShown(), 0);
  Click({6000, 5000});
  EXPECT_EQ(circle->GetCenterShown(), 1);
  // The tool only turns on the circle's centre flag, so the page still holds just the circle and
  // the line.
  EXPECT_EQ(Page().size(), 2u) << "no figure of its own";
  Choose(kCmdUndo);
  // The circle is looked up on the page again after the undo rather than through the earlier
  // pointer.
  auto* restored = dynamic_cast<GmEllipse*>(Page()[0]);
  ASSERT_NE(restored, nullptr);
  EXPECT_EQ(restored->GetCenterShown(), 0);
}

// The ellipse's radii are 2000 across and 1000 up and down, so a pointer straight above the centre
// yields a vertical line spanning y 4000 to 6000. The diameter runs end to end, while the radius
// starts at the centre.
TEST_F(ConstructionToolsTest, DiameterAndRadiusTurnTowardThePointer) {
  struct Case {
    UINT command;
    GkPoint from, to;
  };
  // Ellipse about (5000, 5000) with radii 2000 and 1000; the pointer
  // straight above and right of the centre.
  const Case cases[] = {
      {kCmdDrawDiameter, {5000, 6000}, {5000, 4000}},
      {kCmdDrawRadius, {5000, 5000}, {5000, 4000}},
  };
  for (const Case& c : cases) {
    // The page is cleared for each case, so it holds only the ellipse and the new line.
    Model().GetDatabase().Clear();
    GmEllipse* ellipse = Circle({5000, 5000}, 2000, 1000);
    Choose(c.command);
    EXPECT_EQ(Tool()->GetStepCount(), 2);
    Click({7000, 5000});
    EXPECT_EQ(PhaseAndStep(), (std::pair{2, 2}));
    EXPECT_EQ(ellipse->GetHighlight(), 1);
    Hover({5000, 3000});
    Click({5000, 3000});
    ASSERT_EQ(Page().size(), 2u);
    EXPECT_EQ(Ends(Last()), (std::vector<GkPoint>{c.from, c.to}));
    EXPECT_EQ(ellipse->GetHighlight(), 0);
  }
}

// Inner points lie at P0 + m/(m+n)·(P1−P0): 2:1 over 0→3000 gives 2000, and over 3000→0 gives
// 1000. Outer points lie at P0 + m/(m−n)·(P1−P0): 2:1 over 1000→2000 gives 3000, and 1:2 gives
// 1000 − 1000 = 0. The 1:1 split of a 1001-long side lands on 500.
TEST_F(ConstructionToolsTest, DividingPointsPlaceABlackPointOfTheToolsSize) {
  struct Case {
    UINT command;
    GkPoint p0, p1;
    int m, n;
    GkPoint at;
  };
  const Case cases[] = {
      {kCmdDrawInnerDivision, {0, 1000}, {1001, 1000}, 1, 1, {500, 1000}},
      {kCmdDrawInnerDivision, {0, 1000}, {3000, 1000}, 2, 1, {2000, 1000}},  // m next to P0
      {kCmdDrawInnerDivision, {3000, 1000}, {0, 1000}, 2, 1, {1000, 1000}},
      {kCmdDrawOuterDivision, {1000, 1000}, {2000, 1000}, 2, 1, {3000, 1000}},
      {kCmdDrawOuterDivision, {1000, 1000}, {2000, 1000}, 1, 2, {0, 1000}},
  };
  for (const Case& c : cases) {
    Model().GetDatabase().Clear();
    Line(c.p0, c.p1);
    // `Use` is needed here because the previous case may have left this tool active, and choosing
    // it again would leave it.
    Use(c.command);
    auto* tool = Active<GcBaseDividingPointController>();
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->GetStepCount(), 1);
    ASSERT_TRUE(tool->SetRatio(c.m, c.n));
    tool->SetPointSize(150);
    // The click is 7 units off the middle of the side, so the result depends on the ratio, not on
    // where the click fell.
    Click({(c.p0.x + c.p1.x) / 2 + 7, 1000});
    ASSERT_EQ(Page().size(), 2u) << c.m << ":" << c.n;
    auto* point = dynamic_cast<GmBlackPoint*>(Last());
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->GetPagePosition(), c.at) << c.m << ":" << c.n;
    EXPECT_EQ(point->GetRadius(), 150);
  }
  // After the loop the external-division tool is still active. Ratios of 0 or 51 are refused, and
  // 50 is accepted and read back.
  auto* tool = Active<GcBaseDividingPointController>();
  EXPECT_FALSE(tool->SetRatio(0, 1));
  EXPECT_FALSE(tool->SetRatio(1, 51));
  EXPECT_TRUE(tool->SetRatio(50, 1));
  EXPECT_EQ(tool->GetRatioM(), 50);
}

// Each click order picks the first side, then a point inside the angle, then the second side. The
// mark's points are the corner, followed by the far ends of the sides in angle order. The size
// defaults to 400.
TEST_F(ConstructionToolsTest, AngleMarksTakeTheCornerTheInsidePointAndTheStyleOfTheirTool) {
  struct Case {
    UINT command;
    int kind, guidance, style, sides;
  };
  const Case cases[] = {
      {kCmdDrawAngleMark, kControllerDrawAngle, 32933, GmAngle::kStyleArc, 1},
      {kCmdDrawGeneralAngleMark, kControllerDrawGeneralAngle, 32946, GmAngle::kStyleTipAtEnd, 0},
      {kCmdDrawRightAngleMark, kControllerDrawRightAngle, 32947, GmAngle::kStyleRightAngle, 1},
      {kCmdDrawAngleSize, kControllerDrawAngleSize, 61461, GmAngle::kStyleDegrees, 1},
  };
  for (const Case& c : cases) {
    Model().GetDatabase().Clear();
    GmLine* first = Line({5000, 5000}, {8000, 5000});
    GmLine* second = Line({5000, 5000}, {5000, 2000});
    Choose(c.command);
    ASSERT_EQ(Controllers().GetActiveKind(), c.kind);
    EXPECT_EQ(Tool()->GetGuidanceTextId(), c.guidance);
    EXPECT_EQ(Tool()->GetStepCount(), 3);
    Click({7000, 5000});
    EXPECT_EQ(PhaseAndStep(), (std::pair{2, 2}));
    EXPECT_EQ(first->GetHighlight(), 1);
    Click({6000, 4000});
    EXPECT_EQ(PhaseAndStep(), (std::pair{3, 3}));
    EXPECT_EQ(VisibleFeedback().size(), 2u) << "the inside marker";
    Click({5000, 3000});
    ASSERT_EQ(Page().size(), 3u) << c.command;
    auto* mark = dynamic_cast<GmAngle*>(Last());
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->GetDefiningPoints(), (std::vector<GkPoint>{{5000, 5000}, {8000, 5000}, {5000, 2000}}));
    EXPECT_EQ(mark->GetAngleSize(), 400);
    EXPECT_EQ(mark->GetAngleStyle(), c.style);
    EXPECT_EQ(mark->GetSidesFlag(), c.sides);
    EXPECT_EQ(first->GetHighlight(), 0);
    EXPECT_EQ(second->GetHighlight(), 0);
    EXPECT_EQ(PhaseAndStep(), (std::pair{0, 1}));
    EXPECT_TRUE(VisibleFeedback().empty());
  }
  // The settings reach the next mark; styles outside the tool's are refused.
  auto* tool = Active<GcDrawAngleMarkController>();
  ASSERT_NE(tool, nullptr);
  EXPECT_FALSE(tool->SetMarkStyle(GmAngle::kStyleArc));
  Choose(kCmdDrawAngleMark);
  tool = Active<GcDrawAngleMarkController>();
  ASSERT_TRUE(tool->SetMarkStyle(GmAngle::kStyleDoubleArc));
  ASSERT_TRUE(tool->SetMarkSize(700));
  EXPECT_FALSE(tool->SetMarkStyle(GmAngle::kStyleRightAngle));
  Click({7000, 5000});
  // An inside point beyond both sides selects the reflex angle, which swaps the two side ends in
  // the defining points.
  Click({4000, 6000});  // the reflex angle this time
  Click({5000, 3000});
  auto* mark = dynamic_cast<GmAngle*>(Last());
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->GetDefiningPoints(), (std::vector<GkPoint>{{5000, 5000}, {5000, 2000}, {8000, 5000}}));
  // The size of 700 and the double-arc style set before the clicks carry over to the new mark.
  EXPECT_EQ(mark->GetAngleSize(), 700);
  EXPECT_EQ(mark->GetAngleStyle(), GmAngle::kStyleDoubleArc);
}

// The two sides do not touch; extended, they meet at (5000, 5000), which becomes the bisector's
// start.
TEST_F(ConstructionToolsTest, TheAngleBisectorFollowsThePointerFromTheCrossingOfTheExtendedSides) {
  Line({6000, 5000}, {9000, 5000});
  Line({5000, 4000}, {5000, 1000});
  Choose(kCmdDrawAngleBisector);
  EXPECT_EQ(Tool()->GetStepCount(), 4);
  Click({7000, 5000});
  Click({6000, 4000});
  Click({5000, 2000});
  EXPECT_EQ(PhaseAndStep(), (std::pair{4, 4}));
  // Stepping back from phase 4 undoes only the second side, so one re-click of it returns to phase
  // 4.
  Tool()->OnStepBack();
  EXPECT_EQ(PhaseAndStep(), (std::pair{3, 3}));
  Click({5000, 2000});
  Hover({7000, 3050});
  Click({7000, 3050});
  ASSERT_EQ(Page().size(), 3u);
  // From the corner (5000, 5000) along 45 degrees, near the pointer.
  const std::vector<GkPoint> ends = Ends(Last());
  ASSERT_EQ(ends.size(), 2u);
  EXPECT_EQ(ends[0], (GkPoint{5000, 5000}));
  // A 45-degree ray from the corner keeps x − 5000 equal to 5000 − y. The pointer at (7000, 3050)
  // is 50 off that ray, so the end is checked only near x 7000.
  EXPECT_NEAR(ends[1].x - 5000, 5000 - ends[1].y, 2);
  EXPECT_NEAR(ends[1].x, 7000, 60);
  EXPECT_EQ(PhaseAndStep(), (std::pair{0, 1}));
}

TEST_F(ConstructionToolsTest, SideAndEqualLengthMarksGoOnTheClickedSideAndReversedOnTheOther) {
  // A mark covers its side: the next mark goes on a side of its own.
  Line({1000, 2000}, {3000, 2000});
  Line({1000, 5000}, {3000, 5000});
  Line({5000, 5000}, {7000, 5000});
  Choose(kCmdDrawSideMark);
  auto* side = Active<GcDrawSideController>();
  ASSERT_NE(side, nullptr);
  EXPECT_EQ(Tool()->GetPrototype()->GetKind(), kKindAngle);
  Click({1500, 2000});
  // Reversing swaps the end order for the next mark only: the second mark lists the right end
  // before the left, so its arc falls on the other side.
  side->SetReversed(true);
  Click({1500, 5000});
  ASSERT_EQ(Page().size(), 5u);
  // Indices 3 and 4 follow the three lines added first.
  auto* below = dynamic_cast<GmAngle*>(Page()[3]);
  auto* above = dynamic_cast<GmAngle*>(Page()[4]);
  ASSERT_NE(below, nullptr);
  ASSERT_NE(above, nullptr);
  EXPECT_EQ(below->GetSidesFlag(), 0);
  EXPECT_EQ(below->GetDefiningPoints(), (std::vector<GkPoint>{{2000, 2000}, {1000, 2000}, {3000, 2000}}));
  // On this side, 2000 long, the mark's size is 1000. The first defining point is the side's
  // middle.
  EXPECT_EQ(below->GetAngleSize(), 1000);
  EXPECT_EQ(above->GetDefiningPoints(), (std::vector<GkPoint>{{2000, 5000}, {3000, 5000}, {1000, 5000}}));
  EXPECT_GT(below->GetBounds().bottom, 2500) << "counter-clockwise from the left end passes below";
  EXPECT_LT(above->GetBounds().top, 4500);

  Choose(kCmdDrawEqualLengthMark);
  auto* much = Active<GcDrawMuchMarkController>();
  ASSERT_NE(much, nullptr);
  ASSERT_TRUE(much->SetMarkStyle(GmMark::kDoubleTick));
  EXPECT_FALSE(much->SetMarkStyle(5));
  // The equal-length mark stores the side's two ends first, its double-tick style and the default
  // size 400.
  Click({6500, 5000});
  auto* mark = dynamic_cast<GmMark*>(Last());
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->GetAngleStyle(), GmMark::kDoubleTick);
  EXPECT_EQ(mark->GetAngleSize(), 400);
  const std::vector<GkPoint> points = mark->GetDefiningPoints();
  ASSERT_EQ(points.size(), 4u);
  EXPECT_EQ(points[0], (GkPoint{5000, 5000}));
  EXPECT_EQ(points[1], (GkPoint{7000, 5000}));
  Click({7000, 1000});  // no side: nothing
  // The page holds three lines, two side marks and one equal-length mark, so the miss added
  // nothing.
  EXPECT_EQ(Page().size(), 6u);

  // A mark along a side does not hide the side from the next pick.
  Choose(kCmdDrawParallel);
  // (1000, 2000) is the first line's end, which is also under its side mark, and the pick must
  // still yield the line.
  Click({1000, 2000});
  EXPECT_EQ(PhaseAndStep(), (std::pair{2, 2}));
  EXPECT_EQ(Construction()->GetPicked(), (std::vector<GmObject*>{Page()[0]}));
}

// Sides are picked in pairs that meet at a corner. A side parallel to the one just picked has no
// corner with it and is ignored, leaving the step unchanged.
TEST_F(ConstructionToolsTest, TheDiagonalJoinsTheCornersOfTwoPairsOfSides) {
  auto* square = Add<GmPolygon>(kKindPolygon);
  square->SetVertices({{1000, 1000}, {5000, 1000}, {5000, 5000}, {1000, 5000}});
  Choose(kCmdDrawDiagonal);
  EXPECT_EQ(Tool()->GetStepCount(), 4);
  Click({3000, 1000});  // top
  Click({3000, 5000});  // bottom: parallel to the top, ignored
  EXPECT_EQ(PhaseAndStep(), (std::pair{1, 2}));
  Click({1000, 3000});  // left: the top-left corner
  EXPECT_EQ(PhaseAndStep(), (std::pair{2, 3}));
  Hover({4000, 4000});
  // Once the first corner is found, a rubber line runs from that corner to the pointer.
  EXPECT_EQ(VisibleFeedback(), (std::vector<std::string>{"line (1000,1000)-(4000,4000)"}));
  Click({5000, 3000});  // right
  Click({3000, 5000});  // bottom: the bottom-right corner
  ASSERT_EQ(Page().size(), 2u);
  EXPECT_EQ(Ends(Last()), (std::vector<GkPoint>{{1000, 1000}, {5000, 5000}}));
  EXPECT_EQ(square->GetHighlight(), 0);
  EXPECT_EQ(PhaseAndStep(), (std::pair{0, 1}));
}

// For this triangle, the centroid is the mean of the vertices, ((1000+4000+1000)/3,
// (1000+1000+5000)/3) = (2000, 2333). The in-radius of a right triangle is (3000+4000−5000)/2 =
// 1000.
TEST_F(ConstructionToolsTest, TriangleCentresAndCirclesAreOneFigureEachFromThreeClicks) {
  struct Case {
    UINT command;
    int circleKind;
    std::string label;
    int centerShown, centroidShown;
    GkPoint center;
    int radius;  // -1: not checked
  };
  // A right triangle with legs 3000 and 4000: circumcentre the hypotenuse's
  // middle (radius 2500), incentre one unit in from each leg (radius 1000).
  const Case cases[] = {
      {kCmdDrawCentroid, GmTangent::kNoCircle, "G", 0, 1, {2000, 2333}, -1},
      {kCmdDrawIncentre, GmTangent::kNoCircle, "I", 1, 0, {2000, 2000}, 1000},
      {kCmdDrawCircumcentre, GmTangent::kNoCircle, "O", 1, 0, {2500, 3000}, 2500},
      {kCmdDrawInCircle, GmTangent::kInscribed, "I", 0, 0, {2000, 2000}, 1000},
      {kCmdDrawCircumCircle, GmTangent::kCircumscribed, "O", 0, 0, {2500, 3000}, 2500},
  };
  for (const Case& c : cases) {
    Model().GetDatabase().Clear();
    Choose(c.command);
    EXPECT_EQ(Tool()->GetStepCount(), 1);
    Click({1000, 1000});
    Click({4000, 1000});
    // Two crosses and the sides to the pointer.
    Hover({1000, 5000});
    EXPECT_GE(VisibleFeedback().size(), 5u);
    Click({1000, 5000});
    // Each tool makes a single `GmTangent` from the three clicks, and only the shown flags and the
    // circle kind differ between tools.
    ASSERT_EQ(Page().size(), 1u) << c.label;
    auto* figure = dynamic_cast<GmTangent*>(Page()[0]);
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->GetCircleKind(), c.circleKind) << c.label;
    EXPECT_EQ(figure->GetLabel(), c.label);
    EXPECT_EQ(figure->GetCenterShown(), c.centerShown) << c.label;
    EXPECT_EQ(figure->GetCentroidShown(), c.centroidShown) << c.label;
    EXPECT_EQ(figure->GetTriangleShown(), 1);
    EXPECT_NEAR(figure->GetCenterPoint().x, c.center.x, 1) << c.label;
    EXPECT_NEAR(figure->GetCenterPoint().y, c.center.y, 1) << c.label;
    // A radius of −1 marks the centroid case, whose radius is not checked.
    if (c.radius >= 0) {
      EXPECT_NEAR(static_cast<int>(figure->GetRadiusX()), c.radius, 1) << c.label;
    }
    EXPECT_EQ(figure->GetTriangle(), (std::array<GkPoint, 3>{GkPoint{1000, 1000}, {4000, 1000}, {1000, 5000}}));
    EXPECT_TRUE(VisibleFeedback().empty());
  }
  // Points on one line make nothing, and the tool waits for another third point.
  Model().GetDatabase().Clear();
  auto* tool = Active<GcTangentController>();
  ASSERT_NE(tool, nullptr);
  // The setting is made before the clicks and must reach the figure made afterwards.
  tool->SetTriangleShown(false);
  Click({1000, 1000});
  Click({2000, 2000});
  Click({3000, 3000});
  // Three points on one line make no triangle, so nothing is added.
  EXPECT_TRUE(Page().empty());
  Click({1000, 1000});  // coincident with the first
  EXPECT_TRUE(Page().empty());
  Click({3000, 1000});
  ASSERT_EQ(Page().size(), 1u);
  EXPECT_EQ(dynamic_cast<GmTangent*>(Page()[0])->GetTriangleShown(), 0);
}

// The figures are laid out so that each refused click has a target: the doubled circle spans 4000
// to 6000 across, two parallel sides run at y 3500 and 4000, and a vertical side stands at x 7000.
TEST_F(ConstructionToolsTest, EachRefusalIsShownAndTheToolKeepsItsPhase) {
  // All within the view's 8000 x 6000 page units: hit tests see what is shown.
  GmEllipse* circle = Circle({1500, 1500}, 1000);
  GmEllipse* deformed = Circle({5000, 1500}, 500);
  deformed->Scale(5000, 1500, 2.0f, 2.0f);
  ASSERT_TRUE(deformed->IsTransformed());
  Circle({1500, 4500}, 1200, 600);  // an ellipse
  Line({3500, 3500}, {5500, 3500});
  Line({3500, 4000}, {5500, 4000});
  Line({7000, 3000}, {7000, 5500});

  struct Case {
    std::string name;
    UINT command;
    std::vector<GkPoint> before;  // clicks that bring the tool to its phase
    GkPoint refused;
    std::string message;
    std::pair<int, int> phaseAndStep;
  };
  const Case cases[] = {
      {"tangent to a deformed circle", kCmdDrawTangent, {{7500, 500}}, {6000, 1500},
       "変形した円には接線を引くことができません", {2, 2}},
      {"tangent to an ellipse", kCmdDrawTangent, {{7500, 500}}, {2700, 4500}, "円以外には接線は引けません", {2, 2}},
      {"tangent to a line", kCmdDrawTangent, {{7500, 500}}, {4500, 3500}, "円以外には接線は引けません", {2, 2}},
      {"tangent from inside", kCmdDrawTangent, {{1700, 1600}}, {2500, 1500}, "円外の点が円の中にあります", {2, 2}},
      {"diameter of a deformed circle", kCmdDrawDiameter, {}, {6000, 1500},
       "変形した円には直径線･半径線を引くことができません", {0, 1}},
      {"radius of a deformed circle", kCmdDrawRadius, {}, {6000, 1500},
       "変形した円には直径線･半径線を引くことができません", {0, 1}},
      {"parallel sides as an angle", kCmdDrawAngleMark, {{4500, 3500}, {4500, 3700}}, {4500, 4000},
       "交点のある角を選択してください", {3, 3}},
      {"parallel sides for the bisector", kCmdDrawAngleBisector, {{4500, 3500}, {4500, 3700}}, {4500, 4000},
       "交点のある角を選択してください", {3, 3}},
      {"one side as both sides", kCmdDrawRightAngleMark, {{4500, 3500}, {4500, 3000}}, {5000, 3500},
       "指定した箇所には描画できません", {3, 3}},
      {"external division 1 : 1", kCmdDrawOuterDivision, {}, {4500, 3500}, "比率を正しく設定してください", {-1, -1}},
  };
  for (const Case& c : cases) {
    const std::size_t before = Page().size();
    // `Use` avoids toggling off a tool that the previous case left active.
    Use(c.command);
    for (const GkPoint& p : c.before) Click(p);
    // Earlier messages are drained so that only the refusal's own message is compared.
    TakeMessages();
    Click(c.refused);
    EXPECT_EQ(TakeMessages(), (std::vector<std::string>{c.message})) << c.name;
    EXPECT_EQ(PhaseAndStep(), c.phaseAndStep) << c.name;
    EXPECT_EQ(Page().size(), before) << c.name;
    // Cancelling between cases clears the phase so that the next case starts fresh.
    Tool()->OnCancelDrawing();
  }
  EXPECT_EQ(circle->GetHighlight(), 0);
  // After a refusal the user picks again: the bisector's second side.
  Choose(kCmdDrawAngleBisector);
  Click({4500, 3500});
  Click({4500, 3000});
  Click({4500, 4000});
  TakeMessages();
  // After the parallel side is refused, the tool still holds the first side and the inside point,
  // so the vertical side completes the angle without a message.
  Click({7000, 4500});
  EXPECT_EQ(PhaseAndStep(), (std::pair{4, 4}));
  EXPECT_TRUE(TakeMessages().empty());
}

}  // namespace
