/*
 * Keeps a spray's dots relative to the first dot, together with the box holding them and (0, 0).
 * SetDots and reading both recompute that box. The outline, hit-test and preview modes draw the
 * box instead of the dots, while screen and export draw each dot as a small square in the fill
 * colour. Sprays share a default colour held apart from that of other figures.
 */
#include "figures/GmSpray.h"

#include <algorithm>
#include <memory>

#include "figures/GmFigurePoints.h"
#include "figures/GmPointRecords.h"
#include "model/GmObjectKind.h"
#include "platform/GkSurface.h"

const GkClassInfo GmSpray::kClassInfo{"GmSpray", 50, &GmFigure::kClassInfo, []() -> GkObject* { return new GmSpray; }};

COLORREF& GmSpray::DefaultSprayColor() {
  // A function-local static, created on first use and shared by every spray; SetDefaultFillColor
  // writes through the returned reference.
  static COLORREF color = GkRgb(0, 0, 0);
  return color;
}

GmSpray::GmSpray() {
  SetKind(kKindSpray);
  // New sprays start from the spray default, not the default shared by other figures.
  InitFillColor(DefaultSprayColor());
}

void GmSpray::SetDots(const std::vector<GkPoint>& dots) {
  if (dots.empty()) return;
  origin_ = dots.front();
  SetMatrix(TranslationTo(origin_));
  dots_ = ToLocalPoints(dots, origin_);
  RecalcExtents();
  Update();
}

void GmSpray::RecalcExtents() {
  // Starting from the zero rectangle keeps (0, 0) inside the extents; dots at (5, 5) and (8, 9)
  // give left 0, top 0, right 8, bottom 9.
  extents_ = {};
  for (const GkPoint& p : dots_) {
    extents_.left = std::min(extents_.left, p.x);
    extents_.top = std::min(extents_.top, p.y);
    extents_.right = std::max(extents_.right, p.x);
    extents_.bottom = std::max(extents_.bottom, p.y);
  }
}

void GmSpray::GetVertices(std::vector<GkPoint>& out) {
  const std::vector<GkPoint> page = PlacePoints(dots_);
  out.insert(out.end(), page.begin(), page.end());
}

void GmSpray::Serialize(GkArchive& ar) {
  GmFigure::Serialize(ar);
  if (ar.IsStoring()) {
    WriteOriginAndPoints(ar, origin_, dots_);
    return;
  }
  GmStoredPoints stored = ReadOriginAndPoints(ar);
  origin_ = stored.origin;
  dots_ = std::move(stored.points);
  RecalcExtents();
}

void GmSpray::Render(GmRenderMode mode, const GmPreview& preview, GkSurface* surface) {
  if (surface == nullptr || dots_.empty()) return;
  if (mode == kRenderScreen || mode == kRenderExport) {
    GkSurfaceStateGuard restore(*surface);
    const COLORREF color = RawFillColor();
    surface->SelectPen(GkPen::Solid(0, color));
    for (const GkPoint& dot : dots_) {
      // Each dot spans 2 × kDotHalfSide, that is 40 local units. Both corners go through the
      // preview placement, so the squares follow moves and scaling.
      const GkPoint a = PlacePoint(dot.x - kDotHalfSide, dot.y - kDotHalfSide, preview);
      const GkPoint b = PlacePoint(dot.x + kDotHalfSide, dot.y + kDotHalfSide, preview);
      surface->Rectangle({a.x, a.y, b.x, b.y});
      surface->SetPixel(a, color);
    }
    return;
  }
  const GkRect& e = extents_;
  // The four corners of the local extents are placed one by one, so a rotated placement gives a
  // turned quadrilateral rather than an upright box.
  const GkPoint corners[4] = {PlacePoint(e.left, e.top, preview), PlacePoint(e.right, e.top, preview),
                              PlacePoint(e.right, e.bottom, preview), PlacePoint(e.left, e.bottom, preview)};
  if (mode == kRenderPartPath || mode == kRenderBoundsPath || mode == kRenderHitTest) {
    GkSurfaceStateGuard restore(*surface);
    // Only the hit test fills the box, so a point anywhere inside it counts, not just one on its
    // border.
    if (mode == kRenderHitTest) surface->SelectBrush(GkBrush::White());
    surface->Polygon(corners, 4);
  } else if (mode == kRenderMovePreview || mode == kRenderScalePreview || mode == kRenderRotatePreview) {
    surface->Polygon(corners, 4);
  }
}

GmObject* GmSpray::CloneFigure(GmObject* source) {
  const auto* spray = dynamic_cast<const GmSpray*>(source);
  if (spray == nullptr) return nullptr;
  std::unique_ptr<GmSpray> copy = MakeFigureOfKind<GmSpray>(spray->GetKind());
  if (copy == nullptr) return nullptr;
  copy->SetDots(ToPagePoints(spray->dots_, spray->origin_));
  return copy.release();
}
