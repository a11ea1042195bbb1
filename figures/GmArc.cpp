/*
 * Keeps an arc as a GmBaseEllipse plus start and end points stored relative to the centre. SetArc
 * sets the circle, builds one outline point per whole degree between them and, where
 * ClosesAtCentre is true, appends the centre so the outline closes there. Reflect mirrors the
 * points and reverses the outline, CloneFigure rebuilds a copy through SetArc, and Serialize adds
 * the two points after the base's data.
 */
#include "figures/GmArc.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "figures/GmFigurePoints.h"
#include "model/GmObjectKind.h"
#include "platform/GkArchive.h"
#include "platform/GkNumeric.h"

const GkClassInfo GmArc::kClassInfo{"GmArc", 100, &GmBaseEllipse::kClassInfo,
                                    []() -> GkObject* { return new GmArc; }};

GmArc::GmArc() { SetKind(kKindArc); }

void GmArc::SetArc(int cx, int cy, int dx, int dy, int sx, int sy, int ex, int ey) {
  SetCircleGeometry({cx, cy}, {dx, dy});
  start_ = SubtractPoints({sx, sy}, {cx, cy});
  end_ = SubtractPoints({ex, ey}, {cx, cy});
  const int a = GkToInt(GetAngleDegreeCeil(cx, cy, sx, sy));
  const int b = GkToInt(GetAngleDegreeCeil(cx, cy, ex, ey));
  MakeArcPoints(a, b);
  // The centre, local (0, 0), goes after all arc points; Reflect relies on it being last.
  if (ClosesAtCentre()) Outline().push_back({0, 0});
  Update();
}

bool GmArc::SpansNoDegree(GkPoint center, GkPoint start, GkPoint end) {
  const int a = GkToInt(GetAngleDegreeCeil(center.x, center.y, start.x, start.y));
  const int b = GkToInt(GetAngleDegreeCeil(center.x, center.y, end.x, end.y));
  // Comparing modulo 360 makes 0 and 360 the same degree.
  return a % 360 == b % 360;
}

std::vector<GkPoint> GmArc::GetDefiningPoints() const {
  std::vector<GkPoint> points = GmBaseEllipse::GetDefiningPoints();
  points.push_back(PlacePoint(start_.x, start_.y));
  points.push_back(PlacePoint(end_.x, end_.y));
  return points;
}

void GmArc::Serialize(GkArchive& ar) {
  GmBaseEllipse::Serialize(ar);
  if (ar.IsStoring()) {
    ar << static_cast<std::int32_t>(start_.x) << static_cast<std::int32_t>(start_.y)
       << static_cast<std::int32_t>(end_.x) << static_cast<std::int32_t>(end_.y);
    return;
  }
  std::int32_t v[4] = {};
  for (std::int32_t& value : v) ar >> value;
  start_ = {v[0], v[1]};
  end_ = {v[2], v[3]};
}

void GmArc::Render(GmRenderMode mode, const GmPreview& preview, GkSurface* surface) {
  RenderOutline(mode, preview, surface, ClosesAtCentre());
  GmBaseEllipse::Render(mode, preview, surface);
}

void GmArc::Reflect(const GkPoint* p1, const GkPoint* p2) {
  if (p1 == nullptr || p2 == nullptr) return;
  MirrorGeometry(*p1, *p2, {&start_, &end_});
  std::swap(start_, end_);
  std::vector<GkPoint>& outline = Outline();
  // Only a trailing (0, 0) is kept out of the reversal, so the closing centre stays last.
  const bool centreLast = ClosesAtCentre() && !outline.empty() && outline.back() == GkPoint{};
  std::reverse(outline.begin(), centreLast ? outline.end() - 1 : outline.end());
  Update();
}

GmObject* GmArc::CloneFigure(GmObject* source) {
  const auto* arc = dynamic_cast<const GmArc*>(source);
  if (arc == nullptr) return nullptr;
  // Made from the source's kind rather than as a plain GmArc; a null result is passed on as
  // nullptr.
  std::unique_ptr<GmArc> copy = MakeFigureOfKind<GmArc>(arc->GetKind());
  if (copy == nullptr) return nullptr;
  const GkPoint c = arc->GetCenter();
  const GkPoint d = arc->GetDefiningPoint();
  // Start and end are turned back into page points, as SetArc expects.
  const GkPoint s = AddPoints(c, arc->start_);
  const GkPoint e = AddPoints(c, arc->end_);
  copy->SetArc(c.x, c.y, d.x, d.y, s.x, s.y, e.x, e.y);
  return copy.release();
}
