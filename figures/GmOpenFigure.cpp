#include "figures/GmOpenFigure.h"

#include <algorithm>
#include <climits>

#include "figures/GmMirror.h"
#include "figures/GmPointRecords.h"
#include "platform/GkArchive.h"
#include "platform/GkNumeric.h"
#include "platform/GkSurface.h"

namespace {

int Clamp(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

}  // namespace

GmOpenFigure::GmOpenFigure() : GmArrowHeadBase(SharedDefaultArrowHeadTypes()) {}

void GmOpenFigure::Reflect(const GkPoint* p1, const GkPoint* p2) {
  if (p1 == nullptr || p2 == nullptr) return;
  GmArrowHeadBase::Reflect(p1, p2);  // a mirrored figure counts as transformed
  std::vector<GkPoint> points = GetDefiningPoints();
  MirrorPagePoints(*p1, *p2, points);
  SetDefiningPoints(points);
}

std::vector<GkPoint> GmOpenFigure::GetDefiningPoints() {
  std::vector<GkPoint> page;
  GetVertices(page);
  return page;
}

void GmOpenFigure::WriteOriginAndPoints(GkArchive& ar, const std::vector<GkPoint>& local) const {
  WritePointCount(ar, local);
  ar << static_cast<std::int32_t>(origin_.x) << static_cast<std::int32_t>(origin_.y);
  WritePoints(ar, local);
}

GmOpenFigure::StoredPoints GmOpenFigure::ReadOriginAndPoints(GkArchive& ar) {
  const std::uint32_t count = ReadPointCount(ar);
  std::int32_t x = 0, y = 0;
  ar >> x >> y;
  return {{x, y}, ReadPoints(ar, count)};
}

void GmOpenFigure::PlaceAt(GkPoint origin) {
  origin_ = origin;
  SetMatrix(SetTranslateMatrix(static_cast<float>(origin.x), static_cast<float>(origin.y)));
}

std::vector<GkPoint> GmOpenFigure::ToLocal(const std::vector<GkPoint>& page) const {
  std::vector<GkPoint> local;
  local.reserve(page.size());
  for (const GkPoint& p : page) {
    local.push_back({Clamp(static_cast<long long>(p.x) - origin_.x), Clamp(static_cast<long long>(p.y) - origin_.y)});
  }
  return local;
}

GkPoint GmOpenFigure::ToPage(GkPoint local) const {
  return {Clamp(static_cast<long long>(local.x) + origin_.x), Clamp(static_cast<long long>(local.y) + origin_.y)};
}

std::vector<GkPoint> GmOpenFigure::PlaceAll(const std::vector<GkPoint>& local, const GmPreview& preview) const {
  std::vector<GkPoint> page;
  page.reserve(local.size());
  for (const GkPoint& p : local) page.push_back(PlacePoint(p.x, p.y, preview));
  return page;
}

GkPoint GmOpenFigure::TransformToPage(GkPoint local) const {
  const GkPointD p = TransformPoint({static_cast<double>(local.x), static_cast<double>(local.y)}, GetMatrix());
  return {GkToInt(p.x), GkToInt(p.y)};
}

void GmOpenFigure::ApplyMinimumSize(GkRect& bounds) {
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
  const std::vector<GkPoint> page = PlaceAll(local, preview);
  const int count = static_cast<int>(page.size());
  if (mode == kRenderScreen || mode == kRenderExport) {
    DrawStyledPolyline(*surface, page.data(), count, RawLineStyle(), RawLineWidth());
  } else {
    surface->Polyline(page.data(), count);
  }
  if (withHeads) DrawEndHeads(surface, page);
}

void GmOpenFigure::RecalcChainBounds(const std::vector<GkPoint>& local, std::size_t definingCount) {
  GmArrowHeadBase::RecalcBounds();
  if (definingCount >= 2 && local.size() >= 2) {
    std::vector<GkPoint> page;
    page.reserve(local.size());
    for (const GkPoint& p : local) page.push_back(TransformToPage(p));
    UniteEndHeadRects(Bounds(), page, definingCount == 2);
  }
  ApplyMinimumSize(Bounds());
}

int GmOpenFigure::FirstCoveringSegment(const std::vector<GkPoint>& page, int x, int y, int penWidth) {
  // Segments are stroked one at a time, as two-point polylines; the first
  // whose stroke covers the point answers. Covering by the first c
  // segments only grows with c, so the smallest such c is found by
  // halving instead of testing every segment on its own.
  const bool filled = !IsFillNone();
  auto coveredByFirst = [&](std::size_t segments) {
    return HitTestDrawing(x, y, [&](GkSurface& surface) {
      const COLORREF white = GkRgb(255, 255, 255);
      surface.SelectPen(GkPen::Solid(penWidth, white));
      surface.SelectBrush(filled ? GkBrush::Solid(white) : GkBrush::Null());
      for (std::size_t k = 0; k < segments; ++k) surface.Polyline(&page[k], 2);
    });
  };
  if (page.size() < 2 || !coveredByFirst(page.size() - 1)) return -1;
  std::size_t low = 1;
  std::size_t high = page.size() - 1;  // covered by the first `high` segments
  while (low < high) {
    const std::size_t mid = low + (high - low) / 2;
    if (coveredByFirst(mid)) {
      high = mid;
    } else {
      low = mid + 1;
    }
  }
  return static_cast<int>(high - 1);
}

int GmOpenFigure::FindSegmentAt(const std::vector<GkPoint>& page, int x, int y) {
  const int found = FirstCoveringSegment(page, x, y, RawLineWidth());
  return found >= 0 ? found : FirstCoveringSegment(page, x, y, kLooseHitWidth);
}
