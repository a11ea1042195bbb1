/*
 * Checks that GkRegion treats rectangles and polygons as sets of integer pixels with their right
 * and bottom edges left out. It also checks that its polygon fill agrees with QRegion under the
 * odd-even rule, and that unite, intersect, subtract, copying and moving act on values.
 * Coordinates far outside are clamped to plus or minus 2^20. GkPathSurface is then tested as a
 * drawing target that gathers the region covered by closed figures, painted regions and text
 * boxes, plus an inclusive box of every point it was given, with its suite setting up the shared
 * Qt application first.
 */
#include "platform/GkRegion.h"

#include <gtest/gtest.h>

#include <QPolygon>
#include <QRegion>
#include <climits>
#include <random>
#include <utility>
#include <vector>

#include "platform/GkPathSurface.h"
#include "../common/QtApplication.h"

namespace {

// A rectangle {left, top, right, bottom} holds x in [left, right) and y in [top, bottom), so for
// {10,20,30,40} the point (29,39) is inside while (30,25) and (15,40) lie on the excluded edges.
TEST(GkRegion, RectangleHoldsItsPointsExceptRightAndBottomEdges) {
  struct Case {
    GkRect rect;
    GkPoint p;
    bool inside;
  };
  const Case cases[] = {
      {{10, 20, 30, 40}, {10, 20}, true},  {{10, 20, 30, 40}, {29, 39}, true},
      {{10, 20, 30, 40}, {30, 25}, false}, {{10, 20, 30, 40}, {15, 40}, false},
      {{10, 20, 30, 40}, {9, 25}, false},  {{30, 40, 10, 20}, {10, 20}, true},  // inverted: taken the right way round
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GkRegion::FromRect(c.rect).Contains(c.p), c.inside) << c.p.x << "," << c.p.y;
  }
  // The inverted rectangle is put in order before it is stored, so its bounding box reports the
  // corners in order.
  EXPECT_EQ(GkRegion::FromRect({30, 40, 10, 20}).GetBoundingBox(), (GkRect{10, 20, 30, 40}));
}

TEST(GkRegion, PolygonExcludesRightAndBottomEdges) {
  const GkPoint square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  const GkRegion region = GkRegion::FromPolygon(square, 4);
  EXPECT_EQ(region.GetBoundingBox(), (GkRect{0, 0, 10, 10}));
  EXPECT_TRUE(region.Contains({0, 0}));
  EXPECT_TRUE(region.Contains({9, 9}));
  // The square's right column x=10 and bottom row y=10 are outside even though its box is
  // {0,0,10,10}, the same half-open rule as for rectangles.
  EXPECT_FALSE(region.Contains({10, 5}));
  EXPECT_FALSE(region.Contains({5, 10}));

  // The five points joined in order make a self-crossing star whose central pentagon is enclosed
  // twice, while a tip near (50,10) is enclosed once.
  const GkPoint pentagram[] = {{50, 0}, {80, 90}, {0, 35}, {100, 35}, {20, 90}};
  const GkRegion star = GkRegion::FromPolygon(pentagram, 5);
  EXPECT_FALSE(star.Contains({50, 50}));  // covered twice: even-odd leaves a hole
  EXPECT_TRUE(star.Contains({50, 10}));
}

TEST(GkRegion, PolygonMatchesQtOwnPolygonRegions) {
  // QRegion's polygon conversion is the reference for which edge pixels
  // belong; ours must agree everywhere, self-crossing polygons included.
  std::mt19937 random(20240601);
  // 100 random polygons of 3 to 9 points with coordinates from -10 to 39; the fixed seed keeps
  // every trial repeatable, so a failing trial number can be rerun.
  for (int trial = 0; trial < 100; ++trial) {
    const int count = 3 + static_cast<int>(random() % 7);
    std::vector<GkPoint> points;
    QPolygon polygon;
    for (int i = 0; i < count; ++i) {
      const GkPoint p{static_cast<int>(random() % 50) - 10, static_cast<int>(random() % 50) - 10};
      points.push_back(p);
      polygon << QPoint(p.x, p.y);
    }
    const GkRegion ours = GkRegion::FromPolygon(points.data(), count);
    const QRegion qt(polygon, Qt::OddEvenFill);
    int mismatches = 0;
    // The scan window reaches two pixels past the coordinate range on each side, so stray pixels
    // outside the polygon are caught too.
    for (int y = -12; y < 42; ++y) {
      for (int x = -12; x < 42; ++x) mismatches += ours.Contains({x, y}) != qt.contains(QPoint(x, y));
    }
    // ASSERT stops at the first failing trial instead of reporting every later one.
    ASSERT_EQ(mismatches, 0) << "trial " << trial;
  }
}

