/*
 * Checks polylines: vertices kept relative to the first one, as for polygons, with an arrow head
 * type at each end. The head types are set before the vertices, and the heads' tips and directions
 * come from the end segments; rendering draws the head as the last polygon. The checks cover the
 * record layout with the two head types ahead of count, origin and local vertices, refusal of bad
 * counts, bounds with and without heads, a repeated last vertex, the segment found under a point,
 * mirroring and cloning.
 */
#include "figures/GmPolyline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "FigureTestKit.h"
#include "platform/testing/GkRecordingSurface.h"

namespace {

using Points = std::vector<GkPoint>;

class PolylineTest : public FigureKindsTest {
 protected:
  static std::unique_ptr<GmPolyline> Polyline(const Points& vertices, int head0 = 0, int head1 = 0) {
    auto polyline = std::make_unique<GmPolyline>();
    polyline->SetArrowHeadType(0, head0);
    polyline->SetArrowHeadType(1, head1);
    polyline->SetVertices(vertices);
    return polyline;
  }
  static Points Vertices(GmPolyline& polyline) {
    Points out;
    polyline.GetVertices(out);
    return out;
  }
};

TEST_F(PolylineTest, VerticesAreKeptRelativeToTheFirst) {
  const auto polyline = Polyline({{0, 0}, {100, 0}, {100, 100}}, 0, 4);
  EXPECT_EQ(Vertices(*polyline), (Points{{0, 0}, {100, 0}, {100, 100}}));
  const auto placed = Polyline({{500, 700}, {600, 700}, {600, 800}});
  EXPECT_EQ(placed->GetOrigin(), (GkPoint{500, 700}));
  EXPECT_EQ(placed->GetLocalVertices(), (Points{{0, 0}, {100, 0}, {100, 100}}));
  EXPECT_EQ(placed->GetMatrix(), GkMath::SetTranslateMatrix(500, 700));
  placed->SetVertices({});  // no points: nothing changes
  EXPECT_EQ(placed->GetLocalVertices().size(), 3u);

  // Head 1 points down at the last vertex.
  GkRecordingSurface surface;
  polyline->Render(kRenderScreen, {}, &surface);
  GmArrowHead* head = polyline->GetArrowHead(1);
  EXPECT_EQ(head->GetTip(), (GkPoint{100, 100}));
  // The last segment runs from (100, 0) to (100, 100), straight down on screen where y grows
  // downwards: pi / 2.
  EXPECT_DOUBLE_EQ(head->GetDirection(), M_PI / 2);
  ASSERT_EQ(surface.Calls().back().op, GkRecordingSurface::Op::kPolygon);
  // Truncated after the turn: 80 - 1e-14 is 79.
  EXPECT_EQ(surface.Calls().back().points, (Points{{100, 100}, {20, -60}, {179, -60}}));
}

TEST_F(PolylineTest, RecordIsHeadsCountOriginThenLocalVertices) {
  const auto polyline = Polyline({{500, 700}, {600, 700}, {600, 800}}, 2, 3);
  const std::vector<std::uint8_t> bytes = Record(*polyline);
  // 10 bytes of head data, 12 of count and origin, 24 of three local vertices.
  ASSERT_EQ(bytes.size(), kFigurePartSize + 10 + 12 + 24);
  std::size_t at = kFigurePartSize + 10;
  // Head type 0 is read 2 bytes into the head data and head type 1 at 6.
  EXPECT_EQ(Int32At(bytes, kFigurePartSize + 2), 2);
  EXPECT_EQ(Int32At(bytes, kFigurePartSize + 6), 3);
  const std::int32_t own[] = {3, 500, 700, 0, 0, 100, 0, 100, 100};
  for (std::int32_t v : own) {
    EXPECT_EQ(Int32At(bytes, at), v) << at;
    at += 4;
  }
  const auto read = ReadRecord<GmPolyline>(bytes);
  EXPECT_EQ(Vertices(*read), (Points{{500, 700}, {600, 700}, {600, 800}}));
  EXPECT_EQ(read->GetOrigin(), (GkPoint{500, 700}));
  EXPECT_EQ(Record(*read), bytes);
}

TEST_F(PolylineTest, HostileRecordsAreRefusedWithoutTouchingTheFigure) {
  const auto polyline = Polyline({{0, 0}, {100, 0}, {100, 100}});
  const std::vector<std::uint8_t> good = Record(*polyline);
  struct Case {
    const char* name;
    std::int32_t count;
    GkArchiveError cause;
  };
  const Case cases[] = {
      {"negative count", -1, GkArchiveError::kBadValue},
      {"count beyond the data", 4, GkArchiveError::kEndOfData},
      {"vast count", 0x7FFFFFFF, GkArchiveError::kEndOfData},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> bytes = good;
    // The count follows the 10 bytes of head data.
    std::memcpy(bytes.data() + kFigurePartSize + 10, &c.count, 4);
    GmPolyline read;
    read.SetVertices({{7, 7}, {8, 8}});
    EXPECT_EQ(ReadFailure(bytes, read), c.cause) << c.name;
    EXPECT_EQ(read.GetLocalVertices(), (Points{{0, 0}, {1, 1}})) << c.name;
  }
}

TEST_F(PolylineTest, BoundsWithAndWithoutHeads) {
  struct Case {
    const char* name;
    Points vertices;
    int head0, head1;
    GkRect expected;
  };
  // Without heads, a corner widens the bounds by 25 all round, while the two-vertex and
  // straight-run cases widen by 25 along the line and by 125 across it.
  const Case cases[] = {
      {"two vertices", {{1000, 1000}, {2000, 1000}}, 0, 0, {975, 875, 2025, 1125}},
      {"two vertices, triangles", {{1000, 1000}, {2000, 1000}}, 4, 4, {1000, 921, 2000, 1080}},
      {"corner", {{0, 0}, {1000, 0}, {1000, 1000}}, 0, 0, {-25, -25, 1025, 1025}},
            // The head's box, without the line width.
      {"corner, open head", {{0, 0}, {1000, 0}, {1000, 1000}}, 0, 3, {-25, -25, 1159, 1025}},
      // The drawn dot, with the line width.
      {"corner, large dot", {{0, 0}, {1000, 0}, {1000, 1000}}, 15, 0, {-25, -185, 1025, 1025}},
      {"straight run", {{0, 500}, {1000, 500}, {3000, 500}}, 0, 0, {-25, 375, 3025, 625}},
  };
  for (const Case& c : cases) {
    const auto polyline = Polyline(c.vertices, c.head0, c.head1);
    EXPECT_EQ(polyline->GetBounds(), c.expected) << c.name;
  }
}

TEST_F(PolylineTest, AClosingDoubleClickRepeatsTheLastVertexAndTheHeadPointsRight) {
  // The last segment has zero length; the head then takes direction 0, pointing to +x, with its
  // base at x 840 behind the tip at (1000, 1000).
  const auto polyline = Polyline({{0, 0}, {1000, 1000}, {1000, 1000}}, 0, 4);
  GmArrowHead* head = polyline->GetArrowHead(1);
  EXPECT_EQ(head->GetDirection(), 0.0);
  EXPECT_EQ(polyline->GetBounds(), (GkRect{-25, -25, 1025, 1105}));
  GkRecordingSurface surface;
  polyline->Render(kRenderScreen, {}, &surface);
  EXPECT_EQ(surface.Calls().back().points, (Points{{1000, 1000}, {840, 1080}, {840, 920}}));
}

TEST_F(PolylineTest, TheSegmentUnderAPointIsTheFirstThatCoversIt) {
  // A zigzag crossing itself: (2333, 1000) lies on the first and the third
  // segment; the first answers.
  auto polyline = Polyline({{1000, 1000}, {3000, 1000}, {3000, 3000}, {2000, 0}, {5000, 0}});
  // The third segment, from (3000, 3000) to (2000, 0), has x = 3000 - (3000 - y) / 3: at y 1000
  // that is 2333, and at y 1500 it is 2500.
  EXPECT_EQ(SegmentAt(*polyline, {1500, 1000}), "(1000,1000)-(3000,1000)");
  EXPECT_EQ(SegmentAt(*polyline, {2333, 1000}), "(1000,1000)-(3000,1000)");
  EXPECT_EQ(SegmentAt(*polyline, {3000, 2000}), "(3000,1000)-(3000,3000)");
  EXPECT_EQ(SegmentAt(*polyline, {2500, 1500}), "(3000,3000)-(2000,0)");
  EXPECT_EQ(SegmentAt(*polyline, {4000, 0}), "(2000,0)-(5000,0)");
  // After these lookups the highlight point is (4000, 0), the point of the last one that found a
  // segment.
  EXPECT_EQ(polyline->GetHighlightPoint(), (GkPoint{4000, 0}));
  // Within 1 mm of a segment only the 2 mm pen finds it.
  EXPECT_EQ(SegmentAt(*polyline, {4000, 80}), "(2000,0)-(5000,0)");
  // 300 away from the segment at y 0 no pen finds it.
  EXPECT_EQ(SegmentAt(*polyline, {4000, 300}), "none");
  // Moved figures answer where they are shown.
  polyline->Move(0, 500);
  EXPECT_EQ(SegmentAt(*polyline, {4000, 500}), "(2000,500)-(5000,500)");
}

TEST_F(PolylineTest, MirroringSetsTheMirroredVerticesAnew) {
  auto polyline = Polyline({{0, 0}, {100, 0}, {100, 100}});
  polyline->Move(1000, 0);
  const GkPoint p1{0, 500}, p2{1000, 500};  // horizontal mirror line y = 500
  polyline->Reflect(&p1, &p2);
  // The moved vertices (1000, 0), (1100, 0), (1100, 100) mirror about y = 500 to y = 1000 - y.
  EXPECT_EQ(Vertices(*polyline), (Points{{1000, 1000}, {1100, 1000}, {1100, 900}}));
  EXPECT_EQ(polyline->GetOrigin(), (GkPoint{1000, 1000}));
  EXPECT_TRUE(polyline->IsTransformed());
  const GkPoint d1{0, 0}, d2{100, 100};  // the diagonal: x and y swap
  polyline->Reflect(&d1, &d2);
  EXPECT_EQ(Vertices(*polyline), (Points{{1000, 1000}, {1000, 1100}, {900, 1100}}));
}

TEST_F(PolylineTest, ACopyIsANewPolylineThroughTheVerticesLastSet) {
  auto polyline = Polyline({{0, 0}, {100, 0}, {100, 100}}, 4, 4);
  polyline->Rotate(0, 0, 45.0f);
  // The clone is made after a 45-degree turn and with type-4 heads at both ends.
  std::unique_ptr<GmObject> copy(polyline->Clone(polyline.get()));
  auto* made = dynamic_cast<GmPolyline*>(copy.get());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(Vertices(*made), (Points{{0, 0}, {100, 0}, {100, 100}}));
  // The copy has head type 0 at end 0, not the 4 of the source, the vertices as last set and no
  // transform.
  EXPECT_EQ(made->GetArrowHeadType(0), 0);
  EXPECT_FALSE(made->IsTransformed());
}

}  // namespace
