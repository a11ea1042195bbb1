#include "controllers/GcDrawSquarePoleController.h"

#include "figures/GmFigurePoints.h"
#include "figures/GmSquare.h"
#include "model/GmObjectKind.h"
#include "platform/GkSurface.h"
#include "resources/PlotwiseCommands.h"
#include "resources/PlotwiseStrings.h"

namespace {

/// The box from its front and back faces. The faces go in the other way
/// round: the solid's base face is the one seen from inside, its top face
/// the one wholly in front, which is the front face the user dragged.
void SetBox(GmSquare& box, const GkRect& front, const GkRect& back) {
  const GkPoint centre = back.CenterPoint();
  box.SetSquareRects(back, front, centre.x, centre.y, GmSquare::kPrism);
}

}  // namespace

GcDrawSquarePoleController::GcDrawSquarePoleController()
    : GcSolidController({.command = kCmdDrawSquarePrism,
                         .guidanceText = kStrGuideSquarePrism,
                         .stepCount = 3,
                         .prototypeKind = kKindSquare}) {}

bool GcDrawSquarePoleController::AcceptsDrag(GkPoint start, GkPoint end) const {
  return start.x != end.x && start.y != end.y;
}

GkRect GcDrawSquarePoleController::Front() const {
  GkRect r{DragStart().x, DragStart().y, DragEnd().x, DragEnd().y};
  r.NormalizeRect();
  return r;
}

GkRect GcDrawSquarePoleController::BackFor(GkPoint p) const {
  const GkRect f = Front();
  const GkPoint d = SubtractPoints(p, DragEnd());
  const GkPoint topLeft = AddPoints({f.left, f.top}, d);
  const GkPoint bottomRight = AddPoints({f.right, f.bottom}, d);
  return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

GcSolidController::ClickResult GcDrawSquarePoleController::TakeClick(GkPoint p) {
  auto* box = PrototypeAs<GmSquare>();
  if (box == nullptr || p == DragEnd()) return ClickResult::kIgnored;
  SetBox(*box, Front(), BackFor(p));
  return CommitPrototype() ? ClickResult::kCommitted : ClickResult::kIgnored;
}

void GcDrawSquarePoleController::DrawShape(GkSurface& surface) {
  if (IsDragging() || Pointer() == DragEnd()) {
    surface.Rectangle(Front());
    return;
  }
  GmSquare shape;
  SetBox(shape, Front(), BackFor(Pointer()));
  DrawFigureShape(shape, surface);
}
