#pragma once
// A character of a formula: one byte, or the lead and trail byte of a
// double-byte CP932 character, in a shared font record. Its kinds: formula
// characters of the symbol table (CNfCharacter), text runs and the special
// characters space, tab, line break and end marker (CESpecialCharacters.h).

#include <cstdint>
#include <string>
#include <string_view>

#include "formula/CEPart.h"

class CECharacterAttribute;
struct CEFontInfo;

class CECharacter : public CEPart {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();
  /// A character without bytes in the default attribute.
  CECharacter();

  std::uint8_t GetByte1() const { return b1_; }
  std::uint8_t GetByte2() const { return b2_; }
  /// Never null.
  const CECharacterAttribute* GetAttribute() const { return attribute_; }
  /// A null attribute is ignored.
  void SetAttribute(const CECharacterAttribute* attribute);

  int GetPartType() const override { return 1; }
  int GetPartSubType() const override { return 0; }
  /// Horizontal writing: the extent of the bytes, as wide as the font's
  /// average character (one byte, unless it is wider) or widest character
  /// (two bytes) unless the font is fixed-pitch, the font's ascent; 0xF9 0xA4 is as wide as
  /// the average character with 34/40 of the ascent. Vertical writing: the
  /// extent turned a quarter, as thick as half the font's height (one
  /// byte) or all of it (two bytes) unless the font is fixed-pitch, the x
  /// offset half the thickness, no ascent. The end marker, line breaks and
  /// other control characters measure as a space.
  void Measure(CEFontMetrics& metrics) override;
  /// Draws the bytes at the glyph rectangle in the attribute's font (0xF9
  /// 0xA4 9/10 of its width further left); vertical writing centres the
  /// turned glyph on the column. Control characters and spaces draw
  /// nothing.
  bool DrawPart(GkSurface& surface) override;
  /// The one or two bytes; nothing for a byte 0.
  void GetText(std::string& out) const override;
  void SetBold(int bold) override;
  void SetItalic(int italic) override;
  /// The attribute's flag, also cleared from all when 0.
  int IsBold(int& all) const override;
  int IsItalic(int& all) const override;
  /// A character of the same class with the same bytes, attribute and
  /// fields.
  CEPart* Clone() const override;
  /// Takes the attribute of another character.
  void CopyAttributes(const CEPart& from) override;
  void RescaleSize(int from, int to) override;
  void SetJapaneseFace(int mode) override;
  void SetRomanFace(int schoolType) override;
  void GetMaxSize(int& size) const override;

  /// b1 and b2 from the first two bytes (0 where there are fewer); the
  /// attribute too unless it is null.
  virtual void SetText(std::string_view bytes, const CECharacterAttribute* attribute);
  /// A single-byte character code.
  virtual void SetCharacter(int code, const CECharacterAttribute* attribute);
  /// True when the character shows one of the symbol table's relations
  /// (±, ∓, ≠, ≒, <, >, ≦, ≧, ∪, ∩, ⊂, ⊃, ∈, ∉ …) as a character made of
  /// that row would: in its symbol face, byte, bold and italic.
  virtual bool IsRelationSymbol() const;
  /// Makes a special character in attribute: its fixed code (end marker 0,
  /// tab 9, line break 10, space 32). A plain character only takes the
  /// attribute.
  virtual void InitSpecial(const CECharacterAttribute* attribute);

  /// How far one character (one or two bytes) of a given extent advances
  /// in font: its extent for a fixed-pitch font, otherwise the average
  /// width or its extent if wider (one byte), or the maximum width (two
  /// bytes).
  static int Advance(const CEFontInfo& font, std::string_view character, int extent);

 protected:
  /// The bytes measured and drawn: in a construct's box 0x81 0x7F shows
  /// as 0x81 0x45.
  std::string ShownBytes() const;
  void SerializeFields(GkArchive& ar) override;
  /// Copies the fields of a character of the same class (clones).
  virtual void CopyCharacterFrom(const CECharacter& from);

 private:
  /// Replaces the attribute by the registered one with another face when
  /// it has face from.
  void ReplaceFace(std::string_view from, std::string_view to);

  std::uint8_t b1_ = 0;
  std::uint8_t b2_ = 0;
  const CECharacterAttribute* attribute_;
};
