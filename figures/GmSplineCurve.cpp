/*
 * Computes, stores and draws a curve with arrow heads from control points. SetVertices drops
 * repeated neighbours, samples the curve through ComputeCurve and keeps both lists relative to the
 * first point. Serialize writes both lists and, on reading, recognises the kind from the sample
 * count, so the kind itself is never stored. Drawing, bounds and the segment search use the stored
 * samples. GetSegmentAt maps a sample segment back to the control points it lies between.
 */
#include "figures/GmSplineCurve.h"

#include <limits>

#include "figures/GmPointRecords.h"
#include "model/GmObjectKind.h"
#include "platform/GkArchive.h"
#include "platform/GkNumeric.h"

const GkClassInfo GmSplineCurve::kClassInfo{"GmSplineCurve", 100, &GmArrowHeadBase::kClassInfo,
                                            []() -> GkObject* { return new GmSplineCurve; }};

GmSplineCurve::GmSplineCurve() { SetKind(kKindSplineCurve); }

int GmSplineCurve::RecogniseCurveKind(std::size_t controlCount, std::size_t curveCount) {
  // With 3 control points, 61 samples (20 × 3 + 1) mean a natural spline; any other count, such as
  // 60, means Bezier.
  return curveCount == kSplineSamplesPerPoint * controlCount + 1 ? kNaturalSpline : kBezier;
}

std::vector<GkPoint> GmSplineCurve::ComputeCurve(const std::vector<GkPoint>& points) const {
  const int n = static_cast<int>(points.size());
  std::vector<GkPoint> curve;
  // Any kind value other than natural spline takes the Bezier path.
  if (curveKind_ != kNaturalSpline) {
    MakeBezierPoints(points.data(), n, curve);
  } else if (n > 2) {
    MakeSplinePoints(points.data(), n, curve);
  } else {
    // The natural spline through two points is their segment; sample it at
    // the parameters a spline would use.
    const std::size_t steps = kSplineSamplesPerPoint * points.size();
    const double dt = 1 / static_cast<double>(steps);
    const GkPoint a = points[0];
    const GkPoint b = points[1];
    for (std::size_t j = 0; j <= steps; ++j) {
      const double t = static_cast<double>(j) * dt;
      curve.push_back({GkToInt(a.x + t * (static_cast<double>(b.x) - a.x)),
                       GkToInt(a.y + t * (static_cast<double>(b.y) - a.y))});
    }
  }
  return curve;
}

void GmSplineCurve::SetVertices(const std::vector<GkPoint>& vertices) {
  // A repeated point (a closing double click) is no knot of its own.
  std::vector<GkPoint> points;
  for (const GkPoint& p : vertices) {
    // Only neighbouring equal points merge; an equal point further down the list is kept.
    if (points.empty() || !(points.back() == p)) points.push_back(p);
  }
  if (points.size() < 2) return;
  std::vector<GkPoint> curve = ComputeCurve(points);
  PlaceAt(points.front());
  curve_ = ToLocal(curve);
  control_ = ToLocal(points);
  Update();
}

void GmSplineCurve::GetVertices(std::vector<GkPoint>& out) {
  const std::vector<GkPoint> page = PlacePoints(control_);
  out.insert(out.end(), page.begin(), page.end());
}

void GmSplineCurve::Serialize(GkArchive& ar) {
  GmArrowHeadBase::Serialize(ar);
  if (ar.IsStoring()) {
    WriteOriginAndPoints(ar, GetOrigin(), control_);
    WritePointCount(ar, curve_);
    WritePoints(ar, curve_);
    return;
  }
  GmStoredPoints control = ReadOriginAndPoints(ar);
  const std::uint32_t curveCount = ReadPointCount(ar);
  std::vector<GkPoint> curve = ReadPoints(ar, curveCount);
  SetStoredOrigin(control.origin);
  control_ = std::move(control.points);
  curve_ = std::move(curve);
  curveKind_ = RecogniseCurveKind(control_.size(), curve_.size());
}

void GmSplineCurve::RecalcBounds() { RecalcChainBounds(curve_, control_.size()); }

void GmSplineCurve::Render(GmRenderMode mode, const GmPreview& preview, GkSurface* surface) {
  RenderChain(mode, preview, surface, curve_, control_.size() >= 2);
}

std::size_t GmSplineCurve::ControlIndexAt(std::size_t segment, const std::vector<GkPoint>& control,
                                          const std::vector<GkPoint>& curve) {
  // Walk the samples toward the next control point; once they move away
  // from it again, the curve has passed it and the next stretch begins.
  std::size_t j = 0;
  double previous = std::numeric_limits<double>::infinity();
  // j is the stretch being walked. The distance to control[j + 1] falls as the samples approach
  // it, and the first rise moves to the next stretch and restarts the comparison. j stops at
  // control.size() − 2, so control[j + 1] stays valid. Example: distances 5, 3, 1, 2 to control[1]
  // over samples 0..3 give j = 1 at sample 3.
  for (std::size_t k = 0; k <= segment; ++k) {
    const double d = GetDistance(control[j + 1].x, control[j + 1].y, curve[k].x, curve[k].y);
    if (d > previous && j + 2 < control.size()) {
      ++j;
      previous = std::numeric_limits<double>::infinity();
    } else {
      previous = d;
    }
  }
  return j;
}

bool GmSplineCurve::GetSegmentAt(int x, int y, std::vector<GkPoint>& out) {
  if (control_.size() < 2) return false;
  const std::vector<GkPoint> curve = PlacePoints(curve_);
  const int segment = FindSegmentAt(curve, x, y);
  // A negative index means no sample segment lies under (x, y).
  if (segment < 0) return false;
  const std::vector<GkPoint> control = PlacePoints(control_);
  // Samples and control points are both placed on the page, so their distances are compared in the
  // same coordinates.
  const std::size_t j = ControlIndexAt(static_cast<std::size_t>(segment), control, curve);
  out.push_back(control[j]);
  out.push_back(control[j + 1]);
  SetHighlightPoint(x, y);
  return true;
}
