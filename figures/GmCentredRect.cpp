/*
 * Splits a page rectangle into its midpoint and the rectangle relative to that point, normalised.
 */
#include "figures/GmCentredRect.h"

#include "figures/GmFigurePoints.h"

GmCentredRect CentreRect(int left, int top, int right, int bottom) {
  GmCentredRect centred;
  // The sums are taken in 64 bits and the halves truncate toward zero, e.g. left -3, right 0 gives
  // x = -1.
  centred.origin = {static_cast<int>((static_cast<long long>(left) + right) / 2),
                    static_cast<int>((static_cast<long long>(top) + bottom) / 2)};
  const GkPoint a = SubtractPoints({left, top}, centred.origin);
  const GkPoint b = SubtractPoints({right, bottom}, centred.origin);
  centred.local = {a.x, a.y, b.x, b.y};
  centred.local.NormalizeRect();
  return centred;
}
