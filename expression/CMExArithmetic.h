#pragma once
// The arithmetic of evaluation, one function per rule. The tree's nodes
// and the compiled program both call exactly these, so they perform the
// same floating-point operations in the same order and agree to the bit.
// Every rule answers false instead of a result that is not finite: a
// worker thread cannot rely on errno, and overflow (x·x at 1e200) does not
// even set it.

#include <cmath>

#include "expression/CMExConstants.h"

namespace CMExArithmetic {

/// A computed value is a result only when it is finite (an underflow to 0
/// is one).
inline bool Finite(double value, double& out) {
  if (!std::isfinite(value)) return false;
  out = value;
  return true;
}

inline bool Add(double a, double b, double& out) { return Finite(a + b, out); }
inline bool Subtract(double a, double b, double& out) { return Finite(a - b, out); }
inline bool Multiply(double a, double b, double& out) { return Finite(a * b, out); }

/// a ÷ b in a product, or a fraction: fails for |b| below the threshold.
inline bool Divide(double a, double b, double& out) {
  if (!(std::fabs(b) >= CMExConstants::kNearZero)) return false;
  return Finite(a / b, out);
}

inline bool Power(double base, double exponent, double& out) { return Finite(std::pow(base, exponent), out); }

/// The radicand raised to 1 ÷ index; an index whose reciprocal is not
/// finite (0) fails, as does an odd root of a negative radicand.
inline bool Root(double index, double radicand, double& out) {
  const double reciprocal = 1 / index;
  if (!std::isfinite(reciprocal)) return false;
  return Finite(std::pow(radicand, reciprocal), out);
}

inline bool NaturalLog(double x, double& out) { return Finite(std::log(x), out); }
inline bool CommonLog(double x, double& out) { return Finite(std::log10(x), out); }

/// The logarithm of x to base: base 10 exactly takes log10 directly,
/// other bases log10(x) ÷ log10(base). A base of 0 or less, or 1, has no
/// logarithm (base 0 would give −0).
inline bool LogBase(double base, double x, double& out) {
  if (!(base > 0) || base == 1) return false;
  if (base == 10) return CommonLog(x, out);
  return Finite(std::log10(x) / std::log10(base), out);
}

inline bool Absolute(double x, double& out) {
  out = std::fabs(x);
  return true;
}

/// The remainder of an integer-valued d by 360 with the sign of d, as the C
/// remainder gives it, but without its slow path: below 2^52 the quotient
/// and product are exact integers, so the difference is too.
inline double Remainder360(double d) {
  if (!(std::fabs(d) < 4503599627370496.0)) return std::fmod(d, 360.0);
  double r = d - std::trunc(d / 360) * 360;
  if (r != 0 && (r < 0) != (d < 0)) r += d < 0 ? -360 : 360;
  if (std::fabs(r) >= 360) r -= d < 0 ? -360 : 360;
  return r;
}

/// x in whole degrees: x × 360 ÷ 2π rounded half away from zero, then
/// reduced into (−360, 360) with the sign of the rounded value; in double
/// throughout (an integer would overflow beyond 2^31).
inline double SnappedDegrees(double x) { return Remainder360(std::round(x * 360 / CMExConstants::kTwoPi)); }

/// The sine of x, exact at the multiples of a right angle. In degree mode
/// (the argument holds a power of a variable) x is snapped in whole
/// degrees, otherwise when it lies within the threshold of the point.
inline double SnappedSin(double x, bool degreeMode) {
  using namespace CMExConstants;
  if (degreeMode) {
    const double d = SnappedDegrees(x);
    if (d == 0 || d == 180 || d == -180) return 0;
    if (d == 90 || d == -270) return 1;
    if (d == 270 || d == -90) return -1;
    return std::sin(x);
  }
  if (std::fabs(std::fmod(x, kPi)) < kNearZero) return 0;
  if (std::fabs(std::fmod(x - kHalfPi, kTwoPi)) < kNearZero) return 1;
  if (std::fabs(std::fmod(x + kHalfPi, kTwoPi)) < kNearZero) return -1;
  return std::sin(x);
}

/// The cosine of x, snapped as SnappedSin.
inline double SnappedCos(double x, bool degreeMode) {
  using namespace CMExConstants;
  if (degreeMode) {
    const double d = std::fabs(SnappedDegrees(x));
    if (d == 0) return 1;
    if (d == 90 || d == 270) return 0;
    if (d == 180) return -1;
    return std::cos(x);
  }
  if (std::fabs(std::fmod(x, kTwoPi)) < kNearZero) return 1;
  if (std::fabs(std::fmod(x, kPi)) < kNearZero) return -1;
  if (std::fabs(std::fmod(x, kHalfPi)) < kNearZero) return 0;
  return std::cos(x);
}

inline bool Sin(double x, bool degreeMode, double& out) { return Finite(SnappedSin(x, degreeMode), out); }
inline bool Cos(double x, bool degreeMode, double& out) { return Finite(SnappedCos(x, degreeMode), out); }

/// Snapped sine ÷ snapped cosine; fails where the snapped cosine is 0.
inline bool Tan(double x, bool degreeMode, double& out) {
  const double c = SnappedCos(x, degreeMode);
  if (c == 0) return false;
  return Finite(SnappedSin(x, degreeMode) / c, out);
}

}  // namespace CMExArithmetic
