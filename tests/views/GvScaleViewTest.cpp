/*
 * Checks how GvScaleView turns the page into screen pixels at a given zoom and into printer pixels
 * at a given resolution. Each test builds a fresh view with PageAt, sets the page size before the
 * zoom, and compares the device sizes and the GetScreenMapping or GetPrintMapping conversions with
 * fixed values. The plain conversions land on whole units or pixels per axis, while the Exact pair
 * must invert each other at every zoom and scroll. The zoom is kept between 0.3 and 5.0.
 */
#include "views/GvScaleView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "views/GvPageView.h"

namespace {

GvScaleView PageAt(float zoom) {
  GvScaleView view;
  view.SetScaleSizes(GvPageView::kPageSize);
  view.SetZoom(zoom);
  return view;
}

TEST(GvScaleView, PageAndDeviceMeetAt150Percent) {
  // At 150% the page is 1191 x 1684 pixels, so a pixel is 21000 / 1191 = 17.632 units across and
  // 29700 / 1684 = 17.637 units down. That is why 100 pixels give 1763.2 and 1763.7, which become
  // 1763 and 1764.
  const GkMapping m = PageAt(1.5f).GetScreenMapping({0, 0});
  EXPECT_EQ(m.DPtoLP(GkPoint{100, 100}), (GkPoint{1763, 1764}));
  EXPECT_EQ(m.LPtoDP({21000, 29700}), (GkPoint{1191, 1684}));
  EXPECT_EQ(m.LPtoDP({0, 0}), (GkPoint{0, 0}));
}

TEST(GvScaleView, SizesFollowTheZoomTruncatedToWholePixels) {
  struct Case {
    float zoom;
    GkSize total, page, line;
  };
  // At zoom 1 the page measures 794 x 1123 pixels of a 96-dpi screen; a
  // scroll page is a tenth of that, a line a tenth of the page.
  const Case cases[] = {
      {1.0f, {794, 1123}, {79, 112}, {7, 11}},   {0.3f, {238, 336}, {23, 33}, {2, 3}},
      {1.5f, {1191, 1684}, {118, 168}, {10, 16}}, {3.0f, {2382, 3369}, {237, 336}, {21, 33}},
      {5.0f, {3970, 5615}, {395, 560}, {35, 55}},
  };
  // The table truncates at every step. At zoom 0.3, 794 * 0.3 = 238.2 gives 238 and 1123 * 0.3 =
  // 336.9 gives 336. A tenth of that gives 23 and 33 for a scroll page, and a tenth again gives 2
  // and 3 for a line.
  for (const Case& c : cases) {
    const GvScaleView view = PageAt(c.zoom);
    EXPECT_EQ(view.GetDeviceTotal(), c.total) << c.zoom;
    EXPECT_EQ(view.GetDevicePage(), c.page) << c.zoom;
    EXPECT_EQ(view.GetDeviceLine(), c.line) << c.zoom;
  }
}

TEST(GvScaleView, SettingTheSameZoomAgainChangesNothing) {
  GvScaleView view = PageAt(1.0f);
  // SetZoom returns true only when the zoom actually changes, so setting 3.0 a second time reports
  // false and the sizes stay those of 300%.
  EXPECT_TRUE(view.SetZoom(3.0f));
  EXPECT_FALSE(view.SetZoom(3.0f));
  EXPECT_EQ(view.GetDeviceTotal(), (GkSize{2382, 3369}));
}

TEST(GvScaleView, ZoomStaysWithinItsRange) {
  const float cases[][2] = {{0.0f, 0.3f},
                            {-2.0f, 0.3f},
                            {0.1f, 0.3f},
                            {7.5f, 5.0f},
                            {std::numeric_limits<float>::infinity(), 5.0f},
                            {std::numeric_limits<float>::quiet_NaN(), 0.3f}};
  // Zero, negative and too-small zooms, and NaN, fall to 0.3. Zooms above 5.0, infinity included,
  // stop at 5.0. The total width stays at least one pixel whatever is asked.
  for (const auto& [asked, kept] : cases) {
    GvScaleView view = PageAt(1.0f);
    view.SetZoom(asked);
    EXPECT_EQ(view.GetZoom(), kept) << asked;
    EXPECT_GE(view.GetDeviceTotal().cx, 1);
  }
}

TEST(GvScaleView, ExactDevicePositionsOfPagePointsComeBackExactlyAtEveryZoomAndScroll) {
  const GkPoint points[] = {{0, 0}, {1, 1}, {1234, 5678}, {20999, 29699}, {21000, 29700}, {-35, 40000}};
  for (const float zoom : {0.3f, 0.5f, 1.0f, 1.5f, 2.0f, 3.0f, 4.0f, 5.0f}) {
    for (const GkPoint scroll : {GkPoint{0, 0}, GkPoint{137, 1021}}) {
      const GkMapping m = PageAt(zoom).GetScreenMapping(scroll);
      for (const GkPoint p : points) {
        // The points include the page's far corner and positions off the page (negative x, y past
        // 29700), so the round trip must hold outside the page too.
        EXPECT_EQ(m.DPtoLPExact(m.LPtoDPExact(p)), p) << zoom << " " << p.x << "," << p.y;
      }
    }
  }
}

TEST(GvScaleView, ScrollingMovesThePageUnderTheClientArea) {
  // The view is scrolled 595 pixels right and 100 down. The client's origin then shows 595 *
  // 17.632 = 10491 units across and 1764 down. The page's right edge (1191 pixels) appears at 1191
  // - 595 = 596, and its top at -100.
  const GkMapping m = PageAt(1.5f).GetScreenMapping({1191 / 2, 100});
  EXPECT_EQ(m.DPtoLP(GkPoint{0, 0}), (GkPoint{10491, 1764}));
  EXPECT_EQ(m.LPtoDP({21000, 0}), (GkPoint{596, -100}));
}

TEST(GvScaleView, PrintedPagesKeepTheirPhysicalSize) {
  // At 254 dpi one millimetre is ten pixels.
  const GkMapping m = GvScaleView::GetPrintMapping(254, 254);
  // Page units are hundredths of a millimetre here: 1000 units are 10 mm, which is 100 pixels at
  // 254 dpi.
  EXPECT_EQ(m.LPtoDP({1000, 2000}), (GkPoint{100, 200}));
  EXPECT_EQ(m.LPtoDP({21000, 29700}), (GkPoint{2100, 2970}));
  // The two resolutions are separate per axis: 2540 units are one inch, giving 300 pixels across
  // and 150 down.
  const GkMapping draft = GvScaleView::GetPrintMapping(300, 150);
  EXPECT_EQ(draft.LPtoDP({2540, 2540}), (GkPoint{300, 150}));
}

}  // namespace
