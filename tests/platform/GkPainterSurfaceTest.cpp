/*
 * Tests the drawing surfaces built on Qt. GkImageSurface paints into a QImage through a GkMapping
 * from page units to pixels. GkHitTestSurface replays the same drawing calls to tell whether ink
 * covers one page point. GkPathSurface measures text like the image surface, GkRecordingSurface
 * records calls, and GkSvgSurface writes the calls to an SVG document. Each test selects pen,
 * brush, font, raster operation and clip before drawing through the GkSurface interface, then
 * reads pixels back with At and InkBounds; hit tests are compared with painted images pixel for
 * pixel.
 */
#include "platform/qt/GkPainterSurface.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QFontInfo>
#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/GkCp932.h"
#include "platform/CGkDIB.h"
#include "platform/GkHitTest.h"
#include "platform/GkPathSurface.h"
#include "platform/GkRegion.h"
#include "platform/qt/GkFontResolver.h"
#include "platform/qt/GkHitTestSurface.h"
#include "platform/testing/GkRecordingSurface.h"
#include "../common/QtApplication.h"

namespace {

constexpr COLORREF kWhite = GkRgb(255, 255, 255);
constexpr COLORREF kBlack = GkRgb(0, 0, 0);
constexpr COLORREF kRed = GkRgb(255, 0, 0);
constexpr COLORREF kGreen = GkRgb(0, 160, 0);

// Every test that builds a QImage or a QFont needs a Qt application first, and the fixture creates
// it once for the suite.
class QtSurfaceTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureQtApplication(); }
};

// Reads one pixel back as a COLORREF with alpha dropped, so it compares directly with the GkRgb
// constants.
COLORREF At(const QImage& image, int x, int y) {
  const QRgb c = image.pixel(x, y);
  return GkRgb(static_cast<unsigned>(qRed(c)), static_cast<unsigned>(qGreen(c)), static_cast<unsigned>(qBlue(c)));
}

// The smallest rectangle holding every pixel that is not white; null when
// the image is blank.
GkRect InkBounds(const QImage& image, COLORREF background = kWhite) {
  // Each pixel that differs from the background widens the box by a 1 by 1 rectangle, so right and
  // bottom end one past the last inked column and row, as the rectangle convention requires.
  GkRect box;
  bool any = false;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (At(image, x, y) == background) continue;
      if (!any) box = {x, y, x + 1, y + 1};
      any = true;
      box.UnionRect(box, {x, y, x + 1, y + 1});
    }
  }
  return box;
}

// Compares whole scan lines, alpha bytes included, so a drawing that gets the colours right but
// changes alpha still counts as different.
bool SameBytes(const QImage& a, const QImage& b) {
  if (a.size() != b.size() || a.format() != b.format()) return false;
  for (int y = 0; y < a.height(); ++y) {
    const auto bytes = static_cast<std::size_t>(a.bytesPerLine());
    if (std::memcmp(a.constScanLine(y), b.constScanLine(y), bytes) != 0) return false;
  }
  return true;
}

std::string Cp932(const char* utf8) { return GkCp932::FromUtf8(utf8).bytes; }

GkLogFont Font(const char* utf8Face, int height) {
  GkLogFont font;
  font.lfHeight = height;
  font.SetFaceName(Cp932(utf8Face));
  return font;
}

// --- Drawing -----------------------------------------------------------

using Draw = std::function<void(GkSurface&)>;

