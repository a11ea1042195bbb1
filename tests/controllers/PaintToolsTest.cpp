// The spray, paint and domain tools, driven by page gestures and the
// view's timers through the managers.

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <deque>
#include <random>

#include "DrawToolTestKit.h"
#include "controllers/GcDrawDomainController.h"
#include "controllers/GcDrawSprayController.h"
#include "figures/GmEllipse.h"
#include "figures/GmNumberLine.h"
#include "figures/GmPaint.h"
#include "figures/GmSpray.h"
#include "model/GmObjectDatabase.h"
#include "platform/GkCmdUI.h"
#include "resources/PlotwiseCommands.h"
#include "resources/PlotwiseStrings.h"

namespace {

// Drives the spray tool's timer-driven dots: it scripts the tool's random source, sends raw button
// and move messages to the views, and fires the spray timer by hand.
class PaintToolsTest : public DrawToolTest {
 protected:
  // Null when the active controller is not the spray tool, which SprayWith passes on to the
  // caller.
  static GcDrawSprayController* Spray() {
    return dynamic_cast<GcDrawSprayController*>(Controllers().GetActiveController());
  }
  /// The spray tool with a source that hands out the values given, then
  /// repeats the last one; counts how many were taken.
  GcDrawSprayController* SprayWith(std::deque<unsigned> values) {
    Choose(kCmdDrawSpray);
    GcDrawSprayController* tool = Spray();
    if (tool == nullptr) return nullptr;
    // The lambda captures this, so the script and the draw count live in the fixture across calls;
    // the last value is never popped, so an exhausted script keeps returning it.
    scripted = std::move(values);
    tool->SetRandomSource([this] {
      ++draws;
      const unsigned v = scripted.front();
      if (scripted.size() > 1) scripted.pop_front();
      return v;
    });
    return tool;
  }
  // Raw messages to the views: the press and move carry MK_LBUTTON, the release carries no flags.
  void PressButton(GkPoint p) { Views().LButtonDown(p.x, p.y, MK_LBUTTON, Surface().get()); }
  void MoveHeld(GkPoint p) { Views().MouseMove(p.x, p.y, MK_LBUTTON, Surface().get()); }
  void ReleaseButton(GkPoint p) { Views().LButtonUp(p.x, p.y, 0, Surface().get()); }
  /// The view's spray timer runs out once.
  void Tick() {
    // Asserting the timer first makes a tick sent after the tool stopped fail the test rather than
    // pass silently.
    ASSERT_TRUE(view.timers.IsRunning(GcDrawSprayController::kTimerId));
    Views().Timer(GcDrawSprayController::kTimerId);
  }
  // The probe starts disabled, so a command the manager does not answer for reads as off.
  static bool Enabled(UINT command) {
    struct Probe : GkCmdUI {
      void Enable(bool on) override { enabled = on; }
      void SetCheck(int) override {}
      bool enabled = false;
    } probe;
    Controllers().OnUpdateCommand(command, &probe);
    return probe.enabled;
  }

