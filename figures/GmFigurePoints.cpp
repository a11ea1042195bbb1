/*
 * Helpers for geometry held relative to a page origin: saturating point sums and differences,
 * conversion of point lists between page and local form, and placement matrices.
 */
#include "figures/GmFigurePoints.h"

#include <algorithm>
#include <climits>

#include "platform/GkNumeric.h"
#include "support/GkMath.h"

namespace {

// Clamps a 64-bit result into int, so a sum or difference that overflows saturates.
int Clamp(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

}  // namespace

GkPoint AddPoints(GkPoint a, GkPoint b) {
  // For example, INT_MAX + 1 gives INT_MAX, and INT_MIN - 1 gives INT_MIN.
  return {Clamp(static_cast<long long>(a.x) + b.x), Clamp(static_cast<long long>(a.y) + b.y)};
}

GkPoint SubtractPoints(GkPoint a, GkPoint b) {
  return {Clamp(static_cast<long long>(a.x) - b.x), Clamp(static_cast<long long>(a.y) - b.y)};
}

std::vector<GkPoint> ToLocalPoints(const std::vector<GkPoint>& page, GkPoint origin) {
  std::vector<GkPoint> local;
  local.reserve(page.size());
  for (const GkPoint& p : page) local.push_back(SubtractPoints(p, origin));
  return local;
}

std::vector<GkPoint> ToPagePoints(const std::vector<GkPoint>& local, GkPoint origin) {
  std::vector<GkPoint> page;
  page.reserve(local.size());
  for (const GkPoint& p : local) page.push_back(AddPoints(p, origin));
  return page;
}

GkMatrix TranslationTo(GkPoint p) {
  return GkMath::SetTranslateMatrix(static_cast<float>(p.x), static_cast<float>(p.y));
}



// Applies only the figure's matrix, with no preview, and converts each coordinate with GkToInt.
GkPoint TransformToPage(const GmFigure& figure, GkPoint local) {
  const GkPointD p =
      GkMath::TransformPoint({static_cast<double>(local.x), static_cast<double>(local.y)}, figure.GetMatrix());
  return {GkToInt(p.x), GkToInt(p.y)};
}
