/*
 * Tests for picture export, which turns a frame in hundredths of a millimetre plus a drawing
 * callback into BMP, EMF, PNG, SVG or PDF bytes. Every test builds its drawing with Sample or a
 * small lambda, then hands it to GkDrawPicture (which returns bytes) or GkWritePicture (which
 * writes to a FILE*). The test then decodes the result by hand, through Qt, or with an external
 * converter. Tests that render call EnsureQtApplication first. The little-endian readers U32, I32
 * and U16 are shared by the BMP and EMF checks.
 */
#include "platform/GkPicture.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../common/QtApplication.h"
#include "../common/TestDirectory.h"
#include "platform/GkBmpWriter.h"
#include "platform/GkEmfSurface.h"
#include "platform/GkInformationSurface.h"
#include "platform/GkRegion.h"
#include "platform/GkSurface.h"

namespace {

std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
  // Assembles a little-endian 32-bit value byte by byte; at() throws on a short buffer instead of
  // reading past it.
  return static_cast<std::uint32_t>(b.at(at)) | static_cast<std::uint32_t>(b.at(at + 1)) << 8 |
         static_cast<std::uint32_t>(b.at(at + 2)) << 16 | static_cast<std::uint32_t>(b.at(at + 3)) << 24;
}
std::int32_t I32(const std::vector<std::uint8_t>& b, std::size_t at) { return static_cast<std::int32_t>(U32(b, at)); }
std::uint16_t U16(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::uint16_t>(b.at(at) | b.at(at + 1) << 8);
}

/// A black hairline across the middle of the frame and a red filled box
/// in its top-left quarter.
GkPictureDraw Sample(const GkRect& frame) {
  // The frame is captured by value so the callback stays valid after Sample returns. The red box
  // covers the left quarter of the width and the top quarter of the height.
  return [frame](GkSurface& s) {
    s.SelectPen(GkPen::Solid(0, GkRgb(0, 0, 0)));
    const int middle = (frame.top + frame.bottom) / 2;
    s.MoveTo({frame.left, middle});
    s.LineTo({frame.right, middle});
    // The null pen keeps the box from getting an outline, so its pixels stay pure red.
    s.SelectPen(GkPen::Null());
    s.SelectBrush(GkBrush::Solid(GkRgb(255, 0, 0)));
    s.Rectangle({frame.left, frame.top, frame.left + frame.Width() / 4, frame.top + frame.Height() / 4});
  };
}

TEST(GkPicture, FramesBecomePixelsAtTheirPhysicalSize) {
  struct Case {
    GkRect frame;
    int dpi;
    GkSize pixels;
  } const cases[] = {
      {{0, 0, 2540, 1270}, 96, {96, 48}},        // an inch by half an inch
      {{1000, 1000, 3540, 2270}, 300, {300, 150}},
      {{0, 0, 21000, 29700}, 96, {794, 1123}},   // the A4 page
      {{0, 0, 21000, 29700}, 300, {2480, 3508}},
      {{0, 0, 1270, 1270}, 1, {1, 1}},           // half a pixel rounds up
      {{0, 0, 1269, 3810}, 1, {1, 2}},           // under half a pixel: still one; 1.5 rounds away from zero
      {{500, 500, 500, 900}, 96, {1, 15}},       // a flat frame keeps one pixel
      {{3540, 2270, 1000, 1000}, 96, {96, 48}},  // corners either way round
  };
  // Units are hundredths of a millimetre, so 2540 is one inch. For example, A4 at 96 dpi is 21000
  // / 2540 * 96 = 793.7, which rounds to 794.
  for (const Case& c : cases) {
    EXPECT_EQ(GkPicturePixels(c.frame, c.dpi), c.pixels) << c.frame.left << "," << c.frame.right << " at " << c.dpi;
  }
  // Zero dpi is refused. A 20 m square at 96 dpi would be about 75590 pixels a side, which the
  // bitmap path refuses, while SVG has no pixel grid.
  EXPECT_FALSE(GkCanMakePicture(GkPictureFormat::kPng, {0, 0, 21000, 29700}, 0));
  EXPECT_TRUE(GkCanMakePicture(GkPictureFormat::kPng, {0, 0, 21000, 29700}, 1200));
  EXPECT_FALSE(GkCanMakePicture(GkPictureFormat::kBmp, {0, 0, 2000000, 2000000}, 96));
  EXPECT_TRUE(GkCanMakePicture(GkPictureFormat::kSvg, {0, 0, 2000000, 2000000}, 96));  // vector: any size
}

