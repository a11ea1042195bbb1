#pragma once
// The formula symbol table: one row for every symbol the palettes insert,
// fixed in the program. A formula character stores its row's id; palettes,
// expressions and MathML speak of rows by their code.

#include <cstdint>
#include <span>
#include <string_view>

struct CESymbolRow {
  std::int16_t id;               // stored in documents; rows 1107, 1108 and 1109 share 168
  std::int32_t code;             // the semantic code
  std::uint8_t glyph;            // the byte drawn; 0 in the four base-face rows
  std::string_view face;         // the normal face
  std::string_view italicFace;   // empty: none
  std::string_view boldFace;     // empty: none
  std::int32_t italicByDefault;  // 1 for letters
  std::string_view name;         // the MathML entity name; empty: none
};

/// The face and flags of a character made of a row.
struct CESymbolStyle {
  std::string_view face;
  int bold;
  int italic;
};

namespace CESymbolTable {

/// Every row, in table order (190 rows).
std::span<const CESymbolRow> Rows();
/// The first row, where lookups that find nothing fall back to.
const CESymbolRow& First();
/// The first row with the code; null when there is none.
const CESymbolRow* FindByCode(int code);
/// The first row with the id; null when there is none.
const CESymbolRow* FindById(int id);
/// The row of a character stored with id and glyph: the first row with
/// the id, or, where rows share the id, the first of them whose glyph is
/// glyph (so the arrows sharing id 168 keep their codes). Null when no row
/// has the id.
const CESymbolRow* FindByIdAndGlyph(int id, std::uint8_t glyph);
/// True for the four base-face rows (codes 0 to 3), whose characters carry
/// the bytes typed rather than a glyph of their own.
constexpr bool IsBaseRow(const CESymbolRow& row) { return row.code >= 0 && row.code <= 3; }

/// The Latin letter, digit or point a character of row shows, or 0. Only
/// these rows show Latin text: the base-face rows of the Latin and
/// Japanese faces (codes 0, 2 and 3), whose characters carry the byte
/// typed (one byte; a double-byte character is none), and the fixed rows
/// of x and e (107, 108), the digits and the point (150 … 160) and the
/// Latin letters (400 … 425, 500 … 525), which show their glyph. Symbol
/// faces draw other signs at letter bytes ("≦" is 'T' of
/// "Zelvo Kigou2 New"), so a byte alone never makes a letter.
char LatinCharacter(const CESymbolRow& row, std::uint8_t byte1, std::uint8_t byte2);

/// The row's normal face; for a row that is italic by default its italic
/// face (the flag then 0, the face shows it), or the normal face with the
/// italic flag when it has none.
CESymbolStyle MadeStyle(const CESymbolRow& row);

}  // namespace CESymbolTable
