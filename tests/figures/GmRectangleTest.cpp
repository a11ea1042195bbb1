/*
 * Checks GmRectangle: building one through SetRect from a possibly reversed rectangle, the origin
 * and local rectangle it keeps, its record and older records, mirroring, hit-test drawing, segment
 * search, bounds and cloning. Each test builds its shape with the Rectangle helper, which calls
 * SetRect once, and reads the placed shape back through GetCorners.
 */
#include "figures/GmRectangle.h"

#include <gtest/gtest.h>

#include <memory>

#include "FigureTestKit.h"
#include "model/GmObjectKind.h"
#include "platform/testing/GkRecordingSurface.h"

namespace {

using Points = std::vector<GkPoint>;

class RectangleTest : public FigureKindsTest {
 protected:
  // Passes the edges to SetRect as given; a reversed rectangle is left for GmRectangle to
  // normalise.
  static std::unique_ptr<GmRectangle> Rectangle(GkRect r) {
    auto rectangle = std::make_unique<GmRectangle>();
    rectangle->SetRect(r.left, r.top, r.right, r.bottom);
    return rectangle;
  }
  static Points Corners(const GmRectangle& rectangle) {
    const auto corners = rectangle.GetCorners();
    return {corners.begin(), corners.end()};
  }
};

TEST_F(RectangleTest, TheRectangleIsKeptNormalisedAroundItsCentre) {
  // Edges -101..300 and 0..250 give origin x = (-101 + 300) / 2 = 99, truncated from 99.5, and y =
  // 125; the local rectangle is the page one minus the origin, so its left is -101 - 99 = -200 and
  // its right is 300 - 99 = 201.
  const auto rectangle = Rectangle({300, 250, -101, 0});
  EXPECT_EQ(rectangle->GetKind(), kKindRectangle);
  EXPECT_EQ(rectangle->GetOrigin(), (GkPoint{99, 125}));  // integer halves
  EXPECT_EQ(rectangle->GetLocalRect(), (GkRect{-200, -125, 201, 125}));
  EXPECT_EQ(rectangle->GetMatrix(), GkMath::SetTranslateMatrix(99, 125));
  EXPECT_EQ(Corners(*rectangle), (Points{{-101, 0}, {300, 0}, {300, 250}, {-101, 250}}));
}

TEST_F(RectangleTest, RecordIsFigurePartThenLocalRectangleAndOrigin) {
  const auto rectangle = Rectangle({0, 0, 100, 50});
  const std::vector<std::uint8_t> bytes = Record(*rectangle);
  // The 24 bytes after the figure part are six 32-bit values: the local rectangle (-50, -25, 50,
  // 25), then the origin (50, 25).
  ASSERT_EQ(bytes.size(), kFigurePartSize + 24);
  EXPECT_EQ(Int32sFrom(bytes, kFigurePartSize), (std::vector<std::int32_t>{-50, -25, 50, 25, 50, 25}));
  const auto read = ReadRecord<GmRectangle>(bytes);
  EXPECT_EQ(Corners(*read), Corners(*rectangle));
  EXPECT_EQ(Record(*read), bytes);
  // A version 104 record has no 4-byte fill pattern; with it removed and read as 104, the record
  // must give the same local rectangle.
  const auto old = ReadRecord<GmRectangle>(Without(bytes, kFillPatternOffset, 4), 104);
  EXPECT_EQ(old->GetLocalRect(), rectangle->GetLocalRect());
  ExpectEveryPrefixRefused<GmRectangle>(bytes);
}

TEST_F(RectangleTest, MirroredCornersSpanAnAxisAlignedRectangle) {
  struct Case {
    const char* name;
    GkRect rect;
    float turn;  // degrees about the rectangle's top left corner, before mirroring
    GkPoint p1, p2;
    Points expected;
  };
  // Mirroring in x = 200 maps each x to 400 - x, so 0 and 100 go to 400 and 300; mirroring in y =
  // 100 maps each y to 200 - y.
  const Case cases[] = {
      {"in x = 200", {0, 0, 100, 50}, 0, {200, 0}, {200, 100}, {{300, 0}, {400, 0}, {400, 50}, {300, 50}}},
      {"in y = 100", {0, 0, 100, 50}, 0, {0, 100}, {500, 100}, {{0, 150}, {100, 150}, {100, 200}, {0, 200}}},
      // Turned a quarter, then mirrored in x = 0: the corners span the
      // mirrored turned shape, axis-aligned again.
      {"turned, in x = 0", {0, 0, 100, 50}, 90, {0, -10}, {0, 10}, {{-50, -100}, {0, -100}, {0, 0}, {-50, 0}}},
  };
  for (const Case& c : cases) {
    auto rectangle = Rectangle(c.rect);
    if (c.turn != 0) rectangle->Rotate(c.rect.left, c.rect.top, c.turn);
    ASSERT_TRUE(rectangle->CanReflect());
    rectangle->Reflect(&c.p1, &c.p2);
    EXPECT_EQ(Corners(*rectangle), c.expected) << c.name;
    // A first matrix entry of 1 shows that the mirrored rectangle carries no turn, while
    // IsTransformed still reports the change.
    EXPECT_EQ(rectangle->GetMatrix().m[0], 1.0) << c.name << ": placed anew";
    EXPECT_TRUE(rectangle->IsTransformed()) << c.name;
  }
}

TEST_F(RectangleTest, DrawnAsAPolygonAndSearchedSideBySide) {
  auto rectangle = Rectangle({1000, 1000, 3000, 2000});
  GkRecordingSurface hit;
  rectangle->Render(kRenderHitTest, {}, &hit);
  ASSERT_EQ(hit.Calls().size(), 1u);
  EXPECT_EQ(hit.Calls()[0].points, (Points{{1000, 1000}, {3000, 1000}, {3000, 2000}, {1000, 2000}}));
  // Edges run from corner to corner in GetCorners order, so the right side is reported top to
  // bottom and the left side bottom to top.
  EXPECT_EQ(SegmentAt(*rectangle, {3000, 1500}), "(3000,1000)-(3000,2000)");
  EXPECT_EQ(SegmentAt(*rectangle, {1000, 1500}), "(1000,2000)-(1000,1000)");
  EXPECT_EQ(SegmentAt(*rectangle, {2000, 1500}), "none");
  // The corners widened by 25 on every side.
  EXPECT_EQ(rectangle->GetBounds(), (GkRect{975, 975, 3025, 2025}));
}

TEST_F(RectangleTest, ACopyIsWhereTheSourceWasLastSet) {
  auto rectangle = Rectangle({100, 200, 1100, 700});
  // The copy made after this move is expected at the rectangle given to SetRect, not 5000 to the
  // right.
  rectangle->Move(5000, 0);
  std::unique_ptr<GmObject> copy(rectangle->Clone(rectangle.get()));
  auto* made = dynamic_cast<GmRectangle*>(copy.get());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(Corners(*made), (Points{{100, 200}, {1100, 200}, {1100, 700}, {100, 700}}));
}

}  // namespace