TEST(GkRegion, TooFewOrFlatPointsGiveAnEmptyRegion) {
  const GkPoint points[] = {{0, 0}, {10, 10}, {20, 20}};
  // Zero points, two points, three collinear points and a null array with a nonzero count must all
  // give an empty region.
  const std::pair<const GkPoint*, int> cases[] = {{points, 0}, {points, 2}, {points, 3}, {nullptr, 3}};
  for (const auto& [p, count] : cases) {
    const GkRegion region = GkRegion::FromPolygon(p, count);
    EXPECT_TRUE(region.IsEmpty()) << count;
    // An empty region reports the default GkRect as its box, not a box around its flat input.
    EXPECT_EQ(region.GetBoundingBox(), GkRect{});
  }
  EXPECT_TRUE(GkRegion().IsEmpty());
  // Zero width with a nonzero height is still empty.
  EXPECT_TRUE(GkRegion::FromRect({5, 5, 5, 20}).IsEmpty());
}

TEST(GkRegion, SetOperations) {
  const GkRegion a = GkRegion::FromRect({0, 0, 20, 20});
  const GkRegion b = GkRegion::FromRect({10, 10, 30, 30});
  // Each case pairs a member-function pointer with the expected box and three probe points:
  // (15,15) lies in both a and b, (5,5) only in a, and (25,25) only in b.
  struct Case {
    const char* name;
    void (GkRegion::*op)(const GkRegion&);
    GkRect box;
    bool overlap;  // (15, 15)
    bool aOnly;    // (5, 5)
    bool bOnly;    // (25, 25)
  };
  const Case cases[] = {
      {"unite", &GkRegion::Unite, {0, 0, 30, 30}, true, true, true},
      {"intersect", &GkRegion::Intersect, {10, 10, 20, 20}, true, false, false},
      {"subtract", &GkRegion::Subtract, {0, 0, 20, 20}, false, true, false},
  };
  for (const Case& c : cases) {
    // r is a fresh copy for every case, so the operations do not stack; the call through the
    // member pointer applies the case's operation with b.
    GkRegion r = a;
    (r.*c.op)(b);
    EXPECT_EQ(r.GetBoundingBox(), c.box) << c.name;
    EXPECT_EQ(r.Contains({15, 15}), c.overlap) << c.name;
    EXPECT_EQ(r.Contains({5, 5}), c.aOnly) << c.name;
    EXPECT_EQ(r.Contains({25, 25}), c.bOnly) << c.name;
  }
  EXPECT_TRUE(a.Contains({15, 15}));  // the operand copies were independent

  GkRegion disjoint = a;
  // Intersecting with a rectangle that shares no pixel must leave a region that is empty and
  // reports the default box.
  disjoint.Intersect(GkRegion::FromRect({50, 50, 60, 60}));
  EXPECT_TRUE(disjoint.IsEmpty());
  EXPECT_EQ(disjoint.GetBoundingBox(), GkRect{});
}

TEST(GkRegion, MovedFromRegionIsEmptyAndStillUsable) {
  GkRegion a = GkRegion::FromRect({0, 0, 10, 10});
  // Move construction hands the pixels to b; the moved-from a must then still accept reads, a
  // unite, and being copied from.
  GkRegion b = std::move(a);
  EXPECT_TRUE(b.Contains({5, 5}));
  EXPECT_TRUE(a.IsEmpty());  // reading a moved-from region is allowed: it is empty
  EXPECT_FALSE(a.Contains({5, 5}));
  a.Unite(GkRegion::FromRect({20, 20, 30, 30}));
  EXPECT_TRUE(a.Contains({25, 25}));
  GkRegion c;
  c = a;
  EXPECT_TRUE(c.Contains({25, 25}));
}

