#pragma once
// A cross: the two diagonals of the square of the radius round the point,
// drawn with the selected pen.

#include <array>

#include "figures/GmPointFigure.h"

class GmXPoint : public GmPointFigure {
  GK_DECLARE_CLASS()

 public:
  GmXPoint();

  /// Places the point and makes the corners (-r, -r), (-r, r), (r, -r),
  /// (r, r); then the figure updates.
  void SetPoint(int x, int y, int radius) override;
  const std::array<GkPoint, 4>& GetCorners() const { return corners_; }

  /// The point part, then the four corners.
  void Serialize(GkArchive& ar) override;

  bool IsFillNone() override { return true; }
  /// The square of the first and last corner through the placement.
  void RecalcBounds() override;
  /// The diagonals, in drawing, the move preview, regions and hit tests.
  void Render(GmRenderMode mode, const GmPreview& preview, GkSurface* surface) override;

 private:
  std::array<GkPoint, 4> corners_{};
};
