#include "figures/GmSegmentSearch.h"

#include <cstddef>

#include "model/GmFigure.h"
#include "platform/GkSurface.h"

namespace {

/// The first of `count` segments (points[k * stride], the point after it)
/// whose stroke covers (x, y); -1 when none does.
int FirstCoveringSegment(const std::vector<GkPoint>& points, std::size_t count, std::size_t stride, int x, int y,
                         int penWidth) {
  // Covering by the first c segments only grows with c, so the smallest
  // such c is found by halving instead of testing every segment on its own.
  auto coveredByFirst = [&](std::size_t segments) {
    return GmFigure::HitTestDrawing(x, y, [&](GkSurface& surface) {
      surface.SelectPen(GkPen::Solid(penWidth, GkRgb(255, 255, 255)));
      surface.SelectBrush(GkBrush::Null());
      for (std::size_t k = 0; k < segments; ++k) surface.Polyline(&points[k * stride], 2);
    });
  };
  if (count == 0 || !coveredByFirst(count)) return -1;
  std::size_t low = 1;
  std::size_t high = count;  // covered by the first `high` segments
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

}  // namespace

int FindCoveringSegment(const std::vector<GkPoint>& chain, int x, int y, int lineWidth) {
  const std::size_t count = chain.size() < 2 ? 0 : chain.size() - 1;
  const int found = FirstCoveringSegment(chain, count, 1, x, y, lineWidth);
  return found >= 0 ? found : FirstCoveringSegment(chain, count, 1, x, y, GmFigure::kLooseHitWidth);
}

int FindCoveringLine(const std::vector<GkPoint>& ends, int x, int y, int lineWidth) {
  const std::size_t count = ends.size() / 2;
  const int found = FirstCoveringSegment(ends, count, 2, x, y, lineWidth);
  return found >= 0 ? found : FirstCoveringSegment(ends, count, 2, x, y, GmFigure::kLooseHitWidth);
}

bool FindCoveringPair(const std::vector<GkPoint>& pairs, int x, int y, int lineWidth, std::vector<GkPoint>& out) {
  const int found = FindCoveringLine(pairs, x, y, lineWidth);
  if (found < 0) return false;
  const std::size_t at = static_cast<std::size_t>(found) * 2;
  out.push_back(pairs[at]);
  out.push_back(pairs[at + 1]);
  return true;
}

bool FindCoveringSide(const std::vector<GkPoint>& outline, int x, int y, int lineWidth, std::vector<GkPoint>& out) {
  if (outline.size() < 2) return false;
  std::vector<GkPoint> closed = outline;
  closed.push_back(outline.front());
  const int side = FindCoveringSegment(closed, x, y, lineWidth);
  if (side < 0) return false;
  out.push_back(closed[static_cast<std::size_t>(side)]);
  out.push_back(closed[static_cast<std::size_t>(side) + 1]);
  return true;
}
