#include "support/GkMath.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;

::testing::AssertionResult SamePoint(GkPoint expected, GkPoint actual) {
  if (expected == actual) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "expected (" << expected.x << ", " << expected.y
                                       << ") but got (" << actual.x << ", " << actual.y << ")";
}

// ---------------------------------------------------------------- angles

TEST(GkMathAngles, GetRadianOfAxisAndDiagonalDirections) {
  struct Case {
    double x2, y2, expected;
  };
  const Case cases[] = {
      {0, 10, kPi / 2},     // straight down on screen
      {-10, 0, kPi},        // left
      {10, -10, 7 * kPi / 4},
      {10, 0, 0},           // right
      {0, -10, 3 * kPi / 2},  // up
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "to (" << c.x2 << ", " << c.y2 << ")");
    EXPECT_DOUBLE_EQ(c.expected, GkMath::GetRadian(0, 0, c.x2, c.y2));
  }
}

TEST(GkMathAngles, GetRadianMatchesAtan2WrappedIntoOneTurn) {
  // Both branches (u > v and u <= v) in every quadrant, from a non-origin start.
  const double vectors[][2] = {{3, 1},  {1, 3},  {-1, 3}, {-3, 1}, {-3, -1},
                               {-1, -3}, {1, -3}, {3, -1}, {5, 5},  {-5, -5},
                               {1e-9, -1}, {1, -1e-9}};
  for (const auto& v : vectors) {
    SCOPED_TRACE(::testing::Message() << "vector (" << v[0] << ", " << v[1] << ")");
    double expected = std::atan2(v[1], v[0]);
    if (expected < 0) expected += 2 * kPi;
    const double r = GkMath::GetRadian(100, -50, 100 + v[0], -50 + v[1]);
    EXPECT_NEAR(expected, r, 1e-12);
    EXPECT_GE(r, 0.0);
    EXPECT_LT(r, 2 * kPi);
  }
}

TEST(GkMathAngles, GetRadianOfCoincidentPointsIsZero) {
  EXPECT_EQ(0.0, GkMath::GetRadian(7, -3, 7, -3));
}

TEST(GkMathAngles, GetAngleDegreeTurnsCounterClockwiseOnScreen) {
  struct Case {
    int x1, y1, x2, y2;
    double expected;
  };
  const Case cases[] = {
      {0, 0, 0, 10, 270},  // down on screen
      {0, 0, 0, -10, 90},  // up on screen
      {0, 0, 10, 0, 0},
      {0, 0, -10, 0, 180},
      {0, 0, 10, -10, 45},
      {5, 5, 5, 5, 0},  // no direction
      // Differences beyond the int range must neither wrap nor be UB.
      {INT_MIN, 0, INT_MAX, 0, 0},
      {0, INT_MIN, 0, INT_MAX, 270},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "(" << c.x1 << ", " << c.y1 << ") -> (" << c.x2
                                      << ", " << c.y2 << ")");
    EXPECT_DOUBLE_EQ(c.expected, GkMath::GetAngleDegree(c.x1, c.y1, c.x2, c.y2));
  }
}

TEST(GkMathAngles, GetAngleDegreeCeilRoundsUpAndCanReach360) {
  struct Case {
    int x2, y2;
    double expected;
  };
  const Case cases[] = {
      {1000, 9, 360},  // 359.48 degrees
      {10, -10, 45},   // already whole
      {10, -11, 48},   // 47.7 degrees
      {10, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "to (" << c.x2 << ", " << c.y2 << ")");
    EXPECT_EQ(c.expected, GkMath::GetAngleDegreeCeil(0, 0, c.x2, c.y2));
  }
}

// ------------------------------------------------------- rotation, mirror

TEST(GkMathRotate, PositiveAngleTurnsClockwiseOnScreen) {
  double x = 0;
  double y = 0;
  GkMath::RotatePoint(10, 20, kPi / 2, 15, 20, x, y);  // right of the centre
  EXPECT_NEAR(10, x, 1e-12);
  EXPECT_NEAR(25, y, 1e-12);  // below it
}

