/*
 * The base ellipse is dragged from C to D; then each pointer move places T, and a click on any
 * point other than C commits the solid. DrawShape draws the plain ellipse while there is no height
 * yet, and otherwise a throwaway GmColumn built from C, D and the pointer.
 */
#include "controllers/GcDrawColumnController.h"

#include <cstdlib>
#include <vector>

#include "figures/GmColumn.h"
#include "figures/GmFigurePoints.h"
#include "model/GmObjectKind.h"
#include "platform/GkSurface.h"
#include "resources/PlotwiseCommands.h"
#include "resources/PlotwiseStrings.h"

GcDrawColumnController::GcDrawColumnController(bool cone)
    : GcSolidController({.command = cone ? kCmdDrawCone : kCmdDrawCylinder,
                         .guidanceText = cone ? kStrGuideCone : kStrGuideCylinder,
                         .stepCount = 3,
                         .prototypeKind = kKindColumn}),
      columnKind_(cone ? GmColumn::kCone : GmColumn::kCylinder) {}

bool GcDrawColumnController::AcceptsDrag(GkPoint start, GkPoint end) const {
  // A drag with no width or no height is refused: from (10, 10) to (10, 40), rx would be 0.
  return start.x != end.x && start.y != end.y;
}

GkPoint GcDrawColumnController::ConstrainPointer(GkPoint p, UINT flags) const {
  // Shift keeps only the pointer's y and takes C's x, so T lies straight above or below C.
  return (flags & MK_SHIFT) != 0 ? GkPoint{DragStart().x, p.y} : p;
}

GcSolidController::ClickResult GcDrawColumnController::TakeClick(GkPoint p) {
  auto* column = PrototypeAs<GmColumn>();
  const GkPoint c = DragStart();
  // A click on C itself would give the solid no height, so it is ignored.
  if (column == nullptr || p == c) return ClickResult::kIgnored;
  const GkPoint d = DragEnd();
  column->SetColumn(c.x, c.y, d.x, d.y, p.x, p.y, columnKind_);
  return CommitPrototype() ? ClickResult::kCommitted : ClickResult::kIgnored;
}

void GcDrawColumnController::DrawShape(GkSurface& surface) {
  const GkPoint c = DragStart();
  const GkPoint d = DragEnd();
  // Without a height the top would lie on the base and cancel it in XOR.
  if (IsDragging() || Pointer() == c) {
    // The difference is taken in long long so that subtracting two far-apart ints cannot overflow
    // before the absolute value.
    const auto rx = static_cast<unsigned>(std::llabs(static_cast<long long>(d.x) - c.x));
    const auto ry = static_cast<unsigned>(std::llabs(static_cast<long long>(d.y) - c.y));
    // The base is drawn as the polygon of the full 0 to 360 degree ellipse points, converted to
    // page points about C.
    const std::vector<GkPoint> outline = ToPagePoints(GmBaseEllipse::ArcPoints(c.x, c.y, rx, ry, 0, 360), c);
    surface.Polygon(outline.data(), static_cast<int>(outline.size()));
    return;
  }
  // A local column is used so that drawing the feedback never touches the prototype.
  GmColumn shape;
  shape.SetColumn(c.x, c.y, d.x, d.y, Pointer().x, Pointer().y, columnKind_);
  DrawFigureShape(shape, surface);
}
