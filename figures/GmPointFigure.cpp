/*
 * Keeps a point figure's position and radius in position_ and radius_ and ties the placement to
 * them: StorePoint sets a translation that puts local (0, 0) on the position, and GetPagePosition
 * reads the page point back through that placement. The kinds build their shape in SetPoint, which
 * SetRadius, Reflect and CloneFigure all call, so a change always passes through the kind.
 * Serialize adds three 32-bit integers after the figure part.
 */
#include "figures/GmPointFigure.h"

#include <memory>

#include "figures/GmFigurePoints.h"
#include "figures/GmMirror.h"
#include "platform/GkArchive.h"

const GkClassInfo GmPointFigure::kClassInfo{"GmPointFigure", 100, &GmFigure::kClassInfo, nullptr};

void GmPointFigure::SetRadius(int radius) {
  // The page point comes from the current placement, so the point keeps the place where it is
  // shown, even if that is not the stored position_.
  const GkPoint p = GetPagePosition();
  // SetPoint is virtual and does nothing here; the kind rebuilds its shape from these values.
  SetPoint(p.x, p.y, radius);
  Update();
}

void GmPointFigure::Serialize(GkArchive& ar) {
  GmFigure::Serialize(ar);
  if (ar.IsStoring()) {
    // After the figure part come x, y and the radius, in the order the reading branch expects.
    ar << static_cast<std::int32_t>(position_.x) << static_cast<std::int32_t>(position_.y)
       << static_cast<std::int32_t>(radius_);
    return;
  }
  std::int32_t x = 0, y = 0, radius = 0;
  ar >> x >> y >> radius;
  position_ = {x, y};
  radius_ = radius;
}

void GmPointFigure::Rotate(int cx, int cy, float angle) {
  // Outside point symmetry the rotation is dropped, so points in a rotated selection stay where
  // they are.
  if (pointSymmetryRunning_) GmFigure::Rotate(cx, cy, angle);
}

void GmPointFigure::Reflect(const GkPoint* p1, const GkPoint* p2) {
  if (p1 == nullptr || p2 == nullptr) return;
  // A one-element list lets the shared page-point mirror serve a single point.
  std::vector<GkPoint> page = {GetPagePosition()};
  MirrorPagePoints(*p1, *p2, page);
  SetPoint(page[0].x, page[0].y, radius_);
}

void GmPointFigure::RecalcBounds() {
  const GkPoint p = GetPagePosition();
  // A point at (100, 50) with radius 3 gives the square from (97, 47) to (103, 53).
  const GkPoint low = SubtractPoints(p, {radius_, radius_});
  const GkPoint high = AddPoints(p, {radius_, radius_});
  GkRect bounds{low.x, low.y, high.x, high.y};
  // Normalising orders the corners, so a negative radius still gives a rectangle with left below
  // right.
  bounds.NormalizeRect();
  Bounds() = bounds;
}

GmObject* GmPointFigure::CloneFigure(GmObject* source) {
  auto* point = dynamic_cast<GmPointFigure*>(source);
  if (point == nullptr) return nullptr;
  std::unique_ptr<GmPointFigure> copy = MakeFigureOfKind<GmPointFigure>(point->GetKind());
  if (copy == nullptr) return nullptr;
  // The copy takes the stored position, not the source's current page placement.
  copy->SetPoint(point->position_.x, point->position_.y, point->radius_);
  return copy.release();
}

void GmPointFigure::StorePoint(int x, int y, int radius) {
  position_ = {x, y};
  radius_ = radius;
  // With this translation, local (0, 0) lands on the position, which is what GetPagePosition
  // reads.
  SetMatrix(TranslationTo(position_));
}
