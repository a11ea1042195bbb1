/*
 * Checks polygons and solid ellipses, which share the polygon's vertex handling and record.
 * Vertices are stored relative to the first one, which becomes the origin and a translation
 * matrix. The checks cover the vertex order used for orientation, the record layout across
 * versions and as a named class in an archive, refusal of records with bad counts, dashed screen
 * drawing, bounds and hit tests, the side found under a point, mirroring and cloning.
 */
#include "figures/GmPolygon.h"

#include <gtest/gtest.h>

#include <memory>

#include "FigureTestKit.h"
#include "figures/GmSolidEllipse.h"
#include "model/GmObjectKind.h"
#include "platform/testing/GkRecordingSurface.h"

namespace {

using Points = std::vector<GkPoint>;

class PolygonTest : public FigureKindsTest {
 protected:
  template <typename T = GmPolygon>
  static std::unique_ptr<T> Polygon(const Points& vertices, int width = 25) {
    auto polygon = std::make_unique<T>();
    polygon->SetLineWidth(width);
    polygon->SetVertices(vertices);
    return polygon;
  }
  static Points Vertices(GmPolygon& polygon) {
    Points out;
    polygon.GetVertices(out);
    return out;
  }
  // The seed vertex shows GetOrientedVertices appends to the list; erasing it leaves only the
  // polygon's vertices.
  static Points Oriented(GmPolygon& polygon) {
    Points out{{7, 7}};  // appended to what is there
    polygon.GetOrientedVertices(out);
    out.erase(out.begin());
    return out;
  }
};

TEST_F(PolygonTest, VerticesAreKeptRelativeToTheFirst) {
  const auto polygon = Polygon({{100, 100}, {200, 100}, {100, 200}});
  EXPECT_EQ(polygon->GetKind(), kKindPolygon);
  EXPECT_EQ(polygon->GetOrigin(), (GkPoint{100, 100}));
  // Each vertex less the origin (100, 100).
  EXPECT_EQ(polygon->GetLocalVertices(), (Points{{0, 0}, {100, 0}, {0, 100}}));
  EXPECT_EQ(polygon->GetMatrix(), GkMath::SetTranslateMatrix(100, 100));
  EXPECT_EQ(Vertices(*polygon), (Points{{100, 100}, {200, 100}, {100, 200}}));
  // Moving by (50, -50) shifts every page vertex, 100 to 150 in x and 100 to 50 in y.
  polygon->Move(50, -50);
  EXPECT_EQ(Vertices(*polygon), (Points{{150, 50}, {250, 50}, {150, 150}}));
  polygon->SetVertices({});  // no points: nothing changes
  EXPECT_EQ(polygon->GetLocalVertices().size(), 3u);
}

TEST_F(PolygonTest, OrientedVerticesRunCounterClockwiseOnScreen) {
  struct Case {
    const char* name;
    Points vertices;
    Points expected;
  };
  const Case cases[] = {
      // Clockwise on screen (y points down): reversed.
      {"clockwise triangle", {{100, 100}, {200, 100}, {100, 200}}, {{100, 200}, {200, 100}, {100, 100}}},
      {"counter-clockwise triangle", {{100, 200}, {200, 100}, {100, 100}}, {{100, 200}, {200, 100}, {100, 100}}},
      // The shoelace sum is 4.1e9 here: in 32 bits it would wrap negative
      // and leave the clockwise list as it is.
      {"sum beyond 32 bits",
       {{-32000, -32000}, {32000, -32000}, {32000, 32000}},
       {{32000, 32000}, {32000, -32000}, {-32000, -32000}}},
      {"two points stay", {{300, 0}, {0, 0}}, {{300, 0}, {0, 0}}},
      {"flat: no area, no turn", {{0, 0}, {100, 0}, {200, 0}}, {{0, 0}, {100, 0}, {200, 0}}},
  };
  // Reversal turns the whole list around: the first vertex ends last, as in the clockwise
  // triangle.
  for (const Case& c : cases) {
    const auto polygon = Polygon(c.vertices);
    EXPECT_EQ(Oriented(*polygon), c.expected) << c.name;
  }
}

TEST_F(PolygonTest, RecordIsFigurePartCountOriginThenLocalVertices) {
  auto polygon = Polygon({{500, 700}, {600, 700}, {600, 800}}, 50);
  polygon->SetFillColor(GkRgb(0, 128, 255));
  polygon->SetFillPattern(560);
  polygon->SetLineStyle(3);
  const std::vector<std::uint8_t> bytes = Record(*polygon);
  // 12 bytes hold the count and the origin, 24 the three local vertices of two integers each.
  ASSERT_EQ(bytes.size(), kFigurePartSize + 12 + 24);
  // The last 20 bytes of the figure part hold five attributes: fill colour, line style 3, line
  // width 50, a zero and fill pattern 560.
  EXPECT_EQ(Int32sFrom(bytes, kFigurePartSize - 20),
            (std::vector<std::int32_t>{static_cast<std::int32_t>(GkRgb(0, 128, 255)), 3, 50, 0, 560,  // attributes
                                       3, 500, 700,                                                   // count, origin
                                       0, 0, 100, 0, 100, 100}));
  const auto read = ReadRecord<GmPolygon>(bytes);
  EXPECT_EQ(Vertices(*read), (Points{{500, 700}, {600, 700}, {600, 800}}));
  EXPECT_EQ(read->GetOrigin(), (GkPoint{500, 700}));
  EXPECT_EQ(Record(*read), bytes);

  // Version 104 stores no fill pattern: plain.
  const auto old = ReadRecord<GmPolygon>(Without(bytes, kFillPatternOffset, 4), 104);
  int pattern = -1;
  old->GetFillPattern(&pattern);
  EXPECT_EQ(pattern, 0);
  EXPECT_EQ(old->GetLocalVertices(), read->GetLocalVertices());
  // Version 105 has the layout of 108.
  EXPECT_EQ(Record(*ReadRecord<GmPolygon>(bytes, 105)), bytes);
}

TEST_F(PolygonTest, ASolidEllipseIsStoredAsAPolygonUnderItsOwnClassName) {
  const Points vertices{{500, 700}, {600, 700}, {600, 800}};
  const std::vector<std::uint8_t> record = Record(*Polygon(vertices));
  const auto solid = Polygon<GmSolidEllipse>(vertices);
  EXPECT_EQ(solid->GetKind(), kKindSolidEllipse);
  // A solid ellipse writes the same bytes as a polygon with the same vertices.
  EXPECT_EQ(Record(*solid), record);
  // As an object reference: a new-class tag, the schema, the name, then
  // the record.
  GkMemoryStream stream;
  GkArchive ar(stream, GkArchive::kStoring);
  ar.WriteObject(solid.get());
  // 0xFF 0xFF marks a new class, then the schema 100 and the name length 14 as 16-bit
  // little-endian values, then the 14 characters of the name.
  std::vector<std::uint8_t> expected = {0xFF, 0xFF, 100, 0, 14, 0};
  for (char c : std::string("GmSolidEllipse")) expected.push_back(static_cast<std::uint8_t>(c));
  expected.insert(expected.end(), record.begin(), record.end());
  EXPECT_EQ(stream.Bytes(), expected);
  GkMemoryStream in(stream.Bytes());
  GkArchive reader(in, GkArchive::kLoading);
  // Reading the stream back gives a solid ellipse, so the class name and not the record picks the
  // type.
  std::unique_ptr<GkObject> read(reader.ReadObject());
  ASSERT_NE(dynamic_cast<GmSolidEllipse*>(read.get()), nullptr);
  EXPECT_EQ(dynamic_cast<GmPolygon*>(read.get())->GetLocalVertices(), solid->GetLocalVertices());
}

TEST_F(PolygonTest, HostileRecordsAreRefusedWithoutTouchingTheFigure) {
  const std::vector<std::uint8_t> good = Record(*Polygon({{0, 0}, {100, 0}, {100, 100}}));
  ExpectEveryPrefixRefused<GmPolygon>(good);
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
    // The vertex count is the first integer after the figure part; -1 is refused as a bad value,
    // while 4 and 0x7FFFFFFF both run out of data.
    std::memcpy(bytes.data() + kFigurePartSize, &c.count, 4);
    GmPolygon read;
    // Stored as local vertices (0, 0) and (1, 1); after a refused read they are still there.
    read.SetVertices({{7, 7}, {8, 8}});
    EXPECT_EQ(ReadFailure(bytes, read), c.cause) << c.name;
    EXPECT_EQ(read.GetLocalVertices(), (Points{{0, 0}, {1, 1}})) << c.name;
  }
}

