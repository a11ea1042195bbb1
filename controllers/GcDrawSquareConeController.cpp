/*
 * Builds the quadrilateral pyramid tool on the solid-tool base. After the drag gives side S to E,
 * the first click in TakeClick turns S, E and the click into a parallelogram base through BaseOf.
 * The second click sets the apex and commits. base_ carries the state between the two clicks.
 * DrawShape reads base_ to choose between the dragged side, the base being shaped and the pyramid,
 * and ForgetInput clears it.
 */
#include "controllers/GcDrawSquareConeController.h"

#include <cstdint>

#include "figures/GmFigurePoints.h"
#include "model/GmObjectKind.h"
#include "platform/GkSurface.h"
#include "resources/PlotwiseCommands.h"
#include "resources/PlotwiseStrings.h"

namespace {

/// Twice the signed area; y points down, so a positive sum runs clockwise
/// on screen. Products of page coordinates need 64 bits.
std::int64_t ShoelaceSum(const GmSquare::Face& face) {
  // For (0,0), (10,0), (10,10), (0,10) the terms are 0, 100, 100 and 0, so the sum is 200:
  // clockwise on a y-down screen.
  std::int64_t sum = 0;
  for (std::size_t i = 0; i < face.size(); ++i) {
    const GkPoint& a = face[i];
    const GkPoint& b = face[(i + 1) % face.size()];
    sum += static_cast<std::int64_t>(a.x) * b.y - static_cast<std::int64_t>(a.y) * b.x;
  }
  return sum;
}

GkPoint CentroidOf(const GmSquare::Face& face) {
  long long x = 0;
  long long y = 0;
  for (const GkPoint& p : face) {
    x += p.x;
    y += p.y;
  }
  // The mean of the four corners, summed in 64 bits and truncated toward zero.
  return {static_cast<int>(x / 4), static_cast<int>(y / 4)};
}

}  // namespace

GcDrawSquareConeController::GcDrawSquareConeController()
    : GcSolidController({.command = kCmdDrawSquarePyramid,
                         .guidanceText = kStrGuideSquarePyramid,
                         .stepCount = 4,
                         .prototypeKind = kKindSquare}) {}

std::optional<GmSquare::Face> GcDrawSquareConeController::BaseOf(GkPoint s, GkPoint e, GkPoint p) {
  // Example: S (0,0), E (10,0) and P (10,10) give w (0,10) and a sum of 200, so the face is kept.
  // P (10,-10) gives a sum of -200, so the reversed order is returned.
  const GkPoint w = SubtractPoints(p, e);
  const GmSquare::Face face{s, e, AddPoints(e, w), AddPoints(s, w)};
  const std::int64_t sum = ShoelaceSum(face);
  // A pointer on the line through S and E gives no area, so no base.
  if (sum == 0) return std::nullopt;
  if (sum > 0) return face;
  return GmSquare::Face{e, s, AddPoints(s, w), AddPoints(e, w)};
}

GkPoint GcDrawSquareConeController::ConstrainPointer(GkPoint p, UINT flags) const {
  // Shift acts only once the base is fixed: the apex keeps the pointer's y and takes the
  // centroid's x.
  if (!base_ || (flags & MK_SHIFT) == 0) return p;
  return {CentroidOf(*base_).x, p.y};
}

GcSolidController::ClickResult GcDrawSquareConeController::TakeClick(GkPoint p) {
  if (!base_) {
    base_ = BaseOf(DragStart(), DragEnd(), p);
    return base_ ? ClickResult::kNextStep : ClickResult::kIgnored;
  }
  auto* pyramid = PrototypeAs<GmSquare>();
  if (pyramid == nullptr) return ClickResult::kIgnored;
  // The fixed base goes into both face arguments, and the click gives the apex.
  pyramid->SetSquare(*base_, *base_, p.x, p.y, GmSquare::kPyramid);
  // A failed commit keeps base_, so the next click can place the apex again.
  if (!CommitPrototype()) return ClickResult::kIgnored;
  base_.reset();
  return ClickResult::kCommitted;
}

void GcDrawSquareConeController::DrawShape(GkSurface& surface) {
  if (IsDragging()) {
    surface.MoveTo(DragStart());
    surface.LineTo(DragEnd());
    return;
  }
  if (base_) {
    GmSquare shape;
    shape.SetSquare(*base_, *base_, Pointer().x, Pointer().y, GmSquare::kPyramid);
    DrawFigureShape(shape, surface);
    return;
  }
  // Before the first click the pointer shapes a provisional base. When that base has no area, only
  // the side is drawn.
  if (const auto base = BaseOf(DragStart(), DragEnd(), Pointer())) {
    surface.Polygon(base->data(), static_cast<int>(base->size()));
  } else {
    surface.MoveTo(DragStart());
    surface.LineTo(DragEnd());
  }
}

void GcDrawSquareConeController::ForgetInput() {
  GcSolidController::ForgetInput();
  base_.reset();
}
