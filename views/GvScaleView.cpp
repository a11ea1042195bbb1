/*
 * Keeps a view's logical total and its zoom, and derives the device sizes from them. SetScaleSizes
 * measures the total, scroll page and scroll line in pixels at zoom 1; SetZoom clamps the factor;
 * both end in ApplyZoom, which multiplies the base sizes by the zoom. The screen mapping then
 * stretches the logical total onto the zoomed device total.
 */
#include "views/GvScaleView.h"

#include <algorithm>
#include <cstdlib>

#include "platform/GkNumeric.h"

namespace {

/// A size in page units measured in pixels of the screen at zoom 1.
GkSize ScreenPixels(GkSize page) {
  const GkPoint d = GkMapping::ForPage(GvScaleView::kScreenDpi, 1.0).LPtoDP({page.cx, page.cy});
  return {std::abs(d.x), std::abs(d.y)};
}

int Zoomed(int base, float zoom) { return GkToInt(static_cast<double>(base) * zoom); }

}  // namespace

void GvScaleView::SetScaleSizes(GkSize total, GkSize page, GkSize line) {
  // The total is made positive and at least 1 on each axis, so the mapping's extents are never
  // zero.
  total_ = {std::max(1, std::abs(total.cx)), std::max(1, std::abs(total.cy))};
  baseTotal_ = ScreenPixels(total_);
  basePage_ = ScreenPixels(page);
  // A base total of 800 pixels with no page size gives a page of 80 pixels, and with no line size
  // a line of 8.
  if (basePage_.cx == 0) basePage_.cx = baseTotal_.cx / 10;
  if (basePage_.cy == 0) basePage_.cy = baseTotal_.cy / 10;
  baseLine_ = ScreenPixels(line);
  if (baseLine_.cx == 0) baseLine_.cx = basePage_.cx / 10;
  if (baseLine_.cy == 0) baseLine_.cy = basePage_.cy / 10;
  ApplyZoom();
}

bool GvScaleView::SetZoom(float zoom) {
  // Not a number, zero or a runaway factor would leave no usable mapping.
  const float bounded = zoom == zoom ? std::clamp(zoom, kMinZoom, kMaxZoom) : kMinZoom;
  const bool changed = bounded != zoom_;
  zoom_ = bounded;
  ApplyZoom();
  return changed;
}

void GvScaleView::ApplyZoom() {
  // Only the total is kept at one pixel or more; the page and line may round down to zero at small
  // zooms.
  deviceTotal_ = {std::max(1, Zoomed(baseTotal_.cx, zoom_)), std::max(1, Zoomed(baseTotal_.cy, zoom_))};
  devicePage_ = {Zoomed(basePage_.cx, zoom_), Zoomed(basePage_.cy, zoom_)};
  deviceLine_ = {Zoomed(baseLine_.cx, zoom_), Zoomed(baseLine_.cy, zoom_)};
}

GkMapping GvScaleView::GetScreenMapping(GkPoint scroll) const {
  GkMapping m;
  m.windowExt = total_;
  m.viewportExt = deviceTotal_;
  m.viewportOrg = {-scroll.x, -scroll.y};
  return m;
}

GkMapping GvScaleView::GetPrintMapping(int dpiX, int dpiY) {
  GkMapping m;
  // 2540 page units span one inch, drawn over dpi device pixels on each axis.
  m.windowExt = {2540, 2540};
  m.viewportExt = {std::max(1, dpiX), std::max(1, dpiY)};
  return m;
}
