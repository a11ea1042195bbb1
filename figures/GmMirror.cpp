#include "figures/GmMirror.h"

#include <algorithm>
#include <climits>

#include "support/GkMath.h"

namespace {

// Page points may come from files: sums and differences stay within int.
int Clamp(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

}  // namespace

void MirrorPagePoints(GkPoint p1, GkPoint p2, std::vector<GkPoint>& points) {
  const long long cx = p2.x + (static_cast<long long>(p1.x) - p2.x) / 2;
  const long long cy = p2.y + (static_cast<long long>(p1.y) - p2.y) / 2;
  const GkPoint a{Clamp(p1.x - cx), Clamp(-(p1.y - cy))};
  const GkPoint b{Clamp(p2.x - cx), Clamp(-(p2.y - cy))};
  for (GkPoint& p : points) {
    GkPoint q{Clamp(p.x - cx), Clamp(-(p.y - cy))};
    GkMath::MirrorPoint(a.x, a.y, b.x, b.y, q);
    p = {Clamp(q.x + cx), Clamp(cy - q.y)};
  }
}
