/*
 * Gives the black and white points a dot in the local rectangle (-r, -r, r, r) around the point.
 * SetPoint builds it, Serialize stores it after the point part, and Render places its corners and
 * draws an ellipse. Only DotFill, supplied by each kind, differs between the kinds.
 */
#include "figures/GmDotPoint.h"

#include "figures/GmFigurePoints.h"
#include "platform/GkArchive.h"
#include "platform/GkSurface.h"

void GmDotPoint::SetPoint(int x, int y, int radius) {
  StorePoint(x, y, radius);
  const GkPoint low = SubtractPoints({}, {radius, radius});
  dot_ = {low.x, low.y, radius, radius};
  // A negative radius is normalised too, e.g. r = -2 gives (2, 2, -2, -2), which becomes (-2, -2,
  // 2, 2).
  dot_.NormalizeRect();
  Update();
}

void GmDotPoint::Serialize(GkArchive& ar) {
  GmPointFigure::Serialize(ar);
  if (ar.IsStoring()) {
    ar << static_cast<std::int32_t>(dot_.left) << static_cast<std::int32_t>(dot_.top)
       << static_cast<std::int32_t>(dot_.right) << static_cast<std::int32_t>(dot_.bottom);
    return;
  }
  std::int32_t v[4] = {};
  for (std::int32_t& value : v) ar >> value;
  // Read values are kept as stored, without normalising.
  dot_ = {v[0], v[1], v[2], v[3]};
}

void GmDotPoint::Render(GmRenderMode mode, const GmPreview& preview, GkSurface* surface) {
  if (surface == nullptr) return;
  const GkPoint topLeft = PlacePoint(dot_.left, dot_.top, preview);
  const GkPoint bottomRight = PlacePoint(dot_.right, dot_.bottom, preview);
  const GkRect rect{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
  // Restores the surface's pen and brush on every return, including the early return for unhandled
  // modes.
  GkSurfaceStateGuard restore(*surface);
  switch (mode) {
    case kRenderScreen:
    case kRenderExport:
      surface->SelectPen(GkPen::Solid(0, GkRgb(0, 0, 0)));
      surface->SelectBrush(GkBrush::Solid(DotFill()));
      break;
    // The move preview draws with whatever pen and brush the caller already selected.
    case kRenderMovePreview:
      break;
    case kRenderPartPath:
    case kRenderBoundsPath:
    case kRenderHitTest:
      surface->SelectPen(GkPen::Solid(0, GkRgb(255, 255, 255)));
      surface->SelectBrush(GkBrush::Solid(GkRgb(255, 255, 255)));
      break;
    default:
      return;
  }
  surface->Ellipse(rect);
}