TEST_F(PolygonTest, ScreenDrawingFillsThenCarriesTheDashOverTheClosingSide) {
  auto polygon = Polygon({{0, 0}, {350, 0}, {350, 350}, {0, 350}}, 0);
  polygon->SetLineStyle(2);
  GkRecordingSurface screen;
  screen.SelectBrush(GkBrush::Solid(GkRgb(0, 0, 255)));
  polygon->Render(kRenderScreen, {}, &screen);
  ASSERT_FALSE(screen.Calls().empty());
  // The fill polygon comes first, the dashed outline after it.
  EXPECT_EQ(screen.Calls().front().op, GkRecordingSurface::Op::kPolygon);
  // Restarted at the closing side, the pattern would draw (0,350)-(0,0) whole.
  EXPECT_EQ(screen.Strokes(), (std::vector<std::string>{"(0,0)-(350,0)", "(350,0)-(350,150)", "(350,250)-(350,350)",
                                                        "(350,350)-(0,350)", "(0,350)-(0,300)", "(0,200)-(0,0)"}));
  // Other modes: one plain polygon, moved by the preview.
  GkRecordingSurface moving;
  // Every vertex moves by (10, 20) in the preview.
  polygon->Render(kRenderMovePreview, GmPreview::Moved(10, 20), &moving);
  ASSERT_EQ(moving.Calls().size(), 1u);
  EXPECT_EQ(moving.Calls()[0].op, GkRecordingSurface::Op::kPolygon);
  EXPECT_EQ(moving.Calls()[0].points, (Points{{10, 20}, {360, 20}, {360, 370}, {10, 370}}));
}

