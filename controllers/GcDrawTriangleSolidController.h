#pragma once
// The triangular pyramid and prism tools. A drag from a front corner S to
// the back vertex E lays down the base: the front corners S and its mirror
// image about E's x, the back vertex above E's x on the row as far above
// the front corners as E is from S, so the back vertex is always behind.
// Then the pyramid tool's click sets the apex (Shift: above the base's
// centroid); the prism tool's click moves the top away from the base by
// the pointer's way from E (Shift: straight up or down).

#include <vector>

#include "controllers/GcSolidController.h"

class GmTriangle;

class GcDrawTriangleSolidController : public GcSolidController {
 public:
  /// The closed base a drag from s to e lays down: b0 the front corner
  /// with the smaller x, b1 the back vertex, b2 the other front corner,
  /// then b0 again.
  static std::vector<GkPoint> BaseOf(GkPoint s, GkPoint e);

 protected:
  using GcSolidController::GcSolidController;

  /// A base with area: S and E differ in x and in y.
  bool AcceptsDrag(GkPoint start, GkPoint end) const override;
  /// The base of the drag so far.
  std::vector<GkPoint> Base() const { return BaseOf(DragStart(), DragEnd()); }
  /// The base triangle while dragging, then the solid with the pointer.
  void DrawShape(GkSurface& surface) override;
  /// Sets a solid not on the page from the base and the pointer p; false
  /// when p gives none.
  virtual bool ShapeSolid(GmTriangle& solid, GkPoint p) const = 0;
  ClickResult TakeClick(GkPoint p) override;
};

class GcDrawTriangleConeController : public GcDrawTriangleSolidController {
 public:
  GcDrawTriangleConeController();

 protected:
  /// Shift: the apex above or below the base's centroid.
  GkPoint ConstrainPointer(GkPoint p, UINT flags) const override;
  /// The pyramid with its apex at p.
  bool ShapeSolid(GmTriangle& solid, GkPoint p) const override;
};

class GcDrawTrianglePoleController : public GcDrawTriangleSolidController {
 public:
  GcDrawTrianglePoleController();

 protected:
  /// Shift: the top straight above or below the base.
  GkPoint ConstrainPointer(GkPoint p, UINT flags) const override;
  /// The prism whose top is the base moved by p - E, its reference point
  /// midway between b2 and t2; none for no move.
  bool ShapeSolid(GmTriangle& solid, GkPoint p) const override;
};
