/*
 * Computes the figure a drag from the centre defines and draws the rubber bands of the ellipse
 * tools. Every radius comes from Radius, which subtracts in 64 bits and returns an unsigned
 * distance; where an int is needed it is clamped to INT_MAX.
 */
#include "controllers/GcEllipseFeedback.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

#include "figures/GmBaseEllipse.h"
#include "figures/GmFigurePoints.h"
#include "platform/GkNumeric.h"
#include "platform/GkSurface.h"
#include "support/GkMath.h"

namespace {

// For from = INT_MIN and to = INT_MAX the distance is 4294967295, which fits unsigned but not int.
unsigned Radius(int from, int to) {
  return static_cast<unsigned>(std::llabs(static_cast<std::int64_t>(to) - from));
}

}  // namespace

GkPoint GcDraggedDefiningPoint(GkPoint centre, GkPoint pointer, bool elliptic) {
  if (elliptic) return pointer;
  // Centre (10, 10), pointer (13, 4): |dx| = 3 and |dy| = 6, so r = 6 and the defining point is
  // (16, 16).
  const unsigned r = std::max(Radius(centre.x, pointer.x), Radius(centre.y, pointer.y));
  const int clamped = static_cast<int>(std::min<unsigned>(r, INT_MAX));
  return AddPoints(centre, {clamped, clamped});
}

void GcDrawEllipseFeedback(GkSurface& surface, GkPoint centre, GkPoint defining) {
  std::vector<GkPoint> outline = GmBaseEllipse::ArcPoints(centre.x, centre.y, Radius(centre.x, defining.x),
                                                          Radius(centre.y, defining.y), 0, 0);
  for (GkPoint& p : outline) p = AddPoints(p, centre);
  GcDrawClosedChain(surface, std::move(outline));
}

void GcDrawEllipseRay(GkSurface& surface, GkPoint centre, GkPoint defining, GkPoint pointer) {
  const int rx = static_cast<int>(std::min<unsigned>(Radius(centre.x, defining.x), INT_MAX));
  const int ry = static_cast<int>(std::min<unsigned>(Radius(centre.y, defining.y), INT_MAX));
  // The cross point comes back relative to the centre, which is why it is added to centre for the
  // line's end.
  const GkPoint end = GkMath::GetEllipseCrossPoint(pointer.x, pointer.y, centre.x - rx, centre.y - ry,
                                                   centre.x + rx, centre.y + ry);
  surface.MoveTo(centre);
  surface.LineTo(AddPoints(centre, end));
}

void GcDrawClosedChain(GkSurface& surface, std::vector<GkPoint> points) {
  // Empty input draws nothing; the copy taken by value gets its first point again so the chain
  // closes.
  if (points.empty()) return;
  points.push_back(points.front());
  surface.Polyline(points.data(), static_cast<int>(points.size()));
}
