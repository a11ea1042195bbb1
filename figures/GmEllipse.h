#pragma once
// A circle or an axis-aligned ellipse: the closed outline of 360 points
// about its centre, filled and outlined like a polygon.

#include "figures/GmBaseEllipse.h"

class GmEllipse : public GmBaseEllipse {
  GK_DECLARE_CLASS()

 public:
  GmEllipse();

  /// Sets the centre (cx, cy) and the defining point (dx, dy), whose
  /// offsets from the centre are the radii (page points); the outline
  /// becomes the whole ellipse from 0 degrees; then the figure updates.
  void SetEllipse(int cx, int cy, int dx, int dy);

  /// The outline as a polygon (styled in modes 1 and 8), then the centre
  /// mark.
  void Render(GmRenderMode mode, const GmPreview& preview, GkSurface* surface) override;
  bool CanReflect() override { return true; }
  /// Mirrors the centre, the defining point and every outline point as
  /// shown; the placement becomes the translation to the mirrored centre.
  void Reflect(const GkPoint* p1, const GkPoint* p2) override;
  /// A new ellipse of the source's kind with its centre and defining point.
  GmObject* CloneFigure(GmObject* source) override;
};
