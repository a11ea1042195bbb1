#pragma once
// The closed figure with straight sides: free polygons, triangles,
// squares, rectangles, parallelograms and regular polygons are all plain
// vertex lists once drawn. The vertices are kept relative to the first.

#include <vector>

#include "model/GmFigure.h"

class GmPolygon : public GmFigure {
  GK_DECLARE_CLASS()

 public:
  GmPolygon();

  /// Sets the vertices (page points): the origin becomes the first, the
  /// placement the translation to it; then the figure updates. No points
  /// leave the figure as it was.
  void SetVertices(const std::vector<GkPoint>& vertices) override;
  /// Appends every vertex as placed on the page now.
  void GetVertices(std::vector<GkPoint>& out) override;
  /// Appends the vertices counter-clockwise on screen: reversed when the
  /// shoelace sum (64-bit) of three or more of them is positive.
  virtual void GetOrientedVertices(std::vector<GkPoint>& out);
  /// The page position of the first vertex when the vertices were set.
  GkPoint GetOrigin() const { return origin_; }
  /// The vertices relative to the origin.
  const std::vector<GkPoint>& GetLocalVertices() const { return vertices_; }

  /// The figure part, then the vertex count, the origin and each local
  /// vertex (32-bit integers). Reading replaces the vertices only when all
  /// were read.
  void Serialize(GkArchive& ar) override;

  /// Filled by the even-odd rule and outlined, the closing side last; the
  /// line style's pattern runs on over the corners (modes 1 and 8).
  void Render(GmRenderMode mode, const GmPreview& preview, GkSurface* surface) override;
  bool CanReflect() override { return true; }
  /// Mirrors the vertices as shown in the line p1-p2 and sets them anew.
  void Reflect(const GkPoint* p1, const GkPoint* p2) override;
  /// The ends of the first side under (x, y) as the view shows it, the
  /// closing side last, with a pen of the line width, else with a 2 mm
  /// pen; remembers (x, y) as the highlight point when one is found.
  bool GetSegmentAt(int x, int y, std::vector<GkPoint>& out) override;
  /// A new polygon of the source's kind through the vertices the source had
  /// when they were last set; attributes are the defaults.
  GmObject* CloneFigure(GmObject* source) override;

 private:
  GkPoint origin_;
  std::vector<GkPoint> vertices_;
};
