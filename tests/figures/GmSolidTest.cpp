// Pyramids and prisms on a quadrilateral (GmSquare) or a triangle
// (GmTriangle): their geometry, which edges they hide, their records.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FigureTestKit.h"
#include "figures/GmSquare.h"
#include "figures/GmTriangle.h"
#include "model/GmObjectKind.h"
#include "platform/testing/GkRecordingSurface.h"

namespace {

using Points = std::vector<GkPoint>;
using Op = GkRecordingSurface::Op;

/// The hidden edges as "(x1,y1)-(x2,y2)", in drawing order.
std::vector<std::string> Hidden(const std::vector<GmSolidEdge>& edges) {
  std::vector<std::string> hidden;
  for (const GmSolidEdge& e : edges) {
    if (e.hidden) {
      hidden.push_back("(" + std::to_string(e.from.x) + "," + std::to_string(e.from.y) + ")-(" +
                       std::to_string(e.to.x) + "," + std::to_string(e.to.y) + ")");
    }
  }
  return hidden;
}

// One flag per edge in GetEdges order, so comparing two lists checks each edge position, not just
// how many edges are hidden.
std::vector<bool> HiddenFlags(const std::vector<GmSolidEdge>& edges) {
  std::vector<bool> flags;
  for (const GmSolidEdge& e : edges) flags.push_back(e.hidden);
  return flags;
}

class SolidTest : public FigureKindsTest {
 protected:
  /// A box whose back face is up and right of its front face.
  static std::unique_ptr<GmSquare> Box() {
    auto box = std::make_unique<GmSquare>();
    // The first rectangle becomes the base face and the second the top face, followed by the
    // vertex point and the solid kind; here the base is the back face.
    box->SetSquareRects({3000, 1000, 5000, 2000}, {2000, 2000, 4000, 3000}, 4000, 1500, GmSquare::kPrism);
    return box;
  }
  static std::unique_ptr<GmSquare> SquarePyramid(GkPoint apex) {
    auto pyramid = std::make_unique<GmSquare>();
    // The same quadrilateral is passed as base and top, and the record keeps both.
    const GmSquare::Face base{GkPoint{1000, 2000}, GkPoint{3000, 2000}, GkPoint{3000, 3000}, GkPoint{1000, 3000}};
    pyramid->SetSquare(base, base, apex.x, apex.y, GmSquare::kPyramid);
    return pyramid;
  }
  /// The base b0 (1000, 3000), b1 (2500, 2000), b2 (4000, 3000).
  static Points TriangleBase() { return {{1000, 3000}, {2500, 2000}, {4000, 3000}, {1000, 3000}}; }
  static std::unique_ptr<GmTriangle> TrianglePyramid(GkPoint apex) {
    auto pyramid = std::make_unique<GmTriangle>();
    // A pyramid has no top, so an empty list is passed.
    pyramid->SetTriangle(TriangleBase(), {}, apex.x, apex.y, GmTriangle::kPyramid);
    return pyramid;
  }
  static std::unique_ptr<GmTriangle> TrianglePrism(int height) {
    Points top = TriangleBase();
    // The top is the base lifted by height, with its closing point included.
    for (GkPoint& p : top) p.y -= height;
    auto prism = std::make_unique<GmTriangle>();
    // V sits on the right vertical edge halfway up: x 4000, y 3000 - height / 2.
    prism->SetTriangle(TriangleBase(), top, 4000, 3000 - height / 2, GmTriangle::kPrism);
    return prism;
  }
};

TEST_F(SolidTest, RectanglesBecomeFacesAboutTheBasesCentroid) {
  GmSquare square;
  // The base rectangle is given reversed and normalised to 0..100. Its centroid (50, 50) becomes
  // the origin, and the top face and the vertex point are stored minus that origin: top left (200,
  // 50) becomes (150, 0) and vertex (250, 100) becomes (200, 50).
  square.SetSquareRects({100, 100, 0, 0}, {300, 50, 200, 150}, 250, 100, GmSquare::kPrism);
  EXPECT_EQ(square.GetKind(), kKindSquare);
  EXPECT_EQ(square.GetOrigin(), (GkPoint{50, 50}));
  EXPECT_EQ(square.GetBaseFace(), (Points{{-50, -50}, {50, -50}, {50, 50}, {-50, 50}}));
  EXPECT_EQ(square.GetTopFace(), (Points{{150, 0}, {250, 0}, {250, 100}, {150, 100}}));
  EXPECT_EQ(square.GetVertexPoint(), (GkPoint{200, 50}));
  EXPECT_EQ(square.GetMatrix(), GkMath::SetTranslateMatrix(50, 50));
  // Defining points are on the page: four base corners, four top corners, then the vertex point.
  EXPECT_EQ(square.GetDefiningPoints(),
            (Points{{0, 0}, {100, 0}, {100, 100}, {0, 100}, {200, 50}, {300, 50}, {300, 150}, {200, 150}, {250, 100}}));
  // The centroid is truncated toward zero.
  square.SetSquare({GkPoint{-1, -1}, GkPoint{0, -1}, GkPoint{0, 0}, GkPoint{-1, 0}}, {}, 0, 0, GmSquare::kPyramid);
  EXPECT_EQ(square.GetOrigin(), (GkPoint{0, 0}));
  EXPECT_FALSE(square.CanReflect());
  EXPECT_FALSE(square.CanPointReflect());
}

TEST_F(SolidTest, ABoxHidesTheEdgesOfItsBackFaceBehindItAndOneLateralEdge) {
  auto box = Box();
  // Base corner (3000, 2000) lies on the top edge of the front face, so both base edges that meet
  // there and the lateral edge from it to top corner (2000, 3000) are hidden.
  EXPECT_EQ(Hidden(box->GetEdges()), (std::vector<std::string>{"(5000,2000)-(3000,2000)", "(3000,2000)-(3000,1000)",
                                                               "(3000,2000)-(2000,3000)"}));
  // Normal drawing: hidden edges grey and dashed in the figure's width,
  // the others in the figure's pen; nothing filled.
  box->SetLineWidth(50);
  GkRecordingSurface screen;
  const GkPen ink = GkPen::Solid(50, GkRgb(0, 0, 255));
  screen.SelectPen(ink);
  screen.SelectBrush(GkBrush::Solid(GkRgb(255, 255, 0)));
  box->Render(kRenderScreen, {}, &screen);
  int grey = 0;
  for (const auto& call : screen.Calls()) {
    // Faces are stroked edge by edge and never filled, even with a solid brush selected.
    EXPECT_NE(call.op, Op::kPolygon);
    if (call.state.pen == GkPen::Solid(50, GkRgb(128, 128, 128))) {
      ++grey;
    } else {
      EXPECT_EQ(call.state.pen, ink);
    }
  }
  // More than three grey calls means the hidden edges are drawn in dash pieces, not one stroke
  // each.
  EXPECT_GT(grey, 3) << "three hidden edges in dashes";
  // The pen selected before rendering is back in place afterwards.
  EXPECT_EQ(screen.State().pen, ink);
}

TEST_F(SolidTest, ASquarePyramidHidesTheBaseEdgeBeyondWhichItRises) {
  auto pyramid = SquarePyramid({2000, 500});
  // The apex at y 500 rises above the base's top edge at y 2000, so that edge lies behind the
  // lateral faces.
  EXPECT_EQ(Hidden(pyramid->GetEdges()), (std::vector<std::string>{"(1000,2000)-(3000,2000)"}));
  // An apex over the inside of the base hides nothing.
  auto low = SquarePyramid({2000, 2700});
  EXPECT_EQ(Hidden(low->GetEdges()), (std::vector<std::string>{}));
  // Edges: four of the base, then four to the apex.
  EXPECT_EQ(pyramid->GetEdges().size(), 8u);
  EXPECT_EQ(Box()->GetEdges().size(), 12u);
}

TEST_F(SolidTest, PreviewsBoundsAndHitTestsOfSquareSolids) {
  auto pyramid = SquarePyramid({2000, 500});
  GkRecordingSurface moving;
  // Moved by 10 in x: a filled base polygon followed by the lateral strokes, each shifted by the
  // same 10.
  pyramid->Render(kRenderMovePreview, GmPreview::Moved(10, 0), &moving);
  ASSERT_EQ(moving.Calls().size(), 5u);
  EXPECT_EQ(moving.Calls()[0].op, Op::kPolygon);
  EXPECT_EQ(moving.Calls()[0].points, (Points{{1010, 2000}, {3010, 2000}, {3010, 3000}, {1010, 3000}}));
  EXPECT_EQ(moving.Strokes()[0], "(1010,2000)-(2010,500)");
  GkRecordingSurface bounds;
  pyramid->Render(kRenderBoundsPath, {}, &bounds);
  EXPECT_EQ(bounds.Calls()[1].op, Op::kRectangle);
  // A square 100 to either side of the apex (2000, 500).
  EXPECT_EQ(bounds.Calls()[1].points, (Points{{1900, 400}, {2100, 600}}));
  EXPECT_LE(pyramid->GetBounds().top, 400);

  EXPECT_EQ(SegmentAt(*pyramid, {2000, 2000}), "(1000,2000)-(3000,2000)");
  EXPECT_EQ(SegmentAt(*pyramid, {1000, 2500}), "(1000,3000)-(1000,2000)");
  // Lateral edges run from the base corner to the apex.
  EXPECT_EQ(SegmentAt(*pyramid, {1500, 1250}), "(1000,2000)-(2000,500)") << "corner first, then the apex";
  auto box = Box();
  EXPECT_EQ(SegmentAt(*box, {3000, 3000}), "(4000,3000)-(2000,3000)") << "a top edge";
}

TEST_F(SolidTest, SquareRecordsSkipTwoBlocksFromOldFilesAndKeepOddContents) {
  auto pyramid = SquarePyramid({2000, 500});
  const std::vector<std::uint8_t> bytes = Record(*pyramid);
  // After the figure part: the origin (8 bytes), the base count (4), four base points (32), the
  // top count (4), four top points (32), then 12 bytes for the kind and the vertex point.
  ASSERT_EQ(bytes.size(), kFigurePartSize + 8 + 4 + 32 + 4 + 32 + 12);
  EXPECT_EQ(Int32sFrom(bytes, kFigurePartSize),
            (std::vector<std::int32_t>{2000, 2500, 4, -1000, -500, 1000, -500, 1000, 500, -1000, 500, 4, -1000, -500,
                                       1000, -500, 1000, 500, -1000, 500, 1, 0, -2000}));
  EXPECT_EQ(Record(*ReadRecord<GmSquare>(bytes)), bytes);
  ExpectEveryPrefixRefused<GmSquare>(bytes);

  // Version 104 and older: 32 bytes before the origin are read and dropped.
  std::vector<std::uint8_t> old(bytes.begin(), bytes.begin() + kFigurePartSize);
  // The 32 filler bytes go just before the origin; their value does not matter because they are
  // dropped.
  old.insert(old.end(), 32, 0xAB);
  old.insert(old.end(), bytes.begin() + kFigurePartSize, bytes.end());
  old.erase(old.begin() + kFillPatternOffset, old.begin() + kFillPatternOffset + 4);  // no fill pattern then
  const auto read = ReadRecord<GmSquare>(old, 104);
  EXPECT_EQ(read->GetOrigin(), (GkPoint{2000, 2500}));
  EXPECT_EQ(read->GetVertexPoint(), (GkPoint{0, -2000}));
  EXPECT_EQ(Hidden(read->GetEdges()), Hidden(pyramid->GetEdges()));
  ExpectEveryPrefixRefused<GmSquare>(old, 104);

  // Faces of other sizes and other kinds are kept and draw nothing.
  for (const auto& [baseCount, kind] : std::vector<std::pair<int, int>>{{3, 1}, {4, 2}}) {
    std::vector<std::uint8_t> odd(bytes.begin(), bytes.begin() + kFigurePartSize);
    // The origin (0, 0), then the base count.
    Append(odd, {0, 0, baseCount});
    for (int k = 0; k < baseCount; ++k) Append(odd, {k * 100, 0});
    // A top of four points, then the kind and a vertex point of (50, 50).
    Append(odd, {4, 0, 0, 100, 0, 100, 100, 0, 100, kind, 50, 50});
    const auto kept = ReadRecord<GmSquare>(odd);
    GkRecordingSurface surface;
    kept->Render(kRenderScreen, {}, &surface);
    kept->Render(kRenderHitTest, {}, &surface);
    EXPECT_TRUE(surface.Calls().empty()) << baseCount << " points, kind " << kind;
    EXPECT_TRUE(kept->GetEdges().empty());
    EXPECT_EQ(Record(*kept), odd);
  }

  Model();
  std::unique_ptr<GmObject> copy(pyramid->CloneFigure(pyramid.get()));
  auto* square = dynamic_cast<GmSquare*>(copy.get());
  ASSERT_NE(square, nullptr);
  EXPECT_EQ(square->GetDefiningPoints(), pyramid->GetDefiningPoints());
  EXPECT_EQ(square->GetSolidKind(), GmSquare::kPyramid);
}

TEST_F(SolidTest, TheTrianglesOriginLiesBetweenItsBasePoints) {
  auto pyramid = TrianglePyramid({2500, 0});
  EXPECT_EQ(pyramid->GetKind(), kKindTriangle);
  // x = b1.x + (b0.x - b1.x)/2, y = b0.y + (b2.y - b0.y)/2.
  EXPECT_EQ(pyramid->GetOrigin(), (GkPoint{1750, 3000}));
  // The apex (2500, 0) minus the origin (1750, 3000).
  EXPECT_EQ(pyramid->GetApex(), (GkPoint{750, -3000}));
  // The base keeps its closing point, so four points describe the three sides.
  EXPECT_EQ(pyramid->GetBase(), (Points{{-750, 0}, {750, -1000}, {2250, 0}, {-750, 0}}));
  EXPECT_TRUE(pyramid->GetTop().empty());
  EXPECT_EQ(pyramid->GetDefiningPoints(), (Points{{1000, 3000}, {2500, 2000}, {4000, 3000}, {2500, 0}}));
  EXPECT_EQ(TrianglePrism(1500)->GetDefiningPoints(),
            (Points{{1000, 3000}, {2500, 2000}, {4000, 3000}, {1000, 1500}, {2500, 500}, {4000, 1500}, {4000, 2250}}));
  EXPECT_FALSE(pyramid->CanReflect());
  EXPECT_FALSE(pyramid->CanPointReflect());
  // Halves are truncated toward zero.
  GmTriangle odd;
  odd.SetTriangle({{-3, 0}, {0, -1}, {0, 3}, {-3, 0}}, {}, 0, 0, GmTriangle::kPyramid);
  // x = 0 + (-3 - 0) / 2 = -1.5 becomes -1, and y = 0 + (3 - 0) / 2 = 1.5 becomes 1.
  EXPECT_EQ(odd.GetOrigin(), (GkPoint{-1, 1}));
  // The origin from the previous call is expected to stay unchanged.
  odd.SetTriangle({{5, 5}, {6, 6}}, {}, 0, 0, GmTriangle::kPyramid);
  EXPECT_EQ(odd.GetOrigin(), (GkPoint{-1, 1})) << "two points are no base";
}

TEST_F(SolidTest, TriangularSolidsHideTheEdgesBehindThem) {
  // The apex above the back vertex: the back lateral edge and the two back
  // base edges are hidden.
  EXPECT_EQ(Hidden(TrianglePyramid({2500, 0})->GetEdges()),
            (std::vector<std::string>{"(2500,2000)-(2500,0)", "(1000,3000)-(2500,2000)", "(2500,2000)-(4000,3000)"}));
  // The apex inside the base: every lateral edge shows.
  const auto inside = TrianglePyramid({2500, 2600})->GetEdges();
  // The three lateral edges come first, then the three base edges.
  ASSERT_EQ(inside.size(), 6u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(inside[i].hidden) << "lateral edge " << i;
  // A prism standing on the base: the back vertical edge and the back base
  // edges are hidden, the top shows whole.
  const auto prism = TrianglePrism(1500)->GetEdges();
  // Nine edges in all: three vertical, three of the base and three of the top; only the vertical
  // edge and the base edges through the back point (2500, 2000) are hidden.
  ASSERT_EQ(prism.size(), 9u);
  EXPECT_EQ(Hidden(prism),
            (std::vector<std::string>{"(2500,500)-(2500,2000)", "(1000,3000)-(2500,2000)", "(2500,2000)-(4000,3000)"}));
}

TEST_F(SolidTest, TurningATriangularSolidKeepsItsHiddenEdges) {
  std::vector<std::unique_ptr<GmTriangle>> solids;
  solids.push_back(TrianglePyramid({2500, 0}));
  solids.push_back(TrianglePrism(1500));
  for (const auto& solid : solids) {
    const std::vector<bool> before = HiddenFlags(solid->GetEdges());
    for (float degrees : {90.0f, 200.0f}) {
      // The rotations add up on the same solid: 90 degrees, then 200 more.
      solid->Transform(GkMath::SetRotateMatrix(degrees));
      EXPECT_EQ(HiddenFlags(solid->GetEdges()), before) << degrees;
      // The same flags hold for the edges of a move preview.
      EXPECT_EQ(HiddenFlags(solid->GetEdges(GmPreview::Moved(300, -200))), before) << "moved too";
    }
  }
}

TEST_F(SolidTest, TriangularSolidsInOtherModes) {
  auto pyramid = TrianglePyramid({2500, 0});
  GkRecordingSurface bounds;
  pyramid->Render(kRenderBoundsPath, {}, &bounds);
  ASSERT_EQ(bounds.Calls().size(), 5u);
  // The square 100 around the apex (2500, 0).
  EXPECT_EQ(bounds.Calls()[0].points, (Points{{2400, -100}, {2600, 100}}));
  EXPECT_EQ(bounds.Calls()[4].op, Op::kPolyline);
  EXPECT_EQ(bounds.Calls()[4].points, TriangleBase()) << "the base is an open chain, not filled";
  // A prism's bounds take the square about V, not its lateral edges.
  auto prism = TrianglePrism(1500);
  GkRecordingSurface prismBounds;
  prism->Render(kRenderBoundsPath, {}, &prismBounds);
  // Three calls here, against five for the pyramid.
  ASSERT_EQ(prismBounds.Calls().size(), 3u);
  EXPECT_EQ(prismBounds.Calls()[0].op, Op::kRectangle);

  EXPECT_EQ(SegmentAt(*pyramid, {1750, 2500}), "(1000,3000)-(2500,2000)");
  EXPECT_EQ(SegmentAt(*pyramid, {2500, 1000}), "(2500,2000)-(2500,0)") << "base point, then apex";
  // V (4000, 2250) lies on the right vertical edge, which is reported from base to top.
  EXPECT_EQ(SegmentAt(*prism, {4000, 2250}), "(4000,3000)-(4000,1500)");
}

TEST_F(SolidTest, TriangleRecordsAndCopies) {
  auto pyramid = TrianglePyramid({2500, 0});
  const std::vector<std::uint8_t> bytes = Record(*pyramid);
  EXPECT_EQ(Int32sFrom(bytes, kFigurePartSize),
            (std::vector<std::int32_t>{1750, 3000, 4, -750, 0, 750, -1000, 2250, 0, -750, 0, 1, 750, -3000}));
  EXPECT_EQ(Record(*ReadRecord<GmTriangle>(bytes)), bytes);
  ExpectEveryPrefixRefused<GmTriangle>(bytes);
  auto prism = TrianglePrism(1500);
  const std::vector<std::uint8_t> prismBytes = Record(*prism);
  // The prism's top count and top points come after V.
  EXPECT_EQ(prismBytes.size(), kFigurePartSize + 8 + 4 + 32 + 12 + 4 + 32) << "the top after V";
  EXPECT_EQ(Record(*ReadRecord<GmTriangle>(prismBytes)), prismBytes);
  ExpectEveryPrefixRefused<GmTriangle>(prismBytes);

  // Other counts and kinds are kept and draw nothing; only a prism has a top.
  std::vector<std::uint8_t> odd(bytes.begin(), bytes.begin() + kFigurePartSize);
  // Origin (0, 0), a base of three points, kind 5 and vertex (10, 10); kind 5 is kept as read.
  Append(odd, {0, 0, 3, 0, 0, 100, 0, 0, 100, 5, 10, 10});
  const auto kept = ReadRecord<GmTriangle>(odd);
  EXPECT_EQ(kept->GetSolidKind(), 5);
  EXPECT_TRUE(kept->GetEdges().empty());
  GkRecordingSurface surface;
  kept->Render(kRenderBoundsPath, {}, &surface);
  EXPECT_TRUE(surface.Calls().empty());
  EXPECT_EQ(Record(*kept), odd);

  // A copy has its apex where the source's is.
  Model();
  std::unique_ptr<GmObject> copy(pyramid->CloneFigure(pyramid.get()));
  auto* triangle = dynamic_cast<GmTriangle*>(copy.get());
  ASSERT_NE(triangle, nullptr);
  EXPECT_EQ(triangle->GetDefiningPoints().back(), (GkPoint{2500, 0}));
  EXPECT_EQ(triangle->GetDefiningPoints(), pyramid->GetDefiningPoints());
  std::unique_ptr<GmObject> prismCopy(prism->CloneFigure(prism.get()));
  EXPECT_EQ(dynamic_cast<GmTriangle*>(prismCopy.get())->GetDefiningPoints(), prism->GetDefiningPoints());
}

}  // namespace
