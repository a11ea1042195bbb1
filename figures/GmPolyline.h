#pragma once
// An open chain of straight segments with an arrow head at each end. Its
// vertices are kept relative to the first one.

#include <vector>

#include "figures/GmOpenFigure.h"

class GmPolyline : public GmOpenFigure {
  GK_DECLARE_CLASS()

 public:
  GmPolyline();

  /// Sets the vertices (page points): the origin becomes the first, the
  /// placement the translation to it; then the figure updates. No points
  /// leave the figure as it was.
  void SetVertices(const std::vector<GkPoint>& vertices) override;
  /// Appends every vertex as placed on the page now.
  void GetVertices(std::vector<GkPoint>& out) override;
  /// The vertices relative to the origin.
  const std::vector<GkPoint>& GetLocalVertices() const { return vertices_; }

  /// The heads' kinds, then the vertex count, the origin and each local
  /// vertex (32-bit integers). Reading replaces the vertices only when all
  /// were read.
  void Serialize(GkArchive& ar) override;

  /// The drawn chain united with what the heads cover, at least 2 mm wide
  /// and high.
  void RecalcBounds() override;
  /// The chain (styled in modes 1 and 8), then the heads on its first and
  /// last segments.
  void Render(GmRenderMode mode, const GmPreview& preview, GkSurface* surface) override;
  /// The ends of the first segment under (x, y) as the view shows it, with
  /// a pen of the line width, else with a 2 mm pen; remembers (x, y) as the
  /// highlight point when one is found.
  bool GetSegmentAt(int x, int y, std::vector<GkPoint>& out) override;
  /// A new polyline of the same kind through the vertices the source had
  /// when its geometry was last set; attributes and heads are the defaults.
  GmObject* CloneFigure(GmObject* source) override;

 private:
  std::vector<GkPoint> vertices_;
};
