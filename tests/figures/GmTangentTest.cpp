/*
 * Checks tangent figures: a triangle drawn with no circle, with its in-circle or with its
 * circumcircle. The triangle is stored relative to the circle's centre. The circle kind decides
 * whether the circle is drawn over or under the triangle, and a centroid dot can be added. The
 * tests cover the record layout and its version 104 form, finding the side under a point, and
 * mirroring. Triangle builds the right triangle given in the fixture, and Drawn reduces a hit-test
 * drawing to a list of shapes so the drawing order can be compared.
 */
#include "figures/GmTangent.h"

#include <gtest/gtest.h>

#include <memory>

#include "FigureTestKit.h"
#include "model/GmObjectKind.h"
#include "platform/testing/GkRecordingSurface.h"

namespace {

using Points = std::vector<GkPoint>;
using Op = GkRecordingSurface::Op;

class TangentTest : public FigureKindsTest {
 protected:
  // The triangle (0, 0), (3000, 0), (0, 4000) has its in-circle about
  // (1000, 1000) with radius 1000, and its circumcircle about (1500, 2000)
  // with radius 2500.
  static std::unique_ptr<GmTangent> Triangle(int kind, int triangleShown = 1, int centroidShown = 0) {
    auto tangent = std::make_unique<GmTangent>();
    // The arguments are the centre and the centre moved by the radius on both axes: 4000 - 1500 =
    // 2500 for the circumcircle, and 2000 - 1000 = 1000 for the in-circle.
    if (kind == GmTangent::kCircumscribed) {
      tangent->SetTriangleCircle(1500, 2000, 4000, 4500, kTriangle, kind, triangleShown, centroidShown);
    } else {
      tangent->SetTriangleCircle(1000, 1000, 2000, 2000, kTriangle, kind, triangleShown, centroidShown);
    }
    return tangent;
  }
  /// What is drawn in the hit-test mode, as the point counts of the polygons
  /// and "dot" for an ellipse.
  static std::vector<std::string> Drawn(GmTangent& tangent) {
    GkRecordingSurface surface;
    tangent.Render(kRenderHitTest, {}, &surface);
    std::vector<std::string> drawn;
    for (const auto& call : surface.Calls()) {
      // An ellipse is listed as "dot", and a polygon by its point count, so "3" is the triangle
      // and "360" the circle's outline.
      drawn.push_back(call.op == Op::kEllipse ? "dot" : std::to_string(call.points.size()));
    }
    return drawn;
  }

