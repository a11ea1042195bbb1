// What every row of the symbol table shows, and how formula characters are
// drawn: in their face, at a height that depends on their size alone.

#include <gtest/gtest.h>

#include <QImage>
#include <climits>
#include <string>
#include <vector>

#include "FormulaTestKit.h"
#include "formula/CEFaces.h"
#include "formula/CESymbolTable.h"
#include "platform/GkFaceEncoding.h"
#include "platform/qt/GkPainterSurface.h"
#include "../common/QtApplication.h"

#ifndef PLOTWISE_TEST_OUTPUT_DIR
#define PLOTWISE_TEST_OUTPUT_DIR "."
#endif

namespace {

// What the rows show, in table order after the four base-face rows.
constexpr std::u32string_view kShown =
    U"0123456789."                    // 150 … 160
    U"+−×÷"                           // 180 … 183
    U"π!∑ϵ∞ℊ°xe"                      // 100 … 108
    U"ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ"       // 200 … 223
    U"αβγδεζηθικλμνξοπρστυφχψω"       // 300 … 323
    U"ABCDEFGHIJKLMNOPQRSTUVWXYZ"     // 400 … 425
    U"abcdefghijklmnopqrstuvwxyz"     // 500 … 525
    U"∪∩⊂⊃⊆⊇∈∉∌∉∌∅⇒⇐⇔∣"               // 800 … 815
    U"+−×⋅÷±∓=≠≠≒<>≦≧"                // 900 … 914
    U"′″"                             // 1007, 1008
    U"∠△⊥∥≡∴∽→↗↘ϑϕϖϱ∦∘⤴⤵↱↳ς"          // 1100 … 1119, 1121
    U"{}_¥:∵∋▱";                      // 1218 … 1222, 1801, 1802, 818, 1120

// The bracket glyphs of the symbol face constructs draw: small and tall
// pairs of round, curly, square and angle brackets.
constexpr unsigned char kBrackets[] = {0xA3, 0xA4, 0xC3, 0xC4, 0xAB, 0xAC, 0xC7, 0xC8,
                                       0xA5, 0xA6, 0xC5, 0xC6, 0xCB, 0xCC, 0xC9, 0xCA};
constexpr std::u32string_view kBracketsShown = U"()(){}{}[][]⟨⟩⟨⟩";

char32_t ShownAlone(std::string_view face, unsigned char glyph) {
  const auto shown = GkFaceEncoding::Characters(face, std::string(1, static_cast<char>(glyph)));
  return shown.size() == 1 ? shown.front().codePoint : 0;
}

bool IsKatakana(char32_t c) { return (c >= 0xFF61 && c <= 0xFF9F) || (c >= 0x30A0 && c <= 0x30FF); }

TEST(CESymbolGlyphTest, EveryRowShowsItsCharacterInEachOfItsFaces) {
  std::size_t at = 0;
  for (const CESymbolRow& row : CESymbolTable::Rows()) {
    if (CESymbolTable::IsBaseRow(row)) continue;
    SCOPED_TRACE("code " + std::to_string(row.code));
    ASSERT_LT(at, kShown.size());
    const char32_t expected = kShown[at++];
    for (const std::string_view face : {row.face, row.italicFace, row.boldFace}) {
      if (face.empty()) continue;
      const char32_t shown = ShownAlone(face, row.glyph);
      EXPECT_EQ(shown, expected) << face;
      EXPECT_NE(shown, 0xFFFDu) << face;
      EXPECT_FALSE(IsKatakana(shown)) << face;
    }
  }
  EXPECT_EQ(at, kShown.size());
  // A junior-high-school formula shows its italic letters alike.
  EXPECT_EQ(ShownAlone(CEFaces::kJuniorRomanItalic, 0xBC), U'π');
  for (std::size_t i = 0; i < std::size(kBrackets); ++i) {
    EXPECT_EQ(ShownAlone(CEFaces::kKigou1, kBrackets[i]), kBracketsShown[i]) << int{kBrackets[i]};
  }
}

class CESymbolDrawingTest : public FormulaTest {
 protected:
  static void SetUpTestSuite() { EnsureQtApplication(); }
};

// Draws each row's glyph as a character of the row is made (its face and
// flags) at 10.5 points on a 400% page, one cell a row, with the code
// below it; then the brackets. The image stays behind for people to look at.
TEST_F(CESymbolDrawingTest, EveryRowDrawsItsGlyphAt400Percent) {
  constexpr int kCell = 700;  // page units
  constexpr int kColumns = 16;
  struct Cell {
    std::string label;
    std::string face;
    int bold, italic;
    unsigned char glyph;
  };
  std::vector<Cell> cells;
  for (const CESymbolRow& row : CESymbolTable::Rows()) {
    if (CESymbolTable::IsBaseRow(row)) continue;
    const CESymbolStyle style = CESymbolTable::MadeStyle(row);
    cells.push_back({std::to_string(row.code), std::string(style.face), style.bold, style.italic, row.glyph});
  }
  for (const unsigned char bracket : kBrackets) cells.push_back({"K1 " + std::to_string(bracket), std::string(CEFaces::kKigou1), 0, 0, bracket});

  const int rows = (static_cast<int>(cells.size()) + kColumns - 1) / kColumns;
  const GkMapping mapping = GkMapping::ForPage(96, 4.0);
  const GkPoint corner = mapping.LPtoDP({kColumns * kCell, rows * kCell});
  GkImageSurface surface({corner.x + 1, corner.y + 1}, mapping);
  ASSERT_TRUE(surface.IsActive());
  surface.SetBkTransparent(true);
  GkLogFont caption = Attribute(CEFaces::kRoman, 40)->GetLogFont(false);

  for (std::size_t i = 0; i < cells.size(); ++i) {
    const Cell& cell = cells[i];
    const int left = static_cast<int>(i % kColumns) * kCell;
    const int top = static_cast<int>(i / kColumns) * kCell;
    surface.SelectPen(GkPen::Solid(0, GkRgb(200, 200, 200)));
    surface.SelectBrush(GkBrush::Null());
    surface.Rectangle({left, top, left + kCell + 1, top + kCell + 1});

    surface.SelectFont(Attribute(cell.face, 105, cell.bold, cell.italic)->GetLogFont(false));
    surface.SetTextColor(GkRgb(0, 0, 0));
    const std::string glyph(1, static_cast<char>(cell.glyph));
    const GkSize extent = surface.GetTextExtent(glyph);
    EXPECT_GT(extent.cx, 0) << cell.label;
    const GkPoint at{left + (kCell - extent.cx) / 2, top + 80};
    surface.TextOut(at, glyph);

    // Each glyph leaves ink in its cell.
    const GkPoint from = mapping.LPtoDP({left + 1, top + 1});
    const GkPoint to = mapping.LPtoDP({left + kCell, top + 560});
    bool ink = false;
    for (int y = from.y; y < to.y && !ink; ++y) {
      for (int x = from.x; x < to.x && !ink; ++x) ink = qGray(surface.Image().pixel(x, y)) < 128;
    }
    EXPECT_TRUE(ink) << cell.label;

    surface.SelectFont(caption);
    surface.SetTextColor(GkRgb(0, 0, 200));
    surface.TextOut({left + 30, top + kCell - 180}, cell.label);
  }
  const std::string path = PLOTWISE_TEST_OUTPUT_DIR "/symbol-table-rows.png";
  EXPECT_TRUE(surface.Image().save(QString::fromStdString(path))) << path;
}

// The character height follows the size alone, so text is as tall on the
// page whatever the zoom it is drawn at.
TEST_F(CESymbolDrawingTest, TextIsAsTallOnThePageAtEveryZoom) {
  const GkLogFont font = Attribute(CEFaces::kRoman)->GetLogFont(false);
  auto extent = [&](double zoom) {
    GkImageSurface surface({1, 1}, GkMapping::ForPage(96, zoom));
    surface.SelectFont(font);
    return surface.GetTextExtent("Hxg+1");
  };
  const GkSize at100 = extent(1.0);
  const int pixel = GkMapping::ForPage(96, 1.0).DPtoLP({1, 0}).x;  // page units a pixel covers at 100%
  for (const double zoom : {1.5, 2.0, 4.0}) {
    EXPECT_NEAR(extent(zoom).cy, at100.cy, pixel) << zoom;
    EXPECT_NEAR(extent(zoom).cx, at100.cx, 2 * pixel) << zoom;
  }
}

// A damaged file may store any size; the character still draws and measures.
TEST_F(CESymbolDrawingTest, AnyStoredSizeDraws) {
  for (const int size : {0, -105, INT_MIN, INT_MAX}) {
    GkImageSurface surface({40, 40}, GkMapping::ForPage(96, 4.0));
    surface.SelectFont(Attribute(CEFaces::kKigou2, size)->GetLogFont(false));
    const GkSize extent = surface.GetTextExtent("O");
    EXPECT_GT(extent.cx, 0) << size;
    EXPECT_GT(extent.cy, 0) << size;
    surface.TextOut({0, 0}, "O");
  }
}

}  // namespace
