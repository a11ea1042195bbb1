/*
 * Builds the spline and Bezier tools on the chain-of-vertices tool. ToolOf picks the command and
 * guidance text from the curve kind. The chain needs two distinct vertices, takes no direction
 * constraint and skips a click on the last vertex. PreparePrototype then passes the kind to the
 * prototype curve.
 */
#include "controllers/GcDrawSplineCurveController.h"

#include "figures/GmSplineCurve.h"
#include "model/GmObjectKind.h"
#include "resources/PlotwiseCommands.h"
#include "resources/PlotwiseStrings.h"

namespace {

GcDrawController::Tool ToolOf(int curveKind) {
  // Any kind other than kNaturalSpline gets the Bezier command and guidance.
  const bool spline = curveKind == GmSplineCurve::kNaturalSpline;
  return {.command = spline ? kCmdDrawSpline : kCmdDrawBezier,
          .guidanceText = static_cast<int>(spline ? kStrGuideSpline : kStrGuideBezier),
          .stepCount = 2,
          .prototypeKind = kKindSplineCurve};
}

}  // namespace

GcDrawSplineCurveController::GcDrawSplineCurveController(int curveKind)
    : GcDrawVerticesController(ToolOf(curveKind),
                               {.minimumVertices = 2, .constrained = false, .skipsRepeatedClick = true}),
      curveKind_(curveKind) {}

void GcDrawSplineCurveController::PreparePrototype(GmObject& prototype) {
  // A prototype that is not a GmSplineCurve is left unchanged.
  if (auto* curve = dynamic_cast<GmSplineCurve*>(&prototype)) curve->SetCurveKind(curveKind_);
}