TEST_F(QtSurfaceTest, XorDrawingTwiceRestoresEveryPixel) {
  const GkPoint zigzag[] = {{5, 5}, {60, 20}, {10, 40}, {70, 70}, {20, 75}};
  const GkPoint star[] = {{40, 5}, {62, 72}, {5, 30}, {75, 30}, {18, 72}};
  struct Case {
    const char* name;
    Draw draw;
  };
  // The drawings cover lines, thin and wide polylines, a self-crossing polygon with outline and
  // fill, a feedback-pen rectangle and ellipse, and a pattern-filled region with a slot cut down
  // through it.
  const Case cases[] = {
      {"line run",
       [](GkSurface& s) {
         s.SelectPen(GkPen::Solid(0, kRed));
         s.MoveTo({3, 3});
         s.LineTo({70, 9});
         s.LineTo({30, 70});
         s.LineTo({3, 3});
       }},
      {"thin polyline",
       [&](GkSurface& s) {
         s.SelectPen(GkPen::Solid(0, kGreen));
         s.Polyline(zigzag, 5);
       }},
      {"wide polyline",
       [&](GkSurface& s) {
         s.SelectPen(GkPen::Solid(7, kRed));
         s.Polyline(zigzag, 5);
       }},
      {"filled self-crossing polygon",
       [&](GkSurface& s) {
         s.SelectPen(GkPen::Solid(3, kGreen));
         s.SelectBrush(GkBrush::Solid(kRed));
         s.Polygon(star, 5);
       }},
      {"feedback rectangle and ellipse",
       [](GkSurface& s) {
         s.SelectPen(GkPen::Feedback());
         s.SelectBrush(GkBrush::Null());
         s.Rectangle({4, 6, 71, 66});
         s.Ellipse({10, 12, 60, 77});
       }},
      {"pattern region", [](GkSurface& s) {
         s.SelectBrush(GkBrush::Pattern({0xAA, 0x55, 0xAA, 0x55, 0xF0, 0x0F, 0xFF, 0x00}, kGreen));
         GkRegion region = GkRegion::FromRect({0, 0, 50, 50});
         region.Subtract(GkRegion::FromRect({10, 10, 20, 60}));
         s.PaintRegion(region);
       }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh 80 by 80 surface for each case, so no drawing carries over into the next case.
    GkImageSurface surface({80, 80});
    // Something under the XOR drawing other than plain white.
    surface.SelectPen(GkPen::Null());
    surface.SelectBrush(GkBrush::Solid(GkRgb(30, 90, 200)));
    surface.Ellipse({20, 20, 80, 60});
    // copy() takes a separate snapshot of the pixels before any XOR drawing.
    const QImage before = surface.Image().copy();

    surface.SetRop(GkRop::kXor);
    c.draw(surface);
    // Guards against a case that draws nothing, which would pass the restore check trivially.
    ASSERT_FALSE(SameBytes(surface.Image(), before)) << "the XOR drawing drew nothing";
    // The alpha byte of RGB32 stays opaque while the drawing is shown.
    bool opaque = true;
    for (int y = 0; y < 80; ++y) {
      const auto* raw = reinterpret_cast<const QRgb*>(surface.Image().constScanLine(y));
      for (int x = 0; x < 80; ++x) opaque = opaque && qAlpha(raw[x]) == 255;
    }
    EXPECT_TRUE(opaque);
    // XOR applied twice with the same colours cancels out, so the second identical pass must put
    // back every byte of the snapshot.
    c.draw(surface);
    EXPECT_TRUE(SameBytes(surface.Image(), before));
  }
}

TEST_F(QtSurfaceTest, XorCombinesColoursBitwise) {
  GkImageSurface surface({10, 10});
  surface.SetRop(GkRop::kXor);
  surface.SelectPen(GkPen::Null());
  surface.SelectBrush(GkBrush::Solid(GkRgb(0x0F, 0xF0, 0x33)));
  surface.Rectangle({0, 0, 5, 5});
  // On white, XOR with 0x0F, 0xF0, 0x33 gives 0xF0, 0x0F, 0xCC. Where the second rectangle
  // overlaps the first, the colour is applied twice and white returns.
  EXPECT_EQ(At(surface.Image(), 2, 2), GkRgb(0xF0, 0x0F, 0xCC));
  surface.Rectangle({2, 2, 8, 8});
  EXPECT_EQ(At(surface.Image(), 3, 3), kWhite);
  EXPECT_EQ(At(surface.Image(), 6, 6), GkRgb(0xF0, 0x0F, 0xCC));
}

TEST_F(QtSurfaceTest, MappingPlacesPageRectangleOnDevicePixels) {
  // 96 dpi at zoom 1.5: one inch (2540 units) is 144 pixels.
  GkImageSurface surface({300, 300}, GkMapping::ForPage(96, 1.5));
  surface.SelectPen(GkPen::Null());
  surface.SelectBrush(GkBrush::Solid(kBlack));
  // 2540 page units are 144 pixels, so 2540 to 5080 across covers 144 to 288 and 2540 to 3810 down
  // covers 144 to 216.
  surface.Rectangle({2540, 2540, 5080, 3810});
  EXPECT_EQ(InkBounds(surface.Image()), (GkRect{144, 144, 288, 216}));

  // With a one-pixel pen the outline runs on the outermost pixels inside.
  GkImageSurface outlined({300, 300}, GkMapping::ForPage(96, 1.5));
  outlined.SelectBrush(GkBrush::Null());
  outlined.Rectangle({2540, 2540, 5080, 3810});
  EXPECT_EQ(InkBounds(outlined.Image()), (GkRect{144, 144, 288, 216}));
  // The outline lies on the last inside pixel, (287, 215), while the interior stays white because
  // the brush is null.
  EXPECT_EQ(At(outlined.Image(), 287, 215), kBlack);
  EXPECT_EQ(At(outlined.Image(), 200, 180), kWhite);
}

TEST_F(QtSurfaceTest, PenWidthIsPageUnitsScaledByTheXExtent) {
  const GkMapping mapping = GkMapping::ForPage(96, 1.5);  // 17.64 units a pixel
  struct Case {
    int width;
    int pixels;
  };
  // Widths scale by 144/2540. 10 units is 0.57 pixels but is still drawn one pixel wide, 53 is
  // 3.0, 159 is 9.0, and width 0 is one pixel.
  const Case cases[] = {{0, 1}, {10, 1}, {53, 3}, {159, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    GkImageSurface surface({100, 60}, mapping);
    surface.SelectPen(GkPen::Solid(c.width, kBlack));
    // The endpoints are given in page units that map back exactly to device columns 10 and 80 on
    // row 30.
    surface.MoveTo(mapping.DPtoLP({10, 30}));
    surface.LineTo(mapping.DPtoLP({80, 30}));
    const GkRect ink = InkBounds(surface.Image());
    EXPECT_EQ(ink.Height(), c.pixels);
    EXPECT_EQ(ink.top, 30 - c.pixels / 2) << "strokes are centred on the line's pixels";
    if (c.pixels == 1) {
      EXPECT_EQ(ink.left, 10);  // the far end stays out, as a pen of the platform leaves it
      EXPECT_EQ(ink.right, 80);
    } else {
      EXPECT_EQ(10 - ink.left, ink.right - 81) << "round caps reach as far out at both ends";
      // A round cap reaches half the width past each end: for 9 pixels, 4 before column 10 and 4
      // after column 80.
      EXPECT_EQ(10 - ink.left, c.pixels / 2);
    }
  }
}

TEST_F(QtSurfaceTest, LineWithoutLengthIsADotOnlyForWidePens) {
  // Width 0 draws nothing for a line of no length, while width 5 draws a 5-pixel dot centred on
  // (20, 20), from 18 to 22.
  const std::pair<int, GkRect> cases[] = {{0, {}}, {5, {18, 18, 23, 23}}};
  for (const auto& [width, ink] : cases) {
    GkImageSurface surface({40, 40});
    surface.SelectPen(GkPen::Solid(width, kBlack));
    surface.MoveTo({20, 20});
    surface.LineTo({20, 20});
    const GkPoint same[] = {{20, 20}, {20, 20}};
    surface.Polyline(same, 2);
    EXPECT_EQ(InkBounds(surface.Image()), ink) << width;
  }
}

TEST_F(QtSurfaceTest, PatternBrushPaintsSetBitsInColourAndClearBitsWhite) {
  const std::array<std::uint8_t, 8> bits{0x80, 0x01, 0xFF, 0x00, 0xAA, 0x55, 0x0F, 0xF0};
  GkImageSurface surface({40, 40});
  surface.SelectPen(GkPen::Null());
  surface.SelectBrush(GkBrush::Pattern(bits, kRed));
  surface.Rectangle({3, 5, 35, 37});  // not on a multiple of 8: the pattern stays anchored at the device origin
  for (int y = 5; y < 37; ++y) {
    for (int x = 3; x < 35; ++x) {
      // Row y of the pattern is bits[y % 8] and column x reads bit 7 − x % 8, so the most
      // significant bit is the leftmost pixel of each 8-pixel tile.
      const bool set = (bits[static_cast<std::size_t>(y % 8)] >> (7 - x % 8)) & 1;
      ASSERT_EQ(At(surface.Image(), x, y), set ? kRed : kWhite) << x << "," << y;
    }
  }
  EXPECT_EQ(InkBounds(surface.Image()), (GkRect{3, 5, 35, 37}));
}

TEST_F(QtSurfaceTest, PolygonFillsEvenOdd) {
  const GkPoint pentagram[] = {{50, 2}, {79, 92}, {2, 36}, {98, 36}, {21, 92}};
  GkImageSurface surface({100, 100});
  surface.SelectPen(GkPen::Null());
  surface.SelectBrush(GkBrush::Solid(kBlack));
  surface.Polygon(pentagram, 5);
  EXPECT_EQ(At(surface.Image(), 50, 50), kWhite);  // the centre is covered twice: a hole
  EXPECT_EQ(At(surface.Image(), 50, 15), kBlack);  // a tip
  EXPECT_EQ(At(surface.Image(), 20, 40), kBlack);  // an arm
}

TEST_F(QtSurfaceTest, PolygonWithStraightSidesFillsExactlyItsRegion) {
  // An L with a square hole punched by a loop over it.
  const GkPoint shape[] = {{5, 5}, {60, 5}, {60, 30}, {30, 30}, {30, 70}, {5, 70}, {5, 5},
                           {10, 10}, {20, 10}, {20, 20}, {10, 20}, {10, 10}};
  GkImageSurface surface({80, 80});
  surface.SelectPen(GkPen::Null());
  surface.SelectBrush(GkBrush::Solid(kBlack));
  surface.Polygon(shape, 12);
  // GkRegion::FromPolygon builds the expected pixel set separately. Each pixel must be black
  // exactly where the region contains it, which pins down which edge pixels the fill includes.
  const GkRegion region = GkRegion::FromPolygon(shape, 12);
  ASSERT_FALSE(region.Contains({15, 15}));
  int mismatches = 0;
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 80; ++x) mismatches += region.Contains({x, y}) != (At(surface.Image(), x, y) == kBlack);
  }
  EXPECT_EQ(mismatches, 0);
}

