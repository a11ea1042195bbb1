/*
 * Tests the conversions from double to int. GkToInt truncates toward zero and GkRoundToInt rounds
 * half away from zero. Both give 0 for NaN, and GkToInt saturates out-of-range values and
 * infinities at INT_MAX or INT_MIN.
 */
#include "platform/GkNumeric.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(GkToInt, TruncatesTowardZeroAndSaturates) {
  struct Case {
    double in;
    int out;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {2.9, 2},          {-2.9, -2},       {0.5, 0},         {-0.5, 0},       {86.6025, 86},
      {1e300, INT_MAX},  {-1e300, INT_MIN}, {inf, INT_MAX},  {-inf, INT_MIN}, {2147483647.9, INT_MAX},
      {-2147483648.5, INT_MIN}, {std::numeric_limits<double>::quiet_NaN(), 0},
  };
  // Values just past the int limits, such as 2147483647.9 and −2147483648.5, truncate to the limit
  // itself.
  for (const Case& c : cases) EXPECT_EQ(GkToInt(c.in), c.out) << c.in;
}

TEST(GkRoundToInt, RoundsHalfAwayFromZero) {
  EXPECT_EQ(GkRoundToInt(2.5), 3);
  EXPECT_EQ(GkRoundToInt(-2.5), -3);
  // 2.49 is short of the halfway point, so on either sign it rounds toward zero.
  EXPECT_EQ(GkRoundToInt(2.49), 2);
  EXPECT_EQ(GkRoundToInt(-2.49), -2);
  EXPECT_EQ(GkRoundToInt(std::numeric_limits<double>::quiet_NaN()), 0);
}

}  // namespace