TEST(GkRegion, PageSizeAndHugeCoordinatesStayBounded) {
  // A slanted polygon the height of the page: one band per scanline.
  const GkPoint half[] = {{0, 0}, {21000, 0}, {0, 29700}};
  GkRegion page = GkRegion::FromPolygon(half, 3);
  EXPECT_EQ(page.GetBoundingBox(), (GkRect{0, 0, 21000, 29700}));
  const GkPoint otherHalf[] = {{21000, 0}, {21000, 29700}, {0, 29700}};
  page.Unite(GkRegion::FromPolygon(otherHalf, 3));
  EXPECT_TRUE(page.Contains({10500, 14850}));
  // Subtracting the full rectangle after uniting both triangles fails to empty the region if the
  // shared diagonal left any pixel in both or neither half's band wrongly placed.
  page.Subtract(GkRegion::FromRect({0, 0, 21000, 29700}));
  EXPECT_TRUE(page.IsEmpty());  // the halves met without a gap

  // Far-out coordinates are cut off at 2^20 either way, not wrapped round
  // or refused.
  const GkPoint huge[] = {{INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}};
  // Each corner is clamped to plus or minus 2^20 = 1048576, so the square becomes {-2^20, -2^20,
  // 2^20, 2^20} and (-1000000, 1000000) is still inside.
  const GkRegion all = GkRegion::FromPolygon(huge, 4);
  EXPECT_TRUE(all.Contains({0, 0}));
  EXPECT_TRUE(all.Contains({-1000000, 1000000}));
  EXPECT_EQ(all.GetBoundingBox(), (GkRect{-(1 << 20), -(1 << 20), 1 << 20, 1 << 20}));
  // Clamping a rectangle gives the same box as clamping the polygon.
  EXPECT_EQ(GkRegion::FromRect({INT_MIN, INT_MIN, INT_MAX, INT_MAX}).GetBoundingBox(), all.GetBoundingBox());

  // A wedge from inside the window out to the extremes keeps its slopes
  // (near 45 degrees) up to the cut.
  const int top = (1 << 20) - 1000;
  // The apex sits 1000 rows above the cut line y = 2^20, and the sides head for the far corners at
  // almost 45 degrees, so at the cut the wedge spans about 1000 pixels either side of x=0, from
  // -999 to 1000.
  const GkPoint wedge[] = {{0, top}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}};
  const GkRegion cut = GkRegion::FromPolygon(wedge, 3);
  EXPECT_EQ(cut.GetBoundingBox(), (GkRect{-999, top + 1, 1000, 1 << 20}));
  // The box starts one row below the apex, so the apex row holds no pixel; on the first covered
  // row, x=0 is inside and x=-2 is not.
  EXPECT_TRUE(cut.Contains({0, top + 1}));
  EXPECT_FALSE(cut.Contains({-2, top + 1}));
}

// --- Path surface -----------------------------------------------------

class GkPathSurfaceTest : public ::testing::Test {
 protected:
  // Sets up the shared Qt application once, before any test in this suite runs.
  static void SetUpTestSuite() { EnsureQtApplication(); }
};

TEST_F(GkPathSurfaceTest, NothingDrawnIsEmpty) {
  GkPathSurface path;
  EXPECT_TRUE(path.IsEmpty());
  EXPECT_TRUE(path.GetRegion().IsEmpty());
  // With nothing drawn, the points box is the default GkRect, not a box at the origin.
  EXPECT_EQ(path.GetPointsBox(), GkRect{});
}

TEST_F(GkPathSurfaceTest, FlatLineHasNoRegionButAPointsBox) {
  GkPathSurface path;
  path.MoveTo({0, 0});
  path.LineTo({100, 0});
  EXPECT_FALSE(path.IsEmpty());
  // A segment along y=0 encloses no area, so the region stays empty even though its points were
  // recorded.
  EXPECT_TRUE(path.GetRegion().IsEmpty());
  EXPECT_EQ(path.GetPointsBox(), (GkRect{0, 0, 100, 0}));  // inclusive: ready to inflate by the pen
}

