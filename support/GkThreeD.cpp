#include "support/GkThreeD.h"

#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;

}  // namespace

bool GkThreeD::IsAngleInRange(double start, double end, double angle) {
  // Unwrap an arc through 0 past 360, and an angle on its far side with it.
  double e = end;
  if (start > e) e += 360;
  double a = angle;
  if (e > 360 && start > a) a += 360;
  return (start <= a && a <= e);
}

bool GkThreeD::GetEllipseTangentPoints(double cx, double cy, double rx, double ry, double px, double py,
                                       GkPointD& first, GkPointD& second) {
  if (rx == 0 || ry == 0) return false;
  // On the unit circle the ellipse becomes, the tangent points lie acos(1/d)
  // either side of the direction to the point.
  const double u = (px - cx) / rx;
  const double w = (py - cy) / ry;
  const double d = std::sqrt(u * u + w * w);
  if (!(d > 1)) return false;
  double v = 0;
  if (px != cx) {
    v = std::atan(w / u);
    if (px < cx) v += kPi;
  } else {
    v = py > cy ? kPi / 2 : 3 * kPi / 2;
  }
  const double a = std::acos(1 / d);
  first = {cx + rx * std::cos(v + a), cy + ry * std::sin(v + a)};
  second = {cx + rx * std::cos(v - a), cy + ry * std::sin(v - a)};
  return true;
}

bool GkThreeD::GetCylinderSidePoints(double cx, double cy, double rx, double ry, double tx, double ty,
                                     GkPointD out[4]) {
  if (rx == 0 || ry == 0) return false;
  if (cx == tx) {
    if (cy == ty) return false;
    out[0] = {cx + rx, cy};
    out[1] = {tx + rx, ty};
    out[2] = {cx - rx, cy};
    out[3] = {tx - rx, ty};
    return true;
  }
  if (cy == ty) {
    out[0] = {cx, cy + ry};
    out[1] = {tx, ty + ry};
    out[2] = {cx, cy - ry};
    out[3] = {tx, ty - ry};
    return true;
  }
  // The tangents touch where the unit-circle normal is perpendicular to the
  // direction between the centres.
  const double t = std::atan(((ty - cy) / ry) / ((tx - cx) / rx));
  const double e = t + kPi / 2;
  const double f = t - kPi / 2;
  out[0] = {cx + rx * std::cos(e), cy + ry * std::sin(e)};
  out[1] = {tx + rx * std::cos(e), ty + ry * std::sin(e)};
  out[2] = {cx + rx * std::cos(f), cy + ry * std::sin(f)};
  out[3] = {tx + rx * std::cos(f), ty + ry * std::sin(f)};
  return true;
}
