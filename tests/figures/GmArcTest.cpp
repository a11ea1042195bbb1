/*
 * Tests for the arc and sector figures: outline point counts and sweep direction, fill and drawing
 * behaviour, the stored record and older records, reflection, the sector side under a point, and
 * the helpers that fit a circle or arc to three clicked points. Every arc is built through SetArc
 * from a centre, a corner at the centre plus the radius on both axes, and two page points whose
 * directions bound the sweep. The outline is held in local coordinates about the centre, so
 * degrees are measured from (0, 0). Each sector case is checked beside the matching arc and
 * expects one more outline point, the closing centre.
 */
#include "figures/GmArc.h"

#include <gtest/gtest.h>

#include <memory>

#include "FigureTestKit.h"
#include "figures/GmSector.h"
#include "figures/GmThreePointCircle.h"
#include "model/GmObjectKind.h"
#include "platform/testing/GkRecordingSurface.h"

namespace {

using Points = std::vector<GkPoint>;
using Op = GkRecordingSurface::Op;

class ArcTest : public FigureKindsTest {
 protected:
  /// An arc of the circle about (1000, 1000) with radius 500 between the
  /// directions of two page points.
  template <typename T = GmArc>
  static std::unique_ptr<T> Arc(GkPoint start, GkPoint end, GkPoint center = {1000, 1000}, int radius = 500) {
    auto arc = std::make_unique<T>();
    // The corner argument is the centre shifted by the radius on both axes. With the defaults the
    // call is given (1000, 1000), (1500, 1500), then the two page points, which is the order
    // GetDefiningPoints returns.
    arc->SetArc(center.x, center.y, center.x + radius, center.y + radius, start.x, start.y, end.x, end.y);
    return arc;
  }
  /// Directions of local points in degrees, in order.
  static std::vector<double> Degrees(const Points& local) {
    std::vector<double> degrees;
    // Outline points are local to the centre, so the angle from (0, 0) is the point's direction on
    // the circle.
    for (const GkPoint& p : local) degrees.push_back(GkMath::GetAngleDegree(0, 0, p.x, p.y));
    return degrees;
  }
};

TEST_F(ArcTest, TheOutlineRunsCounterClockwiseFromStartToEnd) {
  struct Case {
    const char* name;
    GkPoint start, end;
    std::size_t count;
  };
  // The count is the whole-degree sweep from start to end, taken counter-clockwise with page y
  // pointing down. From 0 to 90 degrees gives 90 points, and reversing the ends gives 360 - 90 =
  // 270 points. Equal directions give an empty outline.
  const Case cases[] = {
      {"0 to 90 degrees", {2000, 1000}, {1000, 0}, 90},
      {"90 to 0 degrees", {1000, 0}, {2000, 1000}, 270},
      {"both at 45 degrees", {1500, 500}, {1700, 300}, 0},
      // 359.4 rounds up to 360, 0.6 to 1: the sweep over 0 has 1 point.
      {"over 0 degrees", {2000, 1010}, {2000, 990}, 1},
  };
  for (const Case& c : cases) {
    const auto arc = Arc(c.start, c.end);
    EXPECT_EQ(arc->GetOutline().size(), c.count) << c.name;
    // A sector built from the same points has the arc's outline plus the closing centre. The
    // ASSERT guards the back() call below.
    const auto sector = Arc<GmSector>(c.start, c.end);
    ASSERT_EQ(sector->GetOutline().size(), c.count + 1) << c.name;
    EXPECT_EQ(sector->GetOutline().back(), (GkPoint{0, 0})) << c.name << ": closed at the centre";
  }
  // Start and end on one degree: the tools refuse such a click.
  EXPECT_TRUE(GmArc::SpansNoDegree({1000, 1000}, {1500, 500}, {1700, 300}));
  // (2000, 1001) lies a hair below the axis at about 359.9 degrees, which rounds to 360 and so
  // matches 0.
  EXPECT_TRUE(GmArc::SpansNoDegree({1000, 1000}, {2000, 1000}, {2000, 1001})) << "0 and 360 are one direction";
  EXPECT_FALSE(GmArc::SpansNoDegree({1000, 1000}, {2000, 1000}, {1000, 0}));
  const auto quarter = Arc({2000, 1000}, {1000, 0});
  EXPECT_EQ(quarter->GetKind(), kKindArc);
  // The first point is one radius along 0 degrees. The last is about 89 degrees because the end
  // degree itself is not emitted.
  EXPECT_EQ(quarter->GetOutline().front(), (GkPoint{500, 0}));
  EXPECT_NEAR(Degrees(quarter->GetOutline()).back(), 89, 0.5);
  // Local start and end are the clicked points minus the centre: (2000 - 1000, 1000 - 1000) =
  // (1000, 0) and (1000 - 1000, 0 - 1000) = (0, -1000).
  EXPECT_EQ(quarter->GetLocalStart(), (GkPoint{1000, 0}));
  EXPECT_EQ(quarter->GetLocalEnd(), (GkPoint{0, -1000}));
  EXPECT_EQ(quarter->GetDefiningPoints(), (Points{{1000, 1000}, {1500, 1500}, {2000, 1000}, {1000, 0}}));
}

TEST_F(ArcTest, AnArcIsLineLikeAndASectorFills) {
  auto arc = Arc({2000, 1000}, {1000, 0});
  // An arc reports no fill colour or pattern, and setting a colour still leaves it unfilled.
  EXPECT_FALSE(arc->HasFillColor());
  EXPECT_FALSE(arc->HasFillPattern());
  arc->SetFillColor(GkRgb(255, 0, 0));
  EXPECT_TRUE(arc->IsFillNone());
  GkRecordingSurface screen;
  // Selecting a red brush first shows that the arc ignores the surface brush and draws one open
  // polyline. Its 90 points make 89 strokes.
  screen.SelectBrush(GkBrush::Solid(GkRgb(255, 0, 0)));
  arc->Render(kRenderScreen, {}, &screen);
  ASSERT_EQ(screen.Calls().size(), 1u);
  EXPECT_EQ(screen.Calls()[0].op, Op::kPolyline) << "an open chain, never filled";
  EXPECT_EQ(screen.Strokes().size(), 89u) << "an open chain of 90 points";

  auto sector = Arc<GmSector>({2000, 1000}, {1000, 0});
  EXPECT_EQ(sector->GetKind(), kKindSector);
  // A sector has a fill colour slot but starts with no fill, and becomes filled once a colour is
  // set.
  EXPECT_TRUE(sector->HasFillColor());
  EXPECT_TRUE(sector->IsFillNone());
  sector->SetFillColor(GkRgb(255, 0, 0));
  EXPECT_FALSE(sector->IsFillNone());
  screen.Clear();
  sector->Render(kRenderScreen, {}, &screen);
  ASSERT_EQ(screen.Calls().size(), 1u);
  EXPECT_EQ(screen.Calls()[0].op, Op::kPolygon) << "filled and outlined";
  // A 91-point polygon: the 90 arc points, then the centre, with the closing edge back to the
  // first point as the second radius.
  EXPECT_EQ(screen.Calls()[0].points.size(), 91u) << "the arc, the radius in and the radius out";
  // (1200, 800) lies inside the upper right quarter but far from the curve, so only the filled
  // sector hits there.
  EXPECT_TRUE(sector->HitTest(1200, 800)) << "inside the filled quarter";
  EXPECT_FALSE(arc->HitTest(1200, 800));
}

TEST_F(ArcTest, RecordsAddStartAndEndAfterTheEllipsePart) {
  for (int kind : {kKindArc, kKindSector}) {
    std::unique_ptr<GmObject> made(Model().GetFactory().CreateObject(kind));
    auto* arc = dynamic_cast<GmArc*>(made.get());
    ASSERT_NE(arc, nullptr);
    arc->SetArc(1000, 1000, 1002, 1002, 2000, 1000, 1000, 990);
    const std::vector<std::uint8_t> bytes = Record(*arc);
    const std::size_t points = kind == kKindSector ? 91 : 90;
    // Layout: the common figure part, seven 32-bit integers (28 bytes), eight bytes per outline
    // point, a 13-byte block, then 16 bytes for the local start and end. A radius-2 sector still
    // has 90 + 1 points, because the count depends on degrees and not on size.
    ASSERT_EQ(bytes.size(), kFigurePartSize + 28 + points * 8 + 13 + 16) << kind;
    EXPECT_EQ(Int32sFrom(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + kFigurePartSize + 28), kFigurePartSize),
              (std::vector<std::int32_t>{static_cast<std::int32_t>(points), 1000, 1000, 1002, 1002, 2, 2}));
    // The end click (1000, 990) sits 10 above the centre, so the local end is (0, -10).
    EXPECT_EQ(Int32sFrom(bytes, bytes.size() - 16), (std::vector<std::int32_t>{1000, 0, 0, -10}));
    if (kind == kKindSector) {
      // 37 = 16 + 13 + 8 steps back over the tail and the 13-byte block to the last outline point.
      // For a sector that point is the closing (0, 0).
      EXPECT_EQ(Int32sFrom(bytes, bytes.size() - 37).front(), 0);  // the closing (0, 0)
    }

    GkMemoryStream stream(bytes);
    GkArchive ar(stream, GkArchive::kLoading);
    std::unique_ptr<GmObject> read(Model().GetFactory().CreateObject(kind));
    read->Serialize(ar);
    // Reading the record into a fresh object and recording it again must reproduce every byte.
    EXPECT_EQ(Record(*read), bytes);
    auto* readArc = dynamic_cast<GmArc*>(read.get());
    EXPECT_EQ(readArc->GetLocalEnd(), (GkPoint{0, -10}));
  }
  const auto arc = Arc({2000, 1000}, {1000, 0});
  // Each helper call is given a full record of its own kind, one for an arc and one for a sector.
  ExpectEveryPrefixRefused<GmArc>(Record(*arc));
  ExpectEveryPrefixRefused<GmSector>(Record(*Arc<GmSector>({2000, 1000}, {1000, 0})));
  // Version 104: no fill pattern, no centre fields.
  std::vector<std::uint8_t> old = Record(*arc);
  // A version-104 record is built by cutting the 13-byte block just before the 16-byte tail and
  // the 4-byte fill pattern. Both offsets are fixed relative to the end or the start of the
  // record.
  old = Without(old, old.size() - 16 - 13, 13);
  old = Without(old, kFillPatternOffset, 4);
  const auto read = ReadRecord<GmArc>(old, 104);
  EXPECT_EQ(read->GetLabel(), "O");
  // Loading the shorter record must still give the same local start and outline as the current
  // format.
  EXPECT_EQ(read->GetLocalStart(), arc->GetLocalStart());
  EXPECT_EQ(read->GetOutline(), arc->GetOutline());
}

