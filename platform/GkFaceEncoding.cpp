#include "platform/GkFaceEncoding.h"

#include <array>
#include <cstdint>
#include <initializer_list>

#include "platform/GkCp932.h"
#include "platform/GkFaces.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;
/// What the Japanese faces show for the pair 0x81 0x7F.
constexpr char32_t kMiddleDot = 0x30FB;

struct Entry {
  std::uint8_t byte;
  char32_t codePoint;
};

using Table = std::array<char32_t, 256>;

// A table from its entries; a byte without one shows U+FFFD.
constexpr Table MakeTable(std::initializer_list<Entry> entries, bool ascii = false) {
  Table table{};
  table.fill(kReplacement);
  if (ascii) {
    for (int b = 0; b < 0x80; ++b) table[static_cast<std::size_t>(b)] = static_cast<char32_t>(b);
  }
  for (const Entry& e : entries) table[e.byte] = e.codePoint;
  return table;
}

// Bytes first..first+count-1 show consecutive letters from a code point on,
// skipping skip (the final sigma, which has no capital and no byte here).
constexpr void AddLetters(Table& table, std::uint8_t first, char32_t from, char32_t skip) {
  char32_t cp = from;
  for (int i = 0; i < 24; ++i, ++cp) {
    if (cp == skip) ++cp;
    table[static_cast<std::size_t>(first + i)] = cp;
  }
}

// The Roman faces: ASCII, the Greek alphabet (capitals from 0xC8, small
// letters from 0xE0) and the signs and letter forms formulas use.
constexpr Table MakeRoman() {
  Table table = MakeTable(
      {
          {0xA5, 0x00A5},  // yen sign
          {0xB8, 0x00B0},  // degree sign
          {0xBC, 0x03C0},  // pi, the constant
          {0xBD, 0x2211},  // summation sign
          {0xBE, 0x03F5},  // lunate epsilon
          {0xBF, 0x210A},  // script g, the gram
          {0xC0, 0x03D1},  // theta symbol
          {0xC1, 0x03D5},  // phi symbol
          {0xC2, 0x03D6},  // pi symbol
          {0xC3, 0x03F1},  // rho symbol
          {0xC4, 0x03C2},  // final sigma
      },
      true);
  AddLetters(table, 0xC8, 0x0391, 0x03A2);
  AddLetters(table, 0xE0, 0x03B1, 0x03C2);
  return table;
}

constexpr Table kRoman = MakeRoman();

// Set relations and logic, and the bracket glyphs constructs size to their
// content (small and tall forms).
constexpr Table kKigou1 = MakeTable({
    {' ', U' '},
    {'a', 0x222A},  // union
    {'b', 0x2229},  // intersection
    {'c', 0x2282},  // subset
    {'d', 0x2283},  // superset
    {'e', 0x2286},  // subset or equal
    {'f', 0x2287},  // superset or equal
    {'g', 0x2208},  // element of
    {'h', 0x2209},  // not an element of
    {'i', 0x220C},  // does not contain as member
    {'j', 0x2209},  // not an element of, the second form
    {'k', 0x220C},  // does not contain as member, the second form
    {'l', 0x2205},  // empty set
    {'m', 0x21D2},  // implies
    {'n', 0x21D0},  // is implied by
    {'o', 0x21D4},  // if and only if
    {'p', 0x2223},  // divides
    {'q', 0x220B},  // contains as member
    {0xA3, U'('},   {0xA4, U')'}, {0xA5, U'['}, {0xA6, U']'}, {0xAB, U'{'}, {0xAC, U'}'},
    {0xC3, U'('},   {0xC4, U')'}, {0xC5, U'['}, {0xC6, U']'}, {0xC7, U'{'}, {0xC8, U'}'},
    {0xC9, 0x27E8}, {0xCA, 0x27E9},  // angle brackets, tall
    {0xCB, 0x27E8}, {0xCC, 0x27E9},  // angle brackets, small
});

