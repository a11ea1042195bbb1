#pragma once
// What the black and the white point share: a dot in the rectangle of the
// radius round the point, always with a black rim of one pixel; the kinds
// differ in the fill.

#include "figures/GmPointFigure.h"
#include "platform/GkTypes.h"

class GmDotPoint : public GmPointFigure {
 public:
  /// Places the point and makes the dot rectangle (-r, -r, r, r); then the
  /// figure updates.
  void SetPoint(int x, int y, int radius) override;
  /// The dot rectangle relative to the point.
  GkRect GetDotRect() const { return dot_; }

  /// The point part, then the dot rectangle (left, top, right, bottom).
  void Serialize(GkArchive& ar) override;

  /// Drawing: black rim, the kind's fill; previews: the selected pen and
  /// brush; regions and hit tests: the whole dot.
  void Render(GmRenderMode mode, const GmPreview& preview, GkSurface* surface) override;

 protected:
  GmDotPoint() = default;
  /// What the dot is filled with when drawn.
  virtual COLORREF DotFill() const = 0;

 private:
  GkRect dot_;
};
