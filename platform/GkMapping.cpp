#include "platform/GkMapping.h"

#include "platform/GkNumeric.h"

namespace {

// In double throughout, so no step overflows; the result saturates.
double Offset(double value, int fromOrg, int num, int den) { return (value - fromOrg) * num / den; }

int Map(double value, int fromOrg, int toOrg, int num, int den) {
  if (den == 0) return toOrg;
  return GkToInt(static_cast<double>(toOrg) + GkRoundToInt(Offset(value, fromOrg, num, den)));
}

double MapExact(double value, int fromOrg, int toOrg, int num, int den) {
  if (den == 0) return toOrg;
  return toOrg + Offset(value, fromOrg, num, den);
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

GkPoint GkMapping::DPtoLP(GkPoint d) const { return DPtoLPExact({static_cast<double>(d.x), static_cast<double>(d.y)}); }

GkPoint GkMapping::LPtoDP(GkPoint p) const {
  return {Map(p.x, windowOrg.x, viewportOrg.x, viewportExt.cx, windowExt.cx),
          Map(p.y, windowOrg.y, viewportOrg.y, viewportExt.cy, windowExt.cy)};
}

GkPoint GkMapping::DPtoLPExact(GkPointD d) const {
  return {Map(d.x, viewportOrg.x, windowOrg.x, windowExt.cx, viewportExt.cx),
          Map(d.y, viewportOrg.y, windowOrg.y, windowExt.cy, viewportExt.cy)};
}

GkPointD GkMapping::LPtoDPExact(GkPoint p) const {
  return {MapExact(p.x, windowOrg.x, viewportOrg.x, viewportExt.cx, windowExt.cx),
          MapExact(p.y, windowOrg.y, viewportOrg.y, viewportExt.cy, windowExt.cy)};
}
