/*
 * Tests CGkDIB, which parses a BMP byte image into a width, a height and a top-down vector of
 * 32-bit pixels. It keeps the colour table as a palette for bit counts up to eight, and it can
 * draw onto a surface. The shared BmpFile helper builds each input from named header fields, so
 * every case sets only the fields it is about. A failed Read or Load must leave the previously
 * read picture in place, so the refusal test reads a good file first. Drawing is checked through
 * GkRecordingSurface, which records the points of each call.
 */
#include "platform/CGkDIB.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../common/BmpFiles.h"
#include "platform/testing/GkRecordingSurface.h"

namespace {

// Pixels() yields colours in this 32-bit form, so expected pictures are spelled with these
// constants.
constexpr std::uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF;
constexpr std::uint32_t kWhite = 0xFFFFFFFF, kBlack = 0xFF000000;

struct Picture {
  int width, height;
  // Listed row by row, so the pixel at a row and column sits at row * width + column.
  std::vector<std::uint32_t> pixels;  // from the top
};

TEST(CGkDIB, ReadsEveryBitCountAndLayout) {
  struct Case {
    const char* name;
    BmpFile file;
    Picture expected;
  };
  // Fields a case leaves out take BmpFile's defaults, and the expected sizes rely on them. A case
  // giving only a width expects a height of 1, and the first case, named 24 bits, sets no bit
  // count.
  const Case cases[] = {
      {"24 bits, rows from the bottom, padded to four bytes",
       {.width = 2, .height = 2, .rows = {0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0}},
       {2, 2, {kRed, kWhite, kBlue, kGreen}}},
      {"rows from the top",
       {.width = 2, .height = -2, .rows = {0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0}},
       {2, 2, {kBlue, kGreen, kRed, kWhite}}},
      {"8 bits with a short table; an index beyond it is black",
       {.width = 4, .bitCount = 8, .colourCount = 3, .palette = {0xFF0000, 0x00FF00, 0x0000FF}, .rows = {0, 1, 2, 9}},
       {4, 1, {kRed, kGreen, kBlue, kBlack}}},
      {"8 bits with the full table implied",
       {.width = 1, .bitCount = 8, .palette = std::vector<std::uint32_t>(256, 0x00FF00), .rows = {200, 0, 0, 0}},
       {1, 1, {kGreen}}},
      {"4 bits",
       {.width = 3, .bitCount = 4, .colourCount = 2, .palette = {0xFFFFFF, 0xFF0000}, .rows = {0x10, 0x10, 0, 0}},
       {3, 1, {kRed, kWhite, kRed}}},
      {"1 bit",
       {.width = 10, .bitCount = 1, .palette = {0x000000, 0xFFFFFF}, .rows = {0xA0, 0x40, 0, 0}},
       {10, 1, {kWhite, kBlack, kWhite, kBlack, kBlack, kBlack, kBlack, kBlack, kBlack, kWhite}}},
      {"16 bits, five bits a colour",
       {.width = 2, .bitCount = 16, .rows = {0x00, 0x7C, 0x1F, 0x00}},
       {2, 1, {kRed, kBlue}}},
      {"16 bits with masks of five, six and five bits",
       {.width = 2, .bitCount = 16, .compression = 3, .masks = {0xF800, 0x07E0, 0x001F}, .rows = {0x00, 0xF8, 0xE0, 0x07}},
       {2, 1, {kRed, kGreen}}},
      {"32 bits",
       {.width = 1, .bitCount = 32, .rows = {0x00, 0x00, 0xFF, 0x00}},
       {1, 1, {kRed}}},
      {"32 bits with masks in a large header",
       {.headerSize = 124, .width = 1, .bitCount = 32, .compression = 3,
        .masks = {0x0000FF00, 0x00FF0000, 0xFF000000, 0}, .rows = {0x00, 0xFF, 0x00, 0x00}},
       {1, 1, {kRed}}},
      {"the old core header with three-byte colours",
       {.headerSize = 12, .width = 2, .bitCount = 8, .palette = std::vector<std::uint32_t>(256, 0x0000FF),
        .rows = {0, 1, 0, 0}},
       {2, 1, {kBlue, kBlue}}},
      {"2 bits",
       {.width = 5, .bitCount = 2, .palette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF}, .rows = {0x1B, 0x40, 0, 0}},
       {5, 1, {kBlack, kRed, kGreen, kBlue, kRed}}},
      {"a used-colour count above what the bits reach still sizes the table",
       {.width = 2, .bitCount = 1, .colourCount = 3, .palette = {0xFF0000, 0x00FF00, 0x0000FF}, .rows = {0x40, 0, 0, 0}},
       {2, 1, {kRed, kGreen}}},
      {"a table above 8 bits is skipped",
       {.width = 1, .bitCount = 24, .colourCount = 2, .palette = {0x123456, 0x654321}, .rows = {0, 0, 0xFF, 0}},
       {1, 1, {kRed}}},
      {"8-bit runs: a run, a row end, a move, pixels as they are, the end",
       {.width = 4, .height = 3, .bitCount = 8, .compression = 1, .colourCount = 3,
        .palette = {0xFFFFFF, 0xFF0000, 0x0000FF},
        .rows = {3, 1, 0, 0, 0, 2, 1, 1, 0, 3, 2, 1, 2, 0, 0, 1}},
       {4, 3, {kWhite, kBlue, kRed, kBlue, kWhite, kWhite, kWhite, kWhite, kRed, kRed, kRed, kWhite}}},
      {"4-bit runs alternate their two colours; odd literal counts pad to a word",
       {.width = 5, .height = 2, .bitCount = 4, .compression = 2, .colourCount = 2, .palette = {0xFFFFFF, 0x0000FF},
        .rows = {5, 0x10, 0, 0, 0, 3, 0x01, 0x10, 0, 1}},
       {5, 2, {kWhite, kBlue, kBlue, kWhite, kWhite, kBlue, kWhite, kBlue, kWhite, kBlue}}},
      {"runs past the row's end and moves past the picture stay inside it",
       {.width = 2, .height = 1, .bitCount = 8, .compression = 1, .colourCount = 2, .palette = {0xFFFFFF, 0xFF0000},
        .rows = {255, 1, 0, 2, 200, 200, 5, 1}},
       {2, 1, {kRed, kRed}}},
      {"pixels after a gap start where the file says",
       {.width = 1, .bitCount = 24, .rows = {0xFF, 0, 0, 0}, .gap = 16},
       {1, 1, {kBlue}}},
  };
  // Each case uses a fresh object, so no state left by an earlier case can hide a failure. Width,
  // height and pixels are compared separately to show which one went wrong.
  for (const Case& c : cases) {
    CGkDIB dib;
    ASSERT_TRUE(dib.Read(c.file.Bytes())) << c.name;
    EXPECT_EQ(dib.Width(), c.expected.width) << c.name;
    EXPECT_EQ(dib.Height(), c.expected.height) << c.name;
    EXPECT_EQ(dib.Pixels(), c.expected.pixels) << c.name;
  }
}

