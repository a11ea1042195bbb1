/*
 * Checks GmSplineCurve, a curve drawn through samples computed from its control points as a Bezier
 * or a natural spline. The Curve helper sets the kind and the head types, then calls SetVertices.
 * SetVertices drops adjacent repeated points and, given at least two distinct ones, replaces the
 * control points and the samples. Samples are stored relative to the origin, which these tests
 * show is the first control point, and are written to the record after the control points. Reading
 * takes the stored samples as they are and recognises the kind from the control and sample counts.
 */
#include "figures/GmSplineCurve.h"

#include <gtest/gtest.h>

#include <memory>

#include "FigureTestKit.h"
#include "platform/testing/GkRecordingSurface.h"

namespace {

using Points = std::vector<GkPoint>;

class SplineCurveTest : public FigureKindsTest {
 protected:
  static std::unique_ptr<GmSplineCurve> Curve(int kind, const Points& controls, int head0 = 0, int head1 = 0) {
    auto curve = std::make_unique<GmSplineCurve>();
    curve->SetCurveKind(kind);
    curve->SetArrowHeadType(0, head0);
    curve->SetArrowHeadType(1, head1);
    curve->SetVertices(controls);
    return curve;
  }
  /// The stored samples on the page.
  static Points Samples(const GmSplineCurve& curve) {
    Points page;
    for (const GkPoint& p : curve.GetLocalCurvePoints()) {
      // The local samples plus the origin give page coordinates.
      page.push_back({p.x + curve.GetOrigin().x, p.y + curve.GetOrigin().y});
    }
    return page;
  }
  static Points Controls(GmSplineCurve& curve) {
    Points out;
    curve.GetVertices(out);
    return out;
  }
};

struct Sample {
  std::size_t index;
  GkPoint point;
};

TEST_F(SplineCurveTest, BezierSamplesAreTruncatedAfterEachOfTheFourTerms) {
  // Truncating only the finished sum would give (49,128), (249,281),
  // (499,1), (650,-202) and (950,-122) at samples 1, 5, 10, 13 and 19.
  const auto curve = Curve(GmSplineCurve::kBezier, {{0, 0}, {333, 1001}, {667, -999}, {1000, 7}});
  const Points samples = Samples(*curve);
  ASSERT_EQ(samples.size(), 21u);
  const Sample expected[] = {{0, {0, 0}},       {1, {49, 127}},   {5, {248, 281}},  {10, {498, 0}},
                             {13, {648, -202}}, {19, {949, -121}}, {20, {1000, 7}}};
  for (const Sample& s : expected) EXPECT_EQ(samples[s.index], s.point) << "sample " << s.index;
}

TEST_F(SplineCurveTest, NaturalSplineSamplesAreTruncatedOncePerCoordinate) {
  // The unrounded values: sample 1 (45.26, -52.26), 2 (90.55, -104.26),
  // 13 (597.60, -585.66), 41 (2022.84, 12.18), 70 (2883.83, -420.85):
  // toward zero, never to the nearest or downward.
  const auto curve = Curve(GmSplineCurve::kNaturalSpline, {{0, 0}, {1000, -700}, {2500, 300}, {3000, -1200}});
  const Points samples = Samples(*curve);
  // Four control points give 81 samples, 20 per control point plus one.
  ASSERT_EQ(samples.size(), 81u);
  const Sample expected[] = {{0, {0, 0}},        {1, {45, -52}},      {2, {90, -104}},    {13, {597, -585}},
                             {20, {938, -702}},  {41, {2022, 12}},    {70, {2883, -420}}, {80, {3000, -1200}}};
  for (const Sample& s : expected) EXPECT_EQ(samples[s.index], s.point) << "sample " << s.index;
}

TEST_F(SplineCurveTest, SampleCountsFollowTheKind) {
  struct Case {
    const char* name;
    int kind;
    Points controls;
    std::size_t samples;
  };
  // A Bezier gives 21 samples for each four-point segment; five points are padded to seven by
  // repeating the last twice, which makes two segments and 42 samples. A natural spline gives 20
  // per control point plus one: 41 for two points and 61 for three.
  const Case cases[] = {
      {"Bezier, one segment", GmSplineCurve::kBezier, {{0, 0}, {100, 0}, {200, 100}, {300, 0}}, 21},
      {"Bezier, five points: the last repeated twice", GmSplineCurve::kBezier,
       {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {-500, 500}}, 42},
      {"Bezier, two points", GmSplineCurve::kBezier, {{0, 0}, {1000, 0}}, 21},
      {"spline, three points", GmSplineCurve::kNaturalSpline, {{0, 0}, {1000, 500}, {2000, 0}}, 61},
      {"spline, two points", GmSplineCurve::kNaturalSpline, {{0, 0}, {1000, 500}}, 41},
  };
  for (const Case& c : cases) {
    const auto curve = Curve(c.kind, c.controls);
    EXPECT_EQ(curve->GetLocalCurvePoints().size(), c.samples) << c.name;
    EXPECT_EQ(Controls(*curve), c.controls) << c.name;
    // From the control and sample counts alone, each case is recognised as the kind it was built
    // with.
    EXPECT_EQ(GmSplineCurve::RecogniseCurveKind(c.controls.size(), c.samples),
              c.kind == GmSplineCurve::kNaturalSpline ? GmSplineCurve::kNaturalSpline : GmSplineCurve::kBezier)
        << c.name;
  }
}

TEST_F(SplineCurveTest, ATwoPointSplineIsSampledAlongItsSegment) {
  const auto curve = Curve(GmSplineCurve::kNaturalSpline, {{100, 200}, {1100, -133}});
  const Points samples = Samples(*curve);
  ASSERT_EQ(samples.size(), 41u);
  // x advances 25 per sample: 1000 spread over 40 steps.
  const Sample expected[] = {{0, {100, 200}},  {1, {125, 191}},   {3, {175, 175}},   {7, {275, 141}},
                             {20, {600, 33}},  {39, {1075, -124}}, {40, {1100, -133}}};
  for (const Sample& s : expected) EXPECT_EQ(samples[s.index], s.point) << "sample " << s.index;
  EXPECT_EQ(curve->GetOrigin(), (GkPoint{100, 200}));
  // Sample 1 is stored relative to the origin (100, 200): page (125, 191) becomes (25, -9).
  EXPECT_EQ(curve->GetLocalCurvePoints()[1], (GkPoint{25, -9}));
}

TEST_F(SplineCurveTest, RepeatedPointsCountOnceSoTheSamplesStillTellTheKind) {
  // Dropping the two adjacent duplicates leaves three points and 61 samples, the count a
  // three-point spline gets.
  const auto spline = Curve(GmSplineCurve::kNaturalSpline, {{0, 0}, {0, 0}, {500, 500}, {500, 500}, {1000, 0}});
  EXPECT_EQ(Controls(*spline), (Points{{0, 0}, {500, 500}, {1000, 0}}));
  EXPECT_EQ(spline->GetLocalCurvePoints().size(), 61u);
  const auto closing = Curve(GmSplineCurve::kNaturalSpline, {{0, 0}, {1000, 0}, {1000, 0}});  // a double click
  // The repeated end counts once, which gives the two-point count 41.
  EXPECT_EQ(closing->GetLocalCurvePoints().size(), 41u);
  const auto bezier = Curve(GmSplineCurve::kBezier, {{0, 0}, {100, 0}, {100, 0}, {200, 100}, {300, 0}});
  EXPECT_EQ(bezier->GetLocalControlPoints().size(), 4u);
  EXPECT_EQ(bezier->GetLocalCurvePoints().size(), 21u);
}

TEST_F(SplineCurveTest, FewerThanTwoDistinctPointsLeaveTheCurveAsItWas) {
  auto curve = Curve(GmSplineCurve::kNaturalSpline, {{0, 0}, {1000, 500}, {2000, 0}});
  curve->Move(300, 0);
  const GkMatrix placed = curve->GetMatrix();
  // None of these has two distinct points: the list is empty, has one point, or has one point
  // twice.
  for (const Points& points : {Points{}, Points{{5, 5}}, Points{{5, 5}, {5, 5}}}) {
    curve->SetVertices(points);
    EXPECT_EQ(curve->GetLocalControlPoints().size(), 3u);
    EXPECT_EQ(curve->GetLocalCurvePoints().size(), 61u);
    EXPECT_EQ(curve->GetMatrix(), placed);
  }
}

TEST_F(SplineCurveTest, RecordHoldsControlPointsThenTheSamples) {
  const auto curve = Curve(GmSplineCurve::kBezier, {{100, 100}, {200, 300}, {400, 300}, {500, 100}}, 1, 4);
  const std::vector<std::uint8_t> bytes = Record(*curve);
  // After the figure part and 10 further bytes come the control count and the origin, four local
  // control points, the sample count, then 21 samples.
  ASSERT_EQ(bytes.size(), kFigurePartSize + 10 + 12 + 4 * 8 + 4 + 21 * 8);
  std::size_t at = kFigurePartSize + 10;
  // Count 4, origin (100, 100), the control points minus the origin, then the sample count 21 and
  // the first sample at local (0, 0).
  const std::int32_t head[] = {4, 100, 100, 0, 0, 100, 200, 300, 200, 400, 0, 21, 0, 0};
  for (std::int32_t v : head) {
    EXPECT_EQ(Int32At(bytes, at), v) << at;
    at += 4;
  }
  EXPECT_EQ(Int32At(bytes, bytes.size() - 8), 400);  // the last sample, local
  EXPECT_EQ(Int32At(bytes, bytes.size() - 4), 0);
  const auto read = ReadRecord<GmSplineCurve>(bytes);
  EXPECT_EQ(Record(*read), bytes);
  EXPECT_EQ(read->GetArrowHeadType(1), 4);
}

TEST_F(SplineCurveTest, AReadCurveHasTheKindItsSamplesShowAndKeepsItWhenEdited) {
  for (int kind : {GmSplineCurve::kNaturalSpline, GmSplineCurve::kBezier}) {
    const auto written = Curve(kind, {{0, 0}, {1000, 500}, {2000, 0}});
    // Three control points read back as a natural spline when 61 samples are stored, and as a
    // Bezier when 21 are stored.
    auto read = ReadRecord<GmSplineCurve>(Record(*written));
    EXPECT_EQ(read->GetCurveKind(), kind);
    const GkPoint p1{0, 1000}, p2{2000, 1000};
    // Mirroring in y = 1000 maps y to 2000 - y; the samples are then rebuilt with the kind that
    // was read.
    read->Reflect(&p1, &p2);
    EXPECT_EQ(Controls(*read), (Points{{0, 2000}, {1000, 1500}, {2000, 2000}}));
    EXPECT_EQ(read->GetLocalCurvePoints().size(), kind == GmSplineCurve::kNaturalSpline ? 61u : 21u) << kind;
  }
}

TEST_F(SplineCurveTest, StoredSamplesAreDrawnAsTheyAreAndNeverComputedAgain) {
  // Samples no generator would make: reading takes them as they are.
  const auto written = Curve(GmSplineCurve::kBezier, {{0, 0}, {1000, 0}});
  std::vector<std::uint8_t> bytes = Record(*written);
  // Removes the sample count and the 21 samples, which end the record.
  bytes.resize(bytes.size() - 4 - 21 * 8);
  // Three samples, (0, 0), (50, 700) and (1000, 0), a count that neither kind gives for two
  // control points.
  Append(bytes, {3, 0, 0, 50, 700, 1000, 0});
  const auto read = ReadRecord<GmSplineCurve>(bytes);
  EXPECT_EQ(read->GetCurveKind(), GmSplineCurve::kBezier);
  GkRecordingSurface surface;
  read->Render(kRenderHitTest, {}, &surface);
  ASSERT_FALSE(surface.Calls().empty());
  EXPECT_EQ(surface.Calls()[0].op, GkRecordingSurface::Op::kPolyline);
  EXPECT_EQ(surface.Calls()[0].points, (Points{{0, 0}, {50, 700}, {1000, 0}}));
}

TEST_F(SplineCurveTest, HostileSampleCountsAreRefused) {
  const auto written = Curve(GmSplineCurve::kBezier, {{0, 0}, {1000, 0}});
  std::vector<std::uint8_t> bytes = Record(*written);
  // A negative count is refused as a bad value; 22 and 0x40000000 ask for more samples than the
  // bytes hold, so reading runs out of data.
  for (std::int32_t count : {-5, 22, 0x40000000}) {
    std::vector<std::uint8_t> hostile = bytes;
    std::memcpy(hostile.data() + hostile.size() - 4 - 21 * 8, &count, 4);
    GmSplineCurve read;
    EXPECT_EQ(ReadFailure(hostile, read), count < 0 ? GkArchiveError::kBadValue : GkArchiveError::kEndOfData)
        << count;
    // A failed read leaves no samples behind.
    EXPECT_TRUE(read.GetLocalCurvePoints().empty());
  }
}

TEST_F(SplineCurveTest, BoundsFollowTheSamplesAndTheHeadsOnTheirEndSegments) {
  const Points controls{{1000, 1000}, {2000, 1500}, {3000, 1000}};
  const auto plain = Curve(GmSplineCurve::kNaturalSpline, controls);
  const auto headed = Curve(GmSplineCurve::kNaturalSpline, controls, 0, 6);
  // The large triangle sits on the last sampled segment, not on the chord
  // from the last control point but one.
  const Points samples = Samples(*plain);
  GmArrowHead head;
  head.SetType(6);
  head.SetLineWidth(25);
  const GkPoint from = samples[samples.size() - 2];
  // The head sits on the segment from the last sample but one to the end point (3000, 1000).
  const GkRect headBox = head.GetHeadRect(from.x, from.y, 3000, 1000);
  GkRect expected;
  expected.UnionRect(plain->GetBounds(), headBox);
  EXPECT_EQ(headed->GetBounds(), expected);
  // Two control points: a straight, thin curve is 2 mm high.
  const auto flat = Curve(GmSplineCurve::kNaturalSpline, {{1000, 1000}, {2000, 1000}});
  // x is widened by 25 on each side, and y by 125 above and below the flat line.
  EXPECT_EQ(flat->GetBounds(), (GkRect{975, 875, 2025, 1125}));
}

TEST_F(SplineCurveTest, TheSegmentUnderAPointAnswersTheControlPointsAroundIt) {
  auto curve = Curve(GmSplineCurve::kNaturalSpline, {{1000, 1000}, {3000, 1000}, {5000, 1000}});
  EXPECT_EQ(SegmentAt(*curve, {2000, 1000}), "(1000,1000)-(3000,1000)");
  EXPECT_EQ(SegmentAt(*curve, {4000, 1000}), "(3000,1000)-(5000,1000)");
  EXPECT_EQ(SegmentAt(*curve, {4000, 1090}), "(3000,1000)-(5000,1000)") << "found by the 2 mm pen";
  EXPECT_EQ(SegmentAt(*curve, {4000, 1500}), "none");
  // The miss at (4000, 1500) leaves the highlight at the last hit.
  EXPECT_EQ(curve->GetHighlightPoint(), (GkPoint{4000, 1090}));
}

TEST_F(SplineCurveTest, OnALargeCurveTheFirstStretchStillStartsAtTheFirstControlPoint) {
  // Control points 12 cm apart: the walk toward the next control point
  // does not advance before the curve has passed it.
  auto curve = Curve(GmSplineCurve::kNaturalSpline, {{1000, 1000}, {13000, 1000}, {13000, 13000}});
  const Points samples = Samples(*curve);
  // The midpoint of the sampled segment from sample k to sample k + 1.
  auto middleOf = [&](std::size_t k) {
    return GkPoint{(samples[k].x + samples[k + 1].x) / 2, (samples[k].y + samples[k + 1].y) / 2};
  };
  // The segment from sample 2 to sample 3 lies near the first control point, well short of the
  // second.
  EXPECT_EQ(SegmentAt(*curve, middleOf(2)), "(1000,1000)-(13000,1000)");
  EXPECT_EQ(SegmentAt(*curve, middleOf(50)), "(13000,1000)-(13000,13000)");
}

}  // namespace
