#include "support/GkThreeD.h"

bool GkThreeD::IsAngleInRange(double start, double end, double angle) {
  // Unwrap an arc through 0 past 360, and an angle on its far side with it.
  double e = end;
  if (start > e) e += 360;
  double a = angle;
  if (e > 360 && start > a) a += 360;
  return (start <= a && a <= e);
}
