/*
 * Implements what open figures share. Local coordinates are kept around an origin that PlaceAt
 * also turns into a translation placement. Mirroring works on the defining points on the page and
 * sets them again. Chains of local points are drawn, bounded and hit-tested through shared point
 * and segment-search helpers. Bounds are padded so that thin figures never collapse to a line.
 */
#include "figures/GmOpenFigure.h"

#include <algorithm>
#include <climits>

#include "figures/GmFigurePoints.h"
#include "figures/GmMirror.h"
#include "figures/GmSegmentSearch.h"
#include "platform/GkSurface.h"

namespace {

// Saturates a 64-bit result into int range; for example INT_MAX - 10 widened by 100 stays INT_MAX
// instead of wrapping.
int Clamp(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

}  // namespace

GmOpenFigure::GmOpenFigure() : GmArrowHeadBase(SharedDefaultArrowHeadTypes()) {}

void GmOpenFigure::Reflect(const GkPoint* p1, const GkPoint* p2) {
  if (p1 == nullptr || p2 == nullptr) return;
  GmArrowHeadBase::Reflect(p1, p2);  // a mirrored figure counts as transformed
  // The points are read after the base reflection, mirrored in page space and handed back through
  // SetDefiningPoints, so each subclass rebuilds its own geometry.
  std::vector<GkPoint> points = GetDefiningPoints();
  MirrorPagePoints(*p1, *p2, points);
  SetDefiningPoints(points);
}

std::vector<GkPoint> GmOpenFigure::GetDefiningPoints() {
  std::vector<GkPoint> page;
  GetVertices(page);
  return page;
}

void GmOpenFigure::PlaceAt(GkPoint origin) {
  origin_ = origin;
  SetMatrix(TranslationTo(origin));
}

std::vector<GkPoint> GmOpenFigure::ToLocal(const std::vector<GkPoint>& page) const {
  return ToLocalPoints(page, origin_);
}

GkPoint GmOpenFigure::ToPage(GkPoint local) const { return AddPoints(local, origin_); }

GkPoint GmOpenFigure::TransformToPage(GkPoint local) const { return ::TransformToPage(*this, local); }

void GmOpenFigure::ApplyMinimumSize(GkRect& bounds) {
  // Differences are taken in 64 bits so that far-apart stored coordinates cannot overflow; a span
  // of 100 or less, e.g. 40 to 90, becomes -60 to 190.
  if (static_cast<long long>(bounds.right) - bounds.left <= kMinimumExtent) {
    bounds.left = Clamp(static_cast<long long>(bounds.left) - kMinimumExtent);
    bounds.right = Clamp(static_cast<long long>(bounds.right) + kMinimumExtent);
  }
  if (static_cast<long long>(bounds.bottom) - bounds.top <= kMinimumExtent) {
    bounds.top = Clamp(static_cast<long long>(bounds.top) - kMinimumExtent);
    bounds.bottom = Clamp(static_cast<long long>(bounds.bottom) + kMinimumExtent);
  }
}

void GmOpenFigure::RenderChain(GmRenderMode mode, const GmPreview& preview, GkSurface* surface,
                               const std::vector<GkPoint>& local, bool withHeads) {
  if (surface == nullptr || local.empty()) return;
  const std::vector<GkPoint> page = PlacePoints(local, preview);
  const int count = static_cast<int>(page.size());
  // Screen and export draw with the figure's own line style and width; every other mode draws one
  // polyline with the surface's current pen.
  if (mode == kRenderScreen || mode == kRenderExport) {
    DrawStyledPolyline(*surface, page.data(), count, RawLineStyle(), RawLineWidth());
  } else {
    surface->Polyline(page.data(), count);
  }
  if (withHeads) DrawEndHeads(surface, page);
}

void GmOpenFigure::RecalcChainBounds(const std::vector<GkPoint>& local, std::size_t definingCount) {
  GmArrowHeadBase::RecalcBounds();
  // Local points go through the placement alone, without the preview, before the head rectangles
  // are added. The minimum size runs last, so it pads the final rectangle, heads included.
  if (definingCount >= 2 && local.size() >= 2) {
    std::vector<GkPoint> page;
    page.reserve(local.size());
    for (const GkPoint& p : local) page.push_back(TransformToPage(p));
    UniteEndHeadRects(Bounds(), page, definingCount == 2);
  }
  ApplyMinimumSize(Bounds());
}

int GmOpenFigure::FindSegmentAt(const std::vector<GkPoint>& page, int x, int y) {
  return FindCoveringSegment(page, x, y, RawLineWidth());
}
