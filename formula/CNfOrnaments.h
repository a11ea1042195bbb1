#pragma once
// Ornaments: marks drawn over the element after them in their row, taking
// no room in it (type 15; the row centres them over that element). An
// ornament is a character without bytes, so it has the font of what it
// marks: the recurring-decimal dot (CNfRecurringDecimal) and the bar of a
// complementary set over one character (CNfRemainderSet).

#include "formula/CECharacter.h"

/// The base of the ornaments: marks nothing and draws nothing.
class CNfOrnamentation : public CECharacter {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();

  int GetPartType() const override { return 15; }
  int GetPartSubType() const override { return 0; }
  /// The element marked: the next one in the row; null at the row's end
  /// and before another ornament.
  const CEPart* GetMarked() const;
  /// Takes no room: an empty glyph box.
  void Measure(CEFontMetrics& metrics) override;
  bool DrawPart(GkSurface& surface) override;
  void GetText(std::string& out) const override;
};

/// The dot of a recurring decimal over the digit after it.
class CNfRecurringDecimal : public CNfOrnamentation {
  GK_DECLARE_CLASS()

 public:
  /// The room between the dot and the digit's top.
  static constexpr int kGap = 20;

  static GkObject* Create();
  int GetPartSubType() const override { return 102; }
  /// A dot of diameter h ÷ 8 (h the font height), as high above the
  /// baseline as the font's ascent plus the dot and its gap.
  void Measure(CEFontMetrics& metrics) override;
  /// A filled dot in the ink colour, its bottom kGap above the marked
  /// element's glyph (above its own place when nothing is marked).
  bool DrawPart(GkSurface& surface) override;
};

/// The bar of a complementary set over the character after it.
class CNfRemainderSet : public CNfOrnamentation {
  GK_DECLARE_CLASS()

 public:
  /// The bar's pen width and its height over the marked element.
  static constexpr int kBar = 15;
  static constexpr int kRise = 60;

  static GkObject* Create();
  int GetPartSubType() const override { return 102; }
  /// The bar's room above the font's ascent.
  void Measure(CEFontMetrics& metrics) override;
  /// The bar across the marked element, kRise above its glyph.
  bool DrawPart(GkSurface& surface) override;
};