  static constexpr std::array<GkPoint, 3> kTriangle{GkPoint{0, 0}, GkPoint{3000, 0}, GkPoint{0, 4000}};
};

TEST_F(TangentTest, TheTriangleIsKeptRelativeToTheCircleCentre) {
  const auto tangent = Triangle(GmTangent::kInscribed);
  EXPECT_EQ(tangent->GetKind(), kKindTangent);
  // The vertex (3000, 0) less the centre (1000, 1000) gives (2000, -1000).
  EXPECT_EQ(tangent->GetLocalTriangle()[1], (GkPoint{2000, -1000}));
  EXPECT_EQ(tangent->GetOutline().size(), 360u);
  EXPECT_EQ(tangent->GetDefiningPoints(),
            (Points{{1000, 1000}, {2000, 2000}, {0, 0}, {3000, 0}, {0, 4000}}));
  EXPECT_FALSE(tangent->HasNoCircle());
  EXPECT_TRUE(Triangle(GmTangent::kNoCircle)->HasNoCircle());
  GmTangent fresh;
  EXPECT_EQ(fresh.GetTriangleShown(), 1);
  EXPECT_EQ(fresh.GetCentroidShown(), 0);
  EXPECT_EQ(fresh.GetCircleKind(), 0);
  // A new tangent shows its triangle, has no centroid and circle kind 0, but without an outline it
  // draws nothing.
  EXPECT_TRUE(Drawn(fresh).empty()) << "without an outline nothing is drawn";
  std::unique_ptr<GmObject> copy(tangent->Clone(tangent.get()));
  // Clone gives null for tangents.
  EXPECT_EQ(copy, nullptr) << "copies go through the stored form";
}

TEST_F(TangentTest, DrawingOrderFollowsTheCircleKind) {
  struct Case {
    const char* name;
    int kind, triangleShown, centroidShown;
    std::vector<std::string> drawn;
  };
  // An in-circle is drawn after the triangle and a circumcircle before it. Only the triangle flag
  // 1 draws the triangle, and the unknown kind 7 draws no circle, yet both values are kept as
  // given.
  const Case cases[] = {
      {"triangle alone", GmTangent::kNoCircle, 1, 0, {"3"}},
      {"in-circle over the triangle", GmTangent::kInscribed, 1, 0, {"3", "360"}},
      {"circumcircle under the triangle", GmTangent::kCircumscribed, 1, 0, {"360", "3"}},
      {"circumcircle alone", GmTangent::kCircumscribed, 0, 0, {"360"}},
      {"centroid", GmTangent::kNoCircle, 1, 1, {"3", "dot"}},
      {"unknown circle kind: no circle", 7, 1, 0, {"3"}},
      {"unknown triangle flag: no triangle", GmTangent::kInscribed, 2, 0, {"360"}},
  };
  for (const Case& c : cases) {
    auto tangent = Triangle(c.kind, c.triangleShown, c.centroidShown);
    EXPECT_EQ(Drawn(*tangent), c.drawn) << c.name;
    EXPECT_EQ(tangent->GetTriangleShown(), c.triangleShown) << c.name << ": kept";
  }
  // The centroid's dot is at the integer mean of the vertices, with the
  // label beside it; the circle's own mark comes last.
  auto tangent = Triangle(GmTangent::kNoCircle, 1, 1);
  tangent->SetLabel("G");
  tangent->SetLabelShown(1);
  tangent->SetCenterShown(1);
  EXPECT_TRUE(tangent->IsCenterMarkShown());
  GkRecordingSurface surface;
  tangent->Render(kRenderScreen, {}, &surface);
  std::vector<GkRecordingSurface::Call> marks;
  for (const auto& call : surface.Calls()) {
    if (call.op == Op::kEllipse || call.op == Op::kText) marks.push_back(call);
  }
  ASSERT_EQ(marks.size(), 4u);
  // The centroid is the integer mean of the vertices: (0 + 3000 + 0) / 3 = 1000 and 4000 / 3 =
  // 1333. Its dot reaches 80 units either side of that point.
  EXPECT_EQ(marks[0].points, (Points{{920, 1413}, {1080, 1253}}));
  // This text sits 25 units off the centroid on each axis, at (1025, 1358).
  EXPECT_EQ(marks[1].points, (Points{{1025, 1358}}));
  // The circle-centre mark reaches 80 units either side of (1000, 1000), even with no circle
  // drawn.
  EXPECT_EQ(marks[2].points, (Points{{920, 1080}, {1080, 920}}));
  EXPECT_EQ(marks[3].text, "G");
  tangent->SetCenterShown(0);
  // A shown centroid still counts as a centre mark after the centre itself is hidden.
  EXPECT_TRUE(tangent->IsCenterMarkShown()) << "the centroid's dot counts";
  tangent->SetCentroidShown(0);
  EXPECT_FALSE(tangent->IsCenterMarkShown());
}

TEST_F(TangentTest, RecordAddsTheTriangleItsFlagAndTheCircleKind) {
  auto tangent = Triangle(GmTangent::kCircumscribed, 1, 1);
  const std::vector<std::uint8_t> bytes = Record(*tangent);
  // After the figure part come seven 32-bit values, then 360 outline points of 8 bytes each, 13
  // more bytes, and nine closing 32-bit values.
  ASSERT_EQ(bytes.size(), kFigurePartSize + 28 + 360 * 8 + 13 + 36);
  EXPECT_EQ(Int32sFrom(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + kFigurePartSize + 28), kFigurePartSize),
            (std::vector<std::int32_t>{360, 1500, 2000, 4000, 4500, 2500, 2500}));
  EXPECT_EQ(Int32sFrom(bytes, bytes.size() - 36),
            (std::vector<std::int32_t>{-1500, -2000, 1500, -2000, -1500, 2000, 1, 2, 1}));
  const auto read = ReadRecord<GmTangent>(bytes);
  EXPECT_EQ(read->GetCircleKind(), 2);
  EXPECT_EQ(read->GetCentroidShown(), 1);
  EXPECT_EQ(read->GetTriangle(), tangent->GetTriangle());
  EXPECT_EQ(Record(*read), bytes);
  // Read as version 105, the record writes back the same bytes.
  EXPECT_EQ(Record(*ReadRecord<GmTangent>(bytes, 105)), bytes);
  ExpectEveryPrefixRefused<GmTangent>(bytes);
}

