/*
 * Tests GkRect, a rectangle given by left, top, right and bottom whose right and bottom edges lie
 * outside it, through its point test, emptiness, normalising, union, inflate, offset and
 * intersection.
 */
#include "platform/GkGeometry.h"

#include <gtest/gtest.h>

namespace {

TEST(GkRect, PointInsideExcludesRightAndBottomEdges) {
  // Covers x from 10 to 29 and y from 20 to 39. The first two points are its inside corners, and
  // each of the others sits one step past an edge.
  const GkRect r{10, 20, 30, 40};
  struct Case {
    GkPoint p;
    bool inside;
  };
  const Case cases[] = {
      {{10, 20}, true}, {{29, 39}, true}, {{30, 25}, false}, {{15, 40}, false}, {{9, 25}, false}, {{15, 19}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(r.PtInRect(c.p), c.inside) << c.p.x << "," << c.p.y;
}

TEST(GkRect, EmptyMeansNoArea) {
  EXPECT_TRUE((GkRect{0, 0, 0, 0}).IsRectEmpty());
  EXPECT_TRUE((GkRect{0, 0, 10, 0}).IsRectEmpty());
  EXPECT_TRUE((GkRect{10, 10, 0, 20}).IsRectEmpty());  // inverted counts as empty until normalised
  EXPECT_FALSE((GkRect{0, 0, 1, 1}).IsRectEmpty());
}

TEST(GkRect, NormaliseSwapsInvertedEdges) {
  GkRect r{30, 40, 10, 20};
  r.NormalizeRect();
  // Left is swapped with right and top with bottom, so each pair ascends.
  EXPECT_EQ(r, (GkRect{10, 20, 30, 40}));
}

TEST(GkRect, UnionIgnoresEmptyRectangles) {
  const GkRect a{0, 0, 10, 10};
  const GkRect b{20, 5, 30, 15};
  // Zero height makes this rectangle empty, so the union returns the other rectangle unchanged
  // instead of stretching to reach it.
  const GkRect flat{100, 100, 200, 100};
  GkRect r;
  EXPECT_TRUE(r.UnionRect(a, b));
  EXPECT_EQ(r, (GkRect{0, 0, 30, 15}));
  EXPECT_TRUE(r.UnionRect(a, flat));
  EXPECT_EQ(r, a);
  EXPECT_TRUE(r.UnionRect(flat, b));
  EXPECT_EQ(r, b);
  // With both inputs empty the result is the default rectangle and the call returns false.
  EXPECT_FALSE(r.UnionRect(flat, GkRect{}));
  EXPECT_EQ(r, GkRect{});
}

TEST(GkRect, InflateOffsetAndIntersect) {
  GkRect r{10, 10, 20, 20};
  // Inflating by 2 and 3 moves each edge outward: left 10 − 2 = 8, top 10 − 3 = 7, right 22 and
  // bottom 23.
  r.InflateRect(2, 3);
  EXPECT_EQ(r, (GkRect{8, 7, 22, 23}));
  r.OffsetRect(-8, 1);
  EXPECT_EQ(r, (GkRect{0, 8, 14, 24}));

  GkRect overlap;
  EXPECT_TRUE(overlap.IntersectRect(GkRect{0, 0, 10, 10}, GkRect{5, 5, 15, 15}));
  EXPECT_EQ(overlap, (GkRect{5, 5, 10, 10}));
  EXPECT_FALSE(overlap.IntersectRect(GkRect{0, 0, 10, 10}, GkRect{10, 0, 20, 10}));  // touching edges only
  // A failed intersection also resets the output to the default rectangle.
  EXPECT_EQ(overlap, GkRect{});
}

}  // namespace