TEST(GkMathRotate, RotatingARightwardPointByAGetRadianAngleRoundTrips) {
  const double cx = -40;
  const double cy = 75;
  const double rho = 123.5;
  for (double theta : {0.0, 0.3, kPi / 2, 2.0, kPi, 4.0, 3 * kPi / 2, 6.0}) {
    SCOPED_TRACE(theta);
    double x = 0;
    double y = 0;
    GkMath::RotatePoint(cx, cy, theta, cx + rho, cy, x, y);
    EXPECT_NEAR(rho, GkMath::GetDistance(cx, cy, x, y), 1e-9);
    const double back = GkMath::GetRadian(cx, cy, x, y);
    // 0 and 2*pi are the same direction.
    EXPECT_NEAR(0, std::remainder(theta - back, 2 * kPi), 1e-9);
  }
}

TEST(GkMathMirror, ReflectsInTheLineThroughTwoPoints) {
  struct Case {
    int x1, y1, x2, y2;
    GkPoint in, expected;
  };
  const Case cases[] = {
      {0, -5, 0, 5, {3, 4}, {-3, 4}},   // vertical axis
      {-5, 0, 5, 0, {3, 4}, {3, -4}},   // horizontal axis
      {-5, -5, 5, 5, {3, 1}, {1, 3}},   // diagonal
      {-2, -1, 4, 2, {0, 5}, {4, -3}},  // slope 1/2
      // (0.6, 0.8) and (-0.6, -0.8) truncate toward zero, not down.
      {-2, -1, 4, 2, {1, 0}, {0, 0}},
      {-2, -1, 4, 2, {-1, 0}, {0, 0}},
      // Lines off the origin that the slope formula cannot take: reflect in
      // the vertical or horizontal line itself; no line leaves the point.
      {5, 1, 5, 9, {3, 4}, {7, 4}},
      {1, 5, 9, 5, {3, 4}, {3, 6}},
      {2, 3, 2, 3, {3, 4}, {3, 4}},
      // Negating the most negative int saturates instead of overflowing.
      {0, -5, 0, 5, {INT_MIN, 1}, {INT_MAX, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "line (" << c.x1 << ", " << c.y1 << ")-(" << c.x2
                                      << ", " << c.y2 << "), point (" << c.in.x << ", "
                                      << c.in.y << ")");
    GkPoint p = c.in;
    GkMath::MirrorPoint(c.x1, c.y1, c.x2, c.y2, p);
    EXPECT_TRUE(SamePoint(c.expected, p));
  }
}

// --------------------------------------------------------------- matrices

TEST(GkMathMatrix, TransformPointUsesRowVectorConvention) {
  GkMatrix m;
  const double values[9] = {1, 2, 0, 3, 4, 0, 5, 6, 1};
  for (int i = 0; i < 9; ++i) m[i] = values[i];
  const GkPointD p = GkMath::TransformPoint({10, 100}, m);
  EXPECT_EQ(315.0, p.x);  // 10*1 + 100*3 + 5
  EXPECT_EQ(426.0, p.y);  // 10*2 + 100*4 + 6
}

TEST(GkMathMatrix, MultiplyMatrixIsTheRowByColumnProduct) {
  GkMatrix a;
  GkMatrix b;
  for (int i = 0; i < 9; ++i) {
    a[i] = i + 1;  // 1..9
    b[i] = 9 - i;  // 9..1
  }
  const double expected[9] = {30, 24, 18, 84, 69, 54, 138, 114, 90};
  const GkMatrix r = GkMath::MultiplyMatrix(a, b);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(expected[i], r[i]) << "element " << i;
}

TEST(GkMathMatrix, ProductAppliesTheLeftMatrixFirst) {
  const GkMatrix move = GkMath::SetTranslateMatrix(10, 0);
  const GkMatrix turn = GkMath::SetRotateMatrix(90);

  // Move to (10, 0), then turn about the origin: ends up above it.
  GkPointD p = GkMath::TransformPoint({0, 0}, GkMath::MultiplyMatrix(move, turn));
  EXPECT_NEAR(0, p.x, 1e-12);
  EXPECT_NEAR(-10, p.y, 1e-12);

  // Turning the origin does nothing; the move alone remains.
  p = GkMath::TransformPoint({0, 0}, GkMath::MultiplyMatrix(turn, move));
  EXPECT_NEAR(10, p.x, 1e-12);
  EXPECT_NEAR(0, p.y, 1e-12);
}

TEST(GkMathMatrix, BuildersKeepTheAffineThirdColumn) {
  for (const GkMatrix& m : {GkMath::SetTranslateMatrix(3, 4), GkMath::SetScaleMatrix(2, 5),
                            GkMath::SetRotateMatrix(33)}) {
    EXPECT_EQ(0.0, m[2]);
    EXPECT_EQ(0.0, m[5]);
    EXPECT_EQ(1.0, m[8]);
  }
}

TEST(GkMathMatrix, TranslateAndScaleMoveAndStretchPoints) {
  GkPointD p = GkMath::TransformPoint({7, -2}, GkMath::SetTranslateMatrix(100, 50));
  EXPECT_EQ(107.0, p.x);
  EXPECT_EQ(48.0, p.y);
  p = GkMath::TransformPoint({7, -2}, GkMath::SetScaleMatrix(2, -3));
  EXPECT_EQ(14.0, p.x);
  EXPECT_EQ(6.0, p.y);
}

TEST(GkMathMatrix, PositiveRotationTurnsCounterClockwiseOnScreen) {
  struct Case {
    float degrees;
    double x, y;
  };
  const Case cases[] = {
      {90, 0, -1},  // right -> up (y down)
      {180, -1, 0},
      {-90, 0, 1},  // right -> down
      {30, 0.8660254037844387, -0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.degrees);
    const GkPointD p = GkMath::TransformPoint({1, 0}, GkMath::SetRotateMatrix(c.degrees));
    EXPECT_NEAR(c.x, p.x, 1e-7);
    EXPECT_NEAR(c.y, p.y, 1e-7);
  }
}

TEST(GkMathMatrix, BuilderArgumentsAreRoundedToSinglePrecision) {
  const GkMatrix t = GkMath::SetTranslateMatrix(0.1f, -0.3f);
  EXPECT_EQ(static_cast<double>(0.1f), t[6]);
  EXPECT_NE(0.1, t[6]);
  EXPECT_EQ(static_cast<double>(-0.3f), t[7]);

  const GkMatrix s = GkMath::SetScaleMatrix(1.1f, 0.7f);
  EXPECT_EQ(static_cast<double>(1.1f), s[0]);
  EXPECT_NE(1.1, s[0]);
  EXPECT_EQ(static_cast<double>(0.7f), s[4]);
}

// ------------------------------------------------------ tangents, bisector

TEST(GkMathTangent, CountsAndPointsFromAnOutsidePoint) {
  struct Case {
    GkPoint p, c;
    double r;
    int count;
    GkPoint t1, t2;  // expected when count > 0
  };
  const Case cases[] = {
      {{0, 0}, {100, 0}, 100, 1, {0, 0}, {0, 0}},  // on the circle
      // "On the circle" has a tolerance of 0.0001 on both sides.
      {{0, 0}, {100, 0}, 99.99995, 1, {0, 0}, {0, 0}},
      {{0, 0}, {100, 0}, 100.00005, 1, {0, 0}, {0, 0}},
      {{0, 0}, {100, 0}, 99.9998, 2, {0, 0}, {0, 0}},  // (0.0002, +-0.2)
      {{0, 0}, {100, 0}, 100.0002, 0, {}, {}},
      {{0, 0}, {200, 0}, 100, 2, {150, 86}, {150, -86}},
      {{0, 0}, {50, 0}, 100, 0, {}, {}},  // inside
      // Looking down the screen, the clockwise side is to the left.
      {{0, 0}, {0, 200}, 100, 2, {-86, 150}, {86, 150}},
      // A point circle: from outside, both tangent points are the centre...
      {{0, 0}, {30, 40}, 0, 2, {30, 40}, {30, 40}},
      // ...and from the centre itself the point lies on it.
      {{30, 40}, {30, 40}, 0, 1, {30, 40}, {30, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "P (" << c.p.x << ", " << c.p.y << "), C (" << c.c.x
                                      << ", " << c.c.y << "), r " << c.r);
    GkPoint t1{-1, -1};
    GkPoint t2{-1, -1};
    EXPECT_EQ(c.count, GkMath::GetTangentPoints(c.p, c.c, c.r, t1, t2));
    if (c.count > 0) {
      EXPECT_TRUE(SamePoint(c.t1, t1));
      EXPECT_TRUE(SamePoint(c.t2, t2));
    } else {
      EXPECT_TRUE(SamePoint({-1, -1}, t1));
      EXPECT_TRUE(SamePoint({-1, -1}, t2));
    }
  }
}

TEST(GkMathTangent, NoCircleForNegativeOrNaNRadius) {
  for (double r : {-5.0, -0.5, std::numeric_limits<double>::quiet_NaN()}) {
    SCOPED_TRACE(r);
    GkPoint t1{-1, -1};
    GkPoint t2{-1, -1};
    EXPECT_EQ(0, GkMath::GetTangentPoints({0, 0}, {0, 0}, r, t1, t2));
    EXPECT_EQ(0, GkMath::GetTangentPoints({0, 0}, {10, 0}, r, t1, t2));
    EXPECT_TRUE(SamePoint({-1, -1}, t1));
  }
}

TEST(GkMathBisector, BisectsTheSweepFromTheSmallerToTheLargerDirection) {
  struct Case {
    GkPoint b, d, expected;
  };
  const Case cases[] = {
      {{100, 0}, {0, 100}, {70, 70}},  // B turned by +45 degrees (radian sense)
      {{0, 100}, {100, 0}, {70, 70}},  // D turned instead
      {{0, 200}, {100, 0}, {70, 70}},  // D's distance, not B's
      // 0 and 3*pi/2: the bisected sweep is the 270-degree one.
      {{100, 0}, {0, -100}, {-70, 70}},
  };
  const GkPoint a{0, 0};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "B (" << c.b.x << ", " << c.b.y << "), D (" << c.d.x
                                      << ", " << c.d.y << ")");
    EXPECT_TRUE(SamePoint(c.expected, GkMath::GetBisectorPoint(a, c.b, a, c.d)));
  }
  // Rotation is about A, so the vertex may sit anywhere.
  EXPECT_TRUE(SamePoint({1070, -1929},  // -1929.3 toward zero
                        GkMath::GetBisectorPoint({1000, -2000}, {1100, -2000}, {1000, -2000},
                                                 {1000, -1900})));
}