// Operators, relations, primes, geometry signs and arrows.
constexpr Table kKigou2 = MakeTable({
    {' ', U' '},
    {'O', U'+'},
    {'P', 0x2212},  // minus
    {'A', 0x00D7},  // times
    {'B', 0x00F7},  // divided by
    {'F', 0x221E},  // infinity
    {'+', U'+'},
    {'-', 0x2212},
    {'C', 0x00D7},
    {'D', 0x22C5},  // dot operator
    {'E', 0x00F7},
    {'Q', 0x00B1},  // plus-minus
    {'R', 0x2213},  // minus-plus
    {'x', U'='},
    {'S', 0x2260},  // not equal
    {'U', 0x2260},  // not equal, the second form
    {'V', 0x2252},  // approximately equal
    {'<', U'<'},
    {'>', U'>'},
    {'T', 0x2266},  // less than over equal
    {'W', 0x2267},  // greater than over equal
    {'\'', 0x2032},  // prime
    {'"', 0x2033},   // double prime
    {'a', 0x2220},   // angle
    {'b', 0x25B3},   // triangle
    {'c', 0x22A5},   // perpendicular
    {'d', 0x2225},   // parallel
    {'e', 0x2261},   // identical
    {'f', 0x2234},   // therefore
    {'g', 0x223D},   // reversed tilde: similar
    {'!', 0x2192},   // rightwards arrow
    {'%', 0x2197},   // north east arrow
    {'&', 0x2198},   // south east arrow
    {'h', 0x2226},   // not parallel
    {'i', 0x2218},   // ring: composition
    {'j', 0x2934},   // rising, curving upwards
    {'k', 0x2935},   // falling, curving downwards
    {'l', 0x21B1},   // rising, turning right
    {'m', 0x21B3},   // falling, turning right
    {'Y', 0x2235},   // because
    {0xAE, 0x25B1},  // parallelogram
});

