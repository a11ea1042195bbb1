#pragma once
// Mirroring page points in a line, the way every figure that can be
// mirrored rebuilds its geometry: about the midpoint of the two points
// that give the line, in a frame whose y axis points up.

#include <vector>

#include "platform/GkGeometry.h"

/// Replaces each page point by its mirror image in the line through p1 and
/// p2 (the midpoint halved with integer division, each result truncated).
void MirrorPagePoints(GkPoint p1, GkPoint p2, std::vector<GkPoint>& points);
