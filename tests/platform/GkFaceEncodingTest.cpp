/*
 * Tests how GkFaceEncoding turns byte strings drawn in a given font face into Unicode. SchemeOf
 * picks a scheme from the face name. Characters decodes bytes into characters, each paired with
 * the number of bytes it used, and ToUtf8 and ToUtf16 give the same decoding as text. The Roman,
 * Kigou and Symbol faces map one byte to one character through their own tables, giving U+FFFD for
 * bytes without an entry. EUDC maps its double-byte area to private-use code points, the other
 * names tested here are read as CP932, and a leading '@' vertical mark never changes the result in
 * these cases.
 */
#include "platform/GkFaceEncoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/GkCp932.h"
#include "platform/GkFaces.h"

namespace {

using GkFaceEncoding::Characters;
using GkFaceEncoding::Scheme;
using GkFaceEncoding::SchemeOf;
using GkFaceEncoding::ShownCharacter;
using GkFaceEncoding::ToUtf16;
using GkFaceEncoding::ToUtf8;

constexpr char32_t kReplacement = 0xFFFD;

// Converts UTF-8 literals to the CP932 bytes the decoder takes, so the test source stays readable.
std::string Cp932(const char* utf8) { return GkCp932::FromUtf8(utf8).bytes; }
std::string Byte(int b) { return std::string(1, static_cast<char>(b)); }

// Returns 0 unless the byte decodes to exactly one character, so a byte that yields several
// characters or none fails any comparison with a real code point.
char32_t Shown(std::string_view face, int byte) {
  const std::vector<ShownCharacter> shown = Characters(face, Byte(byte));
  return shown.size() == 1 ? shown.front().codePoint : 0;
}

// The half-width katakana block, where CP932 puts the single bytes 0xA1 to 0xDF. A single-byte
// face showing one of these would mean its bytes were read as CP932.
bool IsHalfWidthKatakana(char32_t c) { return c >= 0xFF61 && c <= 0xFF9F; }

TEST(GkFaceEncodingTest, FacesAreKnownByNameWhateverTheCaseOrVerticalMark) {
  // Matching ignores ASCII case and one leading '@' but is otherwise exact. A missing word, a
  // trailing space or a second '@' makes the name unknown, and unknown names, the empty one
  // included, are CP932.
  const std::pair<std::string_view, Scheme> cases[] = {
      {"Zelvo Roman", Scheme::kRoman},
      {"Zelvo Roman Italic", Scheme::kRoman},
      {"Zelvo-J Roman Italic", Scheme::kRoman},
      {"Zelvo Roman Bold", Scheme::kRoman},
      {"zelvo roman bold", Scheme::kRoman},
      {"@Zelvo Roman", Scheme::kRoman},
      {"Zelvo Kigou1 New", Scheme::kKigou1},
      {"Zelvo Kigou2 New", Scheme::kKigou2},
      {"ZELVO KIGOU2 NEW", Scheme::kKigou2},
      {"Symbol", Scheme::kSymbol},
      {"EUDC", Scheme::kEudc},
      {"@EUDC", Scheme::kEudc},
      // Names that only resemble ours, and everything else, are CP932.
      {"Zelvo Kigou2", Scheme::kCp932},
      {"Zelvo Roman ", Scheme::kCp932},
      {"@@EUDC", Scheme::kCp932},
      {"Times New Roman", Scheme::kCp932},
      {GkFaces::kMincho, Scheme::kCp932},
      {GkFaces::kPGothic, Scheme::kCp932},
      {"", Scheme::kCp932},
  };
  for (const auto& [face, scheme] : cases) EXPECT_EQ(SchemeOf(face), scheme) << face;
  // Trail bytes are not letters: "ク" (0x83 0x4E) is not "ハ" (0x83 0x6E).
  EXPECT_FALSE(GkFaces::Same("\x83\x4E", "\x83\x6E"));
  // Letters outside a double-byte pair still compare without regard to case, while the trail byte
  // must match exactly.
  EXPECT_TRUE(GkFaces::Same("Ab\x83\x4E", "aB\x83\x4E"));
}

TEST(GkFaceEncodingTest, SymbolFacesShowTheGlyphsFormulasUse) {
  const std::string_view k1 = GkFaces::kKigou1;
  const std::string_view k2 = GkFaces::kKigou2;
  struct Case {
    std::string_view face;
    int byte;
    char32_t shown;
  };
  // Bytes are looked up in each face's own table, not through CP932. The same 0xC4 is a final
  // sigma in both italic faces, and several Kigou1 bytes give the same bracket in a small and a
  // tall size.
  const Case cases[] = {
      {k2, 'O', U'+'},    {k2, 'P', U'−'},    {k2, 'A', U'×'},    {k2, 'B', U'÷'},    {k2, 'x', U'='},
      {k2, 'T', U'≦'},    {k2, 'W', U'≧'},    {k2, 33, U'→'},     {k2, 37, U'↗'},     {k2, 38, U'↘'},
      {k2, 174, U'▱'},    {k2, 'F', U'∞'},    {k2, '<', U'<'},    {k2, 'Q', U'±'},    {k2, 'a', U'∠'},
      {GkFaces::kRoman, 184, U'°'},           {GkFaces::kRomanItalic, 188, U'π'},
      {GkFaces::kRomanItalic, 0xC4, U'ς'},    {GkFaces::kJuniorRomanItalic, 0xC4, U'ς'},
      {GkFaces::kRomanBold, 184, U'°'},       {GkFaces::kRoman, 0xC8, U'Α'},  {GkFaces::kRoman, 0xDF, U'Ω'},
      {GkFaces::kRoman, 0xE0, U'α'},          {GkFaces::kRoman, 0xF7, U'ω'},  {GkFaces::kRoman, 0xD9, U'Σ'},
      {GkFaces::kRoman, 0xF1, U'σ'},
      // Brackets: round, curly and square, small and tall, and our angle brackets.
      {k1, 0xA3, U'('},   {k1, 0xA4, U')'},   {k1, 0xC3, U'('},   {k1, 0xC4, U')'},
      {k1, 0xAB, U'{'},   {k1, 0xAC, U'}'},   {k1, 0xC7, U'{'},   {k1, 0xC8, U'}'},
      {k1, 0xA5, U'['},   {k1, 0xA6, U']'},   {k1, 0xC5, U'['},   {k1, 0xC6, U']'},
      {k1, 0xCB, U'⟨'},   {k1, 0xCC, U'⟩'},   {k1, 0xC9, U'⟨'},   {k1, 0xCA, U'⟩'},
      {k1, 'a', U'∪'},    {k1, 'g', U'∈'},    {k1, 'q', U'∋'},
      // The platform's Symbol font.
      {GkFaces::kSymbol, 'a', U'α'},          {GkFaces::kSymbol, 'p', U'π'},  {GkFaces::kSymbol, 'W', U'Ω'},
      {GkFaces::kSymbol, 0xB3, U'≥'},         {GkFaces::kSymbol, 0xE5, U'∑'}, {GkFaces::kSymbol, '"', U'∀'},
      // Bytes without an entry.
      {k2, 'Z', kReplacement},                {k1, 'z', kReplacement},        {GkFaces::kRoman, 0xB7, kReplacement},
      {GkFaces::kRoman, 0xB1, kReplacement},  {GkFaces::kSymbol, 0x80, kReplacement},
      {GkFaces::kSymbol, 0xF0, kReplacement}, {k2, 0, kReplacement},
  };
  // Each case runs twice, once as written and once with the '@' vertical mark, which must not
  // change the glyph.
  for (const Case& c : cases) {
    EXPECT_EQ(Shown(c.face, c.byte), c.shown) << c.face << " byte " << c.byte;
    EXPECT_EQ(Shown("@" + std::string(c.face), c.byte), c.shown) << "@" << c.face << " byte " << c.byte;
  }
}

TEST(GkFaceEncodingTest, SingleByteFacesShowOneCharacterAByteAndNoKatakana) {
  // All 256 bytes are fed at once, so no byte in these faces may be taken as a CP932 lead byte
  // that swallows the next one: the count must stay 256.
  for (const std::string_view face : {GkFaces::kRoman, GkFaces::kRomanItalic, GkFaces::kJuniorRomanItalic,
                                      GkFaces::kRomanBold, GkFaces::kKigou1, GkFaces::kKigou2, GkFaces::kSymbol}) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += Byte(b);
    const std::vector<ShownCharacter> shown = Characters(face, all);
    ASSERT_EQ(shown.size(), 256u) << face;
    for (int b = 0; b < 256; ++b) {
      const char32_t c = shown[static_cast<std::size_t>(b)].codePoint;
      EXPECT_FALSE(IsHalfWidthKatakana(c)) << face << " byte " << b;
      // ASCII stays ASCII in the Roman faces, control characters included.
      if (SchemeOf(face) == Scheme::kRoman && b < 0x80) EXPECT_EQ(c, static_cast<char32_t>(b)) << face;
    }
  }
}

