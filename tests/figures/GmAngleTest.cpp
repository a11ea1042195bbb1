/*
 * Tests the angle mark, the segment mark and the side figure: outlines and defining points, what
 * each style draws, how moving, resizing and mirroring rebuild them, and their records across file
 * versions. Geometry is checked on a right angle at (1000, 1000) and a horizontal segment; drawing
 * is compared as the ops and points GkRecordingSurface records. Records are inspected as 32-bit
 * fields after the common figure part, and truncated or damaged ones must raise archive errors.
 */
#include "figures/GmAngle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "FigureTestKit.h"
#include "figures/GmMark.h"
#include "figures/GmSide.h"
#include "model/GmObjectKind.h"
#include "platform/GkFaces.h"
#include "platform/testing/GkRecordingSurface.h"

namespace {

using Points = std::vector<GkPoint>;
using Op = GkRecordingSurface::Op;
using Calls = std::vector<GkRecordingSurface::Call>;

// Adds builders and readers of recorded calls to FigureKindsTest, which registers the figure kinds
// and restores the shared default arrow heads after each test.
class AngleTest : public FigureKindsTest {
 protected:
  /// The right angle at (1000, 1000) from A = (2000, 1000) (0 degrees) to
  /// B = (1000, 0) (90 degrees, up on screen).
  static std::unique_ptr<GmAngle> RightAngle(int style, int size = 500, int sides = 1) {
    auto angle = std::make_unique<GmAngle>();
    angle->SetSidesFlag(sides);
    // SetAngle takes the vertex, the size, then A and B, then the style; the sides flag is set
    // before it so the outline is built with that flag.
    angle->SetAngle(1000, 1000, size, 2000, 1000, 1000, 0, style);
    return angle;
  }
  static Calls Render(GmFigure& figure, GmRenderMode mode) {
    GkRecordingSurface surface;
    // Only the recorded calls are kept; the surface goes when Render returns.
    figure.Render(mode, {}, &surface);
    return surface.Calls();
  }
  static std::vector<Op> Ops(const Calls& calls) {
    std::vector<Op> ops;
    for (const auto& call : calls) ops.push_back(call.op);
    return ops;
  }
  // Coordinates go to double before subtracting, so the difference is taken in double.
  static double Length(GkPoint a, GkPoint b) { return std::hypot(double(b.x) - a.x, double(b.y) - a.y); }
};

TEST_F(AngleTest, TheArcRunsCounterClockwiseFromAToB) {
  const auto angle = RightAngle(GmAngle::kStyleArc);
  EXPECT_EQ(angle->GetKind(), kKindAngle);
  // One outline point per degree, relative to the vertex with y negative upward: 90 points for the
  // right angle, starting at (500, 0) at 0 degrees, with point 45 near 500·cos 45° ≈ 353.6.
  ASSERT_EQ(angle->GetOutline().size(), 90u);
  EXPECT_EQ(angle->GetOutline().front(), (GkPoint{500, 0}));
  EXPECT_EQ(angle->GetOutline()[45], (GkPoint{353, -355}));
  EXPECT_EQ(angle->GetRadiusX(), 500u);
  EXPECT_EQ(angle->GetRadiusY(), 500u);
  // The defining point is the vertex plus 500, the size, on both axes.
  EXPECT_EQ(angle->GetDefiningPoint(), (GkPoint{1500, 1500}));
  EXPECT_EQ(angle->GetDefiningPoints(), (Points{{1000, 1000}, {2000, 1000}, {1000, 0}}));
  // The second arc a quarter of the size outside, over the same degrees.
  ASSERT_EQ(angle->GetSecondArc().size(), 90u);
  // The second arc's radius is 500 + 500 / 4 = 625.
  EXPECT_EQ(angle->GetSecondArc().front(), (GkPoint{625, 0}));

  GmAngle swapped;
  swapped.SetAngle(1000, 1000, 500, 1000, 0, 2000, 1000, GmAngle::kStyleArc);
  // With A and B swapped the counter-clockwise sweep runs from 90 degrees round to 0, covering 270
  // degrees.
  EXPECT_EQ(swapped.GetOutline().size(), 270u) << "the reflex angle";

  // Without sides, A and B join the outline and the second arc lies inside.
  const auto general = RightAngle(GmAngle::kStyleArc, 500, 0);
  // 90 arc points plus A and B make 92. Relative to the vertex, A (2000, 1000) is (1000, 0) and B
  // (1000, 0) is (0, -1000); the inner second arc has radius 500 - 125 = 375.
  ASSERT_EQ(general->GetOutline().size(), 92u);
  EXPECT_EQ(general->GetOutline().front(), (GkPoint{1000, 0}));
  EXPECT_EQ(general->GetOutline().back(), (GkPoint{0, -1000}));
  EXPECT_EQ(general->GetSecondArc().front(), (GkPoint{375, 0}));
}

TEST_F(AngleTest, SizeAndStyleRebuildAtTheMarksPlace) {
  auto angle = RightAngle(GmAngle::kStyleArc);
  // Move shifts every defining point by 100 in x, and SetAngleSize then rebuilds the outline at
  // radius 400 around the moved vertex.
  angle->Move(100, 0);
  angle->SetAngleSize(400);
  EXPECT_EQ(angle->GetDefiningPoints(), (Points{{1100, 1000}, {2100, 1000}, {1100, 0}}));
  EXPECT_EQ(angle->GetOutline().front(), (GkPoint{400, 0}));
  // The degrees style turns off scaling and rotation; going back to an arc turns both on again.
  angle->SetAngleStyle(GmAngle::kStyleDegrees, 0);
  EXPECT_EQ(angle->GetAngleStyle(), GmAngle::kStyleDegrees);
  EXPECT_FALSE(angle->CanScale());
  EXPECT_FALSE(angle->CanRotate());
  angle->SetAngleStyle(GmAngle::kStyleArc, 1);
  EXPECT_TRUE(angle->CanScale());
  EXPECT_TRUE(angle->CanRotate());
  EXPECT_FALSE(angle->HasFillColor());
  EXPECT_TRUE(angle->IsFillNone());
  std::unique_ptr<GmObject> copy(angle->Clone(angle.get()));
  EXPECT_EQ(copy, nullptr) << "copies go through the stored form";
}

TEST_F(AngleTest, EachStyleDrawsItsParts) {
  struct Case {
    const char* name;
    int style, sides;
    std::vector<Op> screen;
  };
  // Each case lists the screen ops in order: the double arc strokes two polylines, the tick and
  // tips add a line or triangle to the arc, the right angle is two lines and degrees is two texts.
  // A style of 12 and kStyleNone draw nothing.
  const Case cases[] = {
      {"nothing", GmAngle::kStyleNone, 1, {}},
      {"arc", GmAngle::kStyleArc, 1, {Op::kPolyline}},
      {"double arc", GmAngle::kStyleDoubleArc, 1, {Op::kPolyline, Op::kPolyline}},
      {"tick", GmAngle::kStyleTick, 1, {Op::kPolyline, Op::kLine}},
      {"tip at B", GmAngle::kStyleTipAtEnd, 1, {Op::kPolyline, Op::kPolygon}},
      {"tip at A", GmAngle::kStyleTipAtStart, 1, {Op::kPolyline, Op::kPolygon}},
      {"right angle", GmAngle::kStyleRightAngle, 1, {Op::kLine, Op::kLine}},
      {"arc 7", GmAngle::kStyleArc2, 1, {Op::kPolyline}},
      {"tick 8", GmAngle::kStyleTick2, 1, {Op::kPolyline, Op::kLine}},
      {"degrees", GmAngle::kStyleDegrees, 1, {Op::kText, Op::kText}},
      {"unknown style: only the base part", 12, 1, {}},
  };
  for (const Case& c : cases) {
    const auto angle = RightAngle(c.style, 500, c.sides);
    EXPECT_EQ(Ops(Render(*angle, kRenderScreen)), c.screen) << c.name;
  }
  // Regions and hit tests see the sector the arc closes with the vertex.
  const Calls region = Render(*RightAngle(GmAngle::kStyleArc), kRenderPartPath);
  ASSERT_EQ(Ops(region), (std::vector<Op>{Op::kPolygon}));
  EXPECT_EQ(region[0].points.size(), 91u);
  EXPECT_EQ(region[0].points.back(), (GkPoint{1000, 1000}));
  // A mark whose ray point A is (0, 0) draws nothing at all.
  GmAngle unplaced;
  // A default mark has A at (0, 0), and even with the centre shown it draws nothing, unlike the
  // empty arc below, which still draws its centre mark.
  unplaced.SetCenterShown(1);
  EXPECT_TRUE(Render(unplaced, kRenderScreen).empty());
}

TEST_F(AngleTest, TipsSitOnTheArcEndsPointingAlongIt) {
  // The tip (1008, 500) is 1000 + 500·cos 89° and 1000 − 500·sin 89°; the base corners lie 100
  // farther in x and 50 either side in y.
  const Calls atB = Render(*RightAngle(GmAngle::kStyleTipAtEnd), kRenderScreen);
  // The arc's last point (89 degrees) is the tip; the triangle lies behind
  // it toward 0 degrees, filled with the line colour.
  EXPECT_EQ(atB[1].points, (Points{{1008, 500}, {1108, 550}, {1108, 450}}));
  EXPECT_EQ(atB[1].state.brush, GkBrush::Solid(0));
  const Calls atA = Render(*RightAngle(GmAngle::kStyleTipAtStart), kRenderScreen);
  // At A the tip lies on ray A at the arc's start, (1500, 1000).
  EXPECT_EQ(atA[1].points[0], (GkPoint{1500, 1000}));
  EXPECT_LT(atA[1].points[1].y, 1000) << "the triangle lies along the arc, above the start";
}

TEST_F(AngleTest, TheRightAngleSquareAndItsCornerlessCase) {
  // The first stroke starts on ray A at the size, (1500, 1000), and turns at a corner within 10 of
  // (1500, 500); the second stroke ends at that same corner.
  const Calls square = Render(*RightAngle(GmAngle::kStyleRightAngle), kRenderScreen);
  ASSERT_EQ(square.size(), 2u);
  EXPECT_EQ(square[0].points[0], (GkPoint{1500, 1000}));
  const GkPoint corner = square[0].points[1];
  EXPECT_NEAR(corner.x, 1500, 10);
  EXPECT_NEAR(corner.y, 500, 10);
  EXPECT_EQ(square[1].points[1], corner);
  // For hit tests the square becomes one polygon closed at the vertex.
  const Calls region = Render(*RightAngle(GmAngle::kStyleRightAngle), kRenderHitTest);
  ASSERT_EQ(Ops(region), (std::vector<Op>{Op::kPolygon}));
  EXPECT_EQ(region[0].points.back(), (GkPoint{1000, 1000}));

  // Rays along one line make no corner: nothing is stroked to the origin.
  GmAngle straight;
  // A at 0 degrees and B at 180 degrees leave a half circle of 180 points, with no corner for the
  // square.
  straight.SetAngle(1000, 1000, 500, 2000, 1000, 0, 1000, GmAngle::kStyleRightAngle);
  ASSERT_EQ(straight.GetOutline().size(), 180u);
  EXPECT_TRUE(Render(straight, kRenderScreen).empty());
}

TEST_F(AngleTest, TheTickCrossesTheArcsMiddle) {
  // The tick is 500 long at size 500 but 800 at size 1000, each within 2; its midpoint is the
  // arc's middle, outline point 45.
  for (const auto& [size, length] : {std::pair{500, 500.0}, std::pair{1000, 800.0}}) {
    const auto angle = RightAngle(GmAngle::kStyleTick, size);
    const Calls calls = Render(*angle, kRenderScreen);
    ASSERT_EQ(calls.size(), 2u);
    const GkPoint t1 = calls[1].points[0];
    const GkPoint t2 = calls[1].points[1];
    EXPECT_NEAR(Length(t1, t2), length, 2) << size;
    // PlacePoint turns a vertex-relative outline point into a page point, as the drawing uses.
    const GkPoint middle = angle->PlacePoint(angle->GetOutline()[45].x, angle->GetOutline()[45].y);
    EXPECT_NEAR((t1.x + t2.x) / 2.0, middle.x, 1) << size;
    EXPECT_NEAR((t1.y + t2.y) / 2.0, middle.y, 1) << size;
  }
  // Bounds and regions see a 200 x 200 square on the tick's second end.
  const Calls path = Render(*RightAngle(GmAngle::kStyleTick, 1000), kRenderBoundsPath);
  ASSERT_EQ(Ops(path), (std::vector<Op>{Op::kPolygon, Op::kRectangle}));
  EXPECT_EQ(path[1].points[1].x - path[1].points[0].x, 200);
}

TEST_F(AngleTest, TheDegreesTextShowsTheAngleInItsFont) {
  const auto angle = RightAngle(GmAngle::kStyleDegrees);
  const Calls calls = Render(*angle, kRenderScreen);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].text, "90");
  EXPECT_EQ(calls[0].state.font.FaceName(), GkFaces::kGothic);
  // 12.5 points: size / 40 points, 2540/72 page units a point.
  EXPECT_EQ(calls[0].state.font.lfHeight, -440);
  EXPECT_EQ(calls[1].shown, "°");
  EXPECT_EQ(calls[1].state.font.FaceName(), GkFaces::kRoman);
  EXPECT_EQ(calls[1].state.font.lfHeight, -440);
  // Right after the number (fake metrics: a byte is half the height wide).
  EXPECT_EQ(calls[1].points[0].x, calls[0].points[0].x + 440);
  EXPECT_EQ(calls[1].points[0].y, calls[0].points[0].y);
  // The whole text "90°" (4 bytes, 880 wide, 440 high) is centred 400
  // beyond the arc's middle, away from the chord: up and right.
  const GkPoint middle = angle->PlacePoint(angle->GetOutline()[45].x, angle->GetOutline()[45].y);
  const GkPoint centre{calls[0].points[0].x + 440, calls[0].points[0].y + 220};
  // The centre is the text origin plus (440, 220), half the width and height, and lies 400 from
  // the arc's middle, within 2.
  EXPECT_NEAR(Length(middle, centre), 400, 2);
  EXPECT_GT(centre.x, middle.x);
  EXPECT_LT(centre.y, middle.y);
  // Previews show its box, regions the whole text at once.
  EXPECT_EQ(Ops(Render(*angle, kRenderMovePreview)), (std::vector<Op>{Op::kRectangle}));
  const Calls region = Render(*angle, kRenderPartPath);
  ASSERT_EQ(region.size(), 1u);
  EXPECT_EQ(region[0].shown, "90°");

  GmAngle obtuse;
  obtuse.SetAngle(0, 0, 500, 1000, 0, -1000, -1000, GmAngle::kStyleDegrees);  // 135 degrees
  EXPECT_EQ(Render(obtuse, kRenderScreen)[0].text, "135");
}