TEST_F(QtSurfaceTest, NullPenBrushAndNoColourDrawNothing) {
  const GkPoint triangle[] = {{5, 5}, {50, 10}, {20, 50}};
  // Two ways of drawing nothing: a null pen and brush, or a solid pen and brush whose colour is
  // GK_COLOR_NONE.
  const std::pair<GkPen, GkBrush> styles[] = {
      {GkPen::Null(), GkBrush::Null()},
      {GkPen::Solid(5, GK_COLOR_NONE), GkBrush::Solid(GK_COLOR_NONE)},
  };
  // Every primitive is tried, SetPixel with no colour included, so each must honour the absent
  // colour.
  const Draw draws[] = {
      [&](GkSurface& s) { s.Polygon(triangle, 3); },
      [&](GkSurface& s) { s.Polyline(triangle, 3); },
      [](GkSurface& s) { s.Rectangle({5, 5, 50, 50}); },
      [](GkSurface& s) { s.Ellipse({5, 5, 50, 50}); },
      [](GkSurface& s) { s.PaintRegion(GkRegion::FromRect({5, 5, 50, 50})); },
      [](GkSurface& s) { s.MoveTo({5, 5}), s.LineTo({50, 50}); },
      [](GkSurface& s) { s.SetPixel({7, 7}, GK_COLOR_NONE); },
  };
  for (const auto& [pen, brush] : styles) {
    for (std::size_t i = 0; i < std::size(draws); ++i) {
      GkImageSurface surface({60, 60});
      surface.SelectPen(pen);
      surface.SelectBrush(brush);
      draws[i](surface);
      // IsRectNull holds only when InkBounds found no pixel, so a primitive that paints even one
      // pixel fails.
      EXPECT_TRUE(InkBounds(surface.Image()).IsRectNull()) << "draw " << i;
    }
  }
}