TEST_F(PolygonTest, BoundsHoldTheLineWidthAndHitsFollowTheFill) {
  auto polygon = Polygon({{1000, 1000}, {3000, 1000}, {3000, 3000}, {1000, 3000}}, 50);
  // Each side of the 1000..3000 square grows by 50, the line width.
  EXPECT_EQ(polygon->GetBounds(), (GkRect{950, 950, 3050, 3050}));
  EXPECT_TRUE(polygon->HitTest(1000, 2000));
  EXPECT_FALSE(polygon->HitTest(2000, 2000)) << "no fill: the inside is not the figure";
  // HitTestArea counts the inside even with no fill.
  EXPECT_TRUE(polygon->HitTestArea(2000, 2000));
  polygon->SetFillColor(GkRgb(255, 255, 0));
  EXPECT_TRUE(polygon->HitTest(2000, 2000));
  // The outline test ignores the fill.
  EXPECT_FALSE(polygon->HitTestOutline(2000, 2000));
  // 3500 lies past the bound of 3050.
  EXPECT_FALSE(polygon->HitTest(3500, 2000));
}

TEST_F(PolygonTest, TheSideUnderAPointIsTheFirstThatCoversItTheClosingSideLast) {
  auto polygon = Polygon({{1000, 1000}, {3000, 1000}, {3000, 3000}, {1000, 3000}});
  EXPECT_EQ(SegmentAt(*polygon, {2000, 1000}), "(1000,1000)-(3000,1000)");
  EXPECT_EQ(SegmentAt(*polygon, {3000, 2000}), "(3000,1000)-(3000,3000)");
  // The closing side runs from the last vertex back to the first.
  EXPECT_EQ(SegmentAt(*polygon, {1000, 2000}), "(1000,3000)-(1000,1000)");
  // After these lookups the highlight point is (1000, 2000), the point of the last one that found
  // a side.
  EXPECT_EQ(polygon->GetHighlightPoint(), (GkPoint{1000, 2000}));
  // A corner lies on the first side and on the closing one: the first wins.
  EXPECT_EQ(SegmentAt(*polygon, {1000, 1000}), "(1000,1000)-(3000,1000)");
  // Within 1 mm only the 2 mm pen finds the side; further away nothing.
  EXPECT_EQ(SegmentAt(*polygon, {920, 2000}), "(1000,3000)-(1000,1000)");
  EXPECT_EQ(SegmentAt(*polygon, {2000, 2000}), "none");
  polygon->Move(0, 500);
  // Moved 500 down, the top side is found at y 1500.
  EXPECT_EQ(SegmentAt(*polygon, {2000, 1500}), "(1000,1500)-(3000,1500)");
}

