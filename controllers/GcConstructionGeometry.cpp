/*
 * Integer-point geometry for the construction tools, built on GkMath. A 64-bit cross product
 * decides parallel and collinear cases without overflow. GcLineCrossing wraps GkMath's crossing
 * with rejection checks, GcAngleContaining builds on it to choose the angle a point lies in, and
 * GcBisectorPoint and GcIncircle derive further points from such results. Results come back as
 * integers through GkToInt.
 */
#include "controllers/GcConstructionGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/GkNumeric.h"
#include "support/GkMath.h"

namespace {

// Crossings farther than this from the origin on either axis are rejected.
constexpr int kPageLimit = 32767;

// Widened to 64 bits so products of coordinate differences cannot overflow; the sign tells on
// which side of the line o-p the point q lies, and zero means the three are collinear.
std::int64_t Cross(GkPoint o, GkPoint p, GkPoint q) {
  return (static_cast<std::int64_t>(p.x) - o.x) * (static_cast<std::int64_t>(q.y) - o.y) -
         (static_cast<std::int64_t>(p.y) - o.y) * (static_cast<std::int64_t>(q.x) - o.x);
}

double Squared(double dx, double dy) { return dx * dx + dy * dy; }

}  // namespace

GkPoint GcFollowAlong(GkPoint s, GkPoint p, GkPoint a, GkPoint b, bool perpendicular) {
  // Axis-aligned sides skip the slope, which would divide by a zero dx or dy.
  const bool horizontal = a.y == b.y;
  const bool vertical = a.x == b.x;
  if (horizontal || vertical) {
    // Along the x axis either for a horizontal parallel or a vertical perpendicular.
    const bool alongX = horizontal != perpendicular;
    return alongX ? GkPoint{p.x, s.y} : GkPoint{s.x, p.y};
  }
  const double dx = static_cast<double>(b.x) - a.x;
  const double dy = static_cast<double>(b.y) - a.y;
  // Neither dx nor dy is zero here, so k and 1/k are finite. Side (0,0)-(10,5), parallel, s (0,0),
  // p (10,8): k 0.5, byX (10,5) at squared distance 9, byY (16,8) at 36, so byX wins.
  const double k = perpendicular ? -dx / dy : dy / dx;
  const GkPoint byX{p.x, GkToInt(s.y + k * (static_cast<double>(p.x) - s.x))};
  const GkPoint byY{GkToInt(s.x + (static_cast<double>(p.y) - s.y) / k), p.y};
  const double toX = Squared(static_cast<double>(byX.x) - p.x, static_cast<double>(byX.y) - p.y);
  const double toY = Squared(static_cast<double>(byY.x) - p.x, static_cast<double>(byY.y) - p.y);
  // Ties go to byX.
  return toX <= toY ? byX : byY;
}

std::optional<GkPoint> GcLineCrossing(const GcSide& first, const GcSide& second) {
  const GkPoint d1{first[1].x - first[0].x, first[1].y - first[0].y};
  const std::int64_t turn = Cross({0, 0}, d1, {second[1].x - second[0].x, second[1].y - second[0].y});
  // Zero-length sides and parallel directions, shown by a zero cross product, return nothing
  // before GetCrossPoint is called.
  if (first[0] == first[1] || second[0] == second[1] || turn == 0) return std::nullopt;
  const GkPoint c = GkMath::GetCrossPoint(first[0], first[1], second[0], second[1]);
  if (c == GkPoint{0, 0} || std::abs(c.x) > kPageLimit || std::abs(c.y) > kPageLimit) return std::nullopt;
  return c;
}

std::optional<GcAngle> GcAngleContaining(const GcSide& first, const GcSide& second, GkPoint inside) {
  const std::optional<GkPoint> corner = GcLineCrossing(first, second);
  if (!corner) return std::nullopt;
  const GkPoint c = *corner;
  std::vector<std::pair<double, GkPoint>> directions;
  for (const GkPoint& end : {first[0], first[1], second[0], second[1]}) {
    // An end within one unit of the corner is the corner (the crossing is truncated).
    if (std::abs(static_cast<std::int64_t>(end.x) - c.x) <= 1 && std::abs(static_cast<std::int64_t>(end.y) - c.y) <= 1) {
      continue;
    }
    directions.emplace_back(GkMath::GetAngleDegree(c.x, c.y, end.x, end.y), end);
  }
  // Two directions are needed to bound an angle; sides sharing an end still give two, because the
  // shared ends lie on the corner.
  if (directions.size() < 2) return std::nullopt;
  // stable_sort keeps equal angles in input order.
  std::stable_sort(directions.begin(), directions.end(),
                   [](const auto& l, const auto& r) { return l.first < r.first; });
  const double toInside = GkMath::GetAngleDegree(c.x, c.y, inside.x, inside.y);
  std::size_t b = 0;
  while (b < directions.size() && directions[b].first < toInside) ++b;
  if (b == directions.size()) b = 0;
  // A is the direction just before B, cyclically: directions 10, 100, 190, 280 and the inside at
  // 150 give B 190 and A 100.
  const std::size_t a = (b + directions.size() - 1) % directions.size();
  return GcAngle{c, directions[a].second, directions[b].second};
}

GkPoint GcBisectorPoint(const GcAngle& angle) {
  const GkPoint c = angle.corner;
  double sweep = GkMath::GetAngleDegree(c.x, c.y, angle.b.x, angle.b.y) -
                 GkMath::GetAngleDegree(c.x, c.y, angle.a.x, angle.a.y);
  // The sweep is kept in (0, 360]: A at 350 and B at 20 give -330, corrected to 30.
  if (sweep <= 0) sweep += 360;
  // Degrees turn counter-clockwise on screen, RotatePoint's radians clockwise.
  double x = 0;
  double y = 0;
  // Half the sweep, converted to radians and negated, turns A about the corner onto the bisector.
  GkMath::RotatePoint(c.x, c.y, -sweep / 2 * std::acos(-1.0) / 180, angle.a.x, angle.a.y, x, y);
  return {GkToInt(x), GkToInt(y)};
}

// A zero cross product means the points are collinear or some coincide.
bool GcIsTriangle(const std::array<GkPoint, 3>& points) { return Cross(points[0], points[1], points[2]) != 0; }

std::optional<GcCircle> GcIncircle(const std::array<GkPoint, 3>& p) {
  if (!GcIsTriangle(p)) return std::nullopt;
  // Points on the bisectors at the first two vertices; the incentre is where the lines from those
  // vertices through them meet.
  const GkPoint atFirst = GkMath::GetBisectorPoint(p[0], p[1], p[0], p[2]);
  const GkPoint atSecond = GkMath::GetBisectorPoint(p[1], p[2], p[1], p[0]);
  const GkPoint centre = GkMath::GetCrossPoint(p[0], atFirst, p[1], atSecond);
  const double side = GkMath::GetDistance(p[0].x, p[0].y, p[1].x, p[1].y);
  // The distance from the centre to the first side, as the absolute cross product divided by the
  // side's length, which is not zero because the points form a triangle.
  const double radius = std::fabs(static_cast<double>(Cross(p[0], p[1], centre))) / side;
  return GcCircle{centre, GkToInt(radius)};
}
