#include "support/GkThreeD.h"

#include <gtest/gtest.h>

namespace {

TEST(GkThreeD, IsAngleInRangeFollowsTheCounterClockwiseArc) {
  struct Case {
    double start, end, angle;
    BOOL expected;
  };
  const Case cases[] = {
      // Arcs through 0/360.
      {350, 10, 5, TRUE},
      {350, 10, 355, TRUE},
      {350, 10, 10, TRUE},
      {350, 10, 11, FALSE},
      {350, 10, 180, FALSE},
      {270, 90, 0, TRUE},
      {270, 90, 180, FALSE},
      // Ordinary arcs, both ends included.
      {10, 350, 5, FALSE},
      {0, 180, 180, TRUE},
      {90, 180, 90, TRUE},
      {90, 180, 270, FALSE},
      {0, 360, 0, TRUE},
      {0, 360, 360, TRUE},
      {45, 45, 45, TRUE},
      {45, 45, 46, FALSE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "start " << c.start << ", end " << c.end << ", angle "
                                      << c.angle);
    EXPECT_EQ(c.expected, GkThreeD::IsAngleInRange(c.start, c.end, c.angle));
  }
}

}  // namespace
