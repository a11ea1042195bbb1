#pragma once
// Which side of a figure lies under a page point: the sides are stroked
// one at a time as the active view shows the page, and the first whose
// stroke covers the point answers; when none does with the figure's line
// width, the search is repeated with the 2 mm pen of loose hit tests.

#include <vector>

#include "platform/GkGeometry.h"

/// The index k of the first segment (chain[k], chain[k + 1]) of a page
/// chain that covers (x, y); -1 when none does, or the chain has fewer
/// than two points.
int FindCoveringSegment(const std::vector<GkPoint>& chain, int x, int y, int lineWidth);

/// The same over separate lines (ends[2k], ends[2k + 1]): the index k of
/// the first that covers (x, y), -1 when none does.
int FindCoveringLine(const std::vector<GkPoint>& ends, int x, int y, int lineWidth);

/// The same over the sides of a closed outline: (outline[k], outline[k + 1])
/// in order, the closing side from the last point to the first last. The
/// side found is appended to out as its two page end points.
bool FindCoveringSide(const std::vector<GkPoint>& outline, int x, int y, int lineWidth, std::vector<GkPoint>& out);

/// The same over separate segments given as pairs of page points
/// (pairs[2k], pairs[2k + 1]), in order; a last unpaired point is ignored.
bool FindCoveringPair(const std::vector<GkPoint>& pairs, int x, int y, int lineWidth, std::vector<GkPoint>& out);