TEST_F(ArcTest, MirroredArcsSwapStartAndEndAndStillRunCounterClockwise) {
  for (bool sector : {false, true}) {
    std::unique_ptr<GmArc> arc = sector ? std::unique_ptr<GmArc>(Arc<GmSector>({2000, 1000}, {1000, 0}))
                                        : Arc({2000, 1000}, {1000, 0});  // the upper right quarter
    // Reflection is about the vertical line x = 3000, so each x maps to 6000 - x.
    const GkPoint p1{3000, 0}, p2{3000, 100};                           // x = 3000
    ASSERT_TRUE(arc->CanReflect());
    arc->Reflect(&p1, &p2);
    // Now the upper left quarter of the circle about (5000, 1000), from
    // straight up (90 degrees) to straight left (180).
    EXPECT_EQ(arc->GetDefiningPoints(), (Points{{5000, 1000}, {4500, 1500}, {5000, 0}, {4000, 1000}}));
    EXPECT_TRUE(arc->IsTransformed());
    Points arcPart = arc->GetOutline();
    if (sector) {
      EXPECT_EQ(arcPart.back(), (GkPoint{0, 0})) << "still closed at the centre";
      arcPart.pop_back();
    }
    const std::vector<double> degrees = Degrees(arcPart);
    ASSERT_EQ(degrees.size(), 90u);
    // The reflected outline runs from about 91 to 180 degrees: the mirror image of the 0-to-89
    // points, in reversed order.
    EXPECT_NEAR(degrees.front(), 91, 0.5);
    EXPECT_NEAR(degrees.back(), 180, 0.5);
    // Never backwards (x is truncated before y is worked out, so two
    // neighbouring degrees may give one point).
    for (std::size_t i = 1; i < degrees.size(); ++i) ASSERT_GE(degrees[i], degrees[i - 1]) << i;

    // A copy, and the file, give the same sweep.
    std::unique_ptr<GmObject> copy(arc->Clone(arc.get()));
    auto* made = dynamic_cast<GmArc*>(copy.get());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetKind(), arc->GetKind());
    EXPECT_EQ(made->GetDefiningPoints(), arc->GetDefiningPoints());
    const std::vector<double> copied = Degrees(made->GetOutline());
    // x is truncated near the axis: 179 degrees lands at (-499, -31).
    EXPECT_NEAR(copied.front(), 90, 0.5);
    // For a sector the last element is the closing centre, so the last arc point is second to
    // last.
    EXPECT_NEAR(sector ? copied[copied.size() - 2] : copied.back(), 179, 3);
    GkMemoryStream stream(Record(*arc));
    GkArchive ar(stream, GkArchive::kLoading);
    std::unique_ptr<GmObject> read(Model().GetFactory().CreateObject(arc->GetKind()));
    read->Serialize(ar);
    EXPECT_EQ(dynamic_cast<GmArc*>(read.get())->GetOutline(), arc->GetOutline());
  }
}