TEST_F(QtSurfaceTest, ClipRectLimitsDrawingToItsDevicePixels) {
  GkMapping mapping;
  mapping.windowExt = {2, 2};  // two page units a pixel
  GkImageSurface surface({60, 60}, mapping);
  surface.SelectPen(GkPen::Solid(20, kBlack));
  surface.SelectBrush(GkBrush::Solid(kRed));
  // The clip is in page units; at two units a pixel, 20 to 60 across and 30 to 50 down become
  // device 10 to 30 and 15 to 25, which the 60-pixel ellipse covers completely.
  surface.SetClipRect(GkRect{20, 30, 60, 50});
  surface.Ellipse({0, 0, 120, 120});
  // SetPixel obeys the clip as well, and device (0, 0) lies outside it.
  surface.SetPixel({0, 0}, kBlack);
  EXPECT_EQ(InkBounds(surface.Image()), (GkRect{10, 15, 30, 25}));

  surface.SetClipRect(GkRect{40, 40, 40, 80});  // empty: nothing at all
  surface.Rectangle({0, 0, 120, 120});
  EXPECT_EQ(InkBounds(surface.Image()), (GkRect{10, 15, 30, 25}));

  // With the clip removed, page point (110, 4) lands on device (55, 2).
  surface.SetClipRect(std::nullopt);
  surface.SetPixel({110, 4}, kBlack);
  EXPECT_EQ(At(surface.Image(), 55, 2), kBlack);
}

TEST_F(QtSurfaceTest, DeviceLimitAndClipRectBothHold) {
  GkImageSurface surface({60, 60});
  surface.SelectPen(GkPen::Null());
  surface.SelectBrush(GkBrush::Solid(kRed));
  // LimitToDevice takes device pixels and SetClipRect takes page units, which here map one to one.
  // Drawing is limited to the area both allow.
  surface.LimitToDevice(GkRect{10, 10, 40, 40});
  surface.Rectangle({0, 0, 60, 60});
  EXPECT_EQ(InkBounds(surface.Image()), (GkRect{10, 10, 40, 40}));
  surface.SetClipRect(GkRect{30, 0, 60, 20});
  surface.SelectBrush(GkBrush::Solid(kBlack));
  surface.Rectangle({0, 0, 60, 60});
  // (35, 15) is inside both limits. (45, 15) is outside the device limit and stays white, and (35,
  // 25) is outside the clip, so the earlier red remains.
  EXPECT_EQ(At(surface.Image(), 35, 15), kBlack);
  EXPECT_EQ(At(surface.Image(), 45, 15), kWhite);
  EXPECT_EQ(At(surface.Image(), 35, 25), kRed);
}

TEST_F(QtSurfaceTest, PictureIsCopiedStretchedIntoItsRectangleWhateverTheRasterOperation) {
  CGkDIB dib;
  // 2 x 2 pixels of 24 bits, rows from the top: red, green / blue, black.
  const std::vector<std::uint8_t> bmp = {
      'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 2, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 1, 0, 24, 0,
      0,   0,   0, 0, 0, 0, 0, 0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0, 0, 0, 0, 0,    0,
      0,   0,   0xFF, 0, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0, 0, 0};
  ASSERT_TRUE(dib.Read(bmp));
  GkMapping mapping;
  mapping.windowExt = {10, 10};  // ten page units a pixel
  GkImageSurface surface({30, 30}, mapping);
  surface.SetRop(GkRop::kXor);
  // 200 page units are 20 pixels, so each picture pixel becomes a 10 by 10 block. The pure red and
  // black show that the XOR operation set just before is not applied to pictures.
  surface.DrawDib({0, 0, 200, 200}, dib);
  EXPECT_EQ(At(surface.Image(), 4, 4), kRed);
  EXPECT_EQ(At(surface.Image(), 15, 4), GkRgb(0, 255, 0));
  EXPECT_EQ(At(surface.Image(), 4, 15), GkRgb(0, 0, 255));
  EXPECT_EQ(At(surface.Image(), 15, 15), kBlack);
  // The picture ends at pixel 20, so (25, 25) is untouched.
  EXPECT_EQ(At(surface.Image(), 25, 25), kWhite);

  surface.DrawDib({0, 0, 200, 200}, CGkDIB{});  // an empty picture draws nothing
  EXPECT_EQ(At(surface.Image(), 4, 4), kRed);
}