TEST(GkPicture, FormatsAreNamedByTheExtension) {
  EXPECT_EQ(GkPictureFormatOf("a.bmp"), GkPictureFormat::kBmp);
  EXPECT_EQ(GkPictureFormatOf("/x.y/A.EMF"), GkPictureFormat::kEmf);
  EXPECT_EQ(GkPictureFormatOf("a.png"), GkPictureFormat::kPng);
  EXPECT_EQ(GkPictureFormatOf("a.Svg"), GkPictureFormat::kSvg);
  EXPECT_EQ(GkPictureFormatOf("a.pdf"), GkPictureFormat::kPdf);
  EXPECT_EQ(GkPictureFormatOf("a.jpg"), std::nullopt);
  // Only the final path component's extension counts, and a bare "png" has no extension at all.
  EXPECT_EQ(GkPictureFormatOf("folder.png/file"), std::nullopt);
  EXPECT_EQ(GkPictureFormatOf("png"), std::nullopt);
}

TEST(GkPicture, BmpHeaderAndPixelsBottomUpOnWhite) {
  EnsureQtApplication();
  // The left edge is 1000 / 2540 * 96 = 37.8 pixels in, but the size is 2540 x 1270 units, so the
  // image is exactly 96 x 48.
  const GkRect frame{1000, 1000, 3540, 2270};  // 96 x 48 at 96 dpi
  const std::vector<std::uint8_t> bmp = GkDrawPicture(GkPictureFormat::kBmp, frame, 96, Sample(frame));
  // Four bytes per pixel means every row is already a multiple of four, so rows need no padding.
  const std::uint32_t imageSize = 4 * 96 * 48;
  // 54 is the 14-byte file header plus the 40-byte info header.
  ASSERT_EQ(bmp.size(), 54 + imageSize);
  struct Field {
    std::size_t at;
    int size;
    std::uint32_t value;
  } const header[] = {
      {0, 2, 0x4D42}, {2, 4, 54 + imageSize}, {6, 4, 0}, {10, 4, 54}, {14, 4, 40}, {18, 4, 96}, {22, 4, 48},
      {26, 2, 1},     {28, 2, 32},            {30, 4, 0}, {34, 4, imageSize},     {38, 4, 3780}, {42, 4, 3780},
      {46, 4, 0},     {50, 4, 0},
  };
  for (const Field& f : header) {
    // 3780 pixels per metre is 96 / 0.0254 = 3779.5 rounded. The positive height at offset 22
    // marks the rows as stored bottom-up.
    EXPECT_EQ(f.size == 2 ? U16(bmp, f.at) : U32(bmp, f.at), f.value) << "offset " << f.at;
  }
  // The last row in the file is the top row: white on the right, red on the left.
  const std::size_t top = 54 + 47 * 96 * 4;
  EXPECT_EQ(U32(bmp, top + 4 * 90), 0xFFFFFFFFu);
  EXPECT_EQ(U32(bmp, top), 0xFFFF0000u);      // blue 0, green 0, red 255, alpha 255
  EXPECT_EQ(U32(bmp, 54 + 4 * 90), 0xFFFFFFFFu);  // the bottom row
  // The middle of the frame is (1000 + 2270) / 2 = 1635, which is 635 units below the top, and 635
  // / 2540 * 96 = 24.
  EXPECT_EQ(U32(bmp, 54 + (47 - 24) * 96 * 4 + 4 * 50), 0xFF000000u);  // the line across row 24 from the top

  // The resolution field at other resolutions.
  for (const auto& [dpi, perMetre] : {std::pair{150, 5906u}, {300, 11811u}, {600, 23622u}}) {
    // A 254-unit frame is a tenth of an inch, so its width is dpi / 10 pixels. For example, 150
    // dpi gives 15 pixels and 150 / 0.0254 = 5905.5, which rounds to 5906 per metre.
    const std::vector<std::uint8_t> b = GkDrawPicture(GkPictureFormat::kBmp, {0, 0, 254, 254}, dpi, Sample(frame));
    EXPECT_EQ(U32(b, 38), perMetre) << dpi;
    EXPECT_EQ(I32(b, 18), dpi / 10);
  }
}

