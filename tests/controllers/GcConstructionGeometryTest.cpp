// The angle an inside point chooses between two sides, the crossing of
// sides' lines, the bisector and the triangle's incircle.

#include "controllers/GcConstructionGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/GkMath.h"

namespace {

TEST(GcAngleContainingTest, TheInsidePointChoosesTheSectorBetweenTheSidesAroundIt) {
  struct Case {
    std::string name;
    GcSide first, second;
    GkPoint inside;
    GkPoint corner, a, b;
  };
  const GcSide across{GkPoint{4000, 5000}, GkPoint{6000, 5000}};
  const GcSide down{GkPoint{5000, 4000}, GkPoint{5000, 6000}};
  const GcSide right{GkPoint{5000, 5000}, GkPoint{7000, 5000}};
  const GcSide up{GkPoint{5000, 5000}, GkPoint{5000, 3000}};
  const Case cases[] = {
      // Crossing sides: four directions 0 (6000,5000), 90 (5000,4000), 180, 270.
      {"crossing, upper right", across, down, {5500, 4500}, {5000, 5000}, {6000, 5000}, {5000, 4000}},
      {"crossing, upper left", across, down, {4500, 4500}, {5000, 5000}, {5000, 4000}, {4000, 5000}},
      {"crossing, lower left", across, down, {4500, 5500}, {5000, 5000}, {4000, 5000}, {5000, 6000}},
      {"crossing, lower right wraps round", across, down, {5500, 5500}, {5000, 5000}, {5000, 6000}, {6000, 5000}},
      // Sides that touch at the corner: their ends there are no directions.
      {"touching, inside", right, up, {5500, 4500}, {5000, 5000}, {7000, 5000}, {5000, 3000}},
      {"touching, the reflex angle", right, up, {4000, 6000}, {5000, 5000}, {5000, 3000}, {7000, 5000}},
      {"touching, the side order does not matter", up, right, {5500, 4500}, {5000, 5000}, {7000, 5000}, {5000, 3000}},
      // Ends one unit off the corner count as the corner.
      {"ends a unit off the corner", {GkPoint{5001, 5000}, GkPoint{7000, 5000}}, {GkPoint{5000, 5001}, GkPoint{5000, 3000}},
       {6000, 5500}, {5000, 5000}, {5000, 3000}, {7000, 5000}},
      // Sides that stop short of the corner: the lines are extended.
      {"extended", {GkPoint{6000, 5000}, GkPoint{8000, 5000}}, {GkPoint{5000, 4000}, GkPoint{5000, 2000}},
       {5500, 4500}, {5000, 5000}, {8000, 5000}, {5000, 4000}},
  };
  for (const Case& c : cases) {
    const std::optional<GcAngle> angle = GcAngleContaining(c.first, c.second, c.inside);
    ASSERT_TRUE(angle) << c.name;
    EXPECT_EQ(angle->corner, c.corner) << c.name;
    EXPECT_EQ(angle->a, c.a) << c.name;
    EXPECT_EQ(angle->b, c.b) << c.name;
    // The arc counter-clockwise from A to B holds the inside point.
    const auto degree = [&](GkPoint p) { return GkMath::GetAngleDegree(c.corner.x, c.corner.y, p.x, p.y); };
    const double sweep = std::fmod(degree(angle->b) - degree(angle->a) + 360, 360);
    const double toInside = std::fmod(degree(c.inside) - degree(angle->a) + 360, 360);
    EXPECT_LE(toInside, sweep) << c.name;
  }
}

TEST(GcAngleContainingTest, SidesWhoseLinesDoNotCrossOnThePageHaveNoAngle) {
  const GkPoint inside{100, 100};
  // Parallel, the same line, a side of no length.
  EXPECT_FALSE(GcAngleContaining({GkPoint{0, 1000}, GkPoint{5000, 1000}}, {GkPoint{0, 2000}, GkPoint{5000, 2000}}, inside));
  EXPECT_FALSE(GcAngleContaining({GkPoint{0, 1000}, GkPoint{5000, 1000}}, {GkPoint{6000, 1000}, GkPoint{9000, 1000}}, inside));
  EXPECT_FALSE(GcAngleContaining({GkPoint{300, 300}, GkPoint{300, 300}}, {GkPoint{0, 2000}, GkPoint{5000, 2000}}, inside));
  // Nearly parallel: they would cross ten million units away.
  EXPECT_FALSE(GcLineCrossing({GkPoint{0, 1000}, GkPoint{10000, 1000}}, {GkPoint{0, 2000}, GkPoint{10000, 1999}}));
  EXPECT_EQ(GcLineCrossing({GkPoint{1000, 1000}, GkPoint{3000, 1000}}, {GkPoint{2000, 500}, GkPoint{2000, 700}}),
            (GkPoint{2000, 1000}));
}

TEST(GcConstructionGeometryTest, BisectorAndIncircle) {
  // The right angle from +x up to +y (on screen): the bisector at 45 degrees.
  EXPECT_EQ(GcBisectorPoint({{5000, 5000}, {7000, 5000}, {5000, 3000}}), (GkPoint{6414, 3585}));
  // The reflex angle from up round to +x: its bisector points down-left.
  const GkPoint reflex = GcBisectorPoint({{5000, 5000}, {5000, 3000}, {7000, 5000}});
  EXPECT_LT(reflex.x, 5000);
  EXPECT_GT(reflex.y, 5000);

  // The 3-4-5 triangle has an incircle of radius 1 (scaled: 1000).
  const std::optional<GcCircle> circle = GcIncircle({GkPoint{1000, 1000}, GkPoint{4000, 1000}, GkPoint{1000, 5000}});
  ASSERT_TRUE(circle);
  EXPECT_NEAR(circle->center.x, 2000, 1);
  EXPECT_NEAR(circle->center.y, 2000, 1);
  EXPECT_NEAR(circle->radius, 1000, 1);
  EXPECT_FALSE(GcIncircle({GkPoint{0, 0}, GkPoint{1000, 1000}, GkPoint{2000, 2000}}));
  EXPECT_FALSE(GcIsTriangle({GkPoint{500, 500}, GkPoint{500, 500}, GkPoint{2000, 700}}));
}

}  // namespace
