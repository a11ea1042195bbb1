#pragma once
// The characters that are not glyphs of their own: a text run, space, tab,
// line break and the end marker every container ends with.

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "formula/CECharacter.h"

/// A run of text in one attribute.
class CEString : public CECharacter {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();

  const std::string& GetString() const { return text_; }
  void SetString(std::string text) { text_ = std::move(text); }

  int GetPartType() const override { return 12; }
  int GetPartSubType() const override { return 0; }
  /// The text.
  void GetText(std::string& out) const override;
  /// Measured one character at a time as a character of its own would be
  /// (CECharacter::Advance), the advances summed.
  void Measure(CEFontMetrics& metrics) override;
  /// Draws character by character with the same advances.
  bool DrawPart(GkSurface& surface) override;
  /// The byte is 0: the text is the content.
  void InitSpecial(const CECharacterAttribute* attribute) override;

 protected:
  void SerializeFields(GkArchive& ar) override;
  void CopyCharacterFrom(const CECharacter& from) override;

 private:
  std::string text_;
  std::vector<int> advances_;  // of each character shown, from the last measuring
};

/// A space as wide as its cell (as high, in vertical writing).
class CESpaceChar : public CECharacter {
  GK_DECLARE_CLASS()

 public:
  static constexpr int kCode = ' ';
  static GkObject* Create();

  int GetPartType() const override { return 1; }
  int GetPartSubType() const override { return 3; }
  /// Also takes the cell's width (height) as the glyph's.
  void SetCellRect(const GkRect& rect) override;
  void InitSpecial(const CECharacterAttribute* attribute) override;
};

/// A tab: the next element starts at the next multiple of its width.
class CETabChar : public CECharacter {
  GK_DECLARE_CLASS()

 public:
  static constexpr int kCode = 9;
  static GkObject* Create();

  int GetTabWidth() const { return width_; }
  void SetTabWidth(int width) { width_ = width; }

  int GetPartType() const override { return 1; }
  int GetPartSubType() const override { return 2; }
  void InitSpecial(const CECharacterAttribute* attribute) override;

 protected:
  void CopyCharacterFrom(const CECharacter& from) override;

 private:
  std::int32_t width_ = 1000;
};

/// A line break: typed (real flag 1) or inserted by wrapping (0). Its
/// values r1 … r7 are the layout's; the pair starts as the program's
/// (CEFormulaSettings) and then stays its own.
class CEReturnChar : public CECharacter {
  GK_DECLARE_CLASS()

 public:
  static constexpr int kCode = 10;
  static constexpr int kValueCount = 7;
  static GkObject* Create();
  CEReturnChar();

  /// r1 … r7 as index 0 … 6 (0 outside).
  int GetValue(int index) const;
  void SetValue(int index, int value);
  const std::array<std::int32_t, 2>& GetPair() const { return pair_; }
  void SetPair(const std::array<std::int32_t, 2>& pair) { pair_ = pair; }

  int GetPartType() const override { return 1; }
  int GetPartSubType() const override { return 1; }
  void InitSpecial(const CECharacterAttribute* attribute) override;

 protected:
  void SerializeFields(GkArchive& ar) override;
  void CopyCharacterFrom(const CECharacter& from) override;

 private:
  std::array<std::int32_t, kValueCount> values_{};
  std::array<std::int32_t, 2> pair_;
};

/// The end of a container: the caret position after its last child. Every
/// container holds exactly one, last; it cannot be deleted or detached
/// while it is in its container.
class CEEoc : public CEReturnChar {
  GK_DECLARE_CLASS()

 public:
  static constexpr int kCode = 0;
  static GkObject* Create();

  int GetPartType() const override { return 6; }
  int GetPartSubType() const override { return 1; }
  void InitSpecial(const CECharacterAttribute* attribute) override;
};

/// True for a line break that is not an end marker.
bool CEIsLineBreak(const CEPart& element);
/// True for a line break that wrapping inserted (real flag 0).
bool CEIsSoftBreak(const CEPart& element);
/// True for an end marker.
bool CEIsEndMarker(const CEPart& element);
