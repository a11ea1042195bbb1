#pragma once
// A triangle with its inscribed or circumscribed circle (or none), what
// the triangle, in-circle, circumcircle and triangle-centre tools make. It
// keeps its own copy of the geometry: later changes to the figures it was
// built from do not reach it. The triangle's centroid may be marked with
// a dot and the label.

#include <array>
#include <vector>

#include "figures/GmBaseEllipse.h"

class GmTangent : public GmBaseEllipse {
  GK_DECLARE_CLASS()

 public:
  /// Which circle goes with the triangle.
  enum CircleKind : int { kNoCircle = 0, kInscribed = 1, kCircumscribed = 2 };

  GmTangent();

  /// Sets the circle's centre (cx, cy) and defining point (dx, dy), the
  /// triangle's vertices (page points, kept relative to the centre), which
  /// circle it is, and whether the triangle and the centroid are shown.
  /// The outline is the whole circle even when it is not drawn. Then the
  /// figure updates.
  void SetTriangleCircle(int cx, int cy, int dx, int dy, const std::array<GkPoint, 3>& vertices, int circleKind,
                         int triangleShown, int centroidShown);
  /// Shows or hides the triangle and the centroid's dot (1 shows; other
  /// values are kept but show nothing); each updates the figure.
  void SetTriangleShown(int flag);
  void SetCentroidShown(int flag);
  int GetCircleKind() const { return circleKind_; }
  int GetTriangleShown() const { return triangleShown_; }
  int GetCentroidShown() const { return centroidShown_; }
  /// The vertices relative to the centre, and on the page as placed now.
  const std::array<GkPoint, 3>& GetLocalTriangle() const { return vertices_; }
  std::array<GkPoint, 3> GetTriangle() const;
  /// The centre and defining point, then the three vertices, on the page.
  std::vector<GkPoint> GetDefiningPoints() const override;

  /// The ellipse part, the three vertices, the triangle flag, then the
  /// circle kind and the centroid flag. Files before version 105 hold one
  /// value instead of the last two: 0 for a circumscribed circle, anything
  /// else for an inscribed one; their centroid is hidden.
  void Serialize(GkArchive& ar) override;

  /// The circle's centre mark, or the centroid's.
  bool IsCenterMarkShown() override;
  /// True unless the figure draws an inscribed or circumscribed circle.
  bool HasNoCircle() override;
  /// The triangle and the circle (each a polygon, styled in modes 1 and 8)
  /// in the circle kind's order: an in-circle over the triangle, a
  /// circumcircle under it. Then the centroid's dot and label, then the
  /// centre mark. A figure with no outline draws nothing.
  void Render(GmRenderMode mode, const GmPreview& preview, GkSurface* surface) override;
  /// The ends of the first side of the triangle under (x, y).
  bool GetSegmentAt(int x, int y, std::vector<GkPoint>& out) override;
  bool CanReflect() override { return true; }
  /// Mirrors every stored point as shown (centre, defining point, outline
  /// and vertices).
  void Reflect(const GkPoint* p1, const GkPoint* p2) override;

 private:
  std::array<GkPoint, 3> vertices_{};
  int circleKind_ = kNoCircle;
  int triangleShown_ = 1;
  int centroidShown_ = 0;
};