TEST(CGkDIB, RefusesWhatTheFileCannotHoldAndKeepsThePictureBefore) {
  // A 2x2 picture at the default 24 bits. Each row has six pixel bytes padded to eight, so two
  // rows take 16 bytes.
  const BmpFile good{.width = 2, .height = 2, .rows = std::vector<std::uint8_t>(16, 0x55)};
  // Copies the good file, applies one change and serialises it, so each refused input differs from
  // a readable one only in the named field.
  const auto bytes = [&](const std::function<void(BmpFile&)>& change) {
    BmpFile f = good;
    change(f);
    return f.Bytes();
  };
  struct Case {
    const char* name;
    std::vector<std::uint8_t> file;
  };
  std::vector<Case> cases = {
      {"nothing", {}},
      {"only the type", {'B', 'M'}},
      {"not a bitmap", bytes([](BmpFile&) {})},
      {"header size 0", bytes([](BmpFile& f) { f.headerSize = 0; })},
      {"header size 13", bytes([](BmpFile& f) { f.headerSize = 13; })},
      {"header larger than any", bytes([](BmpFile& f) { f.headerSize = 400; })},
      {"no width", bytes([](BmpFile& f) { f.width = 0; })},
      {"negative width", bytes([](BmpFile& f) { f.width = -2; })},
      {"no height", bytes([](BmpFile& f) { f.height = 0; })},
      {"two bits a pixel, the table taking the pixels' place", bytes([](BmpFile& f) { f.bitCount = 2; })},
      {"run-length without its table", bytes([](BmpFile& f) { f.bitCount = 8, f.compression = 1; })},
      {"run-length at 24 bits", bytes([](BmpFile& f) { f.compression = 1; })},
      {"4-bit runs at 8 bits", bytes([](BmpFile& f) { f.bitCount = 8, f.compression = 2, f.colourCount = 1, f.palette = {0}; })},
      {"run-length from the top", bytes([](BmpFile& f) {
         f.bitCount = 8, f.compression = 1, f.colourCount = 1, f.palette = {0}, f.height = -2;
       })},
      {"an embedded PNG", bytes([](BmpFile& f) { f.compression = 5; })},
      {"masks on 24 bits", bytes([](BmpFile& f) { f.compression = 3; })},
      {"more colours than 8 bits hold", bytes([](BmpFile& f) { f.bitCount = 8, f.colourCount = 257; })},
      {"colour table beyond the file", bytes([](BmpFile& f) { f.bitCount = 8, f.colourCount = 200; })},
      {"one byte of pixels missing", bytes([](BmpFile& f) { f.rows.pop_back(); })},
      {"more rows than there are", bytes([](BmpFile& f) { f.height = 3; })},
      {"a picture too large to hold", bytes([](BmpFile& f) { f.width = 1 << 20, f.height = 1 << 20; })},
      {"the widest row there can be", bytes([](BmpFile& f) { f.width = INT32_MAX, f.bitCount = 32; })},
      {"masks beyond the file", BmpFile{.width = 1, .bitCount = 32, .compression = 3}.Bytes()},
  };
  // Overwrites the first byte of case 2, which was built unchanged from the good file, so its type
  // mark no longer matches. This index must follow that case if the list is reordered.
  cases[2].file[0] = 'P';
  std::vector<std::uint8_t> pixelsBeyond = good.Bytes();
  // Only the low byte of the offset field changes. The good file is far shorter than 200 bytes,
  // which this case relies on.
  pixelsBeyond[10] = 200;  // the pixels said to start past the end
  cases.push_back({"pixel offset past the end", pixelsBeyond});

  // The same object first reads the good file and then must refuse the bad one, and width 2 and
  // four pixels show the good picture survived. The last check shows a fresh object refuses the
  // input too, so the refusal does not depend on earlier state.
  for (const Case& c : cases) {
    CGkDIB dib;
    ASSERT_TRUE(dib.Read(good.Bytes()));
    EXPECT_FALSE(dib.Read(c.file)) << c.name;
    EXPECT_EQ(dib.Width(), 2) << c.name;
    EXPECT_EQ(dib.Pixels().size(), 4u) << c.name;
    EXPECT_EQ(CGkDIB().Read(c.file), false) << c.name;
  }
}

