/*
 * Draws solid edges on a surface. Visible chains go through the styled polyline with the pen
 * already selected. Hidden ones get a grey pen in the hidden line style, and the surface state is
 * restored afterwards. Also strokes plain edges and draws the square marks about reference points.
 */
#include "figures/GmSolidDrawing.h"

#include <algorithm>
#include <climits>

#include "platform/GkSurface.h"
#include "support/GkDraw.h"

namespace {

// Adds in 64 bits and clamps to int, so a mark near the coordinate limits stays in range instead
// of overflowing.
int Offset(int v, int d) { return static_cast<int>(std::clamp<long long>(static_cast<long long>(v) + d, INT_MIN, INT_MAX)); }

}  // namespace

void DrawSolidChain(GkSurface& surface, const GkPoint* points, int count, bool hidden, int style, int width) {
  if (count < 2) return;
  if (!hidden) {
    GkDraw::DrawStyledPolyline(surface, points, count, style, width);
    return;
  }
  GkSurfaceStateGuard restore(surface);
  surface.SelectPen(GkPen::Solid(width, kSolidHiddenColor));
  GkDraw::DrawStyledPolyline(surface, points, count, kSolidHiddenLineStyle, width);
}

void DrawSolidEdge(GkSurface& surface, const GmSolidEdge& edge, int style, int width) {
  const GkPoint ends[2] = {edge.from, edge.to};
  DrawSolidChain(surface, ends, 2, edge.hidden, style, width);
}

void DrawSolidEdges(GkSurface& surface, const std::vector<GmSolidEdge>& edges, int style, int width) {
  for (const GmSolidEdge& edge : edges) DrawSolidEdge(surface, edge, style, width);
}

void DrawPlainEdge(GkSurface& surface, GkPoint from, GkPoint to) {
  surface.MoveTo(from);
  surface.LineTo(to);
}

void DrawSolidMark(GkSurface& surface, GkPoint p) {
  const int h = kSolidMarkHalfSide;
  surface.Rectangle({Offset(p.x, -h), Offset(p.y, -h), Offset(p.x, h), Offset(p.y, h)});
}