TEST_F(QtSurfaceTest, ShapesStayInsideTheirRectangleExcludingRightAndBottom) {
  struct Case {
    const char* name;
    GkPen pen;
    GkBrush brush;
    GkRect rect;
    bool ellipse;
  };
  const GkPen thin = GkPen::Solid(0, kBlack);
  const GkBrush fill = GkBrush::Solid(kBlack);
  // The outline cases check that the pen stays inside the rectangle too. The one-pixel-wide case
  // checks that a thin outline covers exactly one column, and the inverted case that the edges are
  // normalised before drawing.
  const Case cases[] = {
      {"outlined ellipse", thin, GkBrush::Null(), {10, 12, 50, 40}, true},
      {"filled ellipse", GkPen::Null(), fill, {10, 12, 50, 40}, true},
      {"outlined rectangle", thin, GkBrush::Null(), {10, 12, 50, 40}, false},
      {"filled rectangle", GkPen::Null(), fill, {10, 12, 50, 40}, false},
      {"one pixel wide rectangle", thin, GkBrush::Null(), {10, 12, 11, 40}, false},
      {"inverted rectangle", thin, fill, {50, 40, 10, 12}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GkImageSurface surface({60, 60});
    surface.SelectPen(c.pen);
    surface.SelectBrush(c.brush);
    c.ellipse ? surface.Ellipse(c.rect) : surface.Rectangle(c.rect);
    // The expected ink is the normalised rectangle itself, touching left and top and stopping one
    // short of right and bottom.
    GkRect expected = c.rect;
    expected.NormalizeRect();
    EXPECT_EQ(InkBounds(surface.Image()), expected);
  }
}

// --- Hit testing ------------------------------------------------------

void DrawWhiteLine(GkSurface& s, int penWidth) {
  // Hit tests here draw in white, the ink that counts as a hit in the pixel-for-pixel agreement
  // test below.
  s.SelectPen(GkPen::Solid(penWidth, kWhite));
  s.MoveTo({1000, 1000});
  s.LineTo({5000, 1000});
}

TEST_F(QtSurfaceTest, HitTestFindsTheLineAndMissesBesideIt) {
  const GkMapping view = GkHitTestSurface::DefaultMapping();  // 17.64 units a pixel
  struct Case {
    GkPoint page;
    int penWidth;
    bool hit;
  };
  // At 144/2540 pixels a unit, page y 1000 and 1005 both round to row 57, 1018 to 58 and 985 to
  // 56. A 106-unit pen is 6 pixels wide, so 1040 at row 59 is hit and 1095 at row 62 is not. x 980
  // rounds to column 56, before the line's start at 57.
  const Case cases[] = {
      {{3000, 1000}, 0, true},  {{3000, 1005}, 0, true},  // same pixel row
      {{3000, 1018}, 0, false}, {{3000, 985}, 0, false},  // the rows beside it
      {{3000, 1040}, 106, true}, {{3000, 1095}, 106, false},  // six pixels wide: about three rows either side
      {{980, 1000}, 0, false},                                // before the start
  };
  for (const Case& c : cases) {
    GkHitTestSurface hit(view, c.page);
    DrawWhiteLine(hit, c.penWidth);
    EXPECT_EQ(hit.IsHit(), c.hit) << c.page.x << "," << c.page.y << " pen " << c.penWidth;
  }
}

TEST_F(QtSurfaceTest, HitTestCoversFillsOnlyWhenFilled) {
  const GkRect box{1000, 1000, 3000, 3000};
  const GkPoint inside{2000, 2000};
  const GkPoint onEdge{1000, 2000};
  struct Case {
    GkBrush brush;
    GkPoint page;
    bool hit;
  };
  // A null brush leaves the interior unhit although the outline around it is drawn, and the point
  // on the left edge is hit by that outline.
  const Case cases[] = {
      {GkBrush::Null(), inside, false},
      {GkBrush::Solid(kWhite), inside, true},
      {GkBrush::Null(), onEdge, true},
  };
  for (const Case& c : cases) {
    GkHitTestSurface hit(c.page);
    hit.SelectPen(GkPen::Solid(0, kWhite));
    hit.SelectBrush(c.brush);
    hit.Rectangle(box);
    EXPECT_EQ(hit.IsHit(), c.hit) << c.page.x << " brush " << c.brush.style;
  }
}

TEST_F(QtSurfaceTest, HitTestOutsideTheVisibleAreaNeverHits) {
  const GkMapping view = GkHitTestSurface::DefaultMapping();
  const GkPoint onLine{3000, 1000};  // device (170, 57)
  // The visible area is in device pixels. Column 170 lies inside 0 to 200 but not inside 0 to 170,
  // whose right edge is excluded, so the same wide line misses there.
  GkHitTestSurface visible(view, onLine, GkRect{0, 0, 200, 100});
  DrawWhiteLine(visible, 200);
  EXPECT_TRUE(visible.IsHit());
  GkHitTestSurface hidden(view, onLine, GkRect{0, 0, 170, 100});
  DrawWhiteLine(hidden, 200);
  EXPECT_FALSE(hidden.IsHit());
}

TEST_F(QtSurfaceTest, HitTestAgreesWithThePaintedImagePixelForPixel) {
  GkMapping view = GkHitTestSurface::DefaultMapping();
  view.viewportOrg = {-7, 3};  // a scrolled view
  const GkPoint path[] = {{300, 400}, {1500, 700}, {600, 1600}};
  // White ink: the pen, and the clear bits of a black pattern.
  const Draw draw = [&](GkSurface& s) {
    s.SelectBrush(GkBrush::Pattern({0xF0, 0xF0, 0xF0, 0xF0, 0x0F, 0x0F, 0x0F, 0x0F}, kBlack));
    s.SelectPen(GkPen::Solid(70, kWhite));
    s.Ellipse({400, 300, 1400, 1200});
    s.Polyline(path, 3);
  };
  constexpr int kSize = 80;
  GkImageSurface image({kSize, kSize}, view);
  image.SelectPen(GkPen::Null());
  image.SelectBrush(GkBrush::Solid(kBlack));
  const GkPoint topLeft = view.DPtoLP({0, 0});
  const GkPoint bottomRight = view.DPtoLP({kSize, kSize});
  // The whole image is first filled black, with its corners converted to page units, so anything
  // not black afterwards is the white ink.
  image.Rectangle({topLeft.x, topLeft.y, bottomRight.x, bottomRight.y});
  draw(image);
  int hits = 0;
  int mismatches = 0;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // A fresh hit surface for each pixel's page point replays the same drawing, and its answer
      // must match whether that pixel came out non-black.
      GkHitTestSurface hit(view, view.DPtoLP({x, y}));
      draw(hit);
      hits += hit.IsHit();
      mismatches += hit.IsHit() != (At(image.Image(), x, y) != kBlack);
    }
  }
  // At least 500 hits means the comparison covers real ink rather than an empty drawing that would
  // match trivially.
  EXPECT_GT(hits, 500);
  EXPECT_EQ(mismatches, 0);
}