// --------------------------------------------------------------- ellipses

struct EllipseCase {
  double x, y;
  GkRect r;
  GkPoint expected;
};

TEST(GkMathEllipse, PointBySlopeUsesTheSlopeAngleAsParameter) {
  const EllipseCase cases[] = {
      {1, 1, {-100, -50, 100, 50}, {70, 35}},
      {-1, -1, {-100, -50, 100, 50}, {-70, -35}},  // dx < 0: the opposite side
      {1, 1, {100, 50, -100, -50}, {70, 35}},      // inverted rectangle
      {0, 5, {-100, -50, 100, 50}, {19, 49}},      // dx = 0: atan(dy)
      {0, 0, {-100, -50, 100, 50}, {100, 0}},
      {-1, 0, {-100, -50, 100, 50}, {-100, 0}},
      {1, 2, {-100, -100, 100, 100}, {44, 89}},  // circle: on the ray (1, 2)
      {1, 2, {-101, -51, 100, 50}, {44, 44}},    // halves truncated: a=100, b=50
      {1, 1, {0, 0, 0, 0}, {0, 0}},
  };
  for (const EllipseCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "(" << c.x << ", " << c.y << ")");
    EXPECT_TRUE(SamePoint(c.expected, GkMath::GetEllipsePointBySlope(
                                          c.x, c.y, c.r.left, c.r.top, c.r.right, c.r.bottom)));
  }
}

