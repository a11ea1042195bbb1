#pragma once
// The two fonts of one-character labels on axes and number lines: one for
// double-byte characters and anything that is not an ASCII letter, one for
// ASCII letters.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/GkSurface.h"

struct GmLabelFonts {
  int valid = 0;  // 1 once set
  GkLogFont other;
  GkLogFont letters;

  /// Sets both fonts from 30 words: each font as the 15 32-bit words of its
  /// in-memory record (height, width, escapement, orientation, weight; the
  /// eight one-byte fields; the 32-byte face name).
  void SetLabelFonts(const std::int32_t words[30]);
  /// The font a character calls for.
  const GkLogFont& FontFor(std::string_view character) const;
  /// The first character of CP932 text: both bytes of a double-byte one.
  static std::string FirstChar(std::string_view cp932);
};