TEST_F(ArcTest, TheSideOfASectorUnderAPoint) {
  // A sector of radius 2000 about (1000, 1000) from 0 degrees to straight up, with its end at page
  // (1000, -1000).
  auto sector = Arc<GmSector>({3000, 1000}, {1000, 0}, {1000, 1000}, 2000);
  // Outline[89] is the last arc point, near 89 degrees. PlacePoint turns it into the page point
  // where the inward radius starts.
  const GkPoint last = sector->PlacePoint(sector->GetOutline()[89].x, sector->GetOutline()[89].y);
  const std::string inward = "(" + std::to_string(last.x) + "," + std::to_string(last.y) + ")-(1000,1000)";
  // (2000, 1000) lies on the radius from the centre along 0 degrees.
  EXPECT_EQ(SegmentAt(*sector, {2000, 1000}), "(1000,1000)-(3000,1000)") << "the closing radius";
  EXPECT_EQ(SegmentAt(*sector, {1010, 0}), inward) << "the radius in from the arc's end";
  EXPECT_EQ(SegmentAt(*sector, {2000, 2500}), "none");
  // A point inside the filled area is on no side, and an arc has no sides at all.
  EXPECT_EQ(SegmentAt(*sector, {1500, 500}), "none") << "inside is no side";
  const auto arc = Arc({3000, 1000}, {1000, 0}, {1000, 1000}, 2000);
  EXPECT_EQ(SegmentAt(*arc, {1010, 0}), "none") << "arcs have no sides";
}