TEST(GkFaceEncodingTest, JapaneseAndUnknownFacesDecodeAsCp932) {
  for (const std::string_view face : {GkFaces::kMincho, GkFaces::kPMincho, GkFaces::kPGothic,
                                      std::string_view("@\x82\x6C\x82\x72\x20\x96\xBE\x92\xA9"),
                                      std::string_view("Century"), std::string_view()}) {
    // CP932 text with kanji, half-width katakana and ASCII must give back the same UTF-8 for
    // Japanese names, a Latin name and the empty name alike.
    EXPECT_EQ(ToUtf8(face, Cp932("図形の面積 ｱｲ x=1")), "図形の面積 ｱｲ x=1") << face;
    // The pair 0x81 0x7F, which CP932 leaves out, is drawn as a middle dot.
    EXPECT_EQ(ToUtf16(face, "a\x81\x7F" "b"), u"a\u30FBb") << face;
    // A lone lead byte is one unknown character; what follows survives.
    EXPECT_EQ(ToUtf16(face, "\x83"), u"\uFFFD") << face;
    // 0x31 is not a valid CP932 trail byte, so the lead becomes U+FFFD on its own and the digit is
    // kept.
    EXPECT_EQ(ToUtf16(face, "\x83" "1"), u"\uFFFD" "1") << face;
    // Each ShownCharacter records the bytes it consumed: one for ASCII and two for a kanji.
    EXPECT_EQ(Characters(face, Cp932("a図")), (std::vector<ShownCharacter>{{U'a', 1}, {U'図', 2}})) << face;
  }
}

