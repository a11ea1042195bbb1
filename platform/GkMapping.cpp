#include "platform/GkMapping.h"

#include "platform/GkNumeric.h"

namespace {

int Scale(int value, int num, int den) {
  if (den == 0) return 0;
  return GkRoundToInt(static_cast<double>(value) * num / den);
}

}  // namespace

GkMapping GkMapping::ForPage(int dpi, double zoom) {
  // 1 inch = 2540 page units = dpi * zoom device pixels; the extents keep
  // three decimals of the zoom so fractional zooms map exactly.
  GkMapping m;
  m.windowExt = {2540 * 1000, 2540 * 1000};
  const int device = GkToInt(dpi * zoom * 1000.0);
  m.viewportExt = {device, device};
  return m;
}

GkPoint GkMapping::DPtoLP(GkPoint d) const {
  return {windowOrg.x + Scale(d.x - viewportOrg.x, windowExt.cx, viewportExt.cx),
          windowOrg.y + Scale(d.y - viewportOrg.y, windowExt.cy, viewportExt.cy)};
}

GkPoint GkMapping::LPtoDP(GkPoint p) const {
  return {viewportOrg.x + Scale(p.x - windowOrg.x, viewportExt.cx, windowExt.cx),
          viewportOrg.y + Scale(p.y - windowOrg.y, viewportExt.cy, windowExt.cy)};
}
