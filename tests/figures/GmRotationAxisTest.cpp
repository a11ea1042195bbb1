/*
 * Checks GmRotationAxis, a sign drawn as an ellipse outline with a gap and two arrow heads. The
 * tests cover its 360-point local outline, how rendering splits that outline into a polyline and
 * head shapes, its bounds, a record that is one point short, the record layout with the static
 * head defaults that reading takes, mirroring and cloning. DefaultArrowHeadTypes returns the
 * defaults by reference and they are shared by every sign. The fixture therefore copies them
 * before each test and writes them back after it; without that, SetDefaultArrowHeadType in one
 * test would change the heads of signs made in later ones.
 */
#include "figures/GmRotationAxis.h"

#include <gtest/gtest.h>

#include <memory>

#include "FigureTestKit.h"
#include "figures/GmBaseEllipse.h"
#include "model/GmObjectKind.h"
#include "platform/testing/GkRecordingSurface.h"

namespace {

using Points = std::vector<GkPoint>;
using Op = GkRecordingSurface::Op;

class RotationAxisTest : public FigureKindsTest {
 protected:
  void SetUp() override {
    FigureKindsTest::SetUp();
    savedDefaults_ = GmRotationAxis::DefaultArrowHeadTypes();
  }
  void TearDown() override {
    GmRotationAxis::DefaultArrowHeadTypes() = savedDefaults_;
    FigureKindsTest::TearDown();
  }
  /// The sign the tool places at (5000, 5000): radii 500 and 200.
  static std::unique_ptr<GmRotationAxis> Axis() {
    auto axis = std::make_unique<GmRotationAxis>();
    // Centre (5000, 5000) and corner (5500, 5200) give radii 500 and 200.
    axis->SetRotationEllipse(5000, 5000, 5500, 5200);
    return axis;
  }
  static GkPoint Outline(const GmRotationAxis& axis, int degree) {
    // Takes the local outline point at index degree and places it on the page through PlacePoint.
    return axis.PlacePoint(axis.GetOutline()[degree].x, axis.GetOutline()[degree].y);
  }