TEST(GkMathEllipse, CrossPointLiesOnTheRayFromTheCentre) {
  const EllipseCase cases[] = {
      {200, 0, {-100, -50, 100, 50}, {100, 0}},
      {-10, -10, {-100, -50, 100, 50}, {-44, -44}},  // x^2/a^2 + y^2/b^2 = 1
      {0, 10, {-100, -50, 100, 50}, {0, 50}},        // straight down
      {0, -10, {-100, -50, 100, 50}, {0, -50}},      // straight up
      {300, 50, {0, 0, 200, 100}, {100, 0}},         // off-origin centre
      {300, 50, {0, 0, 201, 101}, {100, 0}},         // halves truncated
      // A slope too steep for a double counts as vertical.
      {1e-310, 10, {-100, -50, 100, 50}, {0, 50}},
      // Degenerate ellipses: no NaN, the limit of the formula.
      {5, 5, {0, 0, 0, 0}, {0, 0}},
      {0, 5, {0, 0, 0, 0}, {0, 0}},
      {50, 0, {-100, 0, 100, 0}, {100, 0}},   // flat, along its axis
      {-50, 0, {-100, 0, 100, 0}, {-100, 0}},
      {50, 10, {-100, 0, 100, 0}, {0, 0}},    // flat, off its axis
      {10, 50, {0, -100, 0, 100}, {0, 0}},    // zero width
  };
  for (const EllipseCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "(" << c.x << ", " << c.y << ") in [" << c.r.left
                                      << ", " << c.r.top << ", " << c.r.right << ", "
                                      << c.r.bottom << "]");
    EXPECT_TRUE(SamePoint(c.expected, GkMath::GetEllipseCrossPoint(
                                          c.x, c.y, c.r.left, c.r.top, c.r.right, c.r.bottom)));
  }
}

