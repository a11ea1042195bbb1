/*
 * Reuses the regular-polygon drag with three vertices. It replaces the vertex rule with
 * TriangleVertices for angleSet_ and sets Shift to 12 directions, 30 degrees apart. The angle set,
 * clamped by SetAngleSet, applies to later drags and feedback alike.
 */
#include "controllers/GcDrawRightAngledTriangleController.h"

#include <algorithm>
#include <cmath>

#include "model/GmObjectKind.h"
#include "platform/GkNumeric.h"
#include "resources/PlotwiseCommands.h"
#include "resources/PlotwiseStrings.h"
#include "support/GkMath.h"

GcDrawRightAngledTriangleController::GcDrawRightAngledTriangleController()
    : GcDrawRegularPolygonController({.command = kCmdDrawRightTriangle,
                                      .guidanceText = kStrGuideRightTriangle,
                                      .stepCount = 2,
                                      .prototypeKind = kKindPolygon},
                                     3) {}

void GcDrawRightAngledTriangleController::SetAngleSet(int set) {
  angleSet_ = std::clamp(set, kAngles904545, kAngles903060);
}

std::vector<GkPoint> GcDrawRightAngledTriangleController::TriangleVertices(GkPoint a, GkPoint b, int angleSet) {
  const double length = GkMath::GetDistance(a.x, a.y, b.x, b.y);
  if (length == 0) return {};
  // In the 906030 set, C at (0, sqrt(3) L) puts the right angle at A and 60 degrees at B. In the
  // 903060 set, C at (L, sqrt(3) L) lies straight over B, so the right angle is at B and 60
  // degrees at A.
  const double tall = std::sqrt(3.0) * length;
  double u = 0;
  double v = length;
  if (angleSet == kAngles906030) v = tall;
  if (angleSet == kAngles903060) {
    u = length;
    v = tall;
  }
  double x = 0;
  double y = 0;
  // The local point is placed with y subtracted because screen y grows downward, then turned about
  // A by AB's direction; e.g. a=(0,0), b=(10,0) in set 0 gives C=(0,-10), above A on screen.
  GkMath::RotatePoint(a.x, a.y, GkMath::GetRadian(a.x, a.y, b.x, b.y), a.x + u, a.y - v, x, y);
  return {a, b, {GkToInt(x), GkToInt(y)}};
}

std::vector<GkPoint> GcDrawRightAngledTriangleController::VerticesFor(GkPoint anchor, GkPoint p) const {
  return TriangleVertices(anchor, p, angleSet_);
}
