#pragma once
// Fixed metrics computed from the font height alone, for tests and for
// programs without fonts: a character height h (|lfHeight|, the size's
// height for an attribute: 370 at 10.5 points) has ascent h × 4 ÷ 5, an
// average width of h ÷ 2 (the font's width when one is set), a maximum
// width of h, proportional pitch, and bytes extend bytes × h ÷ 2 across and
// h down.

#include "formula/CEFontMetrics.h"

class CEFakeFontMetrics : public CEFontMetrics {
 public:
  GkSize Extent(std::string_view bytes) override;

 protected:
  CEFontInfo Load(const GkLogFont& font) override;
};
