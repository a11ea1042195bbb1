#pragma once
// A smooth curve with an arrow head at each end: a natural cubic spline
// through its control points, or a chain of cubic Bezier segments along
// them. The sampled curve is computed when the control points change and
// stored with them, so drawing never evaluates the curve again.

#include <cstddef>
#include <vector>

#include "figures/GmOpenFigure.h"

class GmSplineCurve : public GmOpenFigure {
  GK_DECLARE_CLASS()

 public:
  /// How the curve follows its control points.
  enum CurveKind : int {
    /// Every third point is an end point, the two between steer the curve.
    kBezier = 0,
    /// Through every control point.
    kNaturalSpline = 1,
  };
  /// Samples per control point of a natural spline (plus one at the end),
  /// and per Bezier segment.
  static constexpr std::size_t kSplineSamplesPerPoint = 20;
  static constexpr std::size_t kBezierSamplesPerSegment = 21;

  GmSplineCurve();

  /// The kind the next SetVertices computes (1 natural spline, any other
  /// value Bezier); the drawing tools choose it, a read curve has the kind
  /// its stored samples show.
  void SetCurveKind(int kind) { curveKind_ = kind; }
  int GetCurveKind() const { return curveKind_; }

  /// Sets the control points (page points) and computes the curve. Runs of
  /// equal points count once (the stored control points too, so the count
  /// of samples always tells the kind). The origin becomes the first
  /// point, the placement the translation to it; then the figure updates.
  /// A natural spline through two points is their straight segment,
  /// sampled as any spline (41 points). Fewer than two distinct points
  /// leave the figure as it was.
  void SetVertices(const std::vector<GkPoint>& vertices) override;
  /// Appends every control point as placed on the page now.
  void GetVertices(std::vector<GkPoint>& out) override;
  /// Control points and curve samples relative to the origin.
  const std::vector<GkPoint>& GetLocalControlPoints() const { return control_; }
  const std::vector<GkPoint>& GetLocalCurvePoints() const { return curve_; }

  /// The kind a curve's stored samples show: 20n + 1 samples for n control
  /// points is a natural spline (a Bezier chain has 21 per segment, never
  /// that many), anything else Bezier.
  static int RecogniseCurveKind(std::size_t controlCount, std::size_t curveCount);

  /// The heads' kinds, the control-point count, the origin, the local
  /// control points, the sample count and the local samples (32-bit
  /// integers). Reading takes the samples as stored, without computing
  /// them, and recognises the kind from their number.
  void Serialize(GkArchive& ar) override;

  /// The drawn samples united with what the heads on the first and last
  /// sampled segments cover, at least 2 mm wide and high.
  void RecalcBounds() override;
  /// The sampled curve (styled in modes 1 and 8), then the heads along its
  /// first and last segments when there are two control points or more.
  void Render(GmRenderMode mode, const GmPreview& preview, GkSurface* surface) override;
  /// The two control points between which the sampled segment under (x, y)
  /// lies (found as for polylines); remembers (x, y) as the highlight point
  /// when one is found.
  bool GetSegmentAt(int x, int y, std::vector<GkPoint>& out) override;

  /// The samples of a curve of the current kind through distinct points
  /// (the vertex tools draw the curve their handles would make with it).
  std::vector<GkPoint> ComputeCurve(const std::vector<GkPoint>& points) const;

 private:
  /// Which control point starts the stretch of the curve that sample
  /// segment `segment` belongs to.
  static std::size_t ControlIndexAt(std::size_t segment, const std::vector<GkPoint>& control,
                                    const std::vector<GkPoint>& curve);

  std::vector<GkPoint> control_;
  std::vector<GkPoint> curve_;
  int curveKind_ = kBezier;
};
