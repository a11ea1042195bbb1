/*
 * Runs the shared input cycle of the solid tools as a three-phase state machine: idle, dragging
 * the base, then clicking to shape the solid. Subclasses decide whether a drag is accepted, how
 * the pointer is constrained, what each click does and how the shape is drawn. Every change to the
 * feedback is wrapped in HideFeedback and ShowFeedback, so the XOR image is removed before the
 * state behind it changes.
 */
#include "controllers/GcSolidController.h"

#include "model/GmFigure.h"

void GcSolidController::OnBeginDrag(int x, int y, UINT /*flags*/, GkSurface* surface) {
  // A press while a base is being dragged, or while clicks are being taken, is ignored.
  if (phase_ != Phase::kIdle) return;
  phase_ = Phase::kDragging;
  start_ = end_ = {x, y};
  SetCurrentStep(2);
  ShowFeedback(surface);
}

void GcSolidController::OnDrag(int x, int y, UINT /*flags*/, GkSurface* surface) {
  if (phase_ == Phase::kDragging) MoveDraggedPoint({x, y}, end_, {x, y}, surface);
}

void GcSolidController::OnEndDrag(int x, int y, UINT flags, GkSurface* surface) {
  if (phase_ != Phase::kDragging) return;
  HideFeedback(surface);
  end_ = {x, y};
  // A rejected base puts the tool back to idle at step 1; the feedback is already hidden, so
  // nothing has to be erased.
  if (!AcceptsDrag(start_, end_)) {
    phase_ = Phase::kIdle;
    SetCurrentStep(1);
    return;
  }
  phase_ = Phase::kClicking;
  // The pointer starts at the end of the drag, so the first click feedback is drawn from there
  // until the mouse moves.
  pointer_ = ConstrainPointer(end_, flags);
  SetCurrentStep(3);
  SetDrawing(true);
  ShowFeedback(surface);
}

void GcSolidController::OnClick(int x, int y, UINT flags, GkSurface* surface) {
  if (phase_ != Phase::kClicking) return;
  HideFeedback(surface);
  pointer_ = ConstrainPointer({x, y}, flags);
  switch (TakeClick(pointer_)) {
    case ClickResult::kIgnored:
      break;
    case ClickResult::kNextStep:
      SetCurrentStep(GetCurrentStep() + 1);
      pointer_ = ConstrainPointer({x, y}, flags);  // the next step may read the pointer anew
      break;
    case ClickResult::kCommitted:
      phase_ = Phase::kIdle;
      SetCurrentStep(1);
      SetDrawing(false);
      break;
  }
  // Nothing is left to show once the solid is on the page; marking it
  // shown would make the next drag erase what was never drawn.
  if (phase_ != Phase::kIdle) ShowFeedback(surface);
}

void GcSolidController::TrackFeedback(int x, int y, UINT flags, GkSurface* surface) {
  if (phase_ != Phase::kClicking) return;
  HideFeedback(surface);
  pointer_ = ConstrainPointer({x, y}, flags);
  ShowFeedback(surface);
}

void GcSolidController::DrawFeedback(GkSurface& surface) {
  // Feedback covers both the dragged base and the click phase; the subclass tells them apart
  // through IsDragging.
  if (phase_ != Phase::kIdle) DrawShape(surface);
}

void GcSolidController::DrawFigureShape(GmFigure& figure, GkSurface& surface) {
  figure.Render(kRenderMovePreview, {}, &surface);
}
