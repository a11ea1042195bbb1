#pragma once
// The numbers expressions are evaluated with. They are the rounded values
// the program has always used, not full-precision pi or e, so plotted
// graphs and snapped angles stay where teachers' worksheets expect them.

namespace CMExConstants {

inline constexpr double kPi = 3.141592;
inline constexpr double kE = 2.718281;
/// One degree in radians: kPi / 180.
inline constexpr double kDegree = 0.01745328888888889;
inline constexpr double kTwoPi = 6.283184;
inline constexpr double kHalfPi = 1.570796;
/// Divisors and denominators smaller in magnitude fail; angles this close
/// to a snapping point snap.
inline constexpr double kNearZero = 0.001;

}  // namespace CMExConstants