TEST_F(AngleTest, AnEmptyArcDrawsOnlyTheCentreMark) {
  GmAngle both45;
  // A at (2000, 0) and B at (1500, 500) both lie at 45 degrees from the vertex, so the outline is
  // empty and each style 0 to 9 draws only the centre ellipse.
  both45.SetAngle(1000, 1000, 500, 2000, 0, 1500, 500, GmAngle::kStyleRightAngle);
  EXPECT_TRUE(both45.GetOutline().empty());
  both45.SetCenterShown(1);
  for (int style = 0; style <= 9; ++style) {
    both45.SetAngleStyle(style, 0);
    EXPECT_EQ(Ops(Render(both45, kRenderScreen)), (std::vector<Op>{Op::kEllipse})) << style;
  }
  GmAngle both0;
  // Equal directions at 0 degrees give a whole circle of 360 points, unlike the equal 45-degree
  // directions above, which give none.
  both0.SetAngle(1000, 1000, 500, 2000, 1000, 3000, 1000, GmAngle::kStyleArc);
  EXPECT_EQ(both0.GetOutline().size(), 360u) << "the whole circle";
}

TEST_F(AngleTest, MirroringKeepsTheAngleAndItsTip) {
  struct Case {
    int style, mirroredStyle;
  };
  // An arc stays an arc, while the tip at the end and the tip at the start trade places.
  for (const Case c : {Case{GmAngle::kStyleArc, GmAngle::kStyleArc}, Case{GmAngle::kStyleTipAtEnd, GmAngle::kStyleTipAtStart},
                       Case{GmAngle::kStyleTipAtStart, GmAngle::kStyleTipAtEnd}}) {
    auto angle = RightAngle(c.style);
    // Reflection in x = 1500 sends the vertex to (2000, 1000), A to (1000, 1000) and B to (2000,
    // 0); the mirrored B becomes A, keeping the counter-clockwise sweep at 90 degrees.
    const GkPoint p1{1500, 0}, p2{1500, 100};  // the vertical x = 1500
    angle->Reflect(&p1, &p2);
    EXPECT_EQ(angle->GetOutline().size(), 90u) << "still the right angle, not its reflex";
    EXPECT_EQ(angle->GetAngleStyle(), c.mirroredStyle);
    // The rays changed places: A is the mirrored B.
    EXPECT_EQ(angle->GetDefiningPoints(), (Points{{2000, 1000}, {2000, 0}, {1000, 1000}}));
  }
  // The tip at B goes with the mirrored ray of B (now A, where the arc
  // starts, on the ray itself).
  auto tip = RightAngle(GmAngle::kStyleTipAtEnd);
  EXPECT_EQ(Render(*tip, kRenderScreen)[1].points[0], (GkPoint{1008, 500}));
  const GkPoint p1{1500, 0}, p2{1500, 100};
  tip->Reflect(&p1, &p2);
  // After mirroring, the tip sits at (2000, 500), 500 above the new vertex on the new A's ray.
  EXPECT_EQ(Render(*tip, kRenderScreen)[1].points[0], (GkPoint{2000, 500}));
}