// --- Text -------------------------------------------------------------

TEST(GkFontResolver, MapsFacesToTheBundledFamilies) {
  // Mincho faces, an HG face among them, go to IPAMincho or IPAPMincho, and Gothic faces go to
  // IPAGothic or IPAPGothic whether named in Japanese or in English. The other names here, the
  // empty one included, go to STIX.
  const std::pair<const char*, const char*> cases[] = {
      {"ＭＳ 明朝", "IPAMincho"},      {"ＭＳ Ｐ明朝", "IPAPMincho"},  {"HG明朝E", "IPAMincho"},
      {"ＭＳ ゴシック", "IPAGothic"},  {"ＭＳ Ｐゴシック", "IPAPGothic"}, {"MS PGothic", "IPAPGothic"},
      {"Times New Roman", "STIX"},     {"Symbol", "STIX"},             {"", "STIX"},
  };
  for (const auto& [face, family] : cases) EXPECT_EQ(GkFontResolver::ResolveFamily(face), family) << face;
}

TEST_F(QtSurfaceTest, TextIsMeasuredWithTheBundledFaces) {
  GkImageSurface surface({10, 10});
  // IPAGothic is monospaced: each full-width character is one em wide.
  surface.SelectFont(Font("ＭＳ ゴシック", -20));
  // Six full-width characters at a 20-pixel em are 6 × 20 = 120 wide, and the height is at least
  // the em.
  const GkSize japanese = surface.GetTextExtent(Cp932("日本語の図形"));
  EXPECT_EQ(japanese.cx, 120);
  EXPECT_GE(japanese.cy, 20);
  EXPECT_EQ(surface.GetTextExtent(Cp932("日本語の図形")), japanese);
  // QFontInfo gives the family Qt actually matched, not the one requested.
  EXPECT_EQ(QFontInfo(GkFontResolver::MakeFont(surface.State().font, {0, -20})).family(), "IPAGothic");

  surface.SelectFont(Font("Times New Roman", 20));
  EXPECT_EQ(QFontInfo(GkFontResolver::MakeFont(surface.State().font, {0, -20})).family(), "STIX");
  const GkSize latin = surface.GetTextExtent("Wave");
  EXPECT_GT(latin.cx, 0);
  EXPECT_NEAR(latin.cy, 20, 1);  // a positive height is the cell height
  EXPECT_EQ(surface.GetTextExtent("Wave"), latin);
  EXPECT_GT(surface.GetTextExtent("WWWW").cx, surface.GetTextExtent("iiii").cx);  // proportional
  EXPECT_EQ(surface.GetTextExtent("").cx, 0);
}

