/*
 * Drives the polyline, spline and Bézier tools by mouse gestures through the shared drawing
 * fixture and checks the feedback chain, the tool's step and the stored vertices. Each click adds
 * a vertex, and a double click adds its point as the last one and ends the figure. The curve rows
 * also check the stored curve kind and sample count, and that RecogniseCurveKind maps the click
 * and sample counts back to that kind.
 */
#include "controllers/GcDrawVerticesController.h"

#include <gtest/gtest.h>

#include "DrawToolTestKit.h"
#include "figures/GmPolyline.h"
#include "figures/GmSplineCurve.h"

namespace {

using Points = std::vector<GkPoint>;

using GcDrawVerticesControllerTest = DrawToolTest;

// Step 2 holds from the first click onwards. The feedback chain always ends at the pointer, after
// the vertices clicked so far.
TEST_F(GcDrawVerticesControllerTest, ClicksMakeAPolylineThatADoubleClickEnds) {
  Choose(kCmdDrawPolyline);
  Click({1000, 1000});
  EXPECT_EQ(Tool()->GetCurrentStep(), 2);
  Hover({2000, 1500});
  EXPECT_EQ(VisibleFeedback(), std::vector<std::string>{"chain (1000,1000) (2000,1500)"});
  Click({3000, 1000});
  Hover({3500, 500});
  EXPECT_EQ(VisibleFeedback(), std::vector<std::string>{"chain (1000,1000) (3000,1000) (3500,500)"});
  DoubleClick({4000, 2000});
  EXPECT_EQ(VisibleFeedback(), std::vector<std::string>{});
  EXPECT_EQ(Tool()->GetCurrentStep(), 1);
  ASSERT_NE(dynamic_cast<GmPolyline*>(Page().at(0)), nullptr);
  EXPECT_EQ(OnlyFigure(), (Points{{1000, 1000}, {3000, 1000}, {4000, 2000}}));
  // After the figure is finished, the active controller kind is kControllerDrawChartLine, not a
  // polyline kind.
  EXPECT_EQ(Controllers().GetActiveKind(), kControllerDrawChartLine);
}

// With Shift, each vertex after the first is snapped in direction about the vertex before it. The
// shown length is 1004, against about 1005 and 1004.6 from the pointer.
TEST_F(GcDrawVerticesControllerTest, ShiftTurnsEachVertexAboutTheOneBefore) {
  Choose(kCmdDrawPolyline);
  Click({1000, 1000}, MK_SHIFT);  // the first vertex has nothing to turn about
  Hover({2000, 1100}, MK_SHIFT);
  // The pointer is 100 below the first vertex, so the snap gives a flat segment.
  EXPECT_EQ(VisibleFeedback(), std::vector<std::string>{"chain (1000,1000) (2004,1000)"});
  Click({2000, 1100}, MK_SHIFT);
  DoubleClick({2100, 2000}, MK_SHIFT);  // 84 degrees from (2004, 1000): straight down
  EXPECT_EQ(OnlyFigure(), (Points{{1000, 1000}, {2004, 1000}, {2004, 2004}}));
}

// The polyline tool keeps a repeated vertex once a third point makes the figure long enough. The
// spline tool drops a click that repeats the last point instead.
TEST_F(GcDrawVerticesControllerTest, ADoubleClickOnTooFewPointsIsIgnoredAndTheFigureGoesOn) {
  Choose(kCmdDrawPolyline);
  Click({1000, 1000});
  DoubleClick({1000, 1000});  // the same point twice is no polyline
  EXPECT_TRUE(Page().empty());
  EXPECT_EQ(Tool()->GetCurrentStep(), 2);
  EXPECT_TRUE(Tool()->IsDrawing());
  DoubleClick({3000, 1000});
  // The doubled (1000,1000) stays in the polyline.
  EXPECT_EQ(OnlyFigure(), (Points{{1000, 1000}, {1000, 1000}, {3000, 1000}}));

  // Clearing the database empties the page so that OnlyFigure sees just the spline.
  Model().GetDatabase().Clear();
  Choose(kCmdDrawSpline);
  Click({1000, 1000});
  DoubleClick({1000, 1000});  // a click on the last point adds nothing
  EXPECT_TRUE(Page().empty());
  EXPECT_EQ(Tool()->GetCurrentStep(), 2);
  DoubleClick({3000, 1000});
  EXPECT_EQ(OnlyFigure(), (Points{{1000, 1000}, {3000, 1000}}));
}

// Each StepBack removes the newest vertex, and the chain closes to the pointer again. Once none
// are left, the tool is back at step 1 and a further StepBack changes nothing.
TEST_F(GcDrawVerticesControllerTest, StepBackTakesTheLastVertexAway) {
  Choose(kCmdDrawPolyline);
  Click({1000, 1000});
  Click({2000, 1000});
  Hover({2500, 2500});
  Views().StepBack();
  EXPECT_EQ(VisibleFeedback(), std::vector<std::string>{"chain (1000,1000) (2500,2500)"});
  EXPECT_EQ(Tool()->GetCurrentStep(), 2);
  Views().StepBack();
  EXPECT_EQ(VisibleFeedback(), std::vector<std::string>{});
  EXPECT_EQ(Tool()->GetCurrentStep(), 1);
  EXPECT_FALSE(Tool()->IsDrawing());
  Views().StepBack();  // nothing left: nothing happens
  Click({5000, 5000});
  DoubleClick({6000, 5000});
  EXPECT_EQ(OnlyFigure(), (Points{{5000, 5000}, {6000, 5000}}));
}

// Erasing the feedback hides the chain but keeps the vertices, so the next hover redraws the chain
// in full.
TEST_F(GcDrawVerticesControllerTest, LosingTheFocusKeepsThePointsEntered) {
  Choose(kCmdDrawPolyline);
  Click({1000, 1000});
  Click({2000, 1000});
  Views().EraseFeedback(Surface().get());
  EXPECT_EQ(VisibleFeedback(), std::vector<std::string>{});
  Hover({3000, 3000});
  EXPECT_EQ(VisibleFeedback(), std::vector<std::string>{"chain (1000,1000) (2000,1000) (3000,3000)"});
  DoubleClick({4000, 1000});
  EXPECT_EQ(OnlyFigure(), (Points{{1000, 1000}, {2000, 1000}, {4000, 1000}}));
}

TEST_F(GcDrawVerticesControllerTest, EachCurveToolDrawsItsKindOfCurve) {
  struct Row {
    UINT command;
    Points clicks;  // the last one double clicked
    int kind;
    std::size_t samples;
  };
  // Each spline row gives a different sample count for its number of clicks. The two Bézier rows
  // give 21 for four points and 42 for five.
  const Row rows[] = {
      {kCmdDrawSpline, {{1000, 1000}, {2000, 2000}, {3000, 1000}, {4000, 2000}}, GmSplineCurve::kNaturalSpline, 81},
      {kCmdDrawSpline, {{1000, 1000}, {4000, 2000}}, GmSplineCurve::kNaturalSpline, 41},
      {kCmdDrawBezier, {{1000, 1000}, {2000, 3000}, {3000, 3000}, {4000, 1000}}, GmSplineCurve::kBezier, 21},
      {kCmdDrawBezier, {{1000, 1000}, {2000, 3000}, {3000, 3000}, {4000, 1000}, {5000, 0}}, GmSplineCurve::kBezier,
       42},
  };
  for (const Row& row : rows) {
    Model().GetDatabase().Clear();
    // Going back to the neutral tool between rows keeps each row from starting inside the previous
    // row's figure.
    Controllers().SelectNeutral();
    Choose(row.command);
    for (std::size_t i = 0; i + 1 < row.clicks.size(); ++i) Click(row.clicks[i]);
    DoubleClick(row.clicks.back());
    auto* curve = Page().empty() ? nullptr : dynamic_cast<GmSplineCurve*>(Page()[0]);
    ASSERT_NE(curve, nullptr) << row.command;
    EXPECT_EQ(OnlyFigure(), row.clicks);
    EXPECT_EQ(curve->GetCurveKind(), row.kind);
    EXPECT_EQ(curve->GetLocalCurvePoints().size(), row.samples);
    // The kind must follow from the two counts alone, so these counts must stay apart for the two
    // kinds.
    EXPECT_EQ(GmSplineCurve::RecogniseCurveKind(row.clicks.size(), row.samples), row.kind);
  }
}

}  // namespace
