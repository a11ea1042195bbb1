/*
 * Fills an area in two stages. A drag frames a rectangle, then a click inside it commits the paint
 * prototype with the rectangle and the click as the point to fill from. framed_ holds the
 * rectangle between the stages, and the step and drawing flag follow it: step 2 and drawing while
 * framed, step 1 otherwise.
 */
#include "controllers/GcDrawPaintController.h"

#include "figures/GmPaint.h"
#include "model/GmObjectKind.h"
#include "platform/GkSurface.h"
#include "resources/PlotwiseCommands.h"
#include "resources/PlotwiseStrings.h"

GcDrawPaintController::GcDrawPaintController()
    : GcDrawController({.command = kCmdDrawPaint, .guidanceText = kStrGuidePaint, .stepCount = 2, .prototypeKind = kKindPaint}) {}

GkRect GcDrawPaintController::DraggedRect() const {
  GkRect r{start_.x, start_.y, end_.x, end_.y};
  r.NormalizeRect();
  return r;
}

void GcDrawPaintController::OnBeginDrag(int x, int y, UINT /*flags*/, GkSurface* surface) {
  HideFeedback(surface);
  framed_ = false;
  dragging_ = true;
  start_ = end_ = {x, y};
  SetCurrentStep(1);
  SetDrawing(false);
  ShowFeedback(surface);
}

void GcDrawPaintController::OnDrag(int x, int y, UINT /*flags*/, GkSurface* surface) {
  if (dragging_) MoveDraggedPoint({x, y}, end_, {x, y}, surface);
}

void GcDrawPaintController::OnEndDrag(int x, int y, UINT /*flags*/, GkSurface* surface) {
  if (!dragging_) return;
  HideFeedback(surface);
  dragging_ = false;
  end_ = {x, y};
  // An empty rectangle leaves framed_ false, so the next click does nothing and the tool stays at
  // step 1.
  if (DraggedRect().IsRectEmpty()) return;  // nothing can lie inside
  framed_ = true;
  SetCurrentStep(2);
  SetDrawing(true);
  ShowFeedback(surface);
}

void GcDrawPaintController::OnClick(int x, int y, UINT /*flags*/, GkSurface* surface) {
  if (!framed_) return;
  const GkRect r = DraggedRect();
  // The bounds test includes the edges, so a click on the frame itself counts as inside.
  if (x < r.left || x > r.right || y < r.top || y > r.bottom) return;
  auto* paint = PrototypeAs<GmPaint>();
  if (paint == nullptr) return;
  HideFeedback(surface);
  framed_ = false;
  SetCurrentStep(1);
  SetDrawing(false);
  paint->SetPaint(r.left, r.top, r.right, r.bottom, x, y);
  CommitPrototype();
}

void GcDrawPaintController::DrawFeedback(GkSurface& surface) {
  if (!dragging_ && !framed_) return;
  const GkRect r = DraggedRect();
  const GkPoint outline[5] = {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}, {r.left, r.top}};
  surface.Polyline(outline, 5);
}
