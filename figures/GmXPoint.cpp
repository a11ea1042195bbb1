/*
 * Builds the cross-shaped point figure, a class registered under the name GmXPoint with a factory
 * that makes a new one. SetPoint stores the point, builds four corners of a square around the
 * origin and then calls Update. Serialize writes the base point data and then the corners as eight
 * 32-bit values. RecalcBounds and Render both map the corners through the figure's placement.
 * Render draws the two diagonals from corner 0 to 3 and from corner 2 to 1.
 */
#include "figures/GmXPoint.h"

#include "figures/GmFigurePoints.h"
#include "model/GmObjectKind.h"
#include "platform/GkArchive.h"
#include "platform/GkSurface.h"

const GkClassInfo GmXPoint::kClassInfo{"GmXPoint", 100, &GmPointFigure::kClassInfo,
                                       []() -> GkObject* { return new GmXPoint; }};

GmXPoint::GmXPoint() { SetKind(kKindXPoint); }

void GmXPoint::SetPoint(int x, int y, int radius) {
  StorePoint(x, y, radius);
  // low is the origin minus (radius, radius), so radius 3 gives corners (-3,-3), (-3,3), (3,-3),
  // (3,3).
  const GkPoint low = SubtractPoints({}, {radius, radius});
  // The corner order matters: RecalcBounds takes corners 0 and 3 as opposite corners, and Render
  // joins 0 to 3 and 2 to 1.
  corners_ = {GkPoint{low.x, low.y}, GkPoint{low.x, radius}, GkPoint{radius, low.y}, GkPoint{radius, radius}};
  Update();
}

void GmXPoint::Serialize(GkArchive& ar) {
  GmPointFigure::Serialize(ar);
  if (ar.IsStoring()) {
    for (const GkPoint& p : corners_) ar << static_cast<std::int32_t>(p.x) << static_cast<std::int32_t>(p.y);
    return;
  }
  // Values are read into a zeroed buffer in the order they were stored, x then y for each corner,
  // and then paired up.
  std::int32_t v[8] = {};
  for (std::int32_t& value : v) ar >> value;
  for (std::size_t i = 0; i < 4; ++i) corners_[i] = {v[2 * i], v[2 * i + 1]};
}

void GmXPoint::RecalcBounds() {
  const GkPoint a = TransformToPage(*this, corners_[0]);
  const GkPoint b = TransformToPage(*this, corners_[3]);
  GkRect bounds{a.x, a.y, b.x, b.y};
  // The placement may swap which corner ends up top-left, so the rectangle is put back in order
  // with left ≤ right and top ≤ bottom.
  bounds.NormalizeRect();
  Bounds() = bounds;
}

void GmXPoint::Render(GmRenderMode mode, const GmPreview& preview, GkSurface* surface) {
  // Scale and rotate previews draw nothing, and neither does a null surface.
  if (surface == nullptr || mode == kRenderScalePreview || mode == kRenderRotatePreview) return;
  const std::vector<GkPoint> page = PlacePoints({corners_.begin(), corners_.end()}, preview);
  GkSurfaceStateGuard restore(*surface);
  // Only screen and export select a white brush; other modes keep the surface's current brush.
  if (mode == kRenderScreen || mode == kRenderExport) surface->SelectBrush(GkBrush::Solid(GkRgb(255, 255, 255)));
  surface->MoveTo(page[0]);
  surface->LineTo(page[3]);
  surface->MoveTo(page[2]);
  surface->LineTo(page[1]);
}
