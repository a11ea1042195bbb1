#pragma once
// A pyramid on a quadrilateral base, or a prism between two quadrilateral
// faces (among them the box), drawn in an oblique parallel projection.
// The base face A0..A3 is the face seen from inside: an edge of it is
// hidden when the solid rises beyond it; the top face B0..B3 of a prism is
// always in front. A lateral edge is hidden when it leaves its corner
// into the base. Hidden edges are drawn grey and dashed.
//
// The faces and the vertex point V are kept relative to the origin, the
// centroid of the base as set.

#include <array>
#include <vector>

#include "figures/GmEdgeSolid.h"

class GmSquare : public GmEdgeSolid {
  GK_DECLARE_CLASS()

 public:
  /// The points of each face a square solid draws.
  static constexpr std::size_t kFacePoints = 4;
  using Face = std::array<GkPoint, kFacePoints>;

  GmSquare();

  /// The origin becomes the centroid of the base face (each coordinate
  /// the sum of four divided by 4, truncated toward zero) and the
  /// placement the translation to it; both faces and V (page points) are
  /// kept relative to it; then the figure updates. A pyramid's top face is
  /// stored but never used.
  void SetSquare(const Face& base, const Face& top, int vx, int vy, int kind);
  /// SetSquare with two rectangles (normalised) turned into faces from
  /// their top-left corner clockwise on screen.
  void SetSquareRects(const GkRect& first, const GkRect& second, int vx, int vy, int kind);

  const std::vector<GkPoint>& GetBaseFace() const { return base_; }
  const std::vector<GkPoint>& GetTopFace() const { return top_; }
  /// V relative to the origin: a pyramid's apex; a prism's reference point.
  GkPoint GetVertexPoint() const { return vertex_; }
  /// A0..A3, B0..B3 and V on the page as placed now.
  std::vector<GkPoint> GetDefiningPoints() const override;
  /// Four points in each face, and a pyramid or prism.
  bool IsDrawable() const override;
  /// The base edges A_i A_(i+1), a prism's top edges (never hidden), then
  /// the lateral edges A_i U_i (U_i: the apex, or B_i).
  std::vector<GmSolidEdge> GetEdges(const GmPreview& preview = {}) const override;
  /// The figure part; files of version 104 and older then hold 32 bytes
  /// that are skipped; the origin, the base face (count, points), the top
  /// face, the solid kind and V. Reading changes the figure only when all
  /// was read.
  void Serialize(GkArchive& ar) override;
  /// A copy through the stored form.
  GmObject* CloneFigure(GmObject* source) override;

 protected:
  /// The faces as polygons, the lateral edges, and the square about V in
  /// the bounds.
  void RenderShape(GmRenderMode mode, const GmPreview& preview, GkSurface& surface) override;
  /// The edges in drawing order: base, top, lateral (corner first).
  std::vector<GkPoint> SegmentCandidates() const override;

 private:
  std::vector<GkPoint> base_;
  std::vector<GkPoint> top_;
  GkPoint vertex_;
};
