/*
 * Keeps an older side mark's ellipse part and three local points, so documents holding one load
 * and save it unchanged. Its defining points are those three points placed on the page.
 */
#include "figures/GmSide.h"

#include "model/GmObjectKind.h"
#include "platform/GkArchive.h"

const GkClassInfo GmSide::kClassInfo{"GmSide", 100, &GmBaseEllipse::kClassInfo, []() -> GkObject* { return new GmSide; }};

GmSide::GmSide() { SetKind(kKindSide); }

std::vector<GkPoint> GmSide::GetDefiningPoints() const { return PlacePoints({points_.begin(), points_.end()}); }

void GmSide::Serialize(GkArchive& ar) {
  GmBaseEllipse::Serialize(ar);
  if (ar.IsStoring()) {
    for (const GkPoint& p : points_) ar << static_cast<std::int32_t>(p.x) << static_cast<std::int32_t>(p.y);
    return;
  }
  // Six 32-bit values, the x and y of each point in turn, in the order that storing writes them.
  std::int32_t v[6] = {};
  for (std::int32_t& value : v) ar >> value;
  points_ = {GkPoint{v[0], v[1]}, GkPoint{v[2], v[3]}, GkPoint{v[4], v[5]}};
}