TEST(CGkDIB, LoadsFilesAndRefusesMissingOnes) {
  // The process id in the name keeps concurrent runs from sharing one file.
  const std::string path = ::testing::TempDir() + "/dib-" + std::to_string(::getpid()) + ".bmp";
  // With the default height and bit count, this is a single 24-bit pixel whose row is padded to
  // four bytes.
  const std::vector<std::uint8_t> bytes = BmpFile{.width = 1, .rows = {0, 0, 0xFF, 0}}.Bytes();
  std::FILE* out = std::fopen(path.c_str(), "wb");
  ASSERT_NE(out, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), out);
  std::fclose(out);
  CGkDIB dib;
  EXPECT_TRUE(dib.Load(path));
  EXPECT_EQ(dib.Pixels(), (std::vector<std::uint32_t>{kRed}));
  std::remove(path.c_str());
  // Load fails once the file is gone, and the picture already loaded is kept.
  EXPECT_FALSE(dib.Load(path));
  EXPECT_EQ(dib.Pixels(), (std::vector<std::uint32_t>{kRed}));  // the picture before stays
  CGkDIB none;
  EXPECT_FALSE(none.Load(path));
  EXPECT_TRUE(none.IsEmpty());
  // TempDir names a directory, which Load must refuse rather than read.
  EXPECT_FALSE(none.Load(::testing::TempDir()));  // a folder is no picture
}

