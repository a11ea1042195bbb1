#pragma once
// A pyramid or a prism on a triangular base, drawn in an oblique parallel
// projection. Which edges are hidden is decided on the points in the
// solid's own frame, the local points moved to where the origin is shown
// but neither turned nor scaled with the figure, so turning a solid keeps
// its hidden edges. Hidden edges are drawn grey and dashed.
//
// The base is stored closed (b0, b1, b2, b0), and so is a prism's top
// (t0, t1, t2, t0); a pyramid has no top. The apex or reference point V
// and the lists are kept relative to the origin.

#include <vector>

#include "figures/GmEdgeSolid.h"

class GmTriangle : public GmEdgeSolid {
  GK_DECLARE_CLASS()

 public:
  /// The points of a closed triangle list.
  static constexpr std::size_t kClosedPoints = 4;

  GmTriangle();

  /// Sets the solid from page points: the kind; the origin (b1.x + half
  /// of b0.x - b1.x, b0.y + half of b2.y - b0.y, each half truncated
  /// toward zero) and the placement the translation to it; V, and the
  /// base, relative to it; a prism's top too (a pyramid keeps the top it
  /// had). Nothing happens with fewer than three base points.
  void SetTriangle(const std::vector<GkPoint>& base, const std::vector<GkPoint>& top, int vx, int vy, int kind);

  const std::vector<GkPoint>& GetBase() const { return base_; }
  const std::vector<GkPoint>& GetTop() const { return top_; }
  /// V relative to the origin: a pyramid's apex; a prism's reference point.
  GkPoint GetApex() const { return apex_; }
  /// b0..b2, a prism's t0..t2, and V on the page as placed now.
  std::vector<GkPoint> GetDefiningPoints() const override;
  /// A closed base of three points (and top, for a prism), and a pyramid
  /// or prism.
  bool IsDrawable() const override;
  /// The lateral edges (B_i to the apex; a prism's T_i to B_i), the base
  /// edges B0B1, B1B2, B2B0, then a prism's top edges.
  std::vector<GmSolidEdge> GetEdges(const GmPreview& preview = {}) const override;
  /// The figure part, the origin, the base (count, points), the kind, V,
  /// then for a prism the top. Reading changes the figure only when all
  /// was read.
  void Serialize(GkArchive& ar) override;
  /// A new solid of the source's kind set from the source's points as
  /// set, so its apex is where the source's is.
  GmObject* CloneFigure(GmObject* source) override;

 protected:
  /// The lateral edges (a prism's bounds take the square about V
  /// instead), the square about the apex in the bounds, and the base and
  /// top as open chains.
  void RenderShape(GmRenderMode mode, const GmPreview& preview, GkSurface& surface) override;
  /// Base sides, a prism's top sides, then the lateral edges (base point
  /// first).
  std::vector<GkPoint> SegmentCandidates() const override;

 private:
  std::vector<GkPoint> base_;
  std::vector<GkPoint> top_;
  GkPoint apex_;
};