// ------------------------------------------------------- vectors, crossing

TEST(GkMathVector, LengthVectorFollowsTheLineTowardDx) {
  struct Case {
    double dx, dy, length;
    GkPoint expected;
  };
  const Case cases[] = {
      {1, 2, 10, {4, 8}},
      {-1, 2, 10, {-4, 8}},    // (-4.47, 8.94): toward zero, not down
      {-1, -2, -10, {-4, -8}},  // the sign of length is ignored
      {5, 0, 10, {10, 0}},
      {-5, 0, 10, {-10, 0}},
      {0, 5, -7, {0, 7}},
      {0, -5, 7, {0, -7}},
      {0, 0, -7, {7, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "(" << c.dx << ", " << c.dy << ") length " << c.length);
    EXPECT_TRUE(SamePoint(c.expected, GkMath::GetLengthVector(c.dx, c.dy, c.length)));
  }
}

TEST(GkMathCross, CrossingOfTwoLines) {
  struct Case {
    GkPoint p1, p2, p3, p4, expected;
  };
  const Case cases[] = {
      {{0, 0}, {100, 0}, {50, -50}, {50, 50}, {50, 0}},
      {{0, 0}, {3, 1}, {0, 10}, {10, 0}, {7, 2}},  // (7.5, 2.5)
      {{0, 0}, {-3, -1}, {0, -10}, {-10, 0}, {-7, -2}},  // toward zero
      {{0, 0}, {100, 100}, {0, 100}, {100, 1}, {50, 50}},  // (50.25, 50.25)
      {{0, 0}, {3, 1}, {20, 10}, {10, 1}, {14, 4}},  // beyond both segments
      // Parallel and degenerate second lines: "no crossing".
      {{0, 0}, {10, 0}, {0, 5}, {20, 5}, {0, 0}},
      {{0, 0}, {10, 0}, {20, 0}, {30, 0}, {0, 0}},  // collinear
      {{0, 0}, {10, 10}, {4, 7}, {4, 7}, {0, 0}},   // P3 = P4
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "(" << c.p1.x << ", " << c.p1.y << ")-(" << c.p2.x
                                      << ", " << c.p2.y << ") x (" << c.p3.x << ", " << c.p3.y
                                      << ")-(" << c.p4.x << ", " << c.p4.y << ")");
    EXPECT_TRUE(SamePoint(c.expected, GkMath::GetCrossPoint(c.p1, c.p2, c.p3, c.p4)));
  }
}

TEST(GkMathCross, FarCrossingsSaturateInsteadOfOverflowing) {
  // Turned by pi/2, these parallel verticals differ in y by rounding only,
  // so the computed crossing lies far beyond the int range.
  const GkPoint r = GkMath::GetCrossPoint({0, 0}, {0, 10}, {5, 0}, {5, 20});
  EXPECT_TRUE(r.y == INT_MAX || r.y == INT_MIN) << r.y;
}

// -------------------------------------------------------- division points