TEST_F(QtSurfaceTest, TextExtentIsInPageUnits) {
  const GkMapping mapping = GkMapping::ForPage(96, 1.5);
  GkImageSurface surface({10, 10}, mapping);
  surface.SelectFont(Font("ＭＳ ゴシック", -353));  // 20 pixels
  const GkSize extent = surface.GetTextExtent(Cp932("図形"));
  // Two full-width characters at 20 pixels are 40 pixels, and converted back to page units that is
  // the reported width.
  EXPECT_EQ(extent.cx, mapping.DPtoLP({40, 0}).x);
}

TEST_F(QtSurfaceTest, TextOutAnchorsTheTopLeftCornerAndFillsTheBackground) {
  GkImageSurface surface({120, 120});
  surface.SelectFont(Font("Times New Roman", -24));
  surface.SetTextColor(kBlack);
  // The background is transparent, so only glyph ink counts toward InkBounds.
  surface.SetBkTransparent(true);
  const GkSize extent = surface.GetTextExtent("Hg");
  surface.TextOut({30, 40}, "Hg");
  const GkRect ink = InkBounds(surface.Image());
  ASSERT_FALSE(ink.IsRectEmpty());
  EXPECT_GE(ink.left, 30);
  EXPECT_GE(ink.top, 40);
  // The glyph ink must fall within the measured extent placed with its top-left corner at the
  // anchor.
  EXPECT_LE(ink.right, 30 + extent.cx);
  EXPECT_LE(ink.bottom, 40 + extent.cy);

  GkImageSurface opaque({120, 120});
  opaque.SelectFont(Font("Times New Roman", -24));
  opaque.SetBkColor(kGreen);
  opaque.TextOut({30, 40}, "Hg");
  // With an opaque background the filled box is exactly the extent at the anchor, and its corner
  // pixel has the background colour.
  EXPECT_EQ(InkBounds(opaque.Image()), (GkRect{30, 40, 30 + extent.cx, 40 + extent.cy}));
  EXPECT_EQ(At(opaque.Image(), 30, 40), kGreen);

  // A quarter turn counter-clockwise: the text runs upwards from the anchor.
  GkImageSurface turned({120, 120});
  GkLogFont font = Font("Times New Roman", -24);
  // Escapement is in tenths of a degree, so 900 is a quarter turn. The box is the extent with
  // width and height swapped, ending at the anchor's y.
  font.lfEscapement = 900;
  turned.SelectFont(font);
  turned.SetBkColor(kGreen);
  turned.TextOut({30, 100}, "Hg");
  EXPECT_EQ(InkBounds(turned.Image()), (GkRect{30, 100 - extent.cx, 30 + extent.cy, 100}));
}

// Every surface shows what the face shows: in the symbol face, 'O' is a
// plus sign, drawn, measured and hit as the Roman face's '+'.
TEST_F(QtSurfaceTest, SurfacesDrawAndMeasureWhatTheFaceShows) {
  const GkLogFont kigou = Font("Zelvo Kigou2 New", -60);
  const GkLogFont roman = Font("Zelvo Roman", -60);
  auto draw = [](const GkLogFont& font, const char* text) {
    GkImageSurface surface({80, 80});
    surface.SelectFont(font);
    surface.SetBkTransparent(true);
    surface.TextOut({10, 0}, text);
    return surface.Image();
  };
  // 'O' drawn in the Kigou2 face must give the same bytes as '+' in the Roman face, and must
  // differ from a Roman 'O'.
  EXPECT_TRUE(SameBytes(draw(kigou, "O"), draw(roman, "+")));
  EXPECT_FALSE(SameBytes(draw(kigou, "O"), draw(roman, "O")));

  GkImageSurface image({10, 10});
  GkPathSurface path;
  // Both the image surface and the path surface must measure the Kigou2 'O' as the Roman '+'.
  for (GkSurface* surface : {static_cast<GkSurface*>(&image), static_cast<GkSurface*>(&path)}) {
    surface->SelectFont(roman);
    const GkSize plus = surface->GetTextExtent("+");
    const GkSize letter = surface->GetTextExtent("O");
    surface->SelectFont(kigou);
    EXPECT_EQ(surface->GetTextExtent("O"), plus);
    EXPECT_NE(surface->GetTextExtent("O"), letter);
  }

  // The centre of a plus sign is ink; the centre of the letter O is not.
  const GkMapping oneToOne = GkMapping::ForPage(96, 1.0);
  auto hits = [&](const GkLogFont& font) {
    GkLogFont big = font;
    big.lfHeight = -2000;  // 76 pixels
    GkImageSurface measure({1, 1}, oneToOne);
    measure.SelectFont(big);
    const GkSize extent = measure.GetTextExtent("O");
    GkImageSurface probe({1, 1}, oneToOne);
    probe.SelectFont(big);
    // The probe is the middle of the glyph box moved down a tenth of its height. It lands on the
    // cross of a plus sign but in the empty middle of a letter O.
    const GkPoint centre{extent.cx / 2, extent.cy / 2 + extent.cy / 10};
    return GkHitTestDrawing(oneToOne, centre, std::nullopt, [&](GkSurface& s) {
      s.SelectFont(big);
      s.SetTextColor(kWhite);
      s.SetBkTransparent(true);
      s.TextOut({0, 0}, "O");
    });
  };
  EXPECT_TRUE(hits(kigou));
  EXPECT_FALSE(hits(roman));

  GkRecordingSurface recording;
  recording.SelectFont(kigou);
  recording.TextOut({0, 0}, "Ox" "\xAE");
  // The recording surface keeps the bytes as given and, in shown, the characters the face displays
  // for them.
  EXPECT_EQ(recording.Calls().back().text, "Ox" "\xAE");
  EXPECT_EQ(recording.Calls().back().shown, "+=▱");
}

