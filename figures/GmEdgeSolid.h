#pragma once
// The base of the solids drawn as straight edges: pyramids and prisms on a
// triangle (GmTriangle) or a quadrilateral (GmSquare). A derived solid
// lays out its edges with the decision which are hidden (GetEdges), the
// same layout for drawing, --dump and the edge under a point; this base
// draws them and answers the questions every such solid answers alike.
//
// The points are kept relative to the origin, a page point the setter
// works out; a solid cannot be mirrored.

#include <vector>

#include "figures/GmSolidDrawing.h"
#include "model/GmFigure.h"
#include "support/GkThreeD.h"

class GmEdgeSolid : public GmFigure, public GkThreeD {
  GK_DECLARE_CLASS()

 public:
  /// Solid kinds; a stored kind of any other value is kept and draws
  /// nothing.
  static constexpr int kPrism = 0;
  static constexpr int kPyramid = 1;

  /// The page point the local points are relative to, as set.
  GkPoint GetOrigin() const { return origin_; }
  int GetSolidKind() const { return solidKind_; }
  /// The points that define the solid on the page as placed now.
  virtual std::vector<GkPoint> GetDefiningPoints() const = 0;
  /// Whether the stored points and kind are a solid this figure draws.
  virtual bool IsDrawable() const = 0;
  /// The edges normal drawing draws with the preview, in drawing order,
  /// each hidden or not; empty when not drawable.
  virtual std::vector<GmSolidEdge> GetEdges(const GmPreview& preview = {}) const = 0;

  /// Normal drawing: the edges, hidden ones grey and dashed, nothing
  /// filled. Other modes: RenderShape. Nothing when not drawable.
  void Render(GmRenderMode mode, const GmPreview& preview, GkSurface* surface) override;
  /// The first of the solid's candidate edges (SegmentCandidates) under
  /// (x, y), with a pen of the line width, else with a 2 mm pen; remembers
  /// (x, y) as the highlight point when one is found.
  bool GetSegmentAt(int x, int y, std::vector<GkPoint>& out) override;
  bool CanReflect() override { return false; }
  bool CanPointReflect() override { return false; }

 protected:
  GmEdgeSolid() = default;

  /// The solid in the modes other than normal drawing (previews, paths,
  /// hit tests); only called when drawable.
  virtual void RenderShape(GmRenderMode mode, const GmPreview& preview, GkSurface& surface) = 0;
  /// The edges GetSegmentAt tries, in order, as pairs of page points
  /// placed now; only asked when drawable.
  virtual std::vector<GkPoint> SegmentCandidates() const = 0;
  /// An edge of a lateral face: in the figure's style for hit tests, a
  /// plain stroke in the other modes.
  void RenderLateralEdge(GmRenderMode mode, GkPoint from, GkPoint to, GkSurface& surface);

  GkPoint origin_;
  int solidKind_ = kPrism;
};
