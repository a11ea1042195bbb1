/*
 * Tests GkMapping, which converts between logical page units and device pixels through window and
 * viewport origins and extents, rounding half away from zero in both directions.
 */
#include "platform/GkMapping.h"

#include <gtest/gtest.h>

namespace {

TEST(GkMapping, PageAt96DpiAndZoom) {
  // One inch is 2540 page units; at 96 dpi and zoom 1.5 it is 144 pixels.
  const GkMapping m = GkMapping::ForPage(96, 1.5);
  // 21000 × 144 / 2540 is 1190.55, which rounds to 1191, and 29700 gives 1683.78, which rounds to
  // 1684.
  EXPECT_EQ(m.LPtoDP({2540, 5080}), (GkPoint{144, 288}));
  EXPECT_EQ(m.DPtoLP({144, 288}), (GkPoint{2540, 5080}));
  EXPECT_EQ(m.DPtoLP({1, 0}), (GkPoint{18, 0}));  // 17.64 rounds to 18
  EXPECT_EQ(m.LPtoDP({21000, 29700}), (GkPoint{1191, 1684}));
}

TEST(GkMapping, RoundsHalfAwayFromZeroBothSigns) {
  GkMapping m;
  m.windowExt = {5, 5};
  m.viewportExt = {2, 2};  // one pixel is 2.5 units
  // 1 × 2.5 = 2.5 rounds to 3, and −2.5 rounds to −3 rather than −2, so rounding is symmetric
  // about zero.
  EXPECT_EQ(m.DPtoLP({1, -1}), (GkPoint{3, -3}));
  EXPECT_EQ(m.DPtoLP({2, -2}), (GkPoint{5, -5}));
}

TEST(GkMapping, OriginsShiftBothWays) {
  GkMapping m;
  m.windowExt = {10, 10};
  m.viewportExt = {1, 1};
  m.viewportOrg = {16, 16};
  m.windowOrg = {100, 0};
  // Device to page subtracts the viewport origin, scales by 10 and adds the window origin: (16 −
  // 16) × 10 + 100 = 100 and (17 − 16) × 10 = 10. The device origin gives (0 − 16) × 10 + 100 =
  // −60 and −160.
  EXPECT_EQ(m.DPtoLP({16, 17}), (GkPoint{100, 10}));
  EXPECT_EQ(m.LPtoDP({100, 10}), (GkPoint{16, 17}));
  EXPECT_EQ(m.DPtoLP({0, 0}), (GkPoint{-60, -160}));
}

TEST(GkMapping, ZeroExtentMapsToOriginInsteadOfDividingByZero) {
  GkMapping m;
  m.viewportExt = {0, 0};
  // A zero viewport extent makes every device point convert to (0, 0) rather than divide by zero.
  EXPECT_EQ(m.DPtoLP({50, 50}), (GkPoint{0, 0}));
}

}  // namespace
