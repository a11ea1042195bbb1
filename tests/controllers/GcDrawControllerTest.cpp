/*
 * Checks every draw tool through one table: its command, controller kind, prototype figure kind,
 * step count, guidance text and fix settings. It then follows what happens when a figure is
 * committed, undone, cancelled or left, when guidance listeners are told, and when the rubber band
 * is repainted or autoscrolls. DrawToolTest supplies the input helpers (Choose, Press, DragTo,
 * Click, Release) and the readers of results (Page, Tool, VisibleFeedback, UpdateOf). Each tool
 * keeps an unplaced prototype selected. A commit puts that prototype on the page and makes a new
 * one, and leaving the tool discards the spare prototype.
 */
#include "controllers/GcDrawController.h"

#include <gtest/gtest.h>

#include "DrawToolTestKit.h"
#include "controllers/GcDrawLineController.h"
#include "figures/GmLine.h"
#include "figures/GmPolyline.h"
#include "figures/GmSplineCurve.h"
#include "model/GmObjectKind.h"
#include "resources/PlotwiseStrings.h"

namespace {

// steps must equal the number of tab-separated steps in the guidance string. fixStart and
// fixLength are what CanFixStart and CanFixLength report for that tool.
struct ToolRow {
  UINT command;
  int kind;
  int figureKind;
  int steps;
  int guidanceText;
  bool fixStart;
  bool fixLength;
};

// All commands are distinct, so each Choose in the loop switches tools; choosing the active tool's
// command again would leave it instead.
constexpr ToolRow kDrawTools[] = {
    {kCmdDrawFreeLine, kControllerDrawLine, kKindLine, 2, kStrGuideFreeLine, true, true},
    {kCmdDrawAngleLine, kControllerDrawProtractor, kKindLine, 3, kStrGuideAngleLine, false, false},
    {kCmdDrawPolyline, kControllerDrawChartLine, kKindPolyline, 2, kStrGuidePolyline, false, false},
    {kCmdDrawSpline, kControllerDrawSplineCurve, kKindSplineCurve, 2, kStrGuideSpline, false, false},
    {kCmdDrawBezier, kControllerDrawBezierCurve, kKindSplineCurve, 2, kStrGuideBezier, false, false},
    {kCmdDrawSquare, kControllerDrawSquare, kKindPolygon, 2, kStrGuideSquare, true, false},
    {kCmdDrawRectangle, kControllerDrawRectangle, kKindPolygon, 2, kStrGuideRectangle, true, false},
    {kCmdDrawParallelogram, kControllerDrawParallelogram, kKindPolygon, 3, kStrGuideParallelogram, false, false},
    {kCmdDrawRegularPolygon, kControllerDrawRegularPolygon, kKindPolygon, 2, kStrGuideRegularPolygon, false, false},
    {kCmdDrawPolygon, kControllerDrawPolygon, kKindPolygon, 2, kStrGuidePolygon, false, false},
    {kCmdDrawRightTriangle, kControllerDrawRightAngledTriangle, kKindPolygon, 2, kStrGuideRightTriangle, false,
     false},
    {kCmdDrawCircle, kControllerDrawCircle, kKindEllipse, 2, kStrGuideCircle, true, false},
    {kCmdDrawEllipse, kControllerDrawEllipse, kKindEllipse, 2, kStrGuideEllipse, true, false},
    {kCmdDrawThreePointCircle, kControllerDrawThreeCircle, kKindEllipse, 1, kStrGuideThreePointCircle, false, false},
    {kCmdDrawSector, kControllerDrawSector, kKindSector, 3, kStrGuideSector, true, false},
    {kCmdDrawEllipseSector, kControllerDrawEllipseSector, kKindSector, 3, kStrGuideEllipseSector, false, false},
    {kCmdDrawThreePointSector, kControllerDrawThreeSector, kKindSector, 3, kStrGuideThreePointSector, false, false},
    {kCmdDrawArc, kControllerDrawArc, kKindArc, 3, kStrGuideArc, true, false},
    {kCmdDrawEllipseArc, kControllerDrawEllipseArc, kKindArc, 3, kStrGuideEllipseArc, false, false},
    {kCmdDrawThreePointArc, kControllerDrawThreeArc, kKindArc, 3, kStrGuideThreePointArc, false, false},
    {kCmdDrawSolidEllipse, kControllerDrawSolidEllipse, kKindSolidEllipse, 2, kStrGuideSolidEllipse, false, false},
};

/// The number of steps a guidance text holds: tab-separated steps before
/// the hint, which follows two tabs.
int StepsOf(std::string text) {
  // With no double tab, find gives npos and the whole text is kept. For example "a\tb\t\thint"
  // keeps "a\tb", which counts 2 steps, and an empty text counts 1.
  text = text.substr(0, text.find("\t\t"));
  int steps = 1;
  for (const char c : text) steps += c == '\t';
  return steps;
}

/// Counts the guidance changes the controller listeners hear.
class GuidanceCount : public GcControllerEventReceiver {
 public:
  void OnGuidanceChanged(GcController*) override { ++changes; }
  int changes = 0;
};

using GcDrawControllerTest = DrawToolTest;

// Each tool starts at step 1 with only its prototype selected, and that prototype is not on the
// page.
TEST_F(GcDrawControllerTest, EachToolSelectsAnUnplacedPrototypeAndDescribesItsSteps) {
  for (const ToolRow& row : kDrawTools) {
    Choose(row.command);
    EXPECT_EQ(Controllers().GetActiveKind(), row.kind);
    GcDrawController* tool = Tool();
    ASSERT_NE(tool, nullptr) << row.command;
    const GcSelection& selection = Controllers().GetSelection();
    ASSERT_EQ(selection.GetCount(), 1);
    EXPECT_EQ(selection.GetAt(0), tool->GetPrototype());
    EXPECT_EQ(selection.GetAt(0)->GetKind(), row.figureKind);
    EXPECT_TRUE(Page().empty());
    EXPECT_EQ(tool->GetStatusPromptId(), static_cast<int>(row.command));
    EXPECT_EQ(tool->GetGuidanceTextId(), row.guidanceText);
    EXPECT_EQ(tool->GetCurrentStep(), 1);
    EXPECT_EQ(tool->GetStepCount(), row.steps);
    EXPECT_EQ(StepsOf(PlotwiseStrings().Get(row.guidanceText)), row.steps) << row.command;
    EXPECT_EQ(tool->CanFixStart(), row.fixStart);
    EXPECT_EQ(tool->CanFixLength(), row.fixLength);
  }
  // Each curve tool's prototype computes its own kind of curve.
  Choose(kCmdDrawSpline);
  // The spline and Bezier tools share one figure kind, so only the prototype's curve kind tells
  // them apart.
  EXPECT_EQ(Tool()->GetPrototype()->GetKind(), kKindSplineCurve);
  EXPECT_EQ(dynamic_cast<GmSplineCurve*>(Tool()->GetPrototype())->GetCurveKind(), GmSplineCurve::kNaturalSpline);
  Choose(kCmdDrawBezier);
  EXPECT_EQ(dynamic_cast<GmSplineCurve*>(Tool()->GetPrototype())->GetCurveKind(), GmSplineCurve::kBezier);
}

TEST_F(GcDrawControllerTest, ACommitIsOneUndoableStepAndAFreshPrototypeTakesItsPlace) {
  Choose(kCmdDrawFreeLine);
  GmObject* prototype = Tool()->GetPrototype();
  // The committed line is the prototype object itself, and the tool stays active with a new
  // prototype selected.
  Drag({1000, 1000}, {5000, 3000});
  ASSERT_EQ(Page().size(), 1u);
  EXPECT_EQ(Page()[0], prototype);
  // Still the line tool, with a new prototype selected in place of the line.
  EXPECT_EQ(Controllers().GetActiveKind(), kControllerDrawLine);
  EXPECT_NE(Tool()->GetPrototype(), prototype);
  EXPECT_EQ(Controllers().GetSelection().GetObjects(), std::vector<GmObject*>{Tool()->GetPrototype()});

  Drag({1000, 4000}, {5000, 6000});
  EXPECT_EQ(Page().size(), 2u);
  EXPECT_EQ(UpdateOf(kCmdUndo), "handled enabled");
  // Undo removes only the latest line and keeps the line tool active.
  ASSERT_TRUE(Controllers().OnCommand(kCmdUndo));
  EXPECT_EQ(Page().size(), 1u);  // one step back: the first line stays
  EXPECT_EQ(Controllers().GetActiveKind(), kControllerDrawLine);
}

// Undo is handled only between figures. Once a click starts a figure (step 2) it is unhandled, and
// stepping back to step 1 brings it back.
TEST_F(GcDrawControllerTest, UndoIsOfferedBetweenFiguresOnly) {
  Choose(kCmdDrawPolyline);
  EXPECT_EQ(UpdateOf(kCmdUndo), "unhandled -");  // nothing to undo yet
  Click({1000, 1000});
  DoubleClick({3000, 1000});
  EXPECT_EQ(UpdateOf(kCmdUndo), "handled enabled");
  Click({1000, 5000});
  EXPECT_EQ(Tool()->GetCurrentStep(), 2);
  EXPECT_EQ(UpdateOf(kCmdUndo), "unhandled -");
  Views().StepBack();
  EXPECT_EQ(Tool()->GetCurrentStep(), 1);
  EXPECT_EQ(UpdateOf(kCmdUndo), "handled enabled");
}

TEST_F(GcDrawControllerTest, LeavingTheToolSelectsTheTopFigureAndDiscardsThePrototype) {
  Choose(kCmdDrawFreeLine);
  GmObject* unused = Tool()->GetPrototype();
  // Leaving the tool discards its unused prototype through the factory. Since the page is empty,
  // nothing is selected afterwards.
  Choose(kCmdDrawFreeLine);  // its own command again: back to the selection tool
  EXPECT_EQ(Controllers().GetActiveKind(), kControllerNeutral);
  EXPECT_EQ(Controllers().GetSelection().GetCount(), 0);  // an empty page has nothing to select
  EXPECT_TRUE(Model().GetFactory().IsDiscarded(unused));

  Choose(kCmdDrawFreeLine);
  Drag({1000, 1000}, {5000, 3000});
  Drag({1000, 4000}, {5000, 6000});
  GmObject* last = Page().back();
  // Prototypes never reach the page, so after switching tools and leaving, the page still holds
  // two lines and the top one is selected.
  Choose(kCmdDrawPolyline);  // another tool
  EXPECT_EQ(Controllers().GetSelection().GetObjects(), (std::vector<GmObject*>{Tool()->GetPrototype()}));
  Choose(kCmdDrawPolyline);
  EXPECT_EQ(Controllers().GetSelection().GetObjects(), std::vector<GmObject*>{last});
  EXPECT_EQ(Page().size(), 2u);
}

TEST_F(GcDrawControllerTest, GuidanceListenersHearWhenAFigureIsStartedAndWhenItEnds) {
  GuidanceCount heard;
  Controllers().AddReceiver(&heard);
  Choose(kCmdDrawPolyline);
  Click({1000, 1000});
  EXPECT_TRUE(Tool()->IsDrawing());
  Click({2000, 1000});  // still drawing: nothing new to hear
  // The count rises only when a figure starts (1) and when it ends (2); middle clicks add nothing.
  EXPECT_EQ(heard.changes, 1);
  DoubleClick({3000, 2000});
  EXPECT_FALSE(Tool()->IsDrawing());
  EXPECT_EQ(heard.changes, 2);

  // Cancelling a half-drawn figure drops it and returns to the selection tool.
  Click({1000, 5000});
  Hover({4000, 5000});
  EXPECT_FALSE(VisibleFeedback().empty());
  Views().CancelDrawing();
  // The new click starts a figure (3) and cancelling ends it (4). The half-drawn figure never
  // reaches the page.
  EXPECT_EQ(heard.changes, 4);
  EXPECT_EQ(Controllers().GetActiveKind(), kControllerNeutral);
  EXPECT_EQ(Page().size(), 1u);
  EXPECT_EQ(VisibleFeedback(), std::vector<std::string>{});
  Controllers().RemoveReceiver(&heard);
}

TEST_F(GcDrawControllerTest, RepaintsDrawTheRubberBandAgainOnlyWhileItIsShown) {
  Choose(kCmdDrawFreeLine);
  Press({1000, 1000});
  DragTo({3000, 2000});
  EXPECT_EQ(VisibleFeedback(), std::vector<std::string>{"line (1000,1000)-(3000,2000)"});

  // A repaint of part of the window draws it there again.
  GkRecordingSurface repaint(view.GetPageMapping());
  // A repaint draws the rubber band onto the given surface only while it is shown.
  Views().DrawFeedback(&repaint);
  EXPECT_EQ(repaint.Strokes(), std::vector<std::string>{"(1000,1000)-(3000,2000)"});

  // Losing the focus hides it; the drag goes on and shows it again.
  Views().EraseFeedback(Surface().get());
  EXPECT_EQ(VisibleFeedback(), std::vector<std::string>{});
  repaint.Clear();
  Views().DrawFeedback(&repaint);
  EXPECT_TRUE(repaint.Calls().empty());
  DragTo({4000, 2000});
  EXPECT_EQ(VisibleFeedback(), std::vector<std::string>{"line (1000,1000)-(4000,2000)"});

  Release({4000, 2000});
  EXPECT_EQ(VisibleFeedback(), std::vector<std::string>{});
  Views().DrawFeedback(&repaint);
  EXPECT_TRUE(repaint.Calls().empty());
}

TEST_F(GcDrawControllerTest, DraggingOutOfTheWindowScrollsItFiveLinesPastThePointer) {
  // The window shows page x 0 to 8000 and y 0 to 6000; a line is 210 units.
  Choose(kCmdDrawFreeLine);
  Press({1000, 1000});
  DragTo({9000, 1000});
  // The view scrolls on each axis the pointer leaves, and dragging back over the top-left scrolls
  // to zero without going past the page. The release still commits exactly one line.
  EXPECT_EQ(view.scroll, (GkPoint{210, 0}));  // its right edge at 10100: 9000 lies five lines inside
  DragTo({9000, 7000});
  EXPECT_EQ(view.scroll, (GkPoint{210, 210}));
  EXPECT_EQ(VisibleFeedback(), std::vector<std::string>{"line (1000,1000)-(9000,7000)"});
  DragTo({1000, 1000});  // back over the left and top edges: five lines before them, within the page
  EXPECT_EQ(view.scroll, (GkPoint{0, 0}));
  Release({9000, 1000});
  EXPECT_EQ(VisibleFeedback(), std::vector<std::string>{});
  ASSERT_EQ(Page().size(), 1u);
}

TEST_F(GcDrawControllerTest, NewToolsStartWithTheSettingsDefaultsOfTheirTime) {
  GcDrawLineController before;
  // The fix defaults are static and read when a tool is constructed, so a tool made earlier keeps
  // false. They are reset afterwards so that later tests start with both off.
  GcDrawController::SetDefaultFixStart(true);
  GcDrawController::SetDefaultFixLength(true);
  GcDrawLineController after;
  GcDrawController::SetDefaultFixStart(false);
  GcDrawController::SetDefaultFixLength(false);
  EXPECT_FALSE(before.GetFixStart());
  EXPECT_FALSE(before.GetFixLength());
  EXPECT_TRUE(after.GetFixStart());
  EXPECT_TRUE(after.GetFixLength());
}

}  // namespace
