#include "support/GkThreeD.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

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

TEST(GkThreeD, TangentsFromAPointTouchTheEllipseEitherSideOfItsDirection) {
  // Straight above a circle of radius 100 at distance 200: the tangent
  // points lie 60 degrees either side of "up" on the unit circle, the first
  // one clockwise on screen from it (to the right).
  GkPointD first, second;
  ASSERT_TRUE(GkThreeD::GetEllipseTangentPoints(0, 0, 100, 100, 0, -200, first, second));
  EXPECT_NEAR(first.x, 86.6025, 1e-3);
  EXPECT_NEAR(first.y, -50, 1e-9);
  EXPECT_NEAR(second.x, -86.6025, 1e-3);
  EXPECT_NEAR(second.y, -50, 1e-9);
  // An ellipse is the circle stretched: the points stretch with it.
  ASSERT_TRUE(GkThreeD::GetEllipseTangentPoints(1000, 1000, 200, 100, 1000, 800, first, second));
  EXPECT_NEAR(first.x, 1000 + 173.205, 1e-3);
  EXPECT_NEAR(first.y, 950, 1e-9);
  // To the left of the centre the direction turns by half a turn.
  ASSERT_TRUE(GkThreeD::GetEllipseTangentPoints(0, 0, 100, 100, -200, 0, first, second));
  EXPECT_NEAR(first.x, -50, 1e-9);
  EXPECT_NEAR(first.y, -86.6025, 1e-3);

  // Inside, on the ellipse, or a flat ellipse: no tangents, nothing written.
  const GkPointD untouched{7, 7};
  for (const auto& [rx, ry, px, py] : std::vector<std::array<double, 4>>{
           {100, 100, 50, 50}, {100, 100, 100, 0}, {0, 100, 500, 500}, {100, 0, 500, 500}}) {
    first = second = untouched;
    EXPECT_FALSE(GkThreeD::GetEllipseTangentPoints(0, 0, rx, ry, px, py, first, second)) << rx << " " << ry;
    EXPECT_EQ(first, untouched);
    EXPECT_EQ(second, untouched);
  }
}

TEST(GkThreeD, CylinderSideLinesAreTheCommonTangentsOfTheTwoEllipses) {
  struct Case {
    const char* name;
    double tx, ty;
    std::array<GkPointD, 4> expected;
  };
  const Case cases[] = {
      {"top straight above: the ends of the horizontal axis", 0, -300, {{{100, 0}, {100, -300}, {-100, 0}, {-100, -300}}}},
      {"top beside: the ends of the vertical axis", 400, 0, {{{0, 50}, {400, 50}, {0, -50}, {400, -50}}}},
      // Up and right by 45 degrees on the unit circle: the normals are the
      // directions 45 degrees down-right and up-left.
      {"top up and right", 100, -50, {{{70.7107, 35.3553}, {170.7107, -14.6447}, {-70.7107, -35.3553}, {29.2893, -85.3553}}}},
  };
  for (const Case& c : cases) {
    GkPointD out[4];
    ASSERT_TRUE(GkThreeD::GetCylinderSidePoints(0, 0, 100, 50, c.tx, c.ty, out)) << c.name;
    for (std::size_t k = 0; k < 4; ++k) {
      EXPECT_NEAR(out[k].x, c.expected[k].x, 1e-3) << c.name << " point " << k;
      EXPECT_NEAR(out[k].y, c.expected[k].y, 1e-3) << c.name << " point " << k;
    }
  }
  GkPointD out[4];
  EXPECT_FALSE(GkThreeD::GetCylinderSidePoints(5, 5, 100, 50, 5, 5, out)) << "one centre";
  EXPECT_FALSE(GkThreeD::GetCylinderSidePoints(0, 0, 0, 50, 100, -100, out)) << "no width";
  EXPECT_FALSE(GkThreeD::GetCylinderSidePoints(0, 0, 100, 0, 100, -100, out)) << "no height";
}

}  // namespace