TEST(GkMathDivision, InnerAndOuterDivisionPoints) {
  struct Case {
    bool inner;
    GkPoint a, b;
    int m, n;
    GkPoint expected;
  };
  const Case cases[] = {
      {true, {0, 0}, {10, 0}, 1, 2, {3, 0}},  // 3.33 truncated
      {true, {0, 0}, {-10, -20}, 1, 2, {-3, -6}},  // toward zero
      {true, {10, 20}, {30, 60}, 1, 1, {20, 40}},
      {true, {5, 6}, {30, 60}, 3, -3, {5, 6}},  // m + n = 0: A
      {true, {INT_MAX, INT_MIN}, {INT_MAX, INT_MIN}, 1, 1, {INT_MAX, INT_MIN}},  // no wrap
      {false, {0, 0}, {10, 0}, 2, 1, {20, 0}},
      {false, {0, 0}, {10, 0}, 1, 2, {-10, 0}},
      {false, {0, 0}, {10, 0}, 1, 3, {-5, 0}},
      {false, {4, 4}, {10, 0}, 2, 2, {0, 0}},  // m = n
      {false, {0, 0}, {INT_MAX, INT_MIN}, 3, 2, {INT_MAX, INT_MIN}},  // saturates
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.inner ? "inner" : "outer") << " m " << c.m << " n "
                                      << c.n);
    const GkPoint p = c.inner ? GkMath::GetInnerDivisionPoint(c.a, c.b, c.m, c.n)
                              : GkMath::GetOuterDivisionPoint(c.a, c.b, c.m, c.n);
    EXPECT_TRUE(SamePoint(c.expected, p));
  }
}

// ------------------------------------------------------------ snapping

TEST(GkMathSnap, SnapsToTheNearestDirectionKeepingTheDistance) {
  struct Case {
    UINT n;
    GkPoint c, p, expected;
  };
  const Case cases[] = {
      {8, {0, 0}, {100, 40}, {107, 0}},  // distance 107.7 kept, truncated
      {8, {0, 0}, {100, 42}, {76, 76}},  // 22.78 degrees: the 45 direction
      {8, {0, 0}, {-100, 1}, {-100, 0}},  // outside every window: 180
      {8, {0, 0}, {-100, -1}, {-100, 0}},
      {8, {0, 0}, {-40, -100}, {0, -107}},
      {8, {1000, 1000}, {1100, 1040}, {1107, 1000}},  // about C, not the origin
      // Exactly between two directions: the larger angle wins.
      {4, {0, 0}, {100, 100}, {0, 141}},
      {4, {0, 0}, {100, -100}, {141, 0}},
      {4, {0, 0}, {-100, -100}, {0, -141}},
      {4, {0, 0}, {-100, 100}, {-141, 0}},  // between 90 and the default 180
      {1, {0, 0}, {100, 0}, {-100, 0}},  // a single direction: 180
      {0, {0, 0}, {123, 45}, {123, 45}},  // no directions: unchanged
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "n " << c.n << ", P (" << c.p.x << ", " << c.p.y << ")");
    EXPECT_TRUE(SamePoint(c.expected, GkMath::SnapDirection(c.n, c.c, c.p)));
  }
}

// ------------------------------------------------------- centre of gravity

TEST(GkMathCentroid, MeanOfThePointsTruncatedTowardZero) {
  struct Case {
    std::vector<GkPoint> pts;
    GkPoint expected;
  };
  const Case cases[] = {
      {{{0, 0}, {10, 0}, {0, 10}}, {3, 3}},
      {{{-10, -5}, {0, 0}, {0, 0}}, {-3, -1}},
      {{{7, -8}}, {7, -8}},
      // A 32-bit sum would wrap here.
      {{{INT_MAX, INT_MIN}, {INT_MAX, INT_MIN}, {INT_MAX - 3, INT_MIN + 3}},
       {INT_MAX - 1, INT_MIN + 1}},
      {{}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.pts.size() << " points");
    EXPECT_TRUE(SamePoint(c.expected, GkMath::GetCenterOfGravity(
                                          c.pts.data(), static_cast<UINT>(c.pts.size()))));
  }
  EXPECT_TRUE(SamePoint({0, 0}, GkMath::GetCenterOfGravity(nullptr, 0)));
}

// ----------------------------------------------------------------- spline

TEST(GkMathSpline, ThreePointsGive61SamplesFromFirstToLast) {
  const GkPoint pts[] = {{0, 0}, {100, 100}, {200, 0}};
  std::vector<GkPoint> out;
  ASSERT_EQ(true, GkMath::MakeSplinePoints(pts, 3, out));
  ASSERT_EQ(61u, out.size());
  EXPECT_TRUE(SamePoint(pts[0], out.front()));
  EXPECT_TRUE(SamePoint(pts[1], out[30]));  // t = 1/2 is the middle knot
  EXPECT_TRUE(SamePoint(pts[2], out.back()));
  // Natural spline on [0, 1/2]: y = 300 d - 400 d^3, at d = 1/4 68.75.
  EXPECT_TRUE(SamePoint({50, 68}, out[15]));
}

