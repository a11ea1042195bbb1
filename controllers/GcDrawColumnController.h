#pragma once
// The cylinder tool, and the cone tool made from it: drag the base
// ellipse from its centre C to a corner D (radii |dx| and |dy|); the apex
// or the top's centre T follows the pointer, and a click puts the solid on
// the page. Shift keeps T straight above or below C.

#include "controllers/GcSolidController.h"

class GcDrawColumnController : public GcSolidController {
 public:
  GcDrawColumnController() : GcDrawColumnController(false) {}

 protected:
  explicit GcDrawColumnController(bool cone);

  bool AcceptsDrag(GkPoint start, GkPoint end) const override;
  GkPoint ConstrainPointer(GkPoint p, UINT flags) const override;
  ClickResult TakeClick(GkPoint p) override;
  /// The base ellipse while dragging, then the solid with T at the pointer.
  void DrawShape(GkSurface& surface) override;

 private:
  int columnKind_;
};

class GcDrawPitchConeController : public GcDrawColumnController {
 public:
  GcDrawPitchConeController() : GcDrawColumnController(true) {}
};
