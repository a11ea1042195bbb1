/*
 * Checks the hand-drawn stroke figure. It renders as one polyline of its vertices in every render
 * mode and has neither a line style nor a fill. It writes the same record as a polygon with the
 * same vertices. A clone takes the vertices as last set, not where a later move put them.
 */
#include "figures/GmHandDraw.h"

#include <gtest/gtest.h>

#include <memory>

#include "FigureTestKit.h"
#include "figures/GmPolygon.h"
#include "model/GmObjectKind.h"
#include "platform/testing/GkRecordingSurface.h"

namespace {

using Points = std::vector<GkPoint>;

class HandDrawTest : public FigureKindsTest {
 protected:
  // Used both to set each figure and as the expected polyline and record contents.
  const Points stroke{{1000, 1000}, {1200, 1100}, {1500, 1050}, {1600, 1400}};
};

TEST_F(HandDrawTest, AStrokeIsOnePlainPolylineInEveryMode) {
  GmHandDraw hand;
  hand.SetLineStyle(2);  // a stroke has no style of its own: this changes nothing
  hand.SetVertices(stroke);
  EXPECT_EQ(hand.GetKind(), kKindHandDraw);
  EXPECT_FALSE(hand.HasLineStyle());
  EXPECT_FALSE(hand.HasFillColor());
  // Each of the six modes must yield one polyline call with the vertices unchanged.
  for (GmRenderMode mode : {kRenderScreen, kRenderMovePreview, kRenderPartPath, kRenderBoundsPath, kRenderHitTest,
                            kRenderExport}) {
    GkRecordingSurface surface;
    hand.Render(mode, {}, &surface);
    ASSERT_EQ(surface.Calls().size(), 1u) << mode;
    EXPECT_EQ(surface.Calls()[0].op, GkRecordingSurface::Op::kPolyline) << mode;
    EXPECT_EQ(surface.Calls()[0].points, stroke) << mode;
  }
  // At x 1100 the first segment, (1000,1000)-(1200,1100), is at y 1050, so (1100,1060) lies 10
  // away and is a loose hit.
  EXPECT_TRUE(hand.HitTestLoose(1100, 1060));
  EXPECT_FALSE(hand.HitTestLoose(1300, 1300)) << "a stroke encloses nothing";
}

TEST_F(HandDrawTest, RecordIsThePolygonsAndEmptyStrokesAreIgnored) {
  GmHandDraw hand;
  hand.SetVertices(stroke);
  GmPolygon polygon;
  polygon.SetVertices(stroke);
  const std::vector<std::uint8_t> bytes = Record(hand);
  EXPECT_EQ(bytes, Record(polygon));
  const auto read = ReadRecord<GmHandDraw>(bytes);
  Points back;
  read->GetVertices(back);
  EXPECT_EQ(back, stroke);
  EXPECT_EQ(Record(*read), bytes);
  ExpectEveryPrefixRefused<GmHandDraw>(bytes);

  read->SetVertices({});
  EXPECT_EQ(Record(*read), bytes) << "an empty stroke changes nothing";
}

TEST_F(HandDrawTest, ACopyFollowsTheStrokeAsLastSet) {
  GmHandDraw hand;
  hand.SetVertices(stroke);
  // The stroke is moved 3000 down before cloning, yet the copy's vertices are the ones passed to
  // SetVertices.
  hand.Move(0, 3000);
  std::unique_ptr<GmObject> copy(hand.Clone(&hand));
  auto* made = dynamic_cast<GmHandDraw*>(copy.get());
  ASSERT_NE(made, nullptr);
  Points points;
  made->GetVertices(points);
  EXPECT_EQ(points, stroke);
}

}  // namespace
