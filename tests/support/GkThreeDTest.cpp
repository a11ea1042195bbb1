#include "support/GkThreeD.h"

#include <gtest/gtest.h>

namespace {

TEST(GkThreeD, IsAngleInRangeFollowsTheCounterClockwiseArc) {
  struct Case {
    double start, end, angle;
    bool expected;
  };
  const Case cases[] = {
      // Arcs through 0/360.
      {350, 10, 5, true},
      {350, 10, 355, true},
      {350, 10, 10, true},
      {350, 10, 11, false},
      {350, 10, 180, false},
      {270, 90, 0, true},
      {270, 90, 180, false},
      // Ordinary arcs, both ends included.
      {10, 350, 5, false},
      {0, 180, 180, true},
      {90, 180, 90, true},
      {90, 180, 270, false},
      {0, 360, 0, true},
      {0, 360, 360, true},
      {45, 45, 45, true},
      {45, 45, 46, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "start " << c.start << ", end " << c.end << ", angle "
                                      << c.angle);
    EXPECT_EQ(c.expected, GkThreeD::IsAngleInRange(c.start, c.end, c.angle));
  }
}

}  // namespace