TEST(GkMathSpline, InteriorSecondDerivativesSolveTheNaturalSystem) {
  // A zigzag with equal chords of 50, so t = 0, 1/3, 2/3, 1. By hand, the
  // zigzag coordinate has sigma = (0, -240, 240, 0); the other one is
  // linear in t (90 t). Both orientations, so each axis gets solved.
  const GkPoint zigzag[] = {{0, 0}, {30, 40}, {60, 0}, {90, 40}};
  for (bool swapped : {false, true}) {
    SCOPED_TRACE(swapped ? "zigzag in x" : "zigzag in y");
    auto orient = [swapped](GkPoint p) { return swapped ? GkPoint{p.y, p.x} : p; };
    GkPoint pts[4];
    for (int i = 0; i < 4; ++i) pts[i] = orient(zigzag[i]);
    std::vector<GkPoint> out;
    ASSERT_EQ(true, GkMath::MakeSplinePoints(pts, 4, out));
    ASSERT_EQ(81u, out.size());
    EXPECT_TRUE(SamePoint(pts[0], out.front()));
    // t = 1/8 on [0, 1/3]: 200 d - 720 d^3 = 23.59; linear 11.25.
    EXPECT_TRUE(SamePoint(orient({11, 23}), out[10]));
    // t = 0.575 on [1/3, 2/3]: 8.61; linear 51.75.
    EXPECT_TRUE(SamePoint(orient({51, 8}), out[46]));
    // The last sample may fall a hair short of the last knot.
    EXPECT_LE(std::abs(out.back().x - pts[3].x), 1);
    EXPECT_LE(std::abs(out.back().y - pts[3].y), 1);
  }
}

TEST(GkMathSpline, SampleCountIs20nPlus1) {
  for (int n : {3, 5, 10}) {
    SCOPED_TRACE(n);
    std::vector<GkPoint> pts;
    for (int i = 0; i < n; ++i) pts.push_back({i * 100, (i % 2) * 70 - i * 3});
    std::vector<GkPoint> out;
    EXPECT_EQ(true, GkMath::MakeSplinePoints(pts.data(), n, out));
    EXPECT_EQ(static_cast<size_t>(20 * n + 1), out.size());
    EXPECT_TRUE(SamePoint(pts.front(), out.front()));
  }
}

TEST(GkMathSpline, TooFewPointsGiveNothing) {
  const GkPoint pts[] = {{0, 0}, {100, 100}};
  for (int n : {2, 1, 0, -1}) {
    SCOPED_TRACE(n);
    std::vector<GkPoint> out(5);  // stale contents are dropped
    EXPECT_EQ(false, GkMath::MakeSplinePoints(pts, n, out));
    EXPECT_TRUE(out.empty());
  }
}

TEST(GkMathSpline, EqualConsecutivePointsCountAsOneKnot) {
  // Same curve as through (0,0), (100,100), (200,0), sampled 20*4 + 1 times.
  const GkPoint dup[] = {{0, 0}, {0, 0}, {100, 100}, {200, 0}};
  std::vector<GkPoint> out;
  ASSERT_EQ(true, GkMath::MakeSplinePoints(dup, 4, out));
  ASSERT_EQ(81u, out.size());
  EXPECT_TRUE(SamePoint({0, 0}, out.front()));
  EXPECT_TRUE(SamePoint({100, 100}, out[40]));
  EXPECT_TRUE(SamePoint({200, 0}, out.back()));

  // Two distinct knots: a straight segment.
  const GkPoint line[] = {{0, 0}, {100, 0}, {100, 0}};
  ASSERT_EQ(true, GkMath::MakeSplinePoints(line, 3, out));
  ASSERT_EQ(61u, out.size());
  int previous = -1;
  for (const GkPoint& p : out) {
    EXPECT_EQ(0, p.y);
    EXPECT_GE(p.x, previous);
    EXPECT_LE(p.x, 100);
    previous = p.x;
  }
  EXPECT_TRUE(SamePoint({100, 0}, out.back()));

  // All equal: every sample is the point.
  const GkPoint same[] = {{-7, 9}, {-7, 9}, {-7, 9}};
  ASSERT_EQ(true, GkMath::MakeSplinePoints(same, 3, out));
  ASSERT_EQ(61u, out.size());
  for (const GkPoint& p : out) EXPECT_TRUE(SamePoint({-7, 9}, p));
}

