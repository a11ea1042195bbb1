#pragma once
// What the circle, ellipse, arc and sector tools share: the figure a drag
// from the centre makes, and the rubber bands of an ellipse and of a ray
// from its centre.

#include <vector>

#include "platform/GkGeometry.h"

class GkSurface;

/// The defining point of the figure dragged from centre to pointer. A
/// circle's radius is the larger of |dx| and |dy|, so the circle just fits
/// the dragged square, and its defining point is centre + (r, r); an
/// ellipse's is the pointer itself.
GkPoint GcDraggedDefiningPoint(GkPoint centre, GkPoint pointer, bool elliptic);

/// Draws the ellipse about centre with the offsets of defining as radii,
/// one point per degree as the figure has them, closed.
void GcDrawEllipseFeedback(GkSurface& surface, GkPoint centre, GkPoint defining);

/// Draws the ray from centre to where the line toward pointer meets that
/// ellipse.
void GcDrawEllipseRay(GkSurface& surface, GkPoint centre, GkPoint defining, GkPoint pointer);

/// Draws the polygon through points as one chain that returns to the
/// first point.
void GcDrawClosedChain(GkSurface& surface, std::vector<GkPoint> points);