TEST_F(PolygonTest, MirroringSetsTheMirroredVerticesAnew) {
  auto polygon = Polygon({{0, 0}, {100, 0}, {100, 100}});
  polygon->Move(1000, 0);
  const GkPoint p1{0, 500}, p2{1000, 500};  // y = 500
  ASSERT_TRUE(polygon->CanReflect());
  polygon->Reflect(&p1, &p2);
  // The moved vertices (1000, 0), (1100, 0), (1100, 100) mirror about y = 500 to y = 1000 - y:
  // 1000, 1000 and 900.
  EXPECT_EQ(Vertices(*polygon), (Points{{1000, 1000}, {1100, 1000}, {1100, 900}}));
  EXPECT_EQ(polygon->GetOrigin(), (GkPoint{1000, 1000}));
  EXPECT_EQ(polygon->GetMatrix(), GkMath::SetTranslateMatrix(1000, 1000));
  // The matrix is again a plain translation to the new first vertex, yet the figure still reports
  // itself as transformed.
  EXPECT_TRUE(polygon->IsTransformed());
}

TEST_F(PolygonTest, CopiesKeepTheirKindAndTheVerticesLastSet) {
  for (int kind : {kKindPolygon, kKindSolidEllipse}) {
    std::unique_ptr<GmObject> made(Model().GetFactory().CreateObject(kind));
    auto* source = dynamic_cast<GmPolygon*>(made.get());
    ASSERT_NE(source, nullptr) << kind;
    source->SetFillColor(GkRgb(255, 0, 0));
    source->SetVertices({{0, 0}, {100, 0}, {100, 100}});
    source->Rotate(0, 0, 45.0f);
    // The clone is made after a 45-degree turn and a red fill.
    std::unique_ptr<GmObject> copy(source->Clone(source));
    auto* polygon = dynamic_cast<GmPolygon*>(copy.get());
    ASSERT_NE(polygon, nullptr) << kind;
    EXPECT_EQ(polygon->GetKind(), kind);
    EXPECT_EQ(&polygon->GetClassInfo(), &source->GetClassInfo());
    // The clone has the vertices as last set, not turned, is not transformed and has no fill, for
    // both kinds.
    EXPECT_EQ(Vertices(*polygon), (Points{{0, 0}, {100, 0}, {100, 100}}));
    EXPECT_FALSE(polygon->IsTransformed());
    EXPECT_TRUE(polygon->IsFillNone()) << "a copy keeps the defaults";
  }
}

}  // namespace