TEST(GkPicture, BmpWriterReportsAFailedWrite) {
  std::FILE* full = std::fopen("/dev/full", "wb");
  ASSERT_NE(full, nullptr);
  std::vector<std::uint32_t> row(4096, 0xFFFFFFFF);
  // Without buffering, each write goes straight to the full device and fails inside GkWriteBmp
  // rather than later at fclose.
  std::setvbuf(full, nullptr, _IONBF, 0);
  EXPECT_FALSE(GkWriteBmp(full, 4096, 4, 96, [&row](int) { return row.data(); }));
  std::fclose(full);
}

/// The records of an EMF as (type, offset).
std::vector<std::pair<std::uint32_t, std::size_t>> Records(const std::vector<std::uint8_t>& emf) {
  std::vector<std::pair<std::uint32_t, std::size_t>> records;
  // Each record begins with its type and then its total byte size.
  for (std::size_t at = 0; at + 8 <= emf.size();) {
    const std::uint32_t size = U32(emf, at + 4);
    records.push_back({U32(emf, at), at});
    // A size below 8 or not a multiple of four stops the scan, so a zero size cannot loop forever.
    if (size < 8 || size % 4 != 0) break;
    at += size;
  }
  return records;
}

TEST(GkPicture, EmfHeaderCountsItsBytesRecordsAndHandles) {
  EnsureQtApplication();
  const GkRect frame{1000, 2000, 3540, 3270};
  const std::vector<std::uint8_t> emf = GkDrawPicture(GkPictureFormat::kEmf, frame, 96, [&frame](GkSurface& s) {
    Sample(frame)(s);
    s.SelectBrush(GkBrush::Pattern({0x80, 0, 0, 0, 0, 0, 0, 0}, GkRgb(0, 0, 255)));
    s.Ellipse({1500, 2500, 2500, 3000});
    s.SelectPen(GkPen::Solid(30, GkRgb(0, 128, 0)));
    const GkPoint triangle[] = {{1100, 3200}, {1500, 2300}, {1900, 3200}};
    s.Polygon(triangle, 3);
    s.SetPixel({3000, 3000}, GkRgb(1, 2, 3));
    GkLogFont font;
    font.lfHeight = -370;
    font.SetFaceName("Zelvo Roman");
    s.SelectFont(font);
    s.TextOut({2000, 2100}, "AB");
    s.PaintRegion(GkRegion::FromRect({3000, 2100, 3400, 2200}));
  });
  ASSERT_GE(emf.size(), 108u);
  struct Field {
    std::size_t at;
    std::int64_t value;
  } const header[] = {
      {0, 1},          {4, 108},           {24, 1000},       {28, 2000},  {32, 3540},  {36, 3270},
      {40, 0x464D4520}, {44, 0x10000},     {60, 0},          {64, 0},     {68, 0},     {72, 794},
      {76, 1123},      {80, 210},          {84, 297},        {88, 0},     {92, 0},     {96, 0},
      {100, 210000},   {104, 297000},      {8, 38},          {12, 76},    {16, 134},   {20, 124},
  };
  // The bounds at offsets 8 to 20 are the frame in pixels, e.g. 1000 / 2540 * 96 = 37.8, which
  // rounds to 38. The frame at 24 to 36 is copied unchanged. The device size 794 x 1123 matches A4
  // at 96 dpi in the first test.
  for (const Field& f : header) EXPECT_EQ(I32(emf, f.at), f.value) << "offset " << f.at;
  EXPECT_EQ(U32(emf, 48), emf.size());
  const auto records = Records(emf);
  EXPECT_EQ(U32(emf, 52), records.size());
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records.back().first, 14u);  // EMR_EOF closes it
  // The closing record occupies the last 20 bytes.
  EXPECT_EQ(records.back().second + 20, emf.size());
  // The mapping: anisotropic, 21000 x 29700 units onto 794 x 1123 pixels.
  EXPECT_EQ(records[1].first, 17u);
  // The first record after the header sets mode 8. The next two records give the window extent in
  // page units and the viewport extent in pixels.
  EXPECT_EQ(U32(emf, records[1].second + 8), 8u);
  EXPECT_EQ(records[2].first, 9u);
  EXPECT_EQ(I32(emf, records[2].second + 8), 21000);
  EXPECT_EQ(I32(emf, records[2].second + 12), 29700);
  EXPECT_EQ(records[3].first, 11u);
  EXPECT_EQ(I32(emf, records[3].second + 8), 794);
  EXPECT_EQ(I32(emf, records[3].second + 12), 1123);
  // Handles: one more than the highest object index any record names.
  std::uint32_t highest = 0;
  for (const auto& [type, at] : records) {
    if (type == 37 || type == 38 || type == 39 || type == 40 || type == 82 || type == 94) {
      const std::uint32_t index = U32(emf, at + 8);
      // Indices with the top bit set are not counted.
      if (index < 0x80000000u) highest = std::max(highest, index);
    }
  }
  EXPECT_EQ(U16(emf, 56), highest + 1);
  // Every kind of record drawn is there.
  for (std::uint32_t type : {3u, 4u, 15u, 38u, 39u, 42u, 43u, 82u, 84u, 94u}) {
    EXPECT_TRUE(std::any_of(records.begin(), records.end(), [type](const auto& r) { return r.first == type; }))
        << "record " << type;
  }
}

