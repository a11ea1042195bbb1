#include "platform/qt/GkBackingImage.h"

#include <gtest/gtest.h>

#include <vector>

#include "../common/QtApplication.h"

namespace {

constexpr COLORREF kDesk = GkRgb(200, 200, 200);

/// One pixel is one page unit.
GkMapping Identity() { return {}; }

COLORREF At(const QImage& image, int x, int y) {
  const QRgb c = image.pixel(x, y);
  return GkRgb(static_cast<unsigned>(qRed(c)), static_cast<unsigned>(qGreen(c)), static_cast<unsigned>(qBlue(c)));
}

/// A picture whose page is white with a few coloured stripes, counting its
/// paints and remembering the area the last one was limited to.
class BackingTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureQtApplication(); }

  BackingTest()
      : backing(kDesk, [this](GkSurface& s, const GkRect&) {
          ++paints;
          s.SelectPen(GkPen::Null());
          s.SelectBrush(GkBrush::White());
          s.Rectangle({0, 0, 150, 100});
          for (int i = 0; i < 5; ++i) {
            s.SelectBrush(GkBrush::Solid(GkRgb(40 * i, 255 - 40 * i, 90)));
            s.Rectangle({10 + 25 * i, 10, 30 + 25 * i, 90});
          }
        }) {
    backing.Resize({200, 120}, 1.0);
    backing.Update(Identity());
  }

  /// The dotted grey rubber band of the tools.
  static void DrawBand(GkSurface& s, const GkRect& r) {
    s.SetRop(GkRop::kXor);
    s.SelectPen(GkPen::Feedback());
    s.SelectBrush(GkBrush::Null());
    s.Rectangle(r);
    s.MoveTo({r.left, r.top});
    s.LineTo({r.right, r.bottom});
  }

  int paints = 0;
  GkBackingImage backing;
  std::vector<GkRect> shown;
};

TEST_F(BackingTest, ARubberBandDrawnTwiceLeavesEveryPixelAsItWas) {
  const QImage before = backing.Image().copy();
  const auto show = [this](const GkRect& r) { shown.push_back(r); };
  DrawBand(*backing.ClientSurface(Identity(), show), {5, 7, 140, 95});
  EXPECT_NE(backing.Image(), before);
  DrawBand(*backing.ClientSurface(Identity(), show), {5, 7, 140, 95});
  EXPECT_EQ(backing.Image(), before);

  // What each surface touched was shown: the band and not much more.
  ASSERT_EQ(shown.size(), 2u);
  for (const GkRect& r : shown) {
    EXPECT_LE(r.left, 5);
    EXPECT_LE(r.top, 7);
    EXPECT_GE(r.right, 141);
    EXPECT_GE(r.bottom, 96);
    EXPECT_LT(r.Width(), 150);
  }
  EXPECT_EQ(paints, 1);
}

TEST_F(BackingTest, TakingAClientSurfaceFirstPaintsWhatWasInvalidated) {
  // Change the picture behind the painter's back, then invalidate part.
  const QImage painted = backing.Image().copy();
  backing.Invalidate({20, 20, 60, 50});
  EXPECT_TRUE(backing.HasInvalid());
  {
    const auto surface = backing.ClientSurface(Identity(), {});
    EXPECT_EQ(paints, 2);
    EXPECT_FALSE(backing.HasInvalid());
  }
  EXPECT_EQ(backing.Image(), painted);
  // A surface that draws nothing shows nothing.
  backing.ClientSurface(Identity(), [this](const GkRect& r) { shown.push_back(r); });
  EXPECT_TRUE(shown.empty());
}

TEST_F(BackingTest, APaintTouchesOnlyTheInvalidatedAreaAndErasesItWithTheDesk) {
  GkBackingImage desk(kDesk, [](GkSurface& s, const GkRect&) {
    s.SelectBrush(GkBrush::Solid(GkRgb(255, 0, 0)));
    s.SelectPen(GkPen::Null());
    s.Rectangle({0, 0, 10, 10});  // the page covers only a corner
  });
  desk.Resize({40, 30}, 1.0);
  desk.Update(Identity());
  EXPECT_EQ(At(desk.Image(), 5, 5), GkRgb(255, 0, 0));
  EXPECT_EQ(At(desk.Image(), 20, 20), kDesk);

  // Each paint in a new colour: only the invalidated area takes the second.
  int round = 0;
  GkBackingImage limited(kDesk, [&round](GkSurface& s, const GkRect& area) {
    EXPECT_TRUE(round == 0 || area == (GkRect{10, 10, 20, 20}));
    s.SelectBrush(GkBrush::Solid(++round == 1 ? GkRgb(0, 0, 255) : GkRgb(0, 255, 0)));
    s.SelectPen(GkPen::Null());
    s.Rectangle({0, 0, 40, 30});
  });
  limited.Resize({40, 30}, 1.0);
  limited.Update(Identity());
  limited.Invalidate({10, 10, 20, 20});
  limited.Update(Identity());
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) {
      const bool inside = x >= 10 && x < 20 && y >= 10 && y < 20;
      EXPECT_EQ(At(limited.Image(), x, y), inside ? GkRgb(0, 255, 0) : GkRgb(0, 0, 255)) << x << "," << y;
    }
  }
}

TEST_F(BackingTest, TheImageHoldsTheScreensDevicePixels) {
  backing.Resize({200, 120}, 2.0);
  EXPECT_EQ(backing.Image().size(), QSize(400, 240));
  EXPECT_TRUE(backing.HasInvalid());
  backing.Update(Identity());
  EXPECT_EQ(At(backing.Image(), 2 * 160, 2 * 110), kDesk);
  EXPECT_EQ(At(backing.Image(), 2 * 140, 2 * 5), GkRgb(255, 255, 255));
  const QImage before = backing.Image().copy();
  DrawBand(*backing.ClientSurface(Identity(), {}), {3, 3, 77, 66});
  EXPECT_NE(backing.Image(), before);
  DrawBand(*backing.ClientSurface(Identity(), {}), {3, 3, 77, 66});
  EXPECT_EQ(backing.Image(), before);
}

}  // namespace
