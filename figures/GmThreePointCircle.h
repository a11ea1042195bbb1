#pragma once
// The circle and the arc through three clicked points, as the three-point
// circle, arc and sector tools give them to their figures.

#include <optional>

#include "platform/GkGeometry.h"

struct GmCircleThroughPoints {
  GkPoint center;  // the exact circumcentre, truncated
  int radius = 0;  // the distance from the first point to that centre, truncated
};

/// The circle through p1, p2 and p3; nothing when they are collinear or
/// two of them coincide.
std::optional<GmCircleThroughPoints> CircleThroughPoints(GkPoint p1, GkPoint p2, GkPoint p3);

struct GmArcThroughPoints {
  GkPoint center;
  GkPoint defining;  // center + (radius, radius)
  GkPoint start;     // the arc runs counter-clockwise on screen from start to end
  GkPoint end;
};

/// The arc from p1 over p2 to p3: on the circle through them, from p1 to
/// p3 when p2 lies on the counter-clockwise sweep from p1 to p3, otherwise
/// from p3 to p1. Nothing when no circle passes through them.
std::optional<GmArcThroughPoints> ArcThroughPoints(GkPoint p1, GkPoint p2, GkPoint p3);
