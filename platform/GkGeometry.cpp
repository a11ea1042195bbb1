/*
 * Implements the rectangle operations with real logic: normalizing, growing, moving, point tests,
 * union and intersection. Growing and moving clamp each edge to the int range rather than
 * wrapping.
 */
#include "platform/GkGeometry.h"

#include <algorithm>
#include <climits>
#include <utility>

void GkRect::NormalizeRect() {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
}

namespace {

// Coordinates read from files can be anything: sums stay within int.
int Add(int a, long long b) {
  // The int is widened before adding, so INT_MAX + 1 gives 2147483648, which is then clamped back
  // to INT_MAX.
  const long long sum = a + b;
  return sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : static_cast<int>(sum);
}

}  // namespace

void GkRect::InflateRect(int dx, int dy) {
  // dx is negated as long long, so dx = INT_MIN still moves left outward instead of overflowing.
  left = Add(left, -static_cast<long long>(dx));
  top = Add(top, -static_cast<long long>(dy));
  right = Add(right, dx);
  bottom = Add(bottom, dy);
}

void GkRect::OffsetRect(int dx, int dy) {
  left = Add(left, dx);
  right = Add(right, dx);
  top = Add(top, dy);
  bottom = Add(bottom, dy);
}

bool GkRect::PtInRect(GkPoint p) const {
  return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
}

bool GkRect::UnionRect(const GkRect& a, const GkRect& b) {
  const bool aEmpty = a.IsRectEmpty();
  const bool bEmpty = b.IsRectEmpty();
  if (aEmpty && bEmpty) {
    *this = GkRect{};
    return false;
  }
  if (aEmpty) {
    *this = b;
    return true;
  }
  if (bEmpty) {
    *this = a;
    return true;
  }
  *this = GkRect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                 std::max(a.bottom, b.bottom)};
  return true;
}

bool GkRect::IntersectRect(const GkRect& a, const GkRect& b) {
  // The overlap takes the inner edges: 0..10 and 5..20 give 5..10, while disjoint ranges leave
  // right <= left and so read as empty.
  GkRect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
           std::min(a.bottom, b.bottom)};
  if (r.IsRectEmpty()) {
    *this = GkRect{};
    return false;
  }
  *this = r;
  return true;
}
