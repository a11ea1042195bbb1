#pragma once
// A free-hand stroke: the points the pointer passed, drawn as one polyline
// with the figure's pen (a stroke has no line style of its own). The
// points are kept relative to the first.

#include <vector>

#include "model/GmFigure.h"

class GmHandDraw : public GmFigure {
  GK_DECLARE_CLASS()

 public:
  GmHandDraw();

  /// Sets the stroke (page points): the origin becomes the first, the
  /// placement the translation to it; then the figure updates. An empty
  /// stroke leaves the figure as it was.
  void SetVertices(const std::vector<GkPoint>& points) override;
  /// Appends every point as placed on the page now.
  void GetVertices(std::vector<GkPoint>& out) override;
  GkPoint GetOrigin() const { return origin_; }
  const std::vector<GkPoint>& GetLocalPoints() const { return points_; }

  /// A stroke has neither a fill nor a line style to choose.
  bool HasFillColor() override { return false; }
  bool HasLineStyle() override { return false; }
  bool IsFillNone() override { return true; }

  /// The polygon's layout: the figure part, the point count, the origin
  /// and each local point (32-bit integers).
  void Serialize(GkArchive& ar) override;
  /// One plain polyline through the points in every mode.
  void Render(GmRenderMode mode, const GmPreview& preview, GkSurface* surface) override;
  /// A new stroke of the source's kind through the points it was last
  /// given.
  GmObject* CloneFigure(GmObject* source) override;

 private:
  GkPoint origin_;
  std::vector<GkPoint> points_;
};