TEST(GkPicture, AnotherProgramReadsTheEmf) {
  EnsureQtApplication();
  // The test is skipped rather than failed on machines without the converter.
  if (std::system("command -v emf2svg-conv >/dev/null 2>&1") != 0) GTEST_SKIP() << "emf2svg-conv is not installed";
  TestDirectory dir("emf");
  const GkRect frame{0, 0, 5080, 2540};
  const std::string emfPath = dir.PathOf("a.emf");
  const std::string svgPath = dir.PathOf("a.svg");
  std::FILE* file = std::fopen(emfPath.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  // The file is written through GkWritePicture so that the FILE* path is exercised, and it is
  // closed before the converter reads it.
  ASSERT_TRUE(GkWritePicture(file, GkPictureFormat::kEmf, frame, 96, [&frame](GkSurface& s) {
    Sample(frame)(s);
    GkLogFont font;
    font.lfHeight = -500;
    font.SetFaceName("Zelvo Roman");
    s.SelectFont(font);
    s.SetTextColor(GkRgb(0, 0, 255));
    s.SetBkTransparent(true);
    s.TextOut({2600, 200}, "ABC");
  }));
  std::fclose(file);
  // A nonzero exit means the converter rejected the file.
  ASSERT_EQ(std::system(("emf2svg-conv -i " + emfPath + " -o " + svgPath + " 2>/dev/null").c_str()), 0);
  std::ifstream in(svgPath);
  const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find("ABC"), std::string::npos) << svg;
  EXPECT_NE(svg.find("#FF0000"), std::string::npos) << svg;  // the red box came through
}

TEST(GkPicture, PngCarriesItsResolutionAndDrawsUnsmoothed) {
  EnsureQtApplication();
  const GkRect frame{0, 0, 2540, 1270};
  const std::vector<std::uint8_t> png = GkDrawPicture(GkPictureFormat::kPng, frame, 300, Sample(frame));
  QImage image;
  ASSERT_TRUE(image.loadFromData(png.data(), static_cast<int>(png.size()), "PNG"));
  EXPECT_EQ(image.size(), QSize(300, 150));
  // 11811 dots per metre is 300 / 0.0254 rounded.
  EXPECT_EQ(image.dotsPerMeterX(), 11811);
  EXPECT_EQ(image.dotsPerMeterY(), 11811);
  EXPECT_EQ(image.pixel(299, 149) & 0xFFFFFFu, 0xFFFFFFu);
  // The red box spans 75 x 37 pixels at 300 dpi, so (10, 10) falls inside it.
  EXPECT_EQ(image.pixel(10, 10) & 0xFFFFFFu, 0xFF0000u);
  // No smoothing: every pixel is white, black or red.
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = image.pixel(x, y) & 0xFFFFFFu;
      ASSERT_TRUE(c == 0xFFFFFFu || c == 0 || c == 0xFF0000u) << x << "," << y;
    }
  }
}