TEST_F(AngleTest, TheRecordIsTheEllipsePartThenTheMarksFields) {
  auto angle = RightAngle(GmAngle::kStyleDoubleArc, 400);
  const std::vector<std::uint8_t> bytes = Record(*angle);
  // The ellipse part: count, C, D, radii, 90 points, the centre fields and
  // an empty label (a one-byte length).
  const std::size_t ours = kFigurePartSize + 28 + 90 * 8 + 12 + 1;
  // The ellipse part ends at 112 + 28 + 720 + 12 + 1 = 873. After it come A and B relative to the
  // vertex, the size and the style (six fields), the second arc's count 90, its 180 coordinates
  // and the sides flag: 188 in all.
  const std::vector<std::int32_t> fields = Int32sFrom(bytes, ours);
  ASSERT_EQ(fields.size(), 6u + 1 + 90 * 2 + 1);
  EXPECT_EQ(std::vector<std::int32_t>(fields.begin(), fields.begin() + 7),
            (std::vector<std::int32_t>{1000, 0, 0, -1000, 400, 2, 90}));
  EXPECT_EQ(fields[7], 500) << "the second arc starts at 400 + 100";
  EXPECT_EQ(fields.back(), 1) << "the sides flag";

  const auto read = ReadRecord<GmAngle>(bytes);
  // Writing the read angle again gives the same bytes.
  EXPECT_EQ(Record(*read), bytes);
  EXPECT_EQ(read->GetSecondArc(), angle->GetSecondArc());

  // Version 106 files have no sides flag: 1. Version 104 neither centre
  // fields nor fill pattern.
  angle->SetSidesFlag(0);
  angle->SetAngleSize(400);
  std::vector<std::uint8_t> old = Record(*angle);
  // Dropping the last 4 bytes removes the sides flag, and a version 106 reader sets it to 1.
  old.resize(old.size() - 4);
  EXPECT_EQ(ReadRecord<GmAngle>(old, 106)->GetSidesFlag(), 1);
  // With the sides flag 0 the outline has 92 points, so the centre fields and empty label (13
  // bytes) start at 112 + 28 + 736 = 876; the fill pattern at 108 goes too.
  std::vector<std::uint8_t> v104 = Without(Without(old, kFigurePartSize + 28 + 92 * 8, 13), kFillPatternOffset, 4);
  const auto read104 = ReadRecord<GmAngle>(v104, 104);
  EXPECT_EQ(read104->GetLabel(), "O");
  EXPECT_EQ(read104->GetAngleStyle(), GmAngle::kStyleDoubleArc);
  EXPECT_EQ(read104->GetOutline().size(), 92u);
}

