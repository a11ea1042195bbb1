/*
 * Checks spray figures: each dot is drawn as a square in the fill colour, extents are kept
 * relative to the first dot, a class-wide default colour applies to new sprays, and the record
 * format round-trips. TearDown resets the shared default colour, because one test changes it
 * through SetDefaultFillColor and later sprays would otherwise start with it.
 */
#include "figures/GmSpray.h"

#include <gtest/gtest.h>

#include <memory>

#include "FigureTestKit.h"
#include "model/GmObjectKind.h"
#include "platform/testing/GkRecordingSurface.h"

namespace {

using Op = GkRecordingSurface::Op;
using Points = std::vector<GkPoint>;

class SprayTest : public FigureKindsTest {
 protected:
  void TearDown() override {
    // DefaultSprayColor is static state shared by every spray, so it is reset to black here to
    // keep each test independent of the ones run before it.
    GmSpray::DefaultSprayColor() = GkRgb(0, 0, 0);
    FigureKindsTest::TearDown();
  }
  const Points dots{{5000, 5000}, {4800, 5100}, {5200, 4700}};
};

TEST_F(SprayTest, DotsAreSquaresOfTheSprayColourAndTheExtentsHoldTheFirst) {
  GmSpray spray;
  EXPECT_EQ(spray.GetKind(), kKindSpray);
  spray.SetFillColor(GkRgb(0, 128, 0));
  spray.SetDots(dots);
  // The extents are measured from the first dot (5000, 5000): x runs from 4800 - 5000 = -200 to
  // 5200 - 5000 = 200, and y from 4700 - 5000 = -300 to 5100 - 5000 = 100.
  EXPECT_EQ(spray.GetExtents(), (GkRect{-200, -300, 200, 100}));
  GkRecordingSurface screen;
  spray.Render(kRenderScreen, {}, &screen);
  // Three dots give six calls, a rectangle followed by a pixel for each dot.
  ASSERT_EQ(screen.Calls().size(), 6u);
  EXPECT_EQ(screen.Calls()[0].op, Op::kRectangle);
  // The first dot is drawn as a square reaching 20 units either side of it, from 4980 to 5020.
  EXPECT_EQ(screen.Calls()[0].points, (Points{{4980, 4980}, {5020, 5020}}));
  EXPECT_EQ(screen.Calls()[0].state.pen, GkPen::Solid(0, GkRgb(0, 128, 0)));
  EXPECT_EQ(screen.Calls()[1].op, Op::kPixel);
  EXPECT_EQ(screen.Calls()[1].points, (Points{{4980, 4980}}));
  for (GmRenderMode mode : {kRenderPartPath, kRenderBoundsPath, kRenderHitTest, kRenderMovePreview}) {
    GkRecordingSurface surface;
    spray.Render(mode, {}, &surface);
    ASSERT_EQ(surface.Calls().size(), 1u) << mode;
    // These modes draw one call whose points are the four corners of the rectangle around all the
    // dots.
    EXPECT_EQ(surface.Calls()[0].points, (Points{{4800, 4700}, {5200, 4700}, {5200, 5100}, {4800, 5100}})) << mode;
  }
  EXPECT_FALSE(spray.CanHighlight());

  GmSpray one;
  one.SetDots({{300, 400}});
  // A lone dot is its own origin, so its extents shrink to zero.
  EXPECT_EQ(one.GetExtents(), (GkRect{0, 0, 0, 0}));
  EXPECT_FALSE(one.GetBounds().IsRectEmpty()) << "a single dot still has a place";
}

TEST_F(SprayTest, SpraysKeepTheirOwnDefaultColour) {
  GmSpray spray;
  COLORREF fill = 1;
  spray.GetFillColor(&fill);
  EXPECT_EQ(fill, GkRgb(0, 0, 0));
  spray.SetDefaultFillColor(GkRgb(255, 0, 0));
  GmSpray next;
  next.GetFillColor(&fill);
  EXPECT_EQ(fill, GkRgb(255, 0, 0));
}

TEST_F(SprayTest, RecordIsCountOriginAndDotsAndExtentsComeBackOnReading) {
  GmSpray spray;
  spray.SetDots(dots);
  const std::vector<std::uint8_t> bytes = Record(spray);
  ASSERT_EQ(bytes.size(), kFigurePartSize + 4 + 8 + 3 * 8);
  // After the figure part come the count 3, the origin (5000, 5000), then each dot relative to the
  // origin: (0, 0), (-200, 100) and (200, -300).
  EXPECT_EQ(Int32sFrom(bytes, kFigurePartSize), (std::vector<std::int32_t>{3, 5000, 5000, 0, 0, -200, 100, 200, -300}));
  const auto read = ReadRecord<GmSpray>(bytes);
  EXPECT_EQ(read->GetExtents(), spray.GetExtents());
  EXPECT_EQ(Record(*read), bytes);
  ExpectEveryPrefixRefused<GmSpray>(bytes);
  std::unique_ptr<GmObject> copy(spray.Clone(&spray));
  Points back;
  ASSERT_NE(copy, nullptr);
  // The clone gives back the dots in absolute page coordinates.
  copy->GetVertices(back);
  EXPECT_EQ(back, dots);
}

}  // namespace