// The platform's Symbol font: Greek letters and mathematical signs.
constexpr Table kSymbol = MakeTable({
    {0x20, U' '},   {0x21, U'!'},   {0x22, 0x2200}, {0x23, U'#'},   {0x24, 0x2203}, {0x25, U'%'},
    {0x26, U'&'},   {0x27, 0x220B}, {0x28, U'('},   {0x29, U')'},   {0x2A, 0x2217}, {0x2B, U'+'},
    {0x2C, U','},   {0x2D, 0x2212}, {0x2E, U'.'},   {0x2F, U'/'},   {0x30, U'0'},   {0x31, U'1'},
    {0x32, U'2'},   {0x33, U'3'},   {0x34, U'4'},   {0x35, U'5'},   {0x36, U'6'},   {0x37, U'7'},
    {0x38, U'8'},   {0x39, U'9'},   {0x3A, U':'},   {0x3B, U';'},   {0x3C, U'<'},   {0x3D, U'='},
    {0x3E, U'>'},   {0x3F, U'?'},   {0x40, 0x2245}, {0x41, 0x0391}, {0x42, 0x0392}, {0x43, 0x03A7},
    {0x44, 0x0394}, {0x45, 0x0395}, {0x46, 0x03A6}, {0x47, 0x0393}, {0x48, 0x0397}, {0x49, 0x0399},
    {0x4A, 0x03D1}, {0x4B, 0x039A}, {0x4C, 0x039B}, {0x4D, 0x039C}, {0x4E, 0x039D}, {0x4F, 0x039F},
    {0x50, 0x03A0}, {0x51, 0x0398}, {0x52, 0x03A1}, {0x53, 0x03A3}, {0x54, 0x03A4}, {0x55, 0x03A5},
    {0x56, 0x03C2}, {0x57, 0x03A9}, {0x58, 0x039E}, {0x59, 0x03A8}, {0x5A, 0x0396}, {0x5B, U'['},
    {0x5C, 0x2234}, {0x5D, U']'},   {0x5E, 0x22A5}, {0x5F, U'_'},   {0x60, 0x203E}, {0x61, 0x03B1},
    {0x62, 0x03B2}, {0x63, 0x03C7}, {0x64, 0x03B4}, {0x65, 0x03B5}, {0x66, 0x03C6}, {0x67, 0x03B3},
    {0x68, 0x03B7}, {0x69, 0x03B9}, {0x6A, 0x03D5}, {0x6B, 0x03BA}, {0x6C, 0x03BB}, {0x6D, 0x03BC},
    {0x6E, 0x03BD}, {0x6F, 0x03BF}, {0x70, 0x03C0}, {0x71, 0x03B8}, {0x72, 0x03C1}, {0x73, 0x03C3},
    {0x74, 0x03C4}, {0x75, 0x03C5}, {0x76, 0x03D6}, {0x77, 0x03C9}, {0x78, 0x03BE}, {0x79, 0x03C8},
    {0x7A, 0x03B6}, {0x7B, U'{'},   {0x7C, U'|'},   {0x7D, U'}'},   {0x7E, 0x223C}, {0xA0, 0x20AC},
    {0xA1, 0x03D2}, {0xA2, 0x2032}, {0xA3, 0x2264}, {0xA4, 0x2044}, {0xA5, 0x221E}, {0xA6, 0x0192},
    {0xA7, 0x2663}, {0xA8, 0x2666}, {0xA9, 0x2665}, {0xAA, 0x2660}, {0xAB, 0x2194}, {0xAC, 0x2190},
    {0xAD, 0x2191}, {0xAE, 0x2192}, {0xAF, 0x2193}, {0xB0, 0x00B0}, {0xB1, 0x00B1}, {0xB2, 0x2033},
    {0xB3, 0x2265}, {0xB4, 0x00D7}, {0xB5, 0x221D}, {0xB6, 0x2202}, {0xB7, 0x2022}, {0xB8, 0x00F7},
    {0xB9, 0x2260}, {0xBA, 0x2261}, {0xBB, 0x2248}, {0xBC, 0x2026}, {0xBD, 0x23D0}, {0xBE, 0x23AF},
    {0xBF, 0x21B5}, {0xC0, 0x2135}, {0xC1, 0x2111}, {0xC2, 0x211C}, {0xC3, 0x2118}, {0xC4, 0x2297},
    {0xC5, 0x2295}, {0xC6, 0x2205}, {0xC7, 0x2229}, {0xC8, 0x222A}, {0xC9, 0x2283}, {0xCA, 0x2287},
    {0xCB, 0x2284}, {0xCC, 0x2282}, {0xCD, 0x2286}, {0xCE, 0x2208}, {0xCF, 0x2209}, {0xD0, 0x2220},
    {0xD1, 0x2207}, {0xD2, 0x00AE}, {0xD3, 0x00A9}, {0xD4, 0x2122}, {0xD5, 0x220F}, {0xD6, 0x221A},
    {0xD7, 0x22C5}, {0xD8, 0x00AC}, {0xD9, 0x2227}, {0xDA, 0x2228}, {0xDB, 0x21D4}, {0xDC, 0x21D0},
    {0xDD, 0x21D1}, {0xDE, 0x21D2}, {0xDF, 0x21D3}, {0xE0, 0x25CA}, {0xE1, 0x27E8}, {0xE2, 0x00AE},
    {0xE3, 0x00A9}, {0xE4, 0x2122}, {0xE5, 0x2211}, {0xE6, 0x239B}, {0xE7, 0x239C}, {0xE8, 0x239D},
    {0xE9, 0x23A1}, {0xEA, 0x23A2}, {0xEB, 0x23A3}, {0xEC, 0x23A7}, {0xED, 0x23A8}, {0xEE, 0x23A9},
    {0xEF, 0x23AA}, {0xF1, 0x27E9}, {0xF2, 0x222B}, {0xF3, 0x2320}, {0xF4, 0x23AE}, {0xF5, 0x2321},
    {0xF6, 0x239E}, {0xF7, 0x239F}, {0xF8, 0x23A0}, {0xF9, 0x23A4}, {0xFA, 0x23A5}, {0xFB, 0x23A6},
    {0xFC, 0x23AB}, {0xFD, 0x23AC}, {0xFE, 0x23AD},
});

