/*
 * Computes the circle through three points in doubles, truncating centre and radius to integers,
 * and orders the arc through them so that the middle point lies on its sweep.
 */
#include "figures/GmThreePointCircle.h"

#include <cmath>

#include "figures/GmFigurePoints.h"
#include "platform/GkNumeric.h"
#include "support/GkMath.h"
#include "support/GkThreeD.h"

std::optional<GmCircleThroughPoints> CircleThroughPoints(GkPoint p1, GkPoint p2, GkPoint p3) {
  const double ax = p1.x, ay = p1.y, bx = p2.x, by = p2.y, cx = p3.x, cy = p3.y;
  // Zero when the points are collinear or two coincide. For (0,0), (2,0), (0,2): d = 8, ux = uy =
  // 8 ÷ 8 = 1, so the centre is (1,1) and the radius √2 truncates to 1.
  const double d = 2 * (ax * (by - cy) + bx * (cy - ay) + cx * (ay - by));
  if (d == 0 || !std::isfinite(d)) return std::nullopt;
  const double a2 = ax * ax + ay * ay;
  const double b2 = bx * bx + by * by;
  const double c2 = cx * cx + cy * cy;
  const double ux = (a2 * (by - cy) + b2 * (cy - ay) + c2 * (ay - by)) / d;
  const double uy = (a2 * (cx - bx) + b2 * (ax - cx) + c2 * (bx - ax)) / d;
  const GkPoint center{GkToInt(ux), GkToInt(uy)};
  return GmCircleThroughPoints{center, GkToInt(GkMath::GetDistance(ax, ay, center.x, center.y))};
}

std::optional<GmArcThroughPoints> ArcThroughPoints(GkPoint p1, GkPoint p2, GkPoint p3) {
  const std::optional<GmCircleThroughPoints> circle = CircleThroughPoints(p1, p2, p3);
  if (!circle) return std::nullopt;
  const GkPoint c = circle->center;
  const double first = GkMath::GetAngleDegree(c.x, c.y, p1.x, p1.y);
  const double middle = GkMath::GetAngleDegree(c.x, c.y, p2.x, p2.y);
  const double last = GkMath::GetAngleDegree(c.x, c.y, p3.x, p3.y);
  const GkPoint defining = AddPoints(c, {circle->radius, circle->radius});
  // When p2's angle falls in the range from p1's angle to p3's, the arc runs p1 to p3; otherwise
  // its ends swap.
  if (GkThreeD::IsAngleInRange(first, last, middle)) return GmArcThroughPoints{c, defining, p1, p3};
  return GmArcThroughPoints{c, defining, p3, p1};
}