TEST(CGkDIB, ColourTablesBecomePalettesOnlyUpToEightBits) {
  struct Case {
    const char* name;
    BmpFile file;
    std::size_t entries;
    std::uint32_t bitsOffset;  // after the 14-byte file header
  } const cases[] = {
      {"8 bits, used count 0: 256 entries",
       {.width = 1, .bitCount = 8, .palette = std::vector<std::uint32_t>(256, 0x102030), .rows = {0, 0, 0, 0}},
       256, 40 + 1024},
      {"8 bits, used count 3", {.width = 1, .bitCount = 8, .colourCount = 3, .palette = {1, 2, 3}, .rows = {0, 0, 0, 0}},
       3, 40 + 12},
      {"4 bits, used count 0: 16 entries",
       {.width = 1, .bitCount = 4, .palette = std::vector<std::uint32_t>(16, 0), .rows = {0, 0, 0, 0}}, 16, 40 + 64},
      {"1 bit", {.width = 1, .bitCount = 1, .palette = {0, 0xFFFFFF}, .rows = {0, 0, 0, 0}}, 2, 40 + 8},
      {"24 bits: none", {.width = 1, .bitCount = 24, .rows = {0, 0, 0, 0}}, 0, 40},
      {"24 bits with a table: skipped, none",
       {.width = 1, .bitCount = 24, .colourCount = 2, .palette = {1, 2}, .rows = {0, 0, 0, 0}}, 0, 48},
      {"32 bits with masks", {.width = 1, .bitCount = 32, .compression = 3, .masks = {0xFF, 0xFF00, 0xFF0000},
                               .rows = {0, 0, 0, 0}}, 0, 52},
      {"a gap after the table", {.width = 1, .bitCount = 24, .rows = {0, 0, 0, 0}, .gap = 6}, 0, 46},
      {"the old core header, three-byte entries",
       {.headerSize = 12, .width = 1, .bitCount = 1, .palette = {0, 0xFFFFFF}, .rows = {0, 0, 0, 0}}, 2, 12 + 6},
  };
  // The offset is the header size plus the table bytes plus any gap. For example, 8 bits with 3
  // used colours gives 40 + 3 * 4, a 24-bit file with a skipped two-entry table still counts it
  // (40 + 8), three masks add 12, and the core header's three-byte entries give 12 + 2 * 3.
  for (const Case& c : cases) {
    CGkDIB dib;
    ASSERT_TRUE(dib.Read(c.file.Bytes())) << c.name;
    EXPECT_EQ(dib.GetPalette().size(), c.entries) << c.name;
    EXPECT_EQ(dib.GetBitsOffset(), c.bitsOffset) << c.name;
  }
  CGkDIB colours;
  ASSERT_TRUE(colours.Read(BmpFile{.width = 1, .bitCount = 1, .palette = {0x112233, 0xFFEEDD}, .rows = {0, 0, 0, 0}}.Bytes()));
  // The palette holds the table entries as they stand in the file, unlike the pixel values
  // compared above.
  EXPECT_EQ(colours.GetPalette(), (std::vector<std::uint32_t>{0x112233, 0xFFEEDD}));
  EXPECT_EQ(colours.GetBitCount(), 1);
}

TEST(CGkDIB, FreeLetsThePictureGoAndDrawingsPlaceIt) {
  CGkDIB dib;
  GkRecordingSurface surface;
  // An empty object draws nothing and reports false, and the surface records no calls.
  EXPECT_FALSE(dib.Draw(surface, {0, 0, 10, 10}));
  EXPECT_FALSE(dib.DrawAt(surface, {0, 0}));
  EXPECT_TRUE(surface.Calls().empty());
  ASSERT_TRUE(dib.Read(BmpFile{.width = 3, .height = 2, .bitCount = 1, .palette = {0, 0xFFFFFF},
                                .rows = {0, 0, 0, 0, 0, 0, 0, 0}}.Bytes()));
  // Draw fits the picture into the given rectangle, so its two corners are recorded unchanged.
  EXPECT_TRUE(dib.Draw(surface, {100, 200, 400, 500}));
  // DrawAt places the 3x2 picture at one unit per pixel, so from (7, 9) it ends at (10, 11).
  EXPECT_TRUE(dib.DrawAt(surface, {7, 9}));
  ASSERT_EQ(surface.Calls().size(), 2u);
  EXPECT_EQ(surface.Calls()[0].points, (std::vector<GkPoint>{{100, 200}, {400, 500}}));
  EXPECT_EQ(surface.Calls()[1].points, (std::vector<GkPoint>{{7, 9}, {10, 11}}));  // a pixel a unit
  // Free releases the pixels and resets the bits offset but keeps the palette, and drawing fails
  // again afterwards.
  EXPECT_TRUE(dib.Free());
  EXPECT_TRUE(dib.IsEmpty());
  EXPECT_EQ(dib.GetBitsOffset(), 0u);
  EXPECT_EQ(dib.GetPalette().size(), 2u);  // the palette stays
  EXPECT_FALSE(dib.Draw(surface, {0, 0, 1, 1}));
}

}  // namespace
