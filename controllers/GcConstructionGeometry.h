#pragma once
// What the construction tools compute from the sides and points they were
// given: where a line's end follows the pointer, where two sides' lines
// cross, which angle an inside point chooses, the centres of a triangle.
// Pure functions of their arguments; coordinates truncate toward zero.

#include <array>
#include <optional>

#include "platform/GkGeometry.h"

/// A side as its two end points, in the order the figure reports them.
using GcSide = std::array<GkPoint, 2>;

/// The end of a line from s that follows the pointer p but stays on the
/// line through s parallel (perpendicular, when asked) to the side a-b.
/// A horizontal side gives (px, sy) for a parallel and (sx, py) for a
/// perpendicular, a vertical side the other way round; otherwise, with
/// the wanted slope k, the nearer to p of (px, sy + k(px - sx)) and
/// (sx + (py - sy)/k, py).
GkPoint GcFollowAlong(GkPoint s, GkPoint p, GkPoint a, GkPoint b, bool perpendicular);

/// Where the lines through two sides cross; nothing when they are
/// parallel, when a side has no length, or when the crossing lies beyond
/// ±32767 (nearly parallel lines) or comes back as (0, 0) (how the
/// crossing reports parallel lines).
std::optional<GkPoint> GcLineCrossing(const GcSide& first, const GcSide& second);

/// An angle: its corner and a point on each of its two sides, A first;
/// the arc counter-clockwise (on screen) from A to B covers the angle.
struct GcAngle {
  GkPoint corner;
  GkPoint a;
  GkPoint b;
};

/// The angle between two sides that contains the inside point: the
/// corner is where their lines cross; every side end more than one unit
/// from it is a direction (GetAngleDegree from the corner); B is the
/// first direction at or beyond the inside point's, A the one before it
/// (both cyclically). Nothing when the lines do not cross
/// (GcLineCrossing) or fewer than two ends lie off the corner.
std::optional<GcAngle> GcAngleContaining(const GcSide& first, const GcSide& second, GkPoint inside);

/// A point on the bisector of the angle, the side point A turned half
/// the angle toward B about the corner.
GkPoint GcBisectorPoint(const GcAngle& angle);

/// Whether three points make a triangle (not collinear, none coincident).
bool GcIsTriangle(const std::array<GkPoint, 3>& points);

/// The incentre, where the bisectors at the first two vertices cross
/// (GetBisectorPoint), and the incircle's radius, its distance from the
/// first side, truncated; nothing for no triangle.
struct GcCircle {
  GkPoint center;
  int radius = 0;
};
std::optional<GcCircle> GcIncircle(const std::array<GkPoint, 3>& points);