TEST_F(GkPathSurfaceTest, ClosedFiguresAreFilledAndUnited) {
  GkPathSurface path;
  path.SelectPen(GkPen::Null());  // pens and brushes play no part
  path.SelectBrush(GkBrush::Null());
  path.Rectangle({10, 10, 50, 30});
  path.Rectangle({40, 20, 70, 60});  // overlapping: united, not cancelled
  path.Ellipse({100, 100, 200, 160});
  const GkPoint triangle[] = {{300, 0}, {400, 0}, {300, 100}};
  path.Polygon(triangle, 3);

  const GkRegion region = path.GetRegion();
  // The box runs from the first rectangle's left (10) and the triangle's top (0) to the triangle's
  // right (400) and the ellipse's bottom (160).
  EXPECT_EQ(region.GetBoundingBox(), (GkRect{10, 0, 400, 160}));
  EXPECT_TRUE(region.Contains({45, 25}));    // the overlap
  EXPECT_TRUE(region.Contains({150, 130}));  // the ellipse's centre
  EXPECT_FALSE(region.Contains({102, 102}));  // inside its box, outside the ellipse
  EXPECT_TRUE(region.Contains({310, 10}));
  // (390,90) lies beyond the triangle's hypotenuse from (400,0) to (300,100), since x + y = 480
  // exceeds 400, while (310,10) gives 320.
  EXPECT_FALSE(region.Contains({390, 90}));
  EXPECT_EQ(path.GetPointsBox(), (GkRect{10, 0, 400, 160}));
}

TEST_F(GkPathSurfaceTest, LineRunsCloseIntoFiguresOnlyWhileContinuous) {
  GkPathSurface run;
  run.MoveTo({0, 0});
  run.LineTo({100, 0});
  run.LineTo({0, 100});  // carries on: closed, a triangle
  EXPECT_TRUE(run.GetRegion().Contains({10, 10}));
  // (60,60) lies beyond the closing edge from (100,0) to (0,100), where x + y = 100.
  EXPECT_FALSE(run.GetRegion().Contains({60, 60}));

  GkPathSurface broken;
  broken.MoveTo({0, 0});
  broken.LineTo({100, 0});
  // The second MoveTo starts a new figure, so the two lines are never joined into a closed shape;
  // both still widen the points box.
  broken.MoveTo({0, 100});
  broken.LineTo({100, 100});  // two flat figures, nothing between them
  EXPECT_TRUE(broken.GetRegion().IsEmpty());
  EXPECT_EQ(broken.GetPointsBox(), (GkRect{0, 0, 100, 100}));

  GkPathSurface polyline;
  const GkPoint corner[] = {{0, 0}, {100, 0}, {100, 100}};
  // Polyline closes like a continuous LineTo run: the implied edge from (100,100) back to (0,0)
  // makes a triangle that holds (90,10) but not (10,90).
  polyline.Polyline(corner, 3);
  EXPECT_TRUE(polyline.GetRegion().Contains({90, 10}));
  EXPECT_FALSE(polyline.GetRegion().Contains({10, 90}));
}

TEST_F(GkPathSurfaceTest, PaintedRegionsAndPixelsAreCollected) {
  GkPathSurface path;
  path.PaintRegion(GkRegion::FromRect({10, 10, 20, 20}));
  // The pixel at (-5,40) lies outside the painted rectangle, so the points box grows to take in
  // both the region's box and the pixel.
  path.SetPixel({-5, 40}, 0);
  EXPECT_TRUE(path.GetRegion().Contains({15, 15}));
  EXPECT_EQ(path.GetPointsBox(), (GkRect{-5, 10, 20, 40}));
}

TEST_F(GkPathSurfaceTest, TextIsItsExtentBoxTurnedByTheEscapement) {
  GkPathSurface path;
  GkLogFont font;
  font.lfHeight = -400;
  font.SetFaceName("Times New Roman");
  path.SelectFont(font);
  const GkSize extent = path.GetTextExtent("Figure");
  // The extent comes from the selected font and is only checked for plausibility here before it
  // serves as the expected size of the text box.
  ASSERT_GT(extent.cx, 400);
  EXPECT_GE(extent.cy, 400);
  path.TextOut({1000, 2000}, "Figure");
  // Unturned text covers extent.cx to the right of the output point and extent.cy below it.
  EXPECT_EQ(path.GetRegion().GetBoundingBox(), (GkRect{1000, 2000, 1000 + extent.cx, 2000 + extent.cy}));

  GkPathSurface turned;
  font.lfEscapement = 900;  // a quarter turn counter-clockwise: upwards
  turned.SelectFont(font);
  turned.TextOut({1000, 2000}, "Figure");
  // After the quarter turn, width and height swap: the box reaches extent.cx upward from y=2000
  // and extent.cy rightward from x=1000.
  EXPECT_EQ(turned.GetRegion().GetBoundingBox(), (GkRect{1000, 2000 - extent.cx, 1000 + extent.cy, 2000}));
}

}  // namespace