TEST_F(AngleTest, DamagedRecordsAreRefused) {
  const auto angle = RightAngle(GmAngle::kStyleArc);
  const std::vector<std::uint8_t> bytes = Record(*angle);
  ExpectEveryPrefixRefused<GmAngle>(bytes);
  // A second-arc count beyond the data, and a negative one.
  const std::size_t count = bytes.size() - 4 - 90 * 8 - 4;
  // A count far beyond the remaining bytes and a negative count must both end in an archive error.
  for (const std::int32_t bad : {1000000, -1}) {
    std::vector<std::uint8_t> damaged = bytes;
    std::memcpy(damaged.data() + count, &bad, 4);
    GmAngle into;
    EXPECT_TRUE(ReadFailure(damaged, into).has_value()) << bad;
  }
}

// A fixture for segment marks on the horizontal segment from (1000, 1000) to (3000, 1000).
class MarkTest : public AngleTest {
 protected:
  /// The horizontal segment (1000, 1000)-(3000, 1000), marked at its middle.
  static std::unique_ptr<GmMark> Mark(int style, int size = 400) {
    auto mark = std::make_unique<GmMark>();
    // SetMark takes the centre, the size, the segment's ends and the style.
    mark->SetMark(2000, 1000, size, 1000, 1000, 3000, 1000, style);
    return mark;
  }
};

