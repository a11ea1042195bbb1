#pragma once
// A formula character: a character made of a row of the symbol table,
// which it stores by the row's id. The row gives its meaning (the code that
// palettes, expressions and MathML use) whatever face or byte it shows.

#include <cstdint>
#include <string_view>

#include "formula/CECharacter.h"

struct CESymbolRow;

class CNfCharacter : public CECharacter {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();

  /// A character of the row with the code at size (tenths of a point): the
  /// row's glyph (in the four base-face rows the typed bytes, one or two),
  /// its id, and the row's italic face when the row is italic by default.
  /// Null for a code not in the table, or a base-face row without one or
  /// two bytes. The caller owns it.
  static CNfCharacter* Make(int code, int size, std::string_view bytes = {});

  int GetSymbolId() const { return id_; }
  /// The character's row: by id and, where rows share the id, by its byte.
  const CESymbolRow& GetSymbolRow() const;
  /// The row's code.
  int GetCode() const;

  /// One leaf by the character's row: π, e, the degree sign, the four
  /// signs, the equals sign, the point, a digit, a Latin letter (a
  /// variable); any other symbol fails.
  bool BuildExpression(CMExContainer& target) const override;

 protected:
  /// Readies the character as Make does; false (nothing set) when it cannot
  /// be made.
  bool InitFromRow(int code, int size, std::string_view bytes);
  /// The CECharacter fields, then the symbol id. An id the table does not
  /// know reads as the table's first row; the bytes are kept.
  void SerializeFields(GkArchive& ar) override;
  void CopyCharacterFrom(const CECharacter& from) override;

 private:
  std::int16_t id_ = 1;
};

/// The ratio sign (a : b): the formula character of the ratio row, with a
/// sixth of its font's height of room at either side so the terms stand
/// apart as a ratio's do.
class CNfRetio : public CNfCharacter {
  GK_DECLARE_CLASS()

 public:
  /// The symbol code of the ratio row (':' in the roman face).
  static constexpr int kCode = 1801;

  static GkObject* Create();
  /// A ratio sign at size (tenths of a point); null when the table has no
  /// ratio row. The caller owns it.
  static CNfRetio* Make(int size);

  /// The glyph and its room at either side (horizontal writing).
  void Measure(CEFontMetrics& metrics) override;
  /// The glyph after its room.
  bool DrawPart(GkSurface& surface) override;

 private:
  int room_ = 0;  // layout's, not stored
};
