#pragma once
// The quadrilateral pyramid tool: drag one side of the base from S to E;
// the pointer P then shapes the base S, E, E + w, S + w with w = P - E
// (taken the other way round, E, S, S + w, E + w, when that runs clockwise
// on screen instead), and a click fixes it; the pointer then places the
// apex (Shift: above or below the base's centroid) and a click puts the
// pyramid on the page.

#include <optional>

#include "controllers/GcSolidController.h"
#include "figures/GmSquare.h"

class GcDrawSquareConeController : public GcSolidController {
 public:
  GcDrawSquareConeController();

  /// The base a side from s to e and the pointer p give, clockwise on
  /// screen; none when it has no area.
  static std::optional<GmSquare::Face> BaseOf(GkPoint s, GkPoint e, GkPoint p);

 protected:
  bool AcceptsDrag(GkPoint start, GkPoint end) const override { return start != end; }
  GkPoint ConstrainPointer(GkPoint p, UINT flags) const override;
  /// First the base, then the apex.
  ClickResult TakeClick(GkPoint p) override;
  /// The side while dragging, the base while shaping it, then the pyramid.
  void DrawShape(GkSurface& surface) override;
  void ForgetInput() override;

 private:
  std::optional<GmSquare::Face> base_;  // fixed by the first click
};