TEST_F(MarkTest, TheTickCrossesTheSegmentsMiddle) {
  const auto mark = Mark(GmMark::kSingleTick);
  EXPECT_EQ(mark->GetKind(), kKindMark);
  // The segment's ends come first, then the tick's ends, 200 (half the size) above and below the
  // centre.
  EXPECT_EQ(mark->GetDefiningPoints(), (Points{{1000, 1000}, {3000, 1000}, {2000, 800}, {2000, 1200}}));
  EXPECT_EQ(Render(*mark, kRenderScreen)[0].points, (Points{{2000, 800}, {2000, 1200}}));

  GmMark slanted;
  // On a 45-degree segment through the origin, the tick is still 400 long and its ends are
  // symmetric, so their x values sum to 0.
  slanted.SetMark(0, 0, 400, -1000, 1000, 1000, -1000, GmMark::kSingleTick);
  const Points t = slanted.GetDefiningPoints();
  EXPECT_NEAR(Length(t[2], t[3]), 400, 2);
  EXPECT_NEAR(t[2].x + t[3].x, 0, 2);

  auto moved = Mark(GmMark::kSingleTick);
  moved->Move(0, 500);
  // After moving 500 down and resizing to 200, the tick ends lie 100 above and below (2000, 1500).
  moved->SetAngleSize(200);
  EXPECT_EQ(moved->GetDefiningPoints(), (Points{{1000, 1500}, {3000, 1500}, {2000, 1400}, {2000, 1600}}));
  moved->SetAngleStyle(GmMark::kDoubleTick, 1);
  EXPECT_EQ(moved->GetAngleStyle(), GmMark::kDoubleTick);
}

