/*
 * Mirrors page points in a line. Each point is moved into a frame centred on the midpoint of p1-p2
 * with y flipped, reflected by GkMath::MirrorPoint, and moved back. MirrorCentredOutline gathers a
 * figure's centre, defining point, outline and extra local points into one page list, mirrors them
 * together, and then stores them relative to the mirrored centre.
 */
#include "figures/GmMirror.h"

#include "figures/GmFigurePoints.h"
#include "model/GmFigure.h"

#include <algorithm>
#include <climits>

#include "support/GkMath.h"

namespace {

// Page points may come from files: sums and differences stay within int.
int Clamp(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

}  // namespace

void MirrorPagePoints(GkPoint p1, GkPoint p2, std::vector<GkPoint>& points) {
  // The midpoint is found as p2 plus half the difference, in long long. For example, p1.x = 5 and
  // p2.x = 0 give 2.
  const long long cx = p2.x + (static_cast<long long>(p1.x) - p2.x) / 2;
  const long long cy = p2.y + (static_cast<long long>(p1.y) - p2.y) / 2;
  // y is negated so that the frame's y axis points up. Every value is clamped back into int.
  const GkPoint a{Clamp(p1.x - cx), Clamp(-(p1.y - cy))};
  const GkPoint b{Clamp(p2.x - cx), Clamp(-(p2.y - cy))};
  for (GkPoint& p : points) {
    GkPoint q{Clamp(p.x - cx), Clamp(-(p.y - cy))};
    GkMath::MirrorPoint(a.x, a.y, b.x, b.y, q);
    // Adding cx, and taking cy - q.y, undo the shift and the flip.
    p = {Clamp(q.x + cx), Clamp(cy - q.y)};
  }
}

void MirrorCentredOutline(const GmFigure& figure, GkPoint p1, GkPoint p2, GkPoint& center, GkPoint& defining,
                          std::vector<GkPoint>& outline, const std::vector<GkPoint*>& local) {
  // Everything on the page as shown, mirrored in one go.
  const GkPoint d = SubtractPoints(defining, center);
  std::vector<GkPoint> page = {figure.PlacePoint(0, 0), figure.PlacePoint(d.x, d.y)};
  const std::vector<GkPoint> placed = figure.PlacePoints(outline);
  page.insert(page.end(), placed.begin(), placed.end());
  for (const GkPoint* p : local) page.push_back(figure.PlacePoint(p->x, p->y));
  MirrorPagePoints(p1, p2, page);

  center = page[0];
  defining = page[1];
  // The page list holds the centre at index 0, the defining point at 1, then the outline, then the
  // extra local points.
  for (std::size_t i = 0; i < outline.size(); ++i) outline[i] = SubtractPoints(page[2 + i], center);
  for (std::size_t i = 0; i < local.size(); ++i) *local[i] = SubtractPoints(page[2 + outline.size() + i], center);
}