TEST_F(TangentTest, Version104HoldsOneValueForTheCircle) {
  const std::vector<std::uint8_t> bytes = Record(*Triangle(GmTangent::kInscribed, 1, 1));
  struct Case {
    std::int32_t stored;
    int kind;
  };
  for (const Case& c : {Case{0, GmTangent::kCircumscribed}, Case{1, GmTangent::kInscribed}, Case{-3, GmTangent::kInscribed}}) {
    // No pattern, no centre fields, and one value in place of two.
    std::vector<std::uint8_t> old = Without(bytes, bytes.size() - 8, 8);
    Append(old, {c.stored});
    old = Without(old, old.size() - 4 - 28 - 13, 13);
    old = Without(old, kFillPatternOffset, 4);
    const auto read = ReadRecord<GmTangent>(old, 104);
    // The stored value 0 reads as a circumcircle, while 1 and -3 both read as an in-circle.
    EXPECT_EQ(read->GetCircleKind(), c.kind) << c.stored;
    EXPECT_EQ(read->GetCentroidShown(), 0) << c.stored;
    EXPECT_EQ(read->GetTriangleShown(), 1) << c.stored;
    // Fields absent from version 104 take the values checked here: no centroid, triangle shown,
    // label "O".
    EXPECT_EQ(read->GetLabel(), "O") << c.stored;
    // The vertex (0, 4000) less the centre (1000, 1000) gives (-1000, 3000).
    EXPECT_EQ(read->GetLocalTriangle()[2], (GkPoint{-1000, 3000})) << c.stored;
    ExpectEveryPrefixRefused<GmTangent>(old, 104);
  }
}

TEST_F(TangentTest, TheSideUnderAPointIsASideOfTheTriangle) {
  auto tangent = Triangle(GmTangent::kInscribed);
  EXPECT_EQ(SegmentAt(*tangent, {1500, 0}), "(0,0)-(3000,0)");
  EXPECT_EQ(SegmentAt(*tangent, {1500, 2000}), "(3000,0)-(0,4000)");
  EXPECT_EQ(SegmentAt(*tangent, {0, 2000}), "(0,4000)-(0,0)");
  // This point lies on the in-circle, not on a side, so no side is found.
  EXPECT_EQ(SegmentAt(*tangent, {1000, 2000}), "none") << "the in-circle is no side";
}

TEST_F(TangentTest, MirroringMirrorsTheTriangleWithTheCircle) {
  auto tangent = Triangle(GmTangent::kInscribed);
  const GkPoint p1{5000, 0}, p2{5000, 100};  // x = 5000
  ASSERT_TRUE(tangent->CanReflect());
  tangent->Reflect(&p1, &p2);
  EXPECT_EQ(tangent->GetDefiningPoints(),
            (Points{{9000, 1000}, {8000, 2000}, {10000, 0}, {7000, 0}, {10000, 4000}}));
  // The outline stays relative to the centre, and its first point now lies on the left at (-1000,
  // 0).
  EXPECT_EQ(tangent->GetOutline()[0], (GkPoint{-1000, 0}));
  EXPECT_TRUE(tangent->IsTransformed());
}

}  // namespace