TEST(GkPicture, PatternsKeepTheirSizeOnPaper) {
  EnsureQtApplication();
  const GkRect frame{0, 0, 254 * 4, 254 * 4};  // 4 mm: 30 pixels at 192 dpi
  const auto draw = [](GkSurface& s) {
    s.SelectPen(GkPen::Null());
    s.SelectBrush(GkBrush::Pattern({0x80, 0, 0, 0, 0, 0, 0, 0}, GkRgb(0, 0, 0)));
    s.Rectangle({0, 0, 254 * 4, 254 * 4});
  };
  const std::vector<std::uint8_t> png = GkDrawPicture(GkPictureFormat::kPng, frame, 192, draw);
  QImage image;
  ASSERT_TRUE(image.loadFromData(png.data(), static_cast<int>(png.size()), "PNG"));
  // One set bit a pattern of 8 screen pixels: 2 x 2 printed pixels every 16.
  for (const auto& [x, y, black] : {std::tuple{0, 0, true}, {1, 1, true}, {2, 0, false}, {16, 16, true}, {17, 0, true},
                                   {18, 0, false}, {8, 8, false}}) {
    // At 192 dpi each bit of the 8 x 8 pattern becomes 2 x 2 pixels, so the single set bit repeats
    // every 16 pixels. That is why (16, 16) and (17, 0) are black while (18, 0) and (8, 8) are
    // white.
    EXPECT_EQ((image.pixel(x, y) & 0xFFFFFFu) == 0, black) << x << "," << y;
  }
}

TEST(GkPicture, SvgIsSizedInMillimetresWithAViewBoxInPageUnits) {
  EnsureQtApplication();
  const GkRect frame{1000, 2000, 6000, 4540};
  const std::vector<std::uint8_t> svg = GkDrawPicture(GkPictureFormat::kSvg, frame, 96, Sample(frame));
  const std::string text(svg.begin(), svg.end());
  // 5000 units is 50 mm and 2540 units is 25.4 mm; the viewBox keeps the frame's own origin and
  // size.
  EXPECT_NE(text.find("width=\"50mm\""), std::string::npos) << text.substr(0, 600);
  EXPECT_NE(text.find("height=\"25.4mm\""), std::string::npos);
  EXPECT_NE(text.find("viewBox=\"1000 2000 5000 2540\""), std::string::npos);
  // The hairline from Sample is expected to come out as a polyline.
  EXPECT_NE(text.find("<polyline"), std::string::npos);
}

TEST(GkPicture, PdfIsOnePageOfTheFramesSize) {
  EnsureQtApplication();
  const GkRect frame{0, 0, 25400, 12700};  // 254 x 127 mm = 720 x 360 points
  const std::vector<std::uint8_t> pdf = GkDrawPicture(GkPictureFormat::kPdf, frame, 96, Sample(frame));
  const std::string text(pdf.begin(), pdf.end());
  // rfind with position 0 only matches a prefix, so the file must start with the signature.
  ASSERT_EQ(text.rfind("%PDF", 0), 0u);
  // 254 mm is 10 inches and 127 mm is 5 inches, which at 72 points per inch give 720 and 360.
  EXPECT_NE(text.find("/MediaBox [0 0 720.000000 360.000000]"), std::string::npos) << text.substr(0, 2000);
  // The trailing newline keeps "/Type /Pages" from matching. A second match after the first would
  // mean two pages.
  EXPECT_EQ(text.find("/Type /Page\n", text.find("/Type /Page\n") + 1), std::string::npos);  // one page
}

TEST(GkPicture, WritingToAFailingStreamIsReported) {
  EnsureQtApplication();
  const GkRect frame{0, 0, 2540, 2540};
  for (const GkPictureFormat format :
       {GkPictureFormat::kBmp, GkPictureFormat::kEmf, GkPictureFormat::kPng, GkPictureFormat::kSvg}) {
    std::FILE* full = std::fopen("/dev/full", "wb");
    ASSERT_NE(full, nullptr);
    const bool written = GkWritePicture(full, format, frame, 96, Sample(frame));
    // Buffered output may only fail at flush, so a failure reported either by the writer or by the
    // flush is accepted.
    const bool flushed = std::fflush(full) == 0;
    EXPECT_FALSE(written && flushed) << static_cast<int>(format);
    std::fclose(full);
  }
}

}  // namespace
