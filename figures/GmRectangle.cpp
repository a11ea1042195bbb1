/*
 * Stores an axis-aligned rectangle as rect_, in local coordinates, about origin_, as CentreRect
 * splits them, with a placement that translates local points to the page. The four corners come
 * from rect_ in a fixed order and pass through the current placement for rendering, hit tests and
 * reflection. Reflect and CloneFigure both end in SetRect, which resets the placement to a pure
 * translation. Serialize writes the local rectangle and then the origin.
 */
#include "figures/GmRectangle.h"

#include <memory>

#include "figures/GmCentredRect.h"
#include "figures/GmFigurePoints.h"
#include "figures/GmMirror.h"
#include "figures/GmSegmentSearch.h"
#include "model/GmObjectKind.h"
#include "platform/GkArchive.h"
#include "platform/GkSurface.h"

const GkClassInfo GmRectangle::kClassInfo{"GmRectangle", 100, &GmFigure::kClassInfo,
                                          []() -> GkObject* { return new GmRectangle; }};

GmRectangle::GmRectangle() { SetKind(kKindRectangle); }

void GmRectangle::SetRect(int left, int top, int right, int bottom) {
  // CentreRect splits the page rectangle into an origin and a rectangle relative to it.
  const GmCentredRect centred = CentreRect(left, top, right, bottom);
  origin_ = centred.origin;
  rect_ = centred.local;
  // The placement becomes a pure translation, so earlier transforms are dropped.
  SetMatrix(TranslationTo(origin_));
  Update();
}

std::array<GkPoint, 4> GmRectangle::LocalCorners() const {
  // The order runs left-top, right-top, right-bottom, left-bottom, so indices 0 and 2 are opposite
  // corners; Reflect relies on this.
  return {GkPoint{rect_.left, rect_.top}, GkPoint{rect_.right, rect_.top}, GkPoint{rect_.right, rect_.bottom},
          GkPoint{rect_.left, rect_.bottom}};
}

std::array<GkPoint, 4> GmRectangle::GetCorners() const {
  std::array<GkPoint, 4> corners = LocalCorners();
  // Each corner goes through the current placement, so the results are page points.
  for (GkPoint& p : corners) p = PlacePoint(p.x, p.y);
  return corners;
}

void GmRectangle::Serialize(GkArchive& ar) {
  GmFigure::Serialize(ar);
  if (ar.IsStoring()) {
    // The local left, top, right and bottom come first, then origin x and y.
    ar << static_cast<std::int32_t>(rect_.left) << static_cast<std::int32_t>(rect_.top)
       << static_cast<std::int32_t>(rect_.right) << static_cast<std::int32_t>(rect_.bottom)
       << static_cast<std::int32_t>(origin_.x) << static_cast<std::int32_t>(origin_.y);
    return;
  }
  std::int32_t v[6] = {};
  // The six values are read in the writer's order.
  for (std::int32_t& value : v) ar >> value;
  rect_ = {v[0], v[1], v[2], v[3]};  // kept as stored, normalised or not
  origin_ = {v[4], v[5]};
}

void GmRectangle::Render(GmRenderMode mode, const GmPreview& preview, GkSurface* surface) {
  if (surface == nullptr) return;
  std::array<GkPoint, 4> page = LocalCorners();
  // The preview's placement is applied, as in the polygon.
  for (GkPoint& p : page) p = PlacePoint(p.x, p.y, preview);
  if (mode == kRenderScreen || mode == kRenderExport) {
    DrawStyledPolygon(*surface, page.data(), 4, RawLineStyle(), RawLineWidth());
  } else {
    surface->Polygon(page.data(), 4);
  }
}

void GmRectangle::Reflect(const GkPoint* p1, const GkPoint* p2) {
  if (p1 == nullptr || p2 == nullptr) return;
  GmFigure::Reflect(p1, p2);  // a mirrored figure counts as transformed
  const std::array<GkPoint, 4> corners = GetCorners();
  std::vector<GkPoint> page(corners.begin(), corners.end());
  MirrorPagePoints(*p1, *p2, page);
  // Corners 0 and 2 stay opposite after mirroring. Mirroring (10,0)-(20,5) in the line x = 0 gives
  // r = (-10, 0, -20, 5), which normalises to (-20, 0, -10, 5).
  GkRect r{page[0].x, page[0].y, page[2].x, page[2].y};
  r.NormalizeRect();
  // SetRect re-centres the rectangle and resets the placement to a translation.
  SetRect(r.left, r.top, r.right, r.bottom);
}

bool GmRectangle::GetSegmentAt(int x, int y, std::vector<GkPoint>& out) {
  const std::array<GkPoint, 4> corners = GetCorners();
  // The four corners form a closed list, so the side from the last corner back to the first is
  // searched too.
  if (!FindCoveringSide({corners.begin(), corners.end()}, x, y, RawLineWidth(), out)) return false;
  SetHighlightPoint(x, y);
  return true;
}

GmObject* GmRectangle::CloneFigure(GmObject* source) {
  const auto* rectangle = dynamic_cast<const GmRectangle*>(source);
  if (rectangle == nullptr) return nullptr;
  std::unique_ptr<GmRectangle> copy = MakeFigureOfKind<GmRectangle>(rectangle->GetKind());
  if (copy == nullptr) return nullptr;
  // Adding the origin turns the local corners back into page points.
  const GkPoint a = AddPoints(rectangle->rect_.TopLeft(), rectangle->origin_);
  const GkPoint b = AddPoints(rectangle->rect_.BottomRight(), rectangle->origin_);
  copy->SetRect(a.x, a.y, b.x, b.y);
  return copy.release();
}
