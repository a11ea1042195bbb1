/*
 * Implements a straight segment with arrow heads. SetPoints centres the figure on the midpoint of
 * the ends and keeps the ends relative to it. GetPoints, Render, GetSegmentAt and the
 * defining-point hooks all read the ends back through the current placement. RecalcBounds unites
 * the segment's box with the heads' boxes, and GetPartRegion cuts a polygon from a four-corner
 * area along the line.
 */
#include "figures/GmLine.h"

#include <memory>

#include "figures/GmFigurePoints.h"
#include "model/GmObjectKind.h"
#include "platform/GkArchive.h"
#include "platform/GkRegion.h"
#include "platform/GkSurface.h"

const GkClassInfo GmLine::kClassInfo{"GmLine", 100, &GmArrowHeadBase::kClassInfo,
                                     []() -> GkObject* { return new GmLine; }};

GmLine::GmLine() { SetKind(kKindLine); }

void GmLine::SetPoints(int x1, int y1, int x2, int y2) {
  // The sums are taken in long long so that x1 + x2 cannot overflow int. The division truncates
  // toward zero: x1 = 3 and x2 = 6 give 4, and -3 and 0 give -1.
  PlaceAt({static_cast<int>((static_cast<long long>(x1) + x2) / 2), static_cast<int>((static_cast<long long>(y1) + y2) / 2)});
  // This must come after PlaceAt so that the ends are local to the new midpoint. For example,
  // (0,0) and (10,4) give the origin (5,2) and the local ends (-5,-2) and (5,2).
  const std::vector<GkPoint> local = ToLocal({{x1, y1}, {x2, y2}});
  start_ = local[0];
  end_ = local[1];
  Update();
}

void GmLine::GetPoints(GkPoint& p1, GkPoint& p2) const {
  p1 = PlacePoint(start_.x, start_.y);
  p2 = PlacePoint(end_.x, end_.y);
}

void GmLine::Serialize(GkArchive& ar) {
  GmArrowHeadBase::Serialize(ar);
  if (ar.IsStoring()) {
    const GkPoint origin = GetOrigin();
    // The order here is start, end, then origin, and the load below reads the six values back in
    // that order.
    ar << static_cast<std::int32_t>(start_.x) << static_cast<std::int32_t>(start_.y)
       << static_cast<std::int32_t>(end_.x) << static_cast<std::int32_t>(end_.y)
       << static_cast<std::int32_t>(origin.x) << static_cast<std::int32_t>(origin.y);
    return;
  }
  // The array is zero-initialised, and Update is not called after loading.
  std::int32_t v[6] = {};
  for (std::int32_t& value : v) ar >> value;
  start_ = {v[0], v[1]};
  end_ = {v[2], v[3]};
  SetStoredOrigin({v[4], v[5]});
}

void GmLine::RecalcBounds() {
  const GkPoint p1 = TransformToPage(start_);
  const GkPoint p2 = TransformToPage(end_);
  GkRect bounds{p1.x, p1.y, p2.x, p2.y};
  // The ends can come in any order, so the box is normalised before the heads are added. A level
  // line would otherwise have zero height until ApplyMinimumSize widens it.
  bounds.NormalizeRect();
  UniteEndHeadRects(bounds, {p1, p2}, false);
  ApplyMinimumSize(bounds);
  Bounds() = bounds;
}

void GmLine::Render(GmRenderMode mode, const GmPreview& preview, GkSurface* surface) {
  if (surface == nullptr) return;
  const GkPoint p1 = PlacePoint(start_.x, start_.y, preview);
  const GkPoint p2 = PlacePoint(end_.x, end_.y, preview);
  // Only the screen and export modes use the styled pen. Path and other modes get the plain
  // geometry.
  if (mode == kRenderScreen || mode == kRenderExport) {
    DrawStyledLine(*surface, p1.x, p1.y, p2.x, p2.y, RawLineStyle(), RawLineWidth());
  } else {
    surface->MoveTo(p1);
    surface->LineTo(p2);
  }
  // The heads are drawn in every mode, from the same preview-placed ends as the line.
  DrawEndHeads(surface, {p1, p2});
}

// (x, y) is not tested against the line, so the result is always true.
bool GmLine::GetSegmentAt(int x, int y, std::vector<GkPoint>& out) {
  GkPoint p1, p2;
  GetPoints(p1, p2);
  out.push_back(p1);
  out.push_back(p2);
  SetHighlightPoint(x, y);
  return true;
}

void GmLine::GetPartRegion(int part, GkRegion* region, void* context) {
  if (part != 0 || region == nullptr || context == nullptr) return;
  const auto* corners = static_cast<const GkPoint*>(context);
  GkPoint ends[2];
  GetPoints(ends[0], ends[1]);
  // The end and corner nearest to each other; the first minimum wins.
  int nearestEnd = 0;
  int nearestCorner = 0;
  // Starting from end 0 and corner 0, and replacing only on a strictly smaller distance, keeps the
  // first minimum on ties.
  double best = GetDistance(ends[0].x, ends[0].y, corners[0].x, corners[0].y);
  for (int e = 0; e < 2; ++e) {
    for (int i = 0; i < 4; ++i) {
      const double d = GetDistance(ends[e].x, ends[e].y, corners[i].x, corners[i].y);
      if (d < best) {
        best = d;
        nearestEnd = e;
        nearestCorner = i;
      }
    }
  }
  const GkPoint near = corners[nearestCorner];
  // The corners are taken in order around the area. With nearestCorner = 1, opposite is corner 3
  // and previous is corner 0.
  const GkPoint opposite = corners[(nearestCorner + 2) % 4];
  const GkPoint previous = corners[(nearestCorner + 3) % 4];
  // The near corner is always placed next to the nearer end in the polygon's order, and opposite
  // takes the other slot beside the line.
  const GkPoint polygon[5] = {nearestEnd == 0 ? near : opposite, ends[0], ends[1], nearestEnd == 0 ? opposite : near,
                              previous};
  *region = GkRegion::FromPolygon(polygon, 5);
}

GmObject* GmLine::CloneFigure(GmObject* source) {
  const auto* line = dynamic_cast<const GmLine*>(source);
  if (line == nullptr) return nullptr;
  std::unique_ptr<GmLine> copy = MakeFigureOfKind<GmLine>(line->GetKind());
  if (copy == nullptr) return nullptr;
  // ToPage uses the stored local ends, so the copy starts where the source was last set.
  const GkPoint p1 = line->ToPage(line->start_);
  const GkPoint p2 = line->ToPage(line->end_);
  copy->SetPoints(p1.x, p1.y, p2.x, p2.y);
  return copy.release();
}

std::vector<GkPoint> GmLine::GetDefiningPoints() {
  GkPoint p1, p2;
  GetPoints(p1, p2);
  return {p1, p2};
}

void GmLine::SetDefiningPoints(const std::vector<GkPoint>& page) {
  // Lists of any other size are ignored.
  if (page.size() == 2) SetPoints(page[0].x, page[0].y, page[1].x, page[1].y);
}