// ----------------------------------------------------------------- Bezier

TEST(GkMathBezier, OutputCountFollowsTheCompletedSegments) {
  struct Case {
    int n;
    size_t count;
  };
  const Case cases[] = {
      {1, 0},   // no segment
      {2, 21},  // last point appended twice
      {3, 21},  // appended once
      {4, 21},
      {5, 42},  // 5 + 2 = 7 points, 2 segments
      {6, 42},
      {7, 42},
      {8, 63},
  };
  std::vector<GkPoint> pts;
  for (int i = 0; i < 8; ++i) pts.push_back({i * 10, i * i});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    std::vector<GkPoint> out;
    EXPECT_EQ(true, GkMath::MakeBezierPoints(pts.data(), c.n, out));
    EXPECT_EQ(c.count, out.size());
  }
}

TEST(GkMathBezier, NoPointsGiveNothing) {
  std::vector<GkPoint> out(3);
  EXPECT_EQ(false, GkMath::MakeBezierPoints(nullptr, 0, out));
  EXPECT_TRUE(out.empty());
}

TEST(GkMathBezier, SegmentsRunFromEndPointToEndPointWithTheJointTwice) {
  const GkPoint pts[] = {{0, 0}, {10, 20}, {30, 40}, {50, 61}, {-70, -81}};
  std::vector<GkPoint> out;
  ASSERT_EQ(true, GkMath::MakeBezierPoints(pts, 5, out));
  ASSERT_EQ(42u, out.size());
  EXPECT_TRUE(SamePoint(pts[0], out[0]));
  EXPECT_TRUE(SamePoint(pts[3], out[20]));
  EXPECT_TRUE(SamePoint(pts[3], out[21]));
  EXPECT_TRUE(SamePoint(pts[4], out[41]));
  // The second segment is (P3, P4, P4, P4). At v = 1/2, term by term:
  // x 6.25 -> 6, -20.25 -> -20, -46.25 -> -46, -54.75 -> -54;
  // y 7.625 -> 7, -23.375 -> -23, -53.375 -> -53, -63.125 -> -63.
  EXPECT_TRUE(SamePoint({-54, -63}, out[31]));
}

TEST(GkMathBezier, RunningPointIsTruncatedTowardZeroAfterEveryTerm) {
  // At v = 1/2 the weights are 1/8, 3/8, 3/8, 1/8. For x = 7 throughout:
  // 0.875 -> 0, 2.625 -> 2, 4.625 -> 4, 4.875 -> 4, where truncating the
  // finished sum once would give 7 (or 6); y = -7 mirrors it toward zero.
  const GkPoint flat[] = {{7, -7}, {7, -7}, {7, -7}, {7, -7}};
  std::vector<GkPoint> out;
  ASSERT_EQ(true, GkMath::MakeBezierPoints(flat, 4, out));
  EXPECT_TRUE(SamePoint({4, -4}, out[10]));
  EXPECT_TRUE(SamePoint({7, -7}, out[0]));

  // A square arch: 37.5 -> 37, then 37 + 12.5 = 49.5 -> 49 (not 50).
  const GkPoint arch[] = {{0, 0}, {0, 100}, {100, 100}, {100, 0}};
  ASSERT_EQ(true, GkMath::MakeBezierPoints(arch, 4, out));
  EXPECT_TRUE(SamePoint({49, 74}, out[10]));
  EXPECT_TRUE(SamePoint({100, 0}, out[20]));
}

TEST(GkMathBezier, ParameterIsAccumulatedInStepsOf005) {
  // Ten additions of 0.05 give 0.49999999999999994, not 0.5, so the end
  // weight v^3 times 8 falls just short of 1 and truncates to 0.
  const GkPoint pts[] = {{0, 0}, {0, 0}, {0, 0}, {8, -8}};
  std::vector<GkPoint> out;
  ASSERT_EQ(true, GkMath::MakeBezierPoints(pts, 4, out));
  ASSERT_EQ(21u, out.size());
  EXPECT_TRUE(SamePoint({0, 0}, out[10]));
  EXPECT_TRUE(SamePoint({8, -8}, out[20]));
}

}  // namespace