TEST_F(MarkTest, EachStyleDrawsItsTicksAndTriangle) {
  struct Case {
    int style;
    std::vector<std::string> strokes;
    bool triangle;
  };
  // Double ticks stand at 1980 and 2040; with a triangle, ticks begin at 870 instead of 800;
  // styles 0 and 5 draw nothing.
  const Case cases[] = {
      {GmMark::kSingleTick, {"(2000,800)-(2000,1200)"}, false},
      {GmMark::kDoubleTick, {"(1980,800)-(1980,1200)", "(2040,800)-(2040,1200)"}, false},
      {GmMark::kTickTriangle, {"(2000,800)-(2000,1200)"}, true},
      {GmMark::kDoubleTickTriangle, {"(1980,870)-(1980,1200)", "(2040,870)-(2040,1200)"}, true},
      {0, {}, false},
      {5, {}, false},
  };
  for (const Case& c : cases) {
    const auto mark = Mark(c.style);
    GkRecordingSurface surface;
    mark->Render(kRenderScreen, {}, &surface);
    EXPECT_EQ(surface.Strokes(), c.strokes) << c.style;
    const bool triangle = !surface.Calls().empty() && surface.Calls().back().op == Op::kPolygon;
    EXPECT_EQ(triangle, c.triangle) << c.style;
  }
  // The triangle stands on T1 and points along the tick.
  const Calls calls = Render(*Mark(GmMark::kTickTriangle), kRenderHitTest);
  // The apex is T1 (2000, 800), and the base is 100 along the tick at y = 900, 60 either side.
  EXPECT_EQ(calls.back().points, (Points{{2000, 800}, {1940, 900}, {2060, 900}}));
  GmMark unplaced;
  EXPECT_TRUE(Render(unplaced, kRenderScreen).empty());
}

