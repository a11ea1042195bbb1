/*
 * Tests for a single arrow head: the outline points of each kind, scaling by line width and the
 * truncation order, the rectangle a head adds, drawing with the pen and a matching brush, the
 * dot's ellipse, unknown kinds, a zero-length direction, and storage. Each head comes from Head,
 * which sets the kind and the line width; width 25 is scale 1. Points come from GetHeadPoints
 * given a direction in radians and a tip. GetHeadRect also records the tip and direction that
 * later getters report.
 */
#include "figures/GmArrowHead.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/GkArchive.h"
#include "platform/testing/GkRecordingSurface.h"
#include "support/GkMath.h"

namespace {

using Points = std::vector<GkPoint>;

GmArrowHead Head(int kind, int width = 25) {
  GmArrowHead head;
  head.SetType(kind);
  head.SetLineWidth(width);
  return head;
}

Points PointsOf(int kind, int width, GkPoint from, GkPoint tip) {
  const GmArrowHead head = Head(kind, width);
  // The direction is the angle from the previous point to the tip, so the head points back along
  // the line.
  return head.GetHeadPoints(GkMath::GetRadian(from.x, from.y, tip.x, tip.y), tip);
}

TEST(GmArrowHead, PointingRightTheOutlinesAreTheShapeTablesAtTheTip) {
  struct Case {
    int kind;
    Points local;  // relative to the tip
  };
  // Local offsets at scale 1 for a rightward line. Kinds 1 to 3 are three-point open heads with
  // barbs at 160, 240 and 320. Kinds 4 and 6 use the same points as 1 and 3, to be filled. Kinds 7
  // to 9 are notched, 10 to 12 diamonds, and 13 to 15 the four corners of a dot's box.
  const Case cases[] = {
      {1, {{0, 0}, {-160, 80}, {-160, -80}}},
      {2, {{0, 0}, {-240, 120}, {-240, -120}}},
      {3, {{0, 0}, {-320, 160}, {-320, -160}}},
      {4, {{0, 0}, {-160, 80}, {-160, -80}}},
      {6, {{0, 0}, {-320, 160}, {-320, -160}}},
      {7, {{-120, 0}, {-200, -100}, {0, 0}, {-200, 100}}},
      {8, {{-180, 0}, {-300, -150}, {0, 0}, {-300, 150}}},
      {9, {{-240, 0}, {-400, -200}, {0, 0}, {-400, 200}}},
      {10, {{-200, 0}, {-100, 100}, {0, 0}, {-100, -100}}},
      {11, {{-300, 0}, {-150, 150}, {0, 0}, {-150, -150}}},
      {12, {{-400, 0}, {-200, 200}, {0, 0}, {-200, -200}}},
      {13, {{0, 80}, {-180, 80}, {0, -80}, {-180, -80}}},
      {14, {{0, 120}, {-270, 120}, {0, -120}, {-270, -120}}},
      {15, {{0, 160}, {-360, 160}, {0, -160}, {-360, -160}}},
  };
  for (const Case& c : cases) {
    Points expected;
    for (const GkPoint& p : c.local) expected.push_back({1000 + p.x, 1000 + p.y});
    EXPECT_EQ(PointsOf(c.kind, 25, {0, 1000}, {1000, 1000}), expected) << "kind " << c.kind;
  }
  // Kind 0 and kinds outside 0 to 15 yield no points.
  EXPECT_TRUE(PointsOf(0, 25, {0, 1000}, {1000, 1000}).empty());
  EXPECT_TRUE(PointsOf(16, 25, {0, 1000}, {1000, 1000}).empty());
  EXPECT_TRUE(PointsOf(-1, 25, {0, 1000}, {1000, 1000}).empty());
}

TEST(GmArrowHead, PointsAreScaledAndTruncatedThenTurnedAndTruncatedAgain) {
  // Along (700,600)->(1000,1000). At width 33 (scale 1.32) truncating only
  // after the turn would give (684, 842), (937, 652) for kind 2, and the
  // dot box of kind 14 would end at y 1095 and 620.
  struct Case {
    int kind;
    int width;
    Points expected;
  };
  // The direction (300, 400) has length 500, giving cosine 0.6 and sine 0.8. The width-33 rows
  // exercise scale 1.32, where truncating before the turn changes the results.
  const Case cases[] = {
      {1, 25, {{1000, 1000}, {840, 921}, {968, 824}}},
      {3, 25, {{1000, 1000}, {680, 841}, {936, 648}}},
      {5, 25, {{1000, 1000}, {760, 881}, {952, 736}}},
      {7, 25, {{928, 905}, {960, 780}, {1000, 1000}, {800, 900}}},
      {9, 25, {{856, 809}, {920, 560}, {1000, 1000}, {600, 800}}},
      {10, 25, {{880, 840}, {860, 981}, {1000, 1000}, {1019, 860}}},
      {12, 25, {{760, 680}, {720, 961}, {1000, 1000}, {1039, 720}}},
      {13, 25, {{937, 1048}, {828, 904}, {1063, 952}, {956, 808}}},
      {15, 25, {{873, 1096}, {656, 808}, {1127, 904}, {912, 616}}},
      {2, 33, {{1000, 1000}, {684, 843}, {937, 653}}},
      {8, 33, {{858, 811}, {921, 565}, {1000, 1000}, {604, 803}}},
      {11, 33, {{763, 684}, {723, 961}, {1000, 1000}, {1039, 723}}},
      {14, 33, {{874, 1094}, {660, 811}, {1126, 906}, {913, 621}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PointsOf(c.kind, c.width, {700, 600}, {1000, 1000}), c.expected) << "kind " << c.kind << " width " << c.width;
  }
  // A line 0.5 mm wide draws its heads twice as large.
  EXPECT_EQ(PointsOf(4, 50, {0, 1000}, {1000, 1000}), (Points{{1000, 1000}, {680, 1160}, {680, 840}}));
}

TEST(GmArrowHead, ScaleIsTheLineWidthOverTwentyFiveTakenUnsigned) {
  EXPECT_EQ(Head(1, 25).GetScale(), 1.0);
  EXPECT_EQ(Head(1, 50).GetScale(), 2.0);
  EXPECT_EQ(Head(1, 30).GetScale(), 1.2);
  EXPECT_EQ(Head(1, 0).GetScale(), 0.0);
  // -25 read as an unsigned 32-bit value is 2³² - 25 = 4294967271, and that over 25 is the scale.
  EXPECT_EQ(Head(1, -25).GetScale(), 4294967271.0 / 25);
  // Even so vast a head stays on 16-bit coordinates.
  for (const GkPoint& p : PointsOf(15, -25, {0, 0}, {100, 100})) {
    EXPECT_GE(p.x, -32768);
    EXPECT_LE(p.y, 32767);
  }
}

TEST(GmArrowHead, HeadRectanglesUniteTheEndsWithTheHeadsBoxOrGrowByTheWidth) {
  struct Case {
    const char* name;
    int kind;
    int width;
    GkPoint from, tip;
    GkRect expected;
  };
  // For "none, wide" the ends (1000, 2000) and (0, 0) give (0, 0, 1000, 2000), and growing that by
  // 50 gives (-50, -50, 1050, 2050).
  const Case cases[] = {
      // No head: the ends' rectangle grown by the line width.
      {"none", 0, 25, {0, 1000}, {1000, 1000}, {-25, 975, 1025, 1025}},
      {"none, wide", 0, 50, {1000, 2000}, {0, 0}, {-50, -50, 1050, 2050}},
      {"unknown kind", 16, 25, {0, 1000}, {1000, 1000}, {-25, 975, 1025, 1025}},
      // A head: its box (the polygon's region, right and bottom edges
      // outside) joins the ends' rectangle, with no width added.
      {"open", 1, 25, {0, 0}, {1000, 1000}, {0, 0, 1000, 1000}},
      // A flat line's own rectangle has no area: the head's box alone.
      {"open, flat line", 1, 25, {0, 1000}, {1000, 1000}, {840, 921, 1000, 1080}},
      {"triangle, wide", 4, 50, {0, 1000}, {1000, 1000}, {680, 841, 1000, 1160}},
      {"notched, down", 9, 25, {1000, 0}, {1000, 1000}, {801, 601, 1199, 1000}},
      {"diamond", 12, 25, {0, 1000}, {1000, 1000}, {600, 801, 1000, 1200}},
      // The dot's four corners make a bow tie, whose region is thin near
      // the tip.
      {"dot, up", 13, 25, {1000, 2000}, {1000, 1000}, {921, 1002, 1080, 1180}},
  };
  for (const Case& c : cases) {
    GmArrowHead head = Head(c.kind, c.width);
    EXPECT_EQ(head.GetHeadRect(c.from.x, c.from.y, c.tip.x, c.tip.y), c.expected) << c.name;
    // GetHeadRect also records the tip that GetTip returns.
    EXPECT_EQ(head.GetTip(), c.tip) << c.name;
  }
}

TEST(GmArrowHead, DrawingUsesThePenForStrokesAndItsColourForFills) {
  const COLORREF blue = GkRgb(0, 0, 255);
  struct Case {
    int kind;
    GkRecordingSurface::Op op;
    int calls;
  };
  // Open kinds stroke two lines with the pen. Filled kinds make one polygon call, and the dot one
  // ellipse.
  const Case cases[] = {
      {1, GkRecordingSurface::Op::kLine, 2},    {3, GkRecordingSurface::Op::kLine, 2},
      {4, GkRecordingSurface::Op::kPolygon, 1}, {8, GkRecordingSurface::Op::kPolygon, 1},
      {12, GkRecordingSurface::Op::kPolygon, 1}, {14, GkRecordingSurface::Op::kEllipse, 1},
  };
  for (const Case& c : cases) {
    GkRecordingSurface surface;
    surface.SelectPen(GkPen::Solid(25, blue));
    surface.SelectBrush(GkBrush::Null());
    GmArrowHead head = Head(c.kind);
    EXPECT_TRUE(head.Draw(&surface, 0, 1000, 1000, 1000));
    ASSERT_EQ(static_cast<int>(surface.Calls().size()), c.calls) << c.kind;
    for (const auto& call : surface.Calls()) {
      EXPECT_EQ(call.op, c.op) << c.kind;
      EXPECT_EQ(call.state.pen, GkPen::Solid(25, blue)) << c.kind;
      if (c.op != GkRecordingSurface::Op::kLine) {
        // Fills use a solid brush in the pen's colour, not the brush the surface had.
        EXPECT_EQ(call.state.brush, GkBrush::Solid(blue)) << c.kind;
      }
    }
    EXPECT_EQ(surface.State().brush, GkBrush::Null()) << "the figure's brush is put back";
  }
  GkRecordingSurface surface;
  surface.SelectPen(GkPen::Solid(25, blue));
  GmArrowHead open = Head(2);
  open.Draw(&surface, 0, 1000, 1000, 1000);
  // Kind 2's barbs at (-240, ±120) from the tip (1000, 1000) are (760, 1120) and (760, 880).
  EXPECT_EQ(surface.Strokes(), (std::vector<std::string>{"(1000,1000)-(760,1120)", "(1000,1000)-(760,880)"}));
}

TEST(GmArrowHead, WithoutALineColourAFilledHeadIsNotFilled) {
  GkRecordingSurface surface;
  surface.SelectPen(GkPen::Null());
  // With a null pen there is no colour to fill with, so each filled kind is drawn with a null
  // brush.
  for (int kind : {5, 8, 11, 14}) {
    surface.Clear();
    GmArrowHead head = Head(kind);
    head.Draw(&surface, 0, 1000, 1000, 1000);
    ASSERT_EQ(surface.Calls().size(), 1u);
    EXPECT_EQ(surface.Calls()[0].state.brush, GkBrush::Null()) << kind;
  }
}

TEST(GmArrowHead, TheDotIsTheEllipseInTheBoxOfItsTurnedCorners) {
  GkRecordingSurface surface;
  surface.SelectPen(GkPen::Solid(25, 0));
  GmArrowHead dot = Head(13);
  dot.Draw(&surface, 0, 1000, 1000, 1000);
  ASSERT_EQ(surface.Calls().size(), 1u);
  // Kind 13's corners at the tip span x 820 to 1000 and y 920 to 1080.
  EXPECT_EQ(surface.Calls()[0].points, (Points{{820, 920}, {1000, 1080}}));
  surface.Clear();
  dot.Draw(&surface, 700, 600, 1000, 1000);  // oblique: the box grows
  ASSERT_EQ(surface.Calls().size(), 1u);
  // Turned along (700, 600) to (1000, 1000), the corners spread to x 828 to 1063 and y 808 to
  // 1048, so the box grows.
  EXPECT_EQ(surface.Calls()[0].points, (Points{{828, 808}, {1063, 1048}}));
}

TEST(GmArrowHead, UnknownKindsDrawNothingAndAnswerFalse) {
  GkRecordingSurface surface;
  for (int kind : {-1, 16, 1000}) {
    GmArrowHead head = Head(kind);
    // Unknown kinds return false, while kind 0 returns true and draws nothing.
    EXPECT_FALSE(head.Draw(&surface, 0, 0, 100, 0)) << kind;
  }
  GmArrowHead none = Head(0);
  EXPECT_TRUE(none.Draw(&surface, 0, 0, 100, 0));
  EXPECT_TRUE(surface.Calls().empty());
}

TEST(GmArrowHead, TwoEqualPointsPointRight) {
  // No direction exists; 0 keeps NaN out of the head (a polyline whose
  // last segment has no length, as after a closing double click).
  GmArrowHead head = Head(4);
  head.GetHeadRect(500, 500, 500, 500);
  EXPECT_EQ(head.GetDirection(), 0.0);
  // With direction 0 the head points right: kind 4 at tip (500, 500) gives barbs at (340, 580) and
  // (340, 420).
  EXPECT_EQ(head.GetHeadPoints(head.GetDirection(), head.GetTip()), (Points{{500, 500}, {340, 580}, {340, 420}}));
}

TEST(GmArrowHead, StoresItsKindAsOneInteger) {
  GmArrowHead head = Head(11);
  GkMemoryStream stream;
  {
    GkArchive out(stream, GkArchive::kStoring);
    head.Serialize(out);
  }
  // The kind is written as one little-endian 32-bit integer: 11 followed by three zero bytes.
  EXPECT_EQ(stream.Bytes(), (std::vector<std::uint8_t>{11, 0, 0, 0}));
  stream.Rewind();
  GkArchive in(stream, GkArchive::kLoading);
  GmArrowHead read;
  read.Serialize(in);
  EXPECT_EQ(read.GetType(), 11);
}

}  // namespace