  std::deque<unsigned> scripted;
  int draws = 0;
};

TEST_F(PaintToolsTest, EveryTickLaysADotWithinTheDiscAroundThePointerOfThatTick) {
  // v mod 600 - 300: (400, 100) is (100, -200); (0, 0) is (-300, -300),
  // outside the disc, and is drawn again; (599, 300) is (299, 0).
  GcDrawSprayController* tool = SprayWith({400, 100, 0, 0, 599, 300, 300, 300});
  ASSERT_NE(tool, nullptr);
  PressButton({5000, 5000});
  // Pressing starts the spray timer with an interval of 10 and moves the tool to its second step.
  EXPECT_EQ(view.timers.Interval(GcDrawSprayController::kTimerId), 10u);
  EXPECT_EQ(Tool()->GetCurrentStep(), 2);
  Tick();
  MoveHeld({6000, 5000});
  Tick();
  Press({6000, 5000});  // the pointer went far enough to drag
  DragTo({8000, 7000});
  Tick();
  // Tick one at (5000, 5000) uses (100, -200) to give (5100, 4800); tick two at (6000, 5000)
  // rejects (-300, -300), then uses (299, 0) to give (6299, 5000); tick three at (8000, 7000) gets
  // (0, 0).
  EXPECT_EQ(tool->GetDots(), (std::vector<GkPoint>{{5100, 4800}, {6299, 5000}, {8000, 7000}}));
  // The region is the dots' bounds, 5100 to 8000 by 4800 to 7000, padded by 20 on every side.
  EXPECT_EQ(VisibleFeedback(), std::vector<std::string>{"region (5080,4780) (8020,7020)"});

  // A repaint (which painted over them) draws the laid dots again.
  const auto regions = [this] {
    return std::count_if(view.drawn.Calls().begin(), view.drawn.Calls().end(),
                         [](const GkRecordingSurface::Call& call) { return call.op == GkRecordingSurface::Op::kRegion; });
  };
  const auto before = regions();
  Views().DrawFeedback(Surface().get());
  // A repaint adds exactly one region call, with the same padded bounds as the live feedback.
  EXPECT_EQ(regions(), before + 1);
  EXPECT_EQ(view.drawn.Calls().back().points, (std::vector<GkPoint>{{5080, 4780}, {8020, 7020}}));
  Views().DrawFeedback(Surface().get());

  // Release stops the timer, clears the feedback, returns to step 1 and hands the dots to one
  // GmSpray on the page, emptying the tool's own list.
  ReleaseButton({8000, 7000});
  EXPECT_FALSE(view.timers.IsRunning(GcDrawSprayController::kTimerId));
  EXPECT_EQ(VisibleFeedback(), std::vector<std::string>{});
  EXPECT_EQ(Tool()->GetCurrentStep(), 1);
  ASSERT_EQ(Page().size(), 1u);
  auto* spray = dynamic_cast<GmSpray*>(Page()[0]);
  ASSERT_NE(spray, nullptr);
  std::vector<GkPoint> dots;
  spray->GetVertices(dots);
  EXPECT_EQ(dots, (std::vector<GkPoint>{{5100, 4800}, {6299, 5000}, {8000, 7000}}));
  EXPECT_TRUE(tool->GetDots().empty());
}

TEST_F(PaintToolsTest, AnySourceLaysDotsOnlyInsideTheDiscAndNeverHangsATick) {
  // A source that only ever misses: each tick gives up after 64 draws.
  GcDrawSprayController* tool = SprayWith({0});
  ASSERT_NE(tool, nullptr);
  PressButton({5000, 5000});
  Tick();
  Tick();
  // Each attempt takes two values, one per axis, and a tick gives up after kMaxDraws attempts, so
  // two ticks that never hit take 2 × 2 × kMaxDraws values.
  EXPECT_EQ(draws, 2 * 2 * GcDrawSprayController::kMaxDraws);
  EXPECT_TRUE(tool->GetDots().empty());
  ReleaseButton({5000, 5000});
  EXPECT_TRUE(Page().empty());

  // A random source, a smaller disc: every dot within its radius.
  tool->SetRandomSource([generator = std::mt19937(7)]() mutable { return static_cast<unsigned>(generator()); });
  // Sizes below 38 or above 300 are refused; 38 is the smallest accepted size, and it becomes the
  // radius every dot must stay within.
  EXPECT_FALSE(tool->SetSpraySize(37));
  EXPECT_FALSE(tool->SetSpraySize(301));
  ASSERT_TRUE(tool->SetSpraySize(38));
  PressButton({10000, 10000});
  for (int i = 0; i < 200; ++i) Tick();
  // More than 150 dots in 200 ticks shows that most ticks still land a dot inside the small disc.
  EXPECT_GT(tool->GetDots().size(), 150u);
  for (const GkPoint& dot : tool->GetDots()) {
    EXPECT_LE(std::hypot(dot.x - 10000, dot.y - 10000), 38.0) << dot.x << "," << dot.y;
  }
}

TEST_F(PaintToolsTest, AReleaseBeforeTheFirstTickOrLeavingTheToolAddsNothing) {
  ASSERT_NE(SprayWith({300}), nullptr);
  PressButton({5000, 5000});
  // With no tick yet there are no dots, so release adds nothing but still stops the timer and
  // resets the step.
  ReleaseButton({5000, 5000});
  EXPECT_TRUE(Page().empty());
  EXPECT_EQ(Tool()->GetCurrentStep(), 1);
  EXPECT_FALSE(view.timers.IsRunning(GcDrawSprayController::kTimerId));

  PressButton({5000, 5000});
  Tick();
  // Leaving the tool with the button held stops the timer and clears the feedback, and the dot
  // already laid is dropped, not committed.
  Choose(kCmdDrawFreeHand);  // another tool while the button is held
  EXPECT_FALSE(view.timers.IsRunning(GcDrawSprayController::kTimerId));
  EXPECT_EQ(VisibleFeedback(), std::vector<std::string>{});
  EXPECT_TRUE(Page().empty());
}

TEST_F(PaintToolsTest, TheRectangleWaitsForAClickInsideItAndTheFillTakesTheCellThere) {
  // The ellipse goes straight into the database, so it is the page's only object before the paint
  // tool runs.
  auto* circle = new GmEllipse;
  circle->SetEllipse(5000, 5000, 6000, 6000);
  Model().GetDatabase().AddObject(circle, true);
  Choose(kCmdDrawPaint);
  // The drag only sets the rectangle: the tool waits at step 2, still drawing and with undo off,
  // until a click lands inside it.
  Drag({2000, 2000}, {8000, 8000});
  EXPECT_EQ(Tool()->GetCurrentStep(), 2);
  EXPECT_TRUE(Tool()->IsDrawing());
  EXPECT_FALSE(Tool()->CanUndo());
  const std::vector<std::string> frame{"chain (2000,2000) (8000,2000) (8000,8000) (2000,8000) (2000,2000)"};
  EXPECT_EQ(VisibleFeedback(), frame);

  Click({9000, 5000});  // outside: ignored
  EXPECT_EQ(Page().size(), 1u);
  EXPECT_EQ(VisibleFeedback(), frame);

  // A click inside commits a GmPaint that keeps the clicked point and a region around it; another
  // point of the same rectangle lying outside that region shows the fill is not simply the
  // rectangle.
  Click({5000, 5000});
  EXPECT_EQ(VisibleFeedback(), std::vector<std::string>{});
  EXPECT_EQ(Tool()->GetCurrentStep(), 1);
  EXPECT_FALSE(Tool()->IsDrawing());
  ASSERT_EQ(Page().size(), 2u);
  auto* paint = dynamic_cast<GmPaint*>(Page()[1]);
  ASSERT_NE(paint, nullptr);
  EXPECT_EQ(paint->GetClickedPoint(), (GkPoint{5000, 5000}));
  EXPECT_TRUE(paint->GetRegion().Contains({5000, 5000}));
  EXPECT_FALSE(paint->GetRegion().Contains({3000, 3000}));
  EXPECT_TRUE(Tool()->CanUndo());
}

TEST_F(PaintToolsTest, BackOneStepDropsTheRectangle) {
  Choose(kCmdDrawPaint);
  Drag({7000, 1000}, {1000, 6000});  // from the top right
  ASSERT_EQ(Tool()->GetCurrentStep(), 2);
  // Stepping back drops the rectangle, so the next click is not taken as a fill and adds nothing.
  Views().StepBack();
  EXPECT_EQ(Tool()->GetCurrentStep(), 1);
  EXPECT_FALSE(Tool()->IsDrawing());
  EXPECT_EQ(VisibleFeedback(), std::vector<std::string>{});
  Click({3000, 3000});
  EXPECT_TRUE(Page().empty());

  // A rectangle of zero width has no inside, so the tool never reaches step 2.
  Drag({1000, 1000}, {1000, 6000});  // no inside: nothing waits
  EXPECT_EQ(Tool()->GetCurrentStep(), 1);
  EXPECT_EQ(VisibleFeedback(), std::vector<std::string>{});
}

TEST_F(PaintToolsTest, TheDomainToolEditsTheOneSelectedNumberLineOneUndoStepARow) {
  auto* line = new GmNumberLine;
  line->SetLeftEnd(2000, 5000);
  auto* other = new GmNumberLine;
  other->SetLeftEnd(2000, 9000);
  Model().GetDatabase().AddObject(line, true);
  Model().GetDatabase().AddObject(other, true);
  // The command is on only when exactly one number line is selected.
  EXPECT_FALSE(Enabled(kCmdDrawDomain)) << "nothing selected";
  Controllers().GetSelection().Select(line);
  Controllers().GetSelection().Add(other);
  EXPECT_FALSE(Enabled(kCmdDrawDomain)) << "two selected";
  Controllers().GetSelection().Select(line);
  ASSERT_TRUE(Enabled(kCmdDrawDomain));

  const GmNumberLineDomain closedOpen{1, -2, 3, GmNumberLineDomain::kClosed, GmNumberLineDomain::kOpen, 0, 1};
  // Row 4 is set on the line beforehand, which shows that the tool reads its rows from the line
  // when it starts.
  ASSERT_TRUE(line->SetDomain(4, closedOpen.shown, 1, 2, 1, 1));
  Choose(kCmdDrawDomain);
  auto* tool = dynamic_cast<GcDrawDomainController*>(Controllers().GetActiveController());
  ASSERT_NE(tool, nullptr);
  EXPECT_EQ(tool->GetNumberLine(), line);
  EXPECT_EQ(tool->GetRows()[4].end, 2);
  EXPECT_EQ(tool->GetCurrentStep(), 1);
  EXPECT_EQ(tool->GetStepCount(), 1);
  EXPECT_EQ(tool->GetGuidanceTextId(), kStrGuideDomain);

  // Index 5 is refused; row 0 is written straight through to the line and mirrored in the tool's
  // own rows.
  EXPECT_FALSE(tool->SetRow(5, closedOpen));
  ASSERT_TRUE(tool->SetRow(0, closedOpen));
  EXPECT_EQ(line->GetDomains()[0], closedOpen);
  EXPECT_EQ(tool->GetRows()[0], closedOpen);

  // Undo takes back the row and returns to the selection tool.
  ASSERT_TRUE(Controllers().OnCommand(kCmdUndo));
  EXPECT_EQ(Controllers().GetActiveKind(), kControllerNeutral);
  auto* restored = dynamic_cast<GmNumberLine*>(Page()[0]);
  ASSERT_NE(restored, nullptr);
  EXPECT_EQ(restored->GetDomains()[0], GmNumberLineDomain{});

  // Choosing the tool again leaves it.
  Controllers().GetSelection().Select(restored);
  // Choosing the command while its tool is active toggles back to the selection tool.
  Choose(kCmdDrawDomain);
  EXPECT_EQ(Controllers().GetActiveKind(), kControllerDrawDomain);
  Choose(kCmdDrawDomain);
  EXPECT_EQ(Controllers().GetActiveKind(), kControllerNeutral);
}

}  // namespace
