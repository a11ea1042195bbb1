/*
 * Checks the straight line figure. It keeps its two ends as local points around an integer
 * midpoint origin, placed by a translation matrix. The cases cover that layout and its record, and
 * bounds with and without arrow heads. They go on to moves, rotation and mirroring, segment
 * lookup, and the part region cut from a four-corner area. Cloning, styled screen drawing against
 * solid strokes in other modes, and hit testing close the file.
 */
#include "figures/GmLine.h"

#include <gtest/gtest.h>

#include <memory>

#include "FigureTestKit.h"
#include "model/GmModelManager.h"
#include "platform/GkRegion.h"
#include "platform/testing/GkRecordingSurface.h"

namespace {

using Points = std::vector<GkPoint>;

class LineTest : public FigureKindsTest {
 protected:
  // Width is set first, then both head kinds, then the ends, so the bounds computed from the ends
  // see the width and heads.
  static std::unique_ptr<GmLine> Line(GkPoint a, GkPoint b, int head0 = 0, int head1 = 0, int width = 25) {
    auto line = std::make_unique<GmLine>();
    line->SetLineWidth(width);
    line->SetArrowHeadType(0, head0);
    line->SetArrowHeadType(1, head1);
    line->SetPoints(a.x, a.y, b.x, b.y);
    return line;
  }
  // Reads the ends back in page coordinates, matrix applied.
  static Points Ends(GmLine& line) {
    GkPoint p1, p2;
    line.GetPoints(p1, p2);
    return {p1, p2};
  }
};

TEST_F(LineTest, EndsAreKeptAroundTheirMidpoint) {
  // For (0,0)-(3,5) the origin is (3/2, 5/2) = (1,2), leaving local ends (-1,-2) and (2,3).
  const auto line = Line({0, 0}, {3, 5});
  EXPECT_EQ(line->GetOrigin(), (GkPoint{1, 2}));
  EXPECT_EQ(line->GetLocalStart(), (GkPoint{-1, -2}));
  EXPECT_EQ(line->GetLocalEnd(), (GkPoint{2, 3}));
  EXPECT_EQ(line->GetMatrix(), GkMath::SetTranslateMatrix(1, 2));
  EXPECT_EQ(Ends(*line), (Points{{0, 0}, {3, 5}}));
  const auto negative = Line({-3, -5}, {0, 0});  // integer division truncates toward zero
  EXPECT_EQ(negative->GetOrigin(), (GkPoint{-1, -2}));
}

TEST_F(LineTest, RecordIsHeadsThenLocalEndsThenOrigin) {
  const auto line = Line({0, 0}, {3, 5}, 4, 7);
  const std::vector<std::uint8_t> bytes = Record(*line);
  // Ten bytes for the heads (a 16-bit count and two 32-bit kinds), then six 32-bit values for the
  // local ends and the origin.
  ASSERT_EQ(bytes.size(), kFigurePartSize + 10 + 24);
  const std::vector<std::uint8_t> own(bytes.begin() + kFigurePartSize, bytes.end());
  const std::vector<std::uint8_t> expected = {
      2,    0,                                         // head count
      4,    0,    0,    0,    7,    0,    0,    0,     // head kinds
      0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF,  // x1 = -1, y1 = -2
      2,    0,    0,    0,    3,    0,    0,    0,     // x2, y2
      1,    0,    0,    0,    2,    0,    0,    0,     // origin
  };
  EXPECT_EQ(own, expected);
  // The record opens with nine doubles of the matrix; entries 6 and 7 hold the translation (1,2).
  double m[9];
  std::memcpy(m, bytes.data(), sizeof m);
  EXPECT_EQ(m[6], 1.0);
  EXPECT_EQ(m[7], 2.0);

  const auto read = ReadRecord<GmLine>(bytes);
  EXPECT_EQ(read->GetOrigin(), (GkPoint{1, 2}));
  EXPECT_EQ(Ends(*read), (Points{{0, 0}, {3, 5}}));
  EXPECT_EQ(read->GetArrowHeadType(1), 7);
  EXPECT_EQ(Record(*read), bytes);
}

TEST_F(LineTest, BoundsWithAndWithoutHeads) {
  struct Case {
    const char* name;
    GkPoint a, b;
    int head0, head1, width;
    GkRect expected;
  };
  const Case cases[] = {
      // Thin lines are at least 2 mm across.
      {"horizontal", {1000, 1000}, {2000, 1000}, 0, 0, 25, {975, 875, 2025, 1125}},
      {"horizontal, short", {1000, 1000}, {1040, 1000}, 0, 0, 25, {875, 875, 1165, 1125}},
      {"vertical", {500, 0}, {500, 3000}, 0, 0, 25, {375, -25, 625, 3025}},
      {"vertical, hairline", {500, 0}, {500, 3000}, 0, 0, 0, {400, 0, 600, 3000}},
      {"oblique", {0, 0}, {3000, 4000}, 0, 0, 50, {-50, -50, 3050, 4050}},
      // Triangles lie along the line inside its ends: 80 above and below.
      {"triangles", {1000, 1000}, {2000, 1000}, 4, 4, 25, {1000, 921, 2000, 1080}},
      // A head at one end and none at the other: the width only at that end.
      {"one triangle", {1000, 1000}, {2000, 1000}, 0, 4, 25, {975, 921, 2025, 1080}},
      {"open head", {1000, 1000}, {2000, 1000}, 0, 1, 25, {975, 921, 2025, 1080}},
      {"large dot", {1000, 1000}, {2000, 1000}, 15, 0, 25, {975, 840, 2025, 1160}},
      {"wide diamonds", {1000, 1000}, {1000, 3000}, 12, 12, 50, {600, 1000, 1400, 3000}},
  };
  // Each case goes through the fixture, so heads and width are in place before GetBounds is read.
  for (const Case& c : cases) {
    const auto line = Line(c.a, c.b, c.head0, c.head1, c.width);
    EXPECT_EQ(line->GetBounds(), c.expected) << c.name;
  }
}

TEST_F(LineTest, BoundsFollowMovesAndTurns) {
  auto line = Line({1000, 1000}, {2000, 1000});
  // A move by (500,300) shifts the horizontal bounds 975..2025 by 875..1125 to 1475..2525 by
  // 1175..1425.
  line->Move(500, 300);
  EXPECT_EQ(line->GetBounds(), (GkRect{1475, 1175, 2525, 1425}));
  // Turning about the midpoint (2000,1300) sends the first end to (2000,1800) and the second to
  // (2000,800). The bounds become 125 either side in x and 25 past each end in y.
  line->Rotate(2000, 1300, 90.0f);  // counter-clockwise on screen: upright
  EXPECT_EQ(line->GetBounds(), (GkRect{1875, 775, 2125, 1825}));
  EXPECT_EQ(Ends(*line), (Points{{2000, 1800}, {2000, 800}}));
}

TEST_F(LineTest, MirroredInAVerticalLineItsEndsSwap) {
  auto line = Line({0, 0}, {100, 0});
  line->Move(0, 0);
  const GkPoint p1{50, -100}, p2{50, 100};
  ASSERT_TRUE(line->CanReflect());
  EXPECT_FALSE(line->IsTransformed());
  // Mirroring in x = 50 sends (0,0) to (100,0) and (100,0) to (0,0), and marks the line as
  // transformed.
  line->Reflect(&p1, &p2);
  EXPECT_EQ(Ends(*line), (Points{{100, 0}, {0, 0}}));
  EXPECT_TRUE(line->IsTransformed());

  // A turned line is mirrored where it is shown, and placed anew.
  auto turned = Line({1000, 1000}, {2000, 1000});
  turned->Rotate(1000, 1000, -90.0f);  // now (1000,1000)-(1000,2000)
  const GkPoint q1{0, 0}, q2{100, 100};
  // Mirroring in the diagonal swaps x and y: (1000,1000) stays and (1000,2000) becomes
  // (2000,1000). The turn is dropped, leaving a translation to the new midpoint (1500,1000).
  turned->Reflect(&q1, &q2);
  EXPECT_EQ(Ends(*turned), (Points{{1000, 1000}, {2000, 1000}}));
  EXPECT_EQ(turned->GetMatrix(), GkMath::SetTranslateMatrix(1500, 1000));
}

TEST_F(LineTest, TheSegmentUnderAPointIsAlwaysTheWholeLine) {
  auto line = Line({0, 0}, {1000, 500});
  line->Move(100, 100);
  Points out{{7, 7}};
  // GetSegmentAt appends rather than clearing: the (7,7) already in the vector stays, followed by
  // both moved ends, (100,100) and (1100,600).
  EXPECT_TRUE(line->GetSegmentAt(600, 400, out));
  EXPECT_EQ(out, (Points{{7, 7}, {100, 100}, {1100, 600}}));
  EXPECT_EQ(line->GetHighlightPoint(), (GkPoint{600, 400}));
}

TEST_F(LineTest, PartRegionCutsTheAreaAtTheLineTowardTheNearestCorner) {
  // The area (0,0)-(1000,1000), corners clockwise from the top left.
  const GkPoint corners[4] = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
  struct Case {
    const char* name;
    GkPoint a, b;
    Points polygon;  // corner, end, end, corner, corner
  };
  const Case cases[] = {
      // P1 nearest to the top-left corner: K0, P1, P2, K2, K3.
      {"first end nearest", {0, 100}, {1000, 600}, {{0, 0}, {0, 100}, {1000, 600}, {1000, 1000}, {0, 1000}}},
      // P2 nearest to the top-right corner: K3, P1, P2, K1, K0.
      {"second end nearest", {0, 500}, {1000, 50}, {{0, 1000}, {0, 500}, {1000, 50}, {1000, 0}, {0, 0}}},
  };
  for (const Case& c : cases) {
    const auto line = Line(c.a, c.b);
    // Filled first so the test shows part 0 replaces the region rather than adding to it.
    GkRegion region = GkRegion::FromRect({5000, 5000, 6000, 6000});  // replaced
    line->GetPartRegion(0, &region, const_cast<GkPoint*>(corners));
    const GkRegion expected = GkRegion::FromPolygon(c.polygon.data(), 5);
    // Samples every 20 units, just past each side of the area, and compares membership with the
    // expected five-corner polygon.
    for (int y = -10; y <= 1010; y += 20) {
      for (int x = -10; x <= 1010; x += 20) {
        ASSERT_EQ(region.Contains({x, y}), expected.Contains({x, y})) << c.name << " at " << x << "," << y;
      }
    }
    EXPECT_FALSE(region.Contains({5500, 5500})) << c.name;
  }
  const auto line = Line({0, 100}, {1000, 600});
  GkRegion untouched = GkRegion::FromRect({0, 0, 10, 10});
  // Part 1, or a null corner array, leaves the region as it was.
  line->GetPartRegion(1, &untouched, const_cast<GkPoint*>(corners));
  line->GetPartRegion(0, &untouched, nullptr);
  EXPECT_EQ(untouched.GetBoundingBox(), (GkRect{0, 0, 10, 10}));
}

TEST_F(LineTest, ACopyIsANewLineWhereTheSourceWasLastSet) {
  auto line = Line({100, 200}, {1100, 1200}, 4, 4, 100);
  line->SetLineColor(GkRgb(255, 0, 0));
  line->Move(5000, 0);  // moved after its geometry was set
  // The copy gets the ends as set before the move, but heads 0 and width 25 rather than the
  // source's 4 and 100.
  std::unique_ptr<GmObject> copy(line->Clone(line.get()));
  auto* made = dynamic_cast<GmLine*>(copy.get());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(Ends(*made), (Points{{100, 200}, {1100, 1200}}));
  EXPECT_EQ(made->GetArrowHeadType(0), 0);
  int width = 0;
  made->GetLineWidth(&width);
  EXPECT_EQ(width, 25);
}

TEST_F(LineTest, ScreenDrawingIsStyledAndEveryOtherModeStrokesSolid) {
  const auto line = Line({0, 0}, {1000, 0}, 0, 1);
  line->SetLineStyle(2);
  GkRecordingSurface screen;
  line->Render(kRenderScreen, {}, &screen);
  // Style 2 on screen breaks the shaft at 500..625. The open head at the end adds two strokes from
  // (1000,0) back to (840,80) and (840,-80).
  EXPECT_EQ(screen.Strokes(), (std::vector<std::string>{"(0,0)-(500,0)", "(625,0)-(1000,0)", "(1000,0)-(840,80)",
                                                        "(1000,0)-(840,-80)"}));
  GkRecordingSurface hit;
  line->Render(kRenderHitTest, {}, &hit);
  // Hit-test mode strokes the same shaft solid, so it is one stroke plus the head.
  EXPECT_EQ(hit.Strokes(), (std::vector<std::string>{"(0,0)-(1000,0)", "(1000,0)-(840,80)", "(1000,0)-(840,-80)"}));
  GkRecordingSurface moving;
  line->Render(kRenderMovePreview, GmPreview::Moved(10, 20), &moving);
  EXPECT_EQ(moving.Strokes().front(), "(10,20)-(1010,20)");
}

TEST_F(LineTest, HitOnTheLineAndOnItsHeads) {
  // Head 6 is only at (3000,1000). An exact hit needs the point on the shaft or inside that head.
  // The loose test also takes (2000,1080), 80 off the shaft.
  const auto line = Line({1000, 1000}, {3000, 1000}, 0, 6);
  EXPECT_TRUE(line->HitTest(2000, 1000));
  EXPECT_FALSE(line->HitTest(2000, 1100));
  EXPECT_TRUE(line->HitTestLoose(2000, 1080));
  EXPECT_TRUE(line->HitTest(2750, 1080)) << "inside the filled head";
  EXPECT_FALSE(line->HitTest(1000, 1150)) << "no head at the start";
}

}  // namespace
