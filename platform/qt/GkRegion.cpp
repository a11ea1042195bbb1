#include "platform/GkRegion.h"

#include <QRegion>
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/qt/GkPainterSurface.h"

// A region holds whole pixels (page units), each standing for its point
// (x, y): a polygon holds the points inside it under the even-odd rule,
// with points on a left or top edge inside and on a right or bottom edge
// outside, as the platform's regions are (and QRegion's own polygons).
//
// Polygons are scan-converted here rather than by QRegion(QPolygon): that
// one is quadratic in the number of scanlines (a slanted polygon the
// height of the page takes a second) and gives up silently on large
// coordinates. Regions are limited to a window of +-2^20 page units (10 m
// either side of the page origin, the page being 0.3 m) so that one
// rectangle per scanline stays bounded in memory; what lies beyond is cut
// off. Input coordinates are
// clamped to +-2^30 first so no arithmetic can overflow.

struct GkRegion::Impl {
  QRegion region;
};

namespace {

constexpr int kCoordinateLimit = 1 << 30;
constexpr int kWindow = 1 << 20;

int Clamp(int v, int limit) { return std::clamp(v, -limit, limit); }

// An edge as its top vertex and a direction with dy > 0; crossings are
// worked out in integers, since a point lying exactly on an edge must fall
// on the same side every time.
struct Edge {
  std::int64_t x0;
  std::int64_t y0;
  std::int64_t dx;
  std::int64_t dy;
  int yTop;     // first row the edge crosses
  int yBottom;  // one past the last one

  // The first whole x at or right of the crossing with row y.
  std::int64_t CeilCrossing(int y) const {
    const std::int64_t num = x0 * dy + (y - y0) * dx;
    return num >= 0 ? (num + dy - 1) / dy : -((-num) / dy);
  }
};

using Spans = std::vector<std::pair<int, int>>;  // [begin, end) in x

// Appends the rows [bandTop, rowEnd) with the given spans as rectangles.
void EmitBand(const Spans& spans, int bandTop, int rowEnd, std::vector<QRect>& out) {
  for (const auto& [begin, end] : spans) out.emplace_back(begin, bandTop, end - begin, rowEnd - bandTop);
}

// Scan-converts an even-odd polygon into the banded rectangle list QRegion
// expects from setRects: sorted by y then x, no overlaps, no horizontal
// neighbours touching, every rectangle of a band the same height.
std::vector<QRect> ScanConvert(const GkPoint* points, int count) {
  std::vector<Edge> edges;
  edges.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    GkPoint a{Clamp(points[i].x, kCoordinateLimit), Clamp(points[i].y, kCoordinateLimit)};
    const GkPoint& next = points[(i + 1) % count];
    GkPoint b{Clamp(next.x, kCoordinateLimit), Clamp(next.y, kCoordinateLimit)};
    if (a.y == b.y) continue;  // a horizontal edge crosses no row
    if (a.y > b.y) std::swap(a, b);
    // The edge counts on rows a.y .. b.y - 1: top end in, bottom end out.
    const int top = std::max(a.y, -kWindow);
    const int bottom = std::min(b.y, kWindow);
    if (top >= bottom) continue;
    edges.push_back({a.x, a.y, std::int64_t{b.x} - a.x, std::int64_t{b.y} - a.y, top, bottom});
  }
  std::vector<QRect> rects;
  if (edges.empty()) return rects;
  std::sort(edges.begin(), edges.end(), [](const Edge& l, const Edge& r) { return l.yTop < r.yTop; });
  int rowEnd = edges.front().yTop;
  for (const Edge& e : edges) rowEnd = std::max(rowEnd, e.yBottom);

