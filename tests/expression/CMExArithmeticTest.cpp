/*
 * Checks the numeric rules of CMExArithmetic against the C library: the whole-degree remainder,
 * the snapping of sine and cosine to exact values in degree and radian mode, and the refusal to
 * give a result that is not finite. Each rule that can fail returns a bool and writes its value
 * through an out parameter only on success.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "expression/CMExArithmetic.h"

namespace {

using namespace CMExArithmetic;
using namespace CMExConstants;

TEST(CMExArithmeticTest, RemainderOfWholeDegreesIsTheCRemainderAtEveryMagnitude) {
  // A fixed seed gives the same 20000 samples on each run; exponents from 0 to 70 round to whole
  // numbers from 1 to about 2^70, past 2^53 where every double is already whole, with the sign
  // alternating.
  std::mt19937_64 random(31);
  std::uniform_real_distribution<double> exponent(0, 70);
  for (int i = 0; i < 20000; ++i) {
    const double d = std::round(std::pow(2.0, exponent(random))) * (i % 2 == 0 ? 1 : -1);
    EXPECT_EQ(Remainder360(d), std::fmod(d, 360.0)) << d;
  }
  // Hand-picked edges: zero, whole turns, 2^31 turns, the doubles either side of 2^52, a literal
  // just above 2^53 that rounds to 2^53, and a huge negative.
  for (const double d : {0.0, 360.0, -360.0, 359.0, -359.0, 720.0, 2147483648.0 * 360, 4503599627370495.0,
                         4503599627370496.0, 9007199254740993.0, -1e300}) {
    EXPECT_EQ(Remainder360(d), std::fmod(d, 360.0)) << d;
  }
}

TEST(CMExArithmeticTest, DegreeModeSnapsWholeRightAnglesBeyondTheIntegerRange) {
  // 3e9 degrees lie beyond 2^31: rounding and the remainder stay in double.
  const double beyond = 3e9 * kTwoPi / 360;
  // The whole degrees are rounded and reduced in double. 3e9 degrees is 8333333 turns of 360
  // (2999999880) plus 120, so the expected remainder is 120.
  const double d = SnappedDegrees(beyond);
  EXPECT_EQ(d, std::fmod(std::round(beyond * 360 / kTwoPi), 360.0));
  const struct {
    double degrees;
    double sin, cos;
  } cases[] = {{0, 0, 1}, {90, 1, 0}, {180, 0, -1}, {270, -1, 0}, {-90, -1, 0}, {-270, 1, 0}, {-180, 0, -1},
               {720 + 90, 1, 0}};
  for (const auto& c : cases) {
    // Whole right angles, negatives and one more than two turns, go to radians; in degree mode sin
    // and cos must be exactly 0 or ±1, not the small residue std::sin leaves near kPi.
    const double x = c.degrees * kTwoPi / 360;
    EXPECT_EQ(SnappedSin(x, true), c.sin) << c.degrees;
    EXPECT_EQ(SnappedCos(x, true), c.cos) << c.degrees;
  }
  // 0.5 radians is about 28.6 degrees, not a whole right angle, so the library value comes back
  // unchanged.
  EXPECT_EQ(SnappedSin(0.5, true), std::sin(0.5));
}

TEST(CMExArithmeticTest, RadianModeSnapsWithinTheThreshold) {
  // In radian mode the snap threshold lies between 0.0009 and 0.0011: kPi + 0.0009 gives 0, and
  // kPi + 0.0011 gives std::sin's own value.
  EXPECT_EQ(SnappedSin(kPi, false), 0);
  EXPECT_EQ(SnappedSin(kPi + 0.0009, false), 0);
  EXPECT_EQ(SnappedSin(kPi + 0.0011, false), std::sin(kPi + 0.0011));
  EXPECT_EQ(SnappedSin(kHalfPi, false), 1);
  EXPECT_EQ(SnappedSin(-kHalfPi, false), -1);
  EXPECT_EQ(SnappedCos(0, false), 1);
  EXPECT_EQ(SnappedCos(kPi, false), -1);
  EXPECT_EQ(SnappedCos(kHalfPi, false), 0);
  double out = 0;
  // Tan fails at a half pi, where the cosine snaps to 0, and gives exactly 0 at kPi, where the
  // sine snaps.
  EXPECT_FALSE(Tan(kHalfPi, false, out));
  EXPECT_TRUE(Tan(kPi, false, out));
  EXPECT_EQ(out, 0);
}

TEST(CMExArithmeticTest, EveryRuleRefusesWhatIsNotFinite) {
  double out = 7;
  // 1e200 squared overflows to infinity and is refused; 1e-200 squared underflows to 0 and is
  // accepted.
  EXPECT_FALSE(Multiply(1e200, 1e200, out));
  EXPECT_TRUE(Multiply(1e-200, 1e-200, out));
  EXPECT_EQ(out, 0) << "an underflow is a value";
  // Divisors of magnitude below 0.001 are refused and 0.001 itself divides. 1e306 / 0.001 would be
  // 1e309, past the double range, so it is refused.
  EXPECT_FALSE(Divide(1, 0.000999, out));
  EXPECT_TRUE(Divide(1, 0.001, out));
  EXPECT_EQ(out, 1 / 0.001);
  EXPECT_FALSE(Divide(1e306, 0.001, out));
  // Root takes the index first: an index of 0 of either sign, or index 2 of -1, is refused; index
  // 2 of 9 is exactly 3.
  EXPECT_FALSE(Root(0, 4, out)) << "index 0";
  EXPECT_FALSE(Root(-0.0, 4, out));
  EXPECT_FALSE(Root(2, -1, out));
  EXPECT_TRUE(Root(2, 9, out));
  EXPECT_EQ(out, 3);
  // Log bases of zero, negative zero, a negative and 1 are all refused.
  for (const double base : {0.0, -0.0, -2.0, 1.0}) EXPECT_FALSE(LogBase(base, 8, out)) << base;
  EXPECT_TRUE(LogBase(10, 1000, out));
  EXPECT_EQ(out, std::log10(1000.0));
  EXPECT_FALSE(NaturalLog(0, out));
  EXPECT_FALSE(CommonLog(-1, out));
  // Power refuses a negative base with a fractional exponent, and zero raised to a negative power.
  EXPECT_FALSE(Power(-8, 1 / 3.0, out));
  EXPECT_FALSE(Power(0, -1, out));
}

}  // namespace
