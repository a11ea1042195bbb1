#include "figures/GmEdgeSolid.h"

#include "figures/GmSegmentSearch.h"

// No factory is registered, so this abstract base is never made directly.
const GkClassInfo GmEdgeSolid::kClassInfo{"GmEdgeSolid", 100, &GmFigure::kClassInfo, nullptr};

void GmEdgeSolid::Render(GmRenderMode mode, const GmPreview& preview, GkSurface* surface) {
  if (surface == nullptr || !IsDrawable()) return;
  if (mode == kRenderScreen || mode == kRenderExport) {
    // Normal drawing takes its edges from GetEdges, the same layout used for queries.
    DrawSolidEdges(*surface, GetEdges(preview), RawLineStyle(), RawLineWidth());
    return;
  }
  RenderShape(mode, preview, *surface);
}

bool GmEdgeSolid::GetSegmentAt(int x, int y, std::vector<GkPoint>& out) {
  if (!IsDrawable() || !FindCoveringPair(SegmentCandidates(), x, y, RawLineWidth(), out)) return false;
  SetHighlightPoint(x, y);
  return true;
}

// Hit tests stroke the edge in the figure's own style and width, so a thicker line is easier to
// hit; other modes use a plain stroke.
void GmEdgeSolid::RenderLateralEdge(GmRenderMode mode, GkPoint from, GkPoint to, GkSurface& surface) {
  if (mode == kRenderHitTest) {
    DrawStyledLine(surface, from.x, from.y, to.x, to.y, RawLineStyle(), RawLineWidth());
  } else {
    DrawPlainEdge(surface, from, to);
  }
}