TEST_F(MarkTest, BoundsHoldTheTicksTheTriangleAndTheLineWidth) {
  const auto single = Mark(GmMark::kSingleTick);
  // The single tick spans x 2000 and y 800 to 1200, widened by 25 on every side; a line width of
  // 100 widens the triangle mark by 75 more on each side.
  EXPECT_EQ(single->GetBounds(), (GkRect{1975, 775, 2025, 1225}));
  const auto doubled = Mark(GmMark::kDoubleTickTriangle);
  EXPECT_EQ(doubled->GetBounds(), (GkRect{1915, 775, 2085, 1225}));
  doubled->SetLineWidth(100);
  EXPECT_EQ(doubled->GetBounds(), (GkRect{1840, 700, 2160, 1300}));
}

TEST_F(MarkTest, MirroringMovesTheMark) {
  auto mark = Mark(GmMark::kTickTriangle);
  const GkPoint p1{0, 2000}, p2{100, 2000};  // the horizontal y = 2000
  mark->Reflect(&p1, &p2);
  const Points page = mark->GetDefiningPoints();
  EXPECT_EQ(page[0], (GkPoint{1000, 3000}));
  EXPECT_EQ(page[1], (GkPoint{3000, 3000}));
  EXPECT_EQ(mark->PlacePoint(0, 0), (GkPoint{2000, 3000}));
}

TEST_F(MarkTest, TheRecordHoldsOnlyTheMarksOwnFields) {
  const auto mark = Mark(GmMark::kDoubleTick);
  const std::vector<std::uint8_t> bytes = Record(*mark);
  // After the common part come the centre, the size, the style, the segment's ends relative to the
  // centre and the tick's ends relative to it.
  EXPECT_EQ(Int32sFrom(bytes, kFigurePartSize),
            (std::vector<std::int32_t>{2000, 1000, 400, 2, -1000, 0, 1000, 0, 0, -200, 0, 200}));
  const auto read = ReadRecord<GmMark>(bytes);
  EXPECT_EQ(Record(*read), bytes);
  EXPECT_EQ(read->GetDefiningPoints(), mark->GetDefiningPoints());
  ExpectEveryPrefixRefused<GmMark>(bytes);
  // A version 104 file: no fill pattern.
  const auto old = ReadRecord<GmMark>(Without(bytes, kFillPatternOffset, 4), 104);
  EXPECT_EQ(old->GetAngleStyle(), GmMark::kDoubleTick);
}

TEST_F(AngleTest, SidesAreReadAndWrittenAndDrawNothing) {
  GmSide side;
  EXPECT_EQ(side.GetKind(), kKindSide);
  std::vector<std::uint8_t> bytes = Record(side);
  // The last 24 bytes, six 32-bit values, are cut, and the outline count at offset 112 becomes 2.
  bytes.resize(bytes.size() - 24);
  // The ellipse part of a circle of radius 100 with two outline points.
  const std::size_t count = kFigurePartSize;
  const std::int32_t two = 2;
  std::memcpy(bytes.data() + count, &two, 4);
  std::vector<std::uint8_t> record(bytes.begin(), bytes.begin() + kFigurePartSize + 28);
  // The two outline points go after the 28-byte head of the ellipse part, and six values appended
  // as three defining points replace the cut bytes.
  Append(record, {100, 0, 0, -100});
  record.insert(record.end(), bytes.begin() + kFigurePartSize + 28, bytes.end());
  Append(record, {10, 20, 30, 40, 50, 60});
  const auto read = ReadRecord<GmSide>(record);
  // The built record round-trips byte for byte, and the side draws nothing on screen or in bounds.
  EXPECT_EQ(Record(*read), record);
  EXPECT_EQ(read->GetOutline().size(), 2u);
  EXPECT_EQ(read->GetDefiningPoints(), (Points{{10, 20}, {30, 40}, {50, 60}}));
  EXPECT_TRUE(Render(*read, kRenderScreen).empty());
  EXPECT_TRUE(Render(*read, kRenderBoundsPath).empty());
  ExpectEveryPrefixRefused<GmSide>(record);
}

}  // namespace
