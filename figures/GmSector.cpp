/*
 * A sector is an arc closed at its centre, so its side search runs over the placed outline as a
 * closed polygon.
 */
#include "figures/GmSector.h"

#include "figures/GmFigurePoints.h"
#include "figures/GmSegmentSearch.h"
#include "model/GmObjectKind.h"

const GkClassInfo GmSector::kClassInfo{"GmSector", 100, &GmArc::kClassInfo,
                                       []() -> GkObject* { return new GmSector; }};

GmSector::GmSector() { SetKind(kKindSector); }

bool GmSector::GetSegmentAt(int x, int y, std::vector<GkPoint>& out) {
  // The highlight point stays as it was when no side covers (x, y), even with the loose pen.
  if (!FindCoveringSide(PlacePoints(GetOutline()), x, y, RawLineWidth(), out)) return false;
  SetHighlightPoint(x, y);
  return true;
}
