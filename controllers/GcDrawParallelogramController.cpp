/*
 * Drives a three-step parallelogram tool through phase_. A drag from idle lays side A-B. After the
 * drag the pointer P shapes the figure until a click commits it. Each drag handler acts only in
 * its own phase. TrackFeedback keeps pointer_ for the rubber band, and OnClick writes
 * ParallelogramVertices into the prototype and returns to idle. A zero-length side sends the tool
 * back to step 1, while a click on the line through A and B is ignored and the shape phase stays
 * open.
 */
#include "controllers/GcDrawParallelogramController.h"

#include <cstdint>

#include "controllers/GcEllipseFeedback.h"
#include "figures/GmFigurePoints.h"
#include "model/GmObject.h"
#include "model/GmObjectKind.h"
#include "platform/GkSurface.h"
#include "resources/PlotwiseCommands.h"
#include "resources/PlotwiseStrings.h"

namespace {

/// Whether a, b and p lie on one line (no area between them).
bool Collinear(GkPoint a, GkPoint b, GkPoint p) {
  // The cross product of AB and AP is formed from differences widened to 64 bits before
  // multiplying; e.g. a=(0,0), b=(2,0), p=(5,0) gives 2*0 - 0*5 = 0, so the points count as on one
  // line.
  const std::int64_t cross = (static_cast<std::int64_t>(b.x) - a.x) * (static_cast<std::int64_t>(p.y) - a.y) -
                             (static_cast<std::int64_t>(b.y) - a.y) * (static_cast<std::int64_t>(p.x) - a.x);
  return cross == 0;
}

}  // namespace

GcDrawParallelogramController::GcDrawParallelogramController()
    : GcDrawController({.command = kCmdDrawParallelogram,
                        .guidanceText = kStrGuideParallelogram,
                        .stepCount = 3,
                        .prototypeKind = kKindPolygon}) {}

std::vector<GkPoint> GcDrawParallelogramController::ParallelogramVertices(GkPoint a, GkPoint b, GkPoint p) {
  // The fourth vertex D = A + P - B closes the figure in the order A, B, P, D; e.g. a=(0,0),
  // b=(10,0), p=(13,5) gives D=(3,5).
  return {a, b, p, SubtractPoints(AddPoints(a, p), b)};
}

void GcDrawParallelogramController::OnBeginDrag(int x, int y, UINT /*flags*/, GkSurface* surface) {
  // A press during the shape phase is ignored, so the side already laid is kept.
  if (phase_ != Phase::kIdle) return;
  phase_ = Phase::kSide;
  // Both ends start at the press point, so the first feedback is a zero-length side.
  a_ = b_ = {x, y};
  SetCurrentStep(2);
  ShowFeedback(surface);
}

void GcDrawParallelogramController::OnDrag(int x, int y, UINT /*flags*/, GkSurface* surface) {
  // B follows the raw pointer here; only the shape phase applies the Shift constraint.
  if (phase_ == Phase::kSide) MoveDraggedPoint({x, y}, b_, {x, y}, surface);
}

void GcDrawParallelogramController::OnEndDrag(int x, int y, UINT /*flags*/, GkSurface* surface) {
  if (phase_ != Phase::kSide) return;
  // The feedback is hidden while a_ and b_ still describe what was drawn.
  HideFeedback(surface);
  b_ = {x, y};
  if (a_ == b_) {
    // No side to build on: start again.
    phase_ = Phase::kIdle;
    SetCurrentStep(1);
    return;
  }
  phase_ = Phase::kShape;
  // P starts at B, so the shape feedback is flat until the pointer moves.
  pointer_ = b_;
  SetCurrentStep(3);
  SetDrawing(true);
  ShowFeedback(surface);
}

void GcDrawParallelogramController::TrackFeedback(int x, int y, UINT flags, GkSurface* surface) {
  if (phase_ != Phase::kShape) return;
  HideFeedback(surface);
  pointer_ = ConstrainDirection(b_, {x, y}, flags);
  ShowFeedback(surface);
}

void GcDrawParallelogramController::OnClick(int x, int y, UINT flags, GkSurface* surface) {
  if (phase_ != Phase::kShape) return;
  // The same constraint as TrackFeedback, so the committed P is the one last shown.
  const GkPoint p = ConstrainDirection(b_, {x, y}, flags);
  GmObject* figure = GetPrototype();
  // This check comes before HideFeedback, so on a rejected click the rubber band and the shape
  // phase both stay for another click.
  if (figure == nullptr || Collinear(a_, b_, p)) return;
  HideFeedback(surface);
  figure->SetVertices(ParallelogramVertices(a_, b_, p));
  CommitPrototype();
  phase_ = Phase::kIdle;
  SetCurrentStep(1);
  SetDrawing(false);
}

void GcDrawParallelogramController::DrawFeedback(GkSurface& surface) {
  if (phase_ == Phase::kSide) {
    surface.MoveTo(a_);
    surface.LineTo(b_);
  } else if (phase_ == Phase::kShape) {
    GcDrawClosedChain(surface, ParallelogramVertices(a_, b_, pointer_));
  }
}
