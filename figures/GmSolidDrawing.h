#pragma once
// What the solids (cones, cylinders, pyramids, prisms) share when they
// draw: an edge with the decision whether it is hidden, the grey dashed
// pen of hidden edges, and the small square previews and bounds include
// around a solid's reference point.

#include <vector>

#include "platform/GkGeometry.h"
#include "platform/GkTypes.h"

class GkSurface;

/// A straight edge of a solid on the page and whether the solid hides it.
struct GmSolidEdge {
  GkPoint from;
  GkPoint to;
  bool hidden = false;
};

/// Hidden edges are drawn grey in short dashes (line style 3), in the
/// figure's own line width.
inline constexpr COLORREF kSolidHiddenColor = GkRgb(128, 128, 128);
inline constexpr int kSolidHiddenLineStyle = 3;
/// Half the side of the square about an apex or reference point that
/// bounds and hit tests include.
inline constexpr int kSolidMarkHalfSide = 100;

/// A chain of page points in normal drawing: hidden with the hidden pen
/// (the previous pen restored), visible with the selected pen in the
/// figure's style; fewer than two points draw nothing.
void DrawSolidChain(GkSurface& surface, const GkPoint* points, int count, bool hidden, int style, int width);
/// One edge the same way.
void DrawSolidEdge(GkSurface& surface, const GmSolidEdge& edge, int style, int width);
/// Every edge in order the same way.
void DrawSolidEdges(GkSurface& surface, const std::vector<GmSolidEdge>& edges, int style, int width);
/// A plain stroke with the selected pen (previews, paths, hit tests).
void DrawPlainEdge(GkSurface& surface, GkPoint from, GkPoint to);
/// The square of kSolidMarkHalfSide about p with the selected pen and brush.
void DrawSolidMark(GkSurface& surface, GkPoint p);