 private:
  std::array<int, 2> savedDefaults_{};
};

TEST_F(RotationAxisTest, TheOutlineIsTheWholeEllipseDrawnWithAGapAndTwoHeads) {
  const auto axis = Axis();
  EXPECT_EQ(axis->GetKind(), kKindRotationAxis);
  ASSERT_EQ(axis->GetOutline().size(), 360u);
  // Index 90 is 200 from the centre with a negative y: the short radius, pointing up the page.
  EXPECT_EQ(axis->GetOutline()[90], (GkPoint{0, -200}));
  EXPECT_EQ(axis->GetDefiningPoints(), (Points{{5000, 5000}, {5500, 5200}}));
  EXPECT_EQ(axis->GetArrowHeadType(0), 0);
  EXPECT_EQ(axis->GetArrowHeadType(1), 4);
  EXPECT_FALSE(axis->HasFillColor());
  EXPECT_TRUE(axis->IsFillNone());

  GkRecordingSurface surface;
  axis->Render(kRenderHitTest, {}, &surface);
  const auto& calls = surface.Calls();
  ASSERT_EQ(calls.size(), 2u) << "the outline and head 1 (head 0 is kind 0)";
  ASSERT_EQ(calls[0].op, Op::kPolyline);
  // Points 20 through 339 are drawn, 320 of the 360, which leaves a gap across index 0.
  ASSERT_EQ(calls[0].points.size(), 320u);
  EXPECT_EQ(calls[0].points.front(), Outline(*axis, 20));
  EXPECT_EQ(calls[0].points.back(), Outline(*axis, 339));
  // The filled head's tip is the 340-degree point.
  ASSERT_EQ(calls[1].op, Op::kPolygon);
  EXPECT_EQ(calls[1].points[0], Outline(*axis, 340));
}

TEST_F(RotationAxisTest, BoundsHoldTheHeads) {
  auto axis = Axis();
  GkRecordingSurface surface;
  axis->Render(kRenderBoundsPath, {}, &surface);
  ASSERT_EQ(surface.Calls().size(), 3u);
  EXPECT_EQ(surface.Calls()[1].op, Op::kRectangle);
  EXPECT_EQ(surface.Calls()[2].op, Op::kRectangle);
  const GkRect bounds = axis->GetBounds();
  const GkRect head = axis->GetArrowHead(1)->GetHeadRect(Outline(*axis, 310).x, Outline(*axis, 310).y,
                                                         Outline(*axis, 340).x, Outline(*axis, 340).y);
  // The centre x 5000, minus the radius 500, minus 25 more.
  EXPECT_EQ(bounds.left, 4500 - 25) << "the outline and the line width";
  EXPECT_EQ(bounds.top, Outline(*axis, 50).y - 25 - 25) << "head 0's rectangle: no head, the line width round it";
  EXPECT_EQ(bounds.right, Outline(*axis, 20).x + 25 + 25) << "head 0's rectangle reaches furthest right";
  EXPECT_GE(bounds.bottom, head.bottom + 25);
}

TEST_F(RotationAxisTest, AnAxisWithoutAllItsPointsDrawsNothing) {
  auto axis = Axis();
  std::vector<std::uint8_t> bytes = Record(*axis);
  // Drop the last point and lower the count.
  bytes.resize(bytes.size() - 8);
  // The count is the first field after the figure part; writing 359 keeps it in step with the
  // shortened points, so the record reads but holds one point too few.
  const std::int32_t count = 359;
  std::memcpy(bytes.data() + kFigurePartSize, &count, 4);
  const auto read = ReadRecord<GmRotationAxis>(bytes);
  GkRecordingSurface surface;
  read->Render(kRenderScreen, {}, &surface);
  EXPECT_TRUE(surface.Calls().empty());
  EXPECT_EQ(Record(*read), bytes) << "kept as it was";
}

TEST_F(RotationAxisTest, HeadKindsAreNotStoredAndReadingTakesTheDefaults) {
  auto axis = Axis();
  axis->SetArrowHeadType(0, 7);
  const std::vector<std::uint8_t> bytes = Record(*axis);
  // The figure part, then the outline: no head kinds.
  const std::vector<std::int32_t> fields = Int32sFrom(bytes, kFigurePartSize);
  ASSERT_EQ(fields.size(), 7u + 720);
  // After the count 360 come both defining points, then the radii 500 = 5500 - 5000 and 200 = 5200
  // - 5000, then the first outline point (500, 0).
  EXPECT_EQ(std::vector<std::int32_t>(fields.begin(), fields.begin() + 9),
            (std::vector<std::int32_t>{360, 5000, 5000, 5500, 5200, 500, 200, 500, 0}));
  EXPECT_EQ(ReadRecord<GmRotationAxis>(bytes)->GetArrowHeadType(0), 0);

  axis->SetDefaultArrowHeadType(1, 13);
  EXPECT_EQ(GmRotationAxis::DefaultArrowHeadTypes()[1], 13);
  EXPECT_EQ(GmArrowHeadBase::SharedDefaultArrowHeadTypes()[1], 0) << "the lines' defaults stay";
  const auto read = ReadRecord<GmRotationAxis>(bytes);
  EXPECT_EQ(read->GetArrowHeadType(1), 13);
  EXPECT_EQ(Record(*read), bytes);
  EXPECT_EQ(GmRotationAxis().GetArrowHeadType(1), 13) << "new signs too";
  // Only ends 0 and 1 exist; index 2 throws.
  EXPECT_THROW(axis->SetDefaultArrowHeadType(2, 1), std::invalid_argument);

  ExpectEveryPrefixRefused<GmRotationAxis>(bytes);
  // A version 104 record lacks the 4-byte fill pattern.
  const auto old = ReadRecord<GmRotationAxis>(Without(bytes, kFillPatternOffset, 4), 104);
  EXPECT_EQ(old->GetOutline(), axis->GetOutline());
}

TEST_F(RotationAxisTest, MirroringAndCopies) {
  auto axis = Axis();
  const GkPoint p1{6000, 0}, p2{6000, 100};
  axis->Reflect(&p1, &p2);
  // Mirroring in x = 6000 maps x to 12000 - x: 5000 becomes 7000 and 5500 becomes 6500.
  EXPECT_EQ(axis->GetDefiningPoints(), (Points{{7000, 5000}, {6500, 5200}}));
  EXPECT_EQ(Outline(*axis, 0), (GkPoint{6500, 5000})) << "the gap turned to the other side";
  std::unique_ptr<GmObject> copy(axis->Clone(axis.get()));
  auto* clone = dynamic_cast<GmRotationAxis*>(copy.get());
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->GetDefiningPoints(), (Points{{7000, 5000}, {6500, 5200}}));
  // The clone's local outline equals the outline of a new, unmirrored sign, even though the source
  // was mirrored.
  EXPECT_EQ(clone->GetOutline(), Axis()->GetOutline()) << "a fresh outline";
}

}  // namespace