TEST(GkFaceEncodingTest, EudcShowsTheUserDefinedAreaAsPrivateCharacters) {
  for (const std::string_view face : {"EUDC", "@EUDC"}) {
    // The area is numbered in trail-byte order, with 188 usable trail bytes for each lead and 0x7F
    // skipped. So 0xF0 0x80 follows 0xF0 0x7E directly, and 0xF9 0xFC is 9 × 188 + 187 = 1879 =
    // 0x757 past 0xE000.
    EXPECT_EQ(Characters(face, "\xF0\x40\xF0\x7E\xF0\x80\xF9\xFC"),
              (std::vector<ShownCharacter>{{0xE000, 2}, {0xE03E, 2}, {0xE03F, 2}, {0xE757, 2}}));
    // Anything outside the area is unknown, a pair as one character.
    EXPECT_EQ(Characters(face, Cp932("あA")), (std::vector<ShownCharacter>{{kReplacement, 2}, {kReplacement, 1}}));
    // A pair cut short at the end of the text is one unknown character that used one byte.
    EXPECT_EQ(Characters(face, "\xF0"), (std::vector<ShownCharacter>{{kReplacement, 1}}));
  }
}

TEST(GkFaceEncodingTest, TextFormsAgree) {
  // The bytes 'O', 'x', 0xAE and 'T' show in the Kigou2 face as plus, equals, a parallelogram and
  // less-or-equal, and both text forms must give that same sequence.
  const std::string bytes = "Ox" "\xAE" "T";
  EXPECT_EQ(ToUtf8(GkFaces::kKigou2, bytes), "+=▱≦");
  EXPECT_EQ(ToUtf16(GkFaces::kKigou2, bytes), u"+=▱≦");
  EXPECT_EQ(ToUtf8(GkFaces::kRoman, ""), "");
}

}  // namespace
