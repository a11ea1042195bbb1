/*
 * Implements the triangular pyramid and prism tools on the solid-tool base. BaseOf turns the drag
 * into a closed triangle, and each subclass's ShapeSolid turns that base and a point into a
 * GmTriangle. DrawShape and TakeClick both call ShapeSolid, so the preview and the committed solid
 * come from the same computation. When ShapeSolid gives nothing, the base outline stays on screen
 * and the click is ignored.
 */
#include "controllers/GcDrawTriangleSolidController.h"

#include <cmath>

#include "figures/GmFigurePoints.h"
#include "figures/GmTriangle.h"
#include "model/GmObjectKind.h"
#include "platform/GkNumeric.h"
#include "platform/GkSurface.h"
#include "resources/PlotwiseCommands.h"
#include "resources/PlotwiseStrings.h"

std::vector<GkPoint> GcDrawTriangleSolidController::BaseOf(GkPoint s, GkPoint e) {
  // In doubles: page points are far from where these could leave the int
  // range, and GkToInt saturates should they ever.
  const GkPoint mirrored{GkToInt(2.0 * e.x - s.x), s.y};
  // Example: S (10,50) and E (30,20) give the mirror (50,50) and the back (30, 50 - 30) = (30,20).
  // With E below S instead, S (10,20) and E (30,50) give the back (30,-10), still above the front
  // row.
  const GkPoint back{e.x, GkToInt(static_cast<double>(s.y) - std::fabs(static_cast<double>(e.y) - s.y))};
  // When S lies right of E, the mirror is the left corner, so b0 always has the smaller x.
  const GkPoint left = s.x <= mirrored.x ? s : mirrored;
  const GkPoint right = s.x <= mirrored.x ? mirrored : s;
  return {left, back, right, left};
}

bool GcDrawTriangleSolidController::AcceptsDrag(GkPoint start, GkPoint end) const {
  return start.x != end.x && start.y != end.y;
}

void GcDrawTriangleSolidController::DrawShape(GkSurface& surface) {
  GmTriangle shape;
  // While dragging, or when ShapeSolid gives nothing, only the base outline is drawn.
  if (!IsDragging() && ShapeSolid(shape, Pointer())) {
    DrawFigureShape(shape, surface);
    return;
  }
  const std::vector<GkPoint> base = Base();
  surface.Polyline(base.data(), static_cast<int>(base.size()));
}

GcSolidController::ClickResult GcDrawTriangleSolidController::TakeClick(GkPoint p) {
  auto* solid = PrototypeAs<GmTriangle>();
  if (solid == nullptr || !ShapeSolid(*solid, p)) return ClickResult::kIgnored;
  return CommitPrototype() ? ClickResult::kCommitted : ClickResult::kIgnored;
}

GcDrawTriangleConeController::GcDrawTriangleConeController()
    : GcDrawTriangleSolidController({.command = kCmdDrawTriangularPyramid,
                                     .guidanceText = kStrGuideTriangularPyramid,
                                     .stepCount = 3,
                                     .prototypeKind = kKindTriangle}) {}

GkPoint GcDrawTriangleConeController::ConstrainPointer(GkPoint p, UINT flags) const {
  if ((flags & MK_SHIFT) == 0) return p;
  const std::vector<GkPoint> b = Base();
  // The centroid's x is the mean of the three corners; b[3] repeats b[0] and is left out.
  const long long sum = static_cast<long long>(b[0].x) + b[1].x + b[2].x;
  return {static_cast<int>(sum / 3), p.y};
}

bool GcDrawTriangleConeController::ShapeSolid(GmTriangle& solid, GkPoint p) const {
  solid.SetTriangle(Base(), {}, p.x, p.y, GmTriangle::kPyramid);
  // Any pointer gives a pyramid, so this never returns false.
  return true;
}

GcDrawTrianglePoleController::GcDrawTrianglePoleController()
    : GcDrawTriangleSolidController({.command = kCmdDrawTriangularPrism,
                                     .guidanceText = kStrGuideTriangularPrism,
                                     .stepCount = 3,
                                     .prototypeKind = kKindTriangle}) {}

GkPoint GcDrawTrianglePoleController::ConstrainPointer(GkPoint p, UINT flags) const {
  return (flags & MK_SHIFT) != 0 ? GkPoint{DragEnd().x, p.y} : p;
}

bool GcDrawTrianglePoleController::ShapeSolid(GmTriangle& solid, GkPoint p) const {
  const GkPoint offset = SubtractPoints(p, DragEnd());
  // The pointer on E means no depth, so no prism.
  if (offset == GkPoint{}) return false;
  const std::vector<GkPoint> base = Base();
  const std::vector<GkPoint> top = ToPagePoints(base, offset);
  // The midpoint of b2 and t2, summed in 64 bits before halving: b2 (50,50) and t2 (50,10) give
  // (50,30).
  const GkPoint v{static_cast<int>((static_cast<long long>(base[2].x) + top[2].x) / 2),
                  static_cast<int>((static_cast<long long>(base[2].y) + top[2].y) / 2)};
  solid.SetTriangle(base, top, v.x, v.y, GmTriangle::kPrism);
  return true;
}
