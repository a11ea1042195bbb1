#pragma once
// The curve tools: click the points, double click on the last one. The
// natural spline passes through every point; the Bezier curve runs from
// end point to end point steered by the two control points between them.
// A click on the last point adds nothing.

#include "controllers/GcDrawVerticesController.h"

class GcDrawSplineCurveController : public GcDrawVerticesController {
 public:
  /// curveKind: GmSplineCurve::kNaturalSpline (the spline tool) or
  /// GmSplineCurve::kBezier (the Bezier tool).
  explicit GcDrawSplineCurveController(int curveKind);

 protected:
  /// The prototype computes the tool's kind of curve.
  void PreparePrototype(GmObject& prototype) override;

 private:
  int curveKind_;
};