TEST_F(QtSurfaceTest, AFontWidthNarrowsTheDrawnGlyphs) {
  auto ink = [](int width) {
    GkImageSurface surface({400, 200});
    GkLogFont font = Font("Zelvo Roman", -100);
    // A width of 0 keeps the natural glyph width, while 20 narrows each glyph of the 100-pixel em.
    font.lfWidth = width;
    surface.SelectFont(font);
    surface.SetBkTransparent(true);
    const GkSize extent = surface.GetTextExtent("HHHH");
    surface.TextOut({0, 0}, "HHHH");
    // Ink may not pass the measured width by more than one pixel, so measuring and drawing narrow
    // alike.
    EXPECT_LE(InkBounds(surface.Image()).right, extent.cx + 1);
    return InkBounds(surface.Image());
  };
  const GkRect natural = ink(0);
  const GkRect narrow = ink(20);
  // The narrowed text is under two-thirds as wide as the natural text, and its height is
  // unchanged.
  EXPECT_LT(narrow.Width() * 3, natural.Width() * 2);
  EXPECT_EQ(narrow.Height(), natural.Height());
}

// A face set for vertical writing stands its double-byte characters up
// when the line runs down the page; the same face without the mark lays
// them on their side.
TEST_F(QtSurfaceTest, VerticalFacesStandDoubleByteCharactersUpright) {
  auto ink = [](const char* face) {
    GkImageSurface surface({120, 120});
    GkLogFont font = Font(face, -80);
    // 2700 tenths of a degree is three-quarters of a turn counter-clockwise, so the line runs down
    // the page, and the orientation turns the glyphs by the same angle.
    font.lfEscapement = 2700;
    font.lfOrientation = 2700;
    surface.SelectFont(font);
    surface.SetBkTransparent(true);
    surface.TextOut({100, 10}, Cp932("一"));  // one horizontal stroke
    return InkBounds(surface.Image());
  };
  const GkRect upright = ink("@ＭＳ 明朝");
  const GkRect onItsSide = ink("ＭＳ 明朝");
  // The horizontal stroke stays wide in the upright case and turns tall when laid on its side.
  EXPECT_GT(upright.Width(), 3 * upright.Height());
  EXPECT_GT(onItsSide.Height(), 3 * onItsSide.Width());
  // Both run down and to the left of the anchor, as the turned line does.
  for (const GkRect& r : {upright, onItsSide}) {
    EXPECT_LE(r.right, 100);
    EXPECT_GE(r.top, 10);
  }
}

// --- SVG --------------------------------------------------------------

TEST_F(QtSurfaceTest, SvgSurfaceWritesADocument) {
  const Draw draw = [](GkSurface& s) {
    s.SelectBrush(GkBrush::Solid(kRed));
    s.Rectangle({100, 100, 900, 500});
    s.SelectFont(Font("ＭＳ 明朝", -200));
    s.TextOut({100, 600}, Cp932("図形"));
  };
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    // The document is completed when this surface is destroyed at the end of the block, so the
    // buffer is read only after that.
    GkSvgSurface svg(buffer, {100, 100}, GkMapping::ForPage(96, 1.0));
    ASSERT_TRUE(svg.IsActive());
    draw(svg);
  }
  const QByteArray document = buffer.data();
  EXPECT_TRUE(document.contains("<svg"));
  EXPECT_TRUE(document.contains("#ff0000"));
  EXPECT_TRUE(document.contains("</svg>"));

  const std::string path = ::testing::TempDir() + "GkPainterSurfaceTest.svg";
  {
    GkSvgSurface svg(path, {100, 100}, GkMapping::ForPage(96, 1.0));
    draw(svg);
    // Finish ends the document explicitly and leaves the surface inactive, and the file written
    // must match the buffer byte for byte.
    svg.Finish();
    EXPECT_FALSE(svg.IsActive());
  }
  QFile file(QString::fromStdString(path));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), document);
  file.remove();
}

}  // namespace