  std::vector<const Edge*> active;
  std::vector<std::int64_t> crossings;
  Spans spans;
  Spans bandSpans;
  int bandTop = 0;
  std::size_t nextEdge = 0;
  for (int y = edges.front().yTop; y < rowEnd; ++y) {
    while (nextEdge < edges.size() && edges[nextEdge].yTop <= y) active.push_back(&edges[nextEdge++]);
    std::erase_if(active, [y](const Edge* e) { return e->yBottom <= y; });

    // A whole x is inside when an odd number of crossings lie at or left of
    // it, which depends only on each crossing rounded up.
    crossings.clear();
    for (const Edge* e : active) crossings.push_back(std::clamp<std::int64_t>(e->CeilCrossing(y), -kWindow, kWindow));
    std::sort(crossings.begin(), crossings.end());
    spans.clear();
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      const int begin = static_cast<int>(crossings[i]);
      const int end = static_cast<int>(crossings[i + 1]);
      if (begin >= end) continue;
      if (!spans.empty() && spans.back().second >= begin) {
        spans.back().second = std::max(spans.back().second, end);
      } else {
        spans.emplace_back(begin, end);
      }
    }
    if (spans != bandSpans) {
      EmitBand(bandSpans, bandTop, y, rects);
      bandSpans.swap(spans);
      bandTop = y;
    }
    // Between vertices, rows crossed by vertical edges only are all alike:
    // go straight to the next row where an edge starts or ends.
    if (std::all_of(active.begin(), active.end(), [](const Edge* e) { return e->dx == 0; })) {
      int next = nextEdge < edges.size() ? edges[nextEdge].yTop : rowEnd;
      for (const Edge* e : active) next = std::min(next, e->yBottom);
      y = std::max(y, next - 1);
    }
  }
  EmitBand(bandSpans, bandTop, rowEnd, rects);
  return rects;
}

QRegion FromRects(const std::vector<QRect>& rects) {
  QRegion region;
  if (!rects.empty()) region.setRects(rects.data(), static_cast<int>(rects.size()));
  return region;
}

const QRegion& EmptyRegion() {
  static const QRegion empty;
  return empty;
}

}  // namespace

GkRegion::GkRegion() : impl_(std::make_unique<Impl>()) {}
GkRegion::~GkRegion() = default;
GkRegion::GkRegion(const GkRegion& other) : impl_(std::make_unique<Impl>(Impl{GkQtRegion(other)})) {}
GkRegion& GkRegion::operator=(const GkRegion& other) {
  if (this != &other) impl_ = std::make_unique<Impl>(Impl{GkQtRegion(other)});
  return *this;
}
// A moved-from region has no Impl; every reader treats that as empty.
GkRegion::GkRegion(GkRegion&& other) noexcept = default;
GkRegion& GkRegion::operator=(GkRegion&& other) noexcept = default;

GkRegion GkRegion::FromPolygon(const GkPoint* points, int count) {
  GkRegion result;
  if (points == nullptr || count < 3) return result;
  result.impl_->region = FromRects(ScanConvert(points, count));
  return result;
}

GkRegion GkRegion::FromRect(const GkRect& r) {
  GkRect n = r;
  n.NormalizeRect();  // as the platform does for rectangle regions
  n = {Clamp(n.left, kWindow), Clamp(n.top, kWindow), Clamp(n.right, kWindow), Clamp(n.bottom, kWindow)};
  GkRegion result;
  if (!n.IsRectEmpty()) result.impl_->region = QRegion(n.left, n.top, n.Width(), n.Height());
  return result;
}

void GkRegion::Unite(const GkRegion& other) {
  if (!impl_) impl_ = std::make_unique<Impl>();
  impl_->region = impl_->region.united(GkQtRegion(other));
}

void GkRegion::Intersect(const GkRegion& other) {
  if (!impl_) impl_ = std::make_unique<Impl>();
  impl_->region = impl_->region.intersected(GkQtRegion(other));
}

void GkRegion::Subtract(const GkRegion& other) {
  if (!impl_) impl_ = std::make_unique<Impl>();
  impl_->region = impl_->region.subtracted(GkQtRegion(other));
}

bool GkRegion::IsEmpty() const { return GkQtRegion(*this).isEmpty(); }

bool GkRegion::Contains(GkPoint p) const { return GkQtRegion(*this).contains(QPoint(p.x, p.y)); }

GkRect GkRegion::GetBoundingBox() const {
  const QRegion& region = GkQtRegion(*this);
  if (region.isEmpty()) return {};
  const QRect box = region.boundingRect();
  return {box.left(), box.top(), box.right() + 1, box.bottom() + 1};
}

std::vector<GkRect> GkRegion::GetRects() const {
  std::vector<GkRect> rects;
  for (const QRect& r : GkQtRegion(*this)) rects.push_back({r.left(), r.top(), r.right() + 1, r.bottom() + 1});
  return rects;
}

const QRegion& GkQtRegion(const GkRegion& region) {
  return region.impl_ ? region.impl_->region : EmptyRegion();
}
