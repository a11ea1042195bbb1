#pragma once
// Mirroring page points in a line, the way every figure that can be
// mirrored rebuilds its geometry: about the midpoint of the two points
// that give the line, in a frame whose y axis points up.

#include <vector>

#include "platform/GkGeometry.h"

class GmFigure;

/// Replaces each page point by its mirror image in the line through p1 and
/// p2 (the midpoint halved with integer division, each result truncated).
void MirrorPagePoints(GkPoint p1, GkPoint p2, std::vector<GkPoint>& points);

/// Mirrors an outline kept about a centre as the figure shows it: the
/// centre, the defining point, the outline and the other local points (all
/// but the defining point relative to the centre) in the line p1-p2. The
/// local points are then relative to the mirrored centre; the figure's
/// placement is left to the caller.
void MirrorCentredOutline(const GmFigure& figure, GkPoint p1, GkPoint p2, GkPoint& center, GkPoint& defining,
                          std::vector<GkPoint>& outline, const std::vector<GkPoint*>& local);
