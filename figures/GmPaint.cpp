/*
 * Implements the paint-bucket fill. SetPaint stores a centred local rectangle, an origin and the
 * clicked point. Update then recalculates the bounds and, unless the database defers refills,
 * rebuilds the painted region by walking the page's figures from the topmost down. Screen and
 * export draw that region, and other modes draw the rectangle. Loading clears the region, so it
 * stays empty until the page next refills it.
 */
#include "figures/GmPaint.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "figures/GmCentredRect.h"
#include "figures/GmFigurePoints.h"
#include "model/GmModelManager.h"
#include "model/GmObjectDatabase.h"
#include "model/GmObjectKind.h"
#include "platform/GkArchive.h"
#include "platform/GkSurface.h"

const GkClassInfo GmPaint::kClassInfo{"GmPaint", 100, &GmFigure::kClassInfo, []() -> GkObject* { return new GmPaint; }};

COLORREF& GmPaint::DefaultPaintColor() {
  static COLORREF color = GkRgb(128, 128, 128);
  return color;
}

GmPaint::GmPaint() {
  SetKind(kKindPaint);
  InitFillColor(DefaultPaintColor());
}

void GmPaint::SetPaint(int left, int top, int right, int bottom, int clickedX, int clickedY) {
  const GmCentredRect centred = CentreRect(left, top, right, bottom);
  origin_ = centred.origin;
  rect_ = centred.local;
  SetMatrix(TranslationTo(origin_));
  // The clicked point is stored relative to the origin, so it is placed through the same matrix as
  // the rectangle.
  clicked_ = SubtractPoints({clickedX, clickedY}, origin_);
  Update();
}

void GmPaint::GetCorners(GkPoint corners[4]) const {
  corners[0] = PlacePoint(rect_.left, rect_.top);
  corners[1] = PlacePoint(rect_.right, rect_.top);
  corners[2] = PlacePoint(rect_.right, rect_.bottom);
  corners[3] = PlacePoint(rect_.left, rect_.bottom);
}

GkPoint GmPaint::GetClickedPoint() const { return PlacePoint(clicked_.x, clicked_.y); }

void GmPaint::Update() {
  RecalcBounds();
  // When the database reports a later refill, the region is left unchanged here.
  if (!GmModelManager::GetInstance().GetDatabase().RefillsLater(this)) ComputePaintRegion();
  GmFigure::Update();
}

void GmPaint::ComputePaintRegion() {
  GkPoint corners[4];
  GetCorners(corners);
  const GkPoint clicked = GetClickedPoint();
  GkRegion region = GkRegion::FromPolygon(corners, 4);
  const GkRect bounds = GetBounds();
  const std::vector<GmObject*> figures = GmModelManager::GetInstance().GetDatabase().GetFigures();
  // Reverse order visits the topmost figure first. Other fills are skipped, so fills never bound
  // each other, and a figure whose bounds miss the fill's bounds is passed over.
  for (auto it = figures.rbegin(); it != figures.rend(); ++it) {
    auto* figure = dynamic_cast<GmFigure*>(*it);
    if (figure == nullptr || figure->GetKind() == kKindPaint) continue;
    GkRect meeting;
    if (!meeting.IntersectRect(figure->GetBounds(), bounds)) continue;
    const int parts = figure->GetPartCount();
    for (int part = 0; part < parts; ++part) {
      GkRegion partRegion;
      figure->GetPartRegion(part, &partRegion, corners);
      if (partRegion.IsEmpty()) continue;
      // A part that does not contain the click is an obstacle and is removed, while one that
      // contains it is a boundary the region is clipped to. Example: a circle around the click
      // clips the rectangle to the disc, and a smaller circle beside the click is cut out as a
      // hole.
      if (!partRegion.Contains(clicked)) {
        region.Subtract(partRegion);
        continue;
      }
      region.Intersect(partRegion);
      // The break only skips this figure's remaining parts; figures beneath it are still visited.
      if (!figure->IsFillNone()) break;  // a filled figure is the fill's bottom
    }
  }
  region_ = std::move(region);
}

void GmPaint::Serialize(GkArchive& ar) {
  GmFigure::Serialize(ar);
  if (ar.IsStoring()) {
    for (const int v : {rect_.left, rect_.top, rect_.right, rect_.bottom, clicked_.x, clicked_.y, origin_.x, origin_.y,
                        clicked_.x, clicked_.y}) {
      ar << static_cast<std::int32_t>(v);
    }
    return;
  }
  std::int32_t v[10] = {};
  for (std::int32_t& value : v) ar >> value;
  rect_ = {v[0], v[1], v[2], v[3]};  // kept as stored, normalised or not
  // The second copy of the clicked point, v[8] and v[9], is read but not used.
  clicked_ = {v[4], v[5]};
  origin_ = {v[6], v[7]};
  region_ = GkRegion();  // filled when the page updates it
}

void GmPaint::Render(GmRenderMode mode, const GmPreview& preview, GkSurface* surface) {
  if (surface == nullptr || mode == kRenderPartPath) return;
  if (mode == kRenderScreen || mode == kRenderExport) {
    surface->PaintRegion(region_);
    return;
  }
  // Corners go through the preview placement here, whereas the region drawn in screen and export
  // modes is used as stored.
  const GkPoint corners[4] = {PlacePoint(rect_.left, rect_.top, preview), PlacePoint(rect_.right, rect_.top, preview),
                              PlacePoint(rect_.right, rect_.bottom, preview),
                              PlacePoint(rect_.left, rect_.bottom, preview)};
  surface->Polygon(corners, 4);
}

GmObject* GmPaint::CloneFigure(GmObject* source) {
  const auto* paint = dynamic_cast<const GmPaint*>(source);
  if (paint == nullptr) return nullptr;
  std::unique_ptr<GmPaint> copy = MakeFigureOfKind<GmPaint>(paint->GetKind());
  if (copy == nullptr) return nullptr;
  // The copy gets page coordinates rebuilt from the source's local rectangle and origin, so
  // SetPaint recentres it and recomputes its bounds and region.
  const GkPoint a = AddPoints(paint->rect_.TopLeft(), paint->origin_);
  const GkPoint b = AddPoints(paint->rect_.BottomRight(), paint->origin_);
  const GkPoint c = AddPoints(paint->clicked_, paint->origin_);
  copy->SetPaint(a.x, a.y, b.x, b.y, c.x, c.y);
  return copy.release();
}