TEST_F(ArcTest, ThreeClickedPointsGiveTheCircleAndTheArcThroughThem) {
  const auto circle = CircleThroughPoints({0, 0}, {1000, 0}, {0, 1000});
  ASSERT_TRUE(circle);
  EXPECT_EQ(circle->center, (GkPoint{500, 500}));
  // (500, 500) to (0, 0) is sqrt(500000) = 707.1, which truncates to 707.
  EXPECT_EQ(circle->radius, 707);
  // The exact circumcentre (500, 499.5), truncated; the radius from it.
  const auto truncated = CircleThroughPoints({0, 0}, {1000, 0}, {0, 999});
  ASSERT_TRUE(truncated);
  EXPECT_EQ(truncated->center, (GkPoint{500, 499}));
  // The radius is measured from the truncated centre: sqrt(500² + 499²) = sqrt(499001) = 706.4,
  // which truncates to 706.
  EXPECT_EQ(truncated->radius, 706);
  EXPECT_FALSE(CircleThroughPoints({0, 0}, {500, 500}, {1000, 1000})) << "collinear";
  EXPECT_FALSE(CircleThroughPoints({0, 0}, {0, 0}, {1000, 1000})) << "coincident";

  struct Case {
    const char* name;
    GkPoint p1, p2, p3;
    GkPoint start, end;
  };
  const Case cases[] = {
      // Right, up, left: the middle lies on the sweep from the first.
      {"first to last", {2000, 1000}, {1000, 0}, {0, 1000}, {2000, 1000}, {0, 1000}},
      // Right, down, left: it does not, so the arc runs from the last.
      {"last to first", {2000, 1000}, {1000, 2000}, {0, 1000}, {0, 1000}, {2000, 1000}},
  };
  for (const Case& c : cases) {
    const auto arc = ArcThroughPoints(c.p1, c.p2, c.p3);
    ASSERT_TRUE(arc) << c.name;
    // All three clicks are 1000 from (1000, 1000). The defining corner is that centre plus the
    // radius on both axes.
    EXPECT_EQ(arc->center, (GkPoint{1000, 1000})) << c.name;
    EXPECT_EQ(arc->defining, (GkPoint{2000, 2000})) << c.name;
    EXPECT_EQ(arc->start, c.start) << c.name;
    EXPECT_EQ(arc->end, c.end) << c.name;
  }
  // Collinear clicks have no circle, so no arc is made.
  EXPECT_FALSE(ArcThroughPoints({0, 0}, {1, 1}, {2, 2}));
}

}  // namespace
