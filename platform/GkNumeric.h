#pragma once
// The one conversion from double to int used everywhere: truncation toward
// zero, NaN gives 0, values beyond the int range saturate. A plain cast is
// undefined behaviour for NaN and out-of-range values.

#include <climits>
#include <cmath>

constexpr int GkToInt(double v) {
  if (v != v) return 0;  // NaN
  if (v >= 2147483647.0) return INT_MAX;
  if (v <= -2147483648.0) return INT_MIN;
  return static_cast<int>(v);
}

/// A 64-bit integer brought into the int range: sums of coordinates read
/// from files can be anything.
constexpr int GkClampToInt(long long v) { return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v); }

/// Rounds half away from zero, saturating like GkToInt.
inline int GkRoundToInt(double v) {
  return GkToInt(v < 0 ? v - 0.5 : v + 0.5);
}