const Table* SingleByteTable(GkFaceEncoding::Scheme scheme) {
  switch (scheme) {
    case GkFaceEncoding::Scheme::kRoman:
      return &kRoman;
    case GkFaceEncoding::Scheme::kKigou1:
      return &kKigou1;
    case GkFaceEncoding::Scheme::kKigou2:
      return &kKigou2;
    case GkFaceEncoding::Scheme::kSymbol:
      return &kSymbol;
    default:
      return nullptr;
  }
}

GkFaceEncoding::ShownCharacter Cp932Character(std::string_view bytes) {
  if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0x81 &&
      static_cast<unsigned char>(bytes[1]) == 0x7F) {
    return {kMiddleDot, 2};
  }
  char32_t cp = 0;
  const std::size_t used = GkCp932::DecodeCharacter(bytes, cp);
  return {cp, used};
}

// The user-defined area, lead bytes 0xF0 to 0xF9, maps row by row onto the
// private-use area from U+E000 (188 trail bytes a row: 0x40-0x7E, 0x80-0xFC).
GkFaceEncoding::ShownCharacter EudcCharacter(std::string_view bytes) {
  if (bytes.size() >= 2) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    const auto trail = static_cast<unsigned char>(bytes[1]);
    if (lead >= 0xF0 && lead <= 0xF9 && trail >= 0x40 && trail <= 0xFC && trail != 0x7F) {
      const unsigned column = trail - 0x40u - (trail > 0x7F ? 1u : 0u);
      return {static_cast<char32_t>(0xE000u + (lead - 0xF0u) * 188u + column), 2};
    }
  }
  // Anything else is unknown, as many bytes as CP932 gives the character.
  return {kReplacement, Cp932Character(bytes).bytes};
}

}  // namespace

namespace GkFaceEncoding {

Scheme SchemeOf(std::string_view face) {
  const std::string_view name = GkFaces::Horizontal(face);
  for (const std::string_view roman :
       {GkFaces::kRoman, GkFaces::kRomanItalic, GkFaces::kJuniorRomanItalic, GkFaces::kRomanBold}) {
    if (GkFaces::Same(name, roman)) return Scheme::kRoman;
  }
  if (GkFaces::Same(name, GkFaces::kKigou1)) return Scheme::kKigou1;
  if (GkFaces::Same(name, GkFaces::kKigou2)) return Scheme::kKigou2;
  if (GkFaces::Same(name, GkFaces::kSymbol)) return Scheme::kSymbol;
  if (GkFaces::Same(name, GkFaces::kEudc)) return Scheme::kEudc;
  return Scheme::kCp932;
}

std::vector<ShownCharacter> Characters(std::string_view face, std::string_view bytes) {
  const Scheme scheme = SchemeOf(face);
  const Table* table = SingleByteTable(scheme);
  std::vector<ShownCharacter> shown;
  shown.reserve(bytes.size());
  while (!bytes.empty()) {
    ShownCharacter c{kReplacement, 1};
    if (table != nullptr) {
      c.codePoint = (*table)[static_cast<unsigned char>(bytes.front())];
    } else if (scheme == Scheme::kEudc) {
      c = EudcCharacter(bytes);
    } else {
      c = Cp932Character(bytes);
    }
    shown.push_back(c);
    bytes.remove_prefix(c.bytes);
  }
  return shown;
}

std::u16string ToUtf16(std::string_view face, std::string_view bytes) {
  std::u16string text;
  for (const ShownCharacter& c : Characters(face, bytes)) GkCp932::AppendUtf16(text, c.codePoint);
  return text;
}

std::string ToUtf8(std::string_view face, std::string_view bytes) {
  std::string text;
  for (const ShownCharacter& c : Characters(face, bytes)) GkCp932::AppendUtf8(text, c.codePoint);
  return text;
}

}  // namespace GkFaceEncoding
