/*
 * Tests the BMP reader GkDib against files built in memory by BmpFile. Files of each bit count,
 * header size and row order used here must decode to the expected top-first ARGB pixels, and a
 * range of malformed or oversized files must be refused. The refusal tests load a good picture
 * first, so a failed Read is seen to leave the object empty rather than still holding the earlier
 * image. The last test goes through Load with a real temporary file, then deletes the file and
 * checks that loading a missing path also empties the object.
 */
#include "platform/GkDib.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../common/BmpFiles.h"

namespace {

constexpr std::uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF;
constexpr std::uint32_t kWhite = 0xFFFFFFFF, kBlack = 0xFF000000;

// The picture a decode must produce: width and height as Width() and Height() report them, so
// positive even for top-down files, and the pixels row by row from the top row, as Pixels()
// returns them.
struct Picture {
  int width, height;
  std::vector<std::uint32_t> pixels;  // from the top
};

TEST(GkDib, ReadsEveryBitCountAndLayout) {
  // Each case pairs a file with the picture it must decode to, and its name is printed with any
  // failure. In the 4-bit case each byte holds two pixels, high nibble first, so 0x10 0x10 reads
  // indices 1, 0, 1: red, white, red. In the 1-bit case the first ten bits of 0xA0 0x40 are
  // 1010000001, and index 1 is white. A colour count of 0 means the full table for the bit count,
  // which is why index 200 is found in the 8-bit case.
  struct Case {
    const char* name;
    BmpFile file;
    Picture expected;
  };
  // Rows are given in file order. In the first case the 24-bit pixels are stored blue, green, red
  // as BMP lays them out, each 2-pixel row is 6 bytes padded to 8, and the bottom row comes first.
  // That gives red, white, blue, green from the top, and a negative height reverses the row order.
  // For 16 bits without masks, the little-endian word 0x7C00 sets all five red bits and 0x001F all
  // five blue. With masks, 0xF800 and 0x07E0 pick out red and green.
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
      {"pixels after a gap start where the file says",
       {.width = 1, .bitCount = 24, .rows = {0xFF, 0, 0, 0}, .gap = 16},
       {1, 1, {kBlue}}},
  };
  // ASSERT ends the test at the first file that fails to read, since the size and pixel checks
  // after it would only repeat that failure.
  for (const Case& c : cases) {
    GkDib dib;
    ASSERT_TRUE(dib.Read(c.file.Bytes())) << c.name;
    EXPECT_EQ(dib.Width(), c.expected.width) << c.name;
    EXPECT_EQ(dib.Height(), c.expected.height) << c.name;
    EXPECT_EQ(dib.Pixels(), c.expected.pixels) << c.name;
  }
}

TEST(GkDib, RefusesWhatTheFileCannotHoldAndKeepsNothing) {
  // A valid 2 by 2, 24-bit picture: two rows of 6 pixel bytes, each padded to 8, hence 16 bytes.
  // Each case changes one field of a copy, so each refusal has a single cause.
  const BmpFile good{.width = 2, .height = 2, .rows = std::vector<std::uint8_t>(16, 0x55)};
  const auto bytes = [&](const std::function<void(BmpFile&)>& change) {
    BmpFile f = good;
    change(f);
    return f.Bytes();
  };
  struct Case {
    const char* name;
    std::vector<std::uint8_t> file;
  };
  // Several sizes are chosen to overflow. 1 << 20 by 1 << 20 is 2 to the 40 pixels, and a 32-bit
  // row of INT32_MAX pixels needs more bytes than an int holds. A header size of 13 is refused
  // while 12, 40 and 124 are read above. Height 3 asks for a third row that the 16 bytes do not
  // hold, and 200 colours of four bytes each run past the file. The last case declares masks in a
  // file that ends before them.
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
      {"two bits a pixel", bytes([](BmpFile& f) { f.bitCount = 2; })},
      {"run-length compressed", bytes([](BmpFile& f) { f.bitCount = 8, f.compression = 1; })},
      {"masks on 24 bits", bytes([](BmpFile& f) { f.compression = 3; })},
      {"more colours than 8 bits hold", bytes([](BmpFile& f) { f.bitCount = 8, f.colourCount = 257; })},
      {"colour table beyond the file", bytes([](BmpFile& f) { f.bitCount = 8, f.colourCount = 200; })},
      {"one byte of pixels missing", bytes([](BmpFile& f) { f.rows.pop_back(); })},
      {"more rows than there are", bytes([](BmpFile& f) { f.height = 3; })},
      {"a picture too large to hold", bytes([](BmpFile& f) { f.width = 1 << 20, f.height = 1 << 20; })},
      {"the widest row there can be", bytes([](BmpFile& f) { f.width = INT32_MAX, f.bitCount = 32; })},
      {"masks beyond the file", BmpFile{.width = 1, .bitCount = 32, .compression = 3}.Bytes()},
  };
  // The lambda only builds files with a valid type, so the 'B' of this copy is overwritten
  // afterwards. The index must stay in step with the position of "not a bitmap" in the list.
  cases[2].file[0] = 'P';
  std::vector<std::uint8_t> pixelsBeyond = good.Bytes();
  // Byte 10 is where the BMP file header stores the offset of the pixel data, and 200 lies past
  // the end of this 70-byte file.
  pixelsBeyond[10] = 200;  // the pixels said to start past the end
  cases.push_back({"pixel offset past the end", pixelsBeyond});

  // Each case starts from a picture that was read successfully, so the IsEmpty and Width checks
  // show that a failed Read discards the earlier image.
  for (const Case& c : cases) {
    GkDib dib;
    ASSERT_TRUE(dib.Read(good.Bytes()));
    EXPECT_FALSE(dib.Read(c.file)) << c.name;
    EXPECT_TRUE(dib.IsEmpty()) << c.name;
    EXPECT_EQ(dib.Width(), 0) << c.name;
  }
}

TEST(GkDib, LoadsFilesAndRefusesMissingOnes) {
  // The process id keeps test binaries running at the same time from sharing one file.
  const std::string path = ::testing::TempDir() + "/dib-" + std::to_string(::getpid()) + ".bmp";
  // A single 24-bit pixel whose bytes, in blue, green, red order, make it red.
  const std::vector<std::uint8_t> bytes = BmpFile{.width = 1, .rows = {0, 0, 0xFF, 0}}.Bytes();
  std::FILE* out = std::fopen(path.c_str(), "wb");
  ASSERT_NE(out, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), out);
  std::fclose(out);
  GkDib dib;
  EXPECT_TRUE(dib.Load(path));
  EXPECT_EQ(dib.Pixels(), (std::vector<std::uint32_t>{kRed}));
  std::remove(path.c_str());
  // The same object that loaded successfully must become empty once the file is gone.
  EXPECT_FALSE(dib.Load(path));
  EXPECT_TRUE(dib.IsEmpty());
}

}  // namespace
