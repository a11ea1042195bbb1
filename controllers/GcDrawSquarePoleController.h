#pragma once
// The box tool: drag the front face as a rectangle; the pointer then moves
// a copy of it by the pointer's way from the release point (the back
// face), and a click puts the box on the page.

#include "controllers/GcSolidController.h"
#include "platform/GkGeometry.h"

class GcDrawSquarePoleController : public GcSolidController {
 public:
  GcDrawSquarePoleController();

 protected:
  /// A rectangle with area.
  bool AcceptsDrag(GkPoint start, GkPoint end) const override;
  /// The box with its back face where the pointer puts it; nothing for no
  /// depth.
  ClickResult TakeClick(GkPoint p) override;
  /// The front face while dragging, then the box.
  void DrawShape(GkSurface& surface) override;

 private:
  GkRect Front() const;
  /// The front face moved by p minus the release point.
  GkRect BackFor(GkPoint p) const;
};
