#pragma once
// The font faces documents name that the platform treats in a way of its
// own: the symbol faces formulas draw in, whose bytes stand for symbols
// rather than CP932 characters, and the Japanese faces. Names are the CP932
// bytes documents store. A face name that starts with '@' is the same face
// set for vertical writing.

#include <string_view>

#include "platform/GkCp932.h"

namespace GkFaces {

inline constexpr std::string_view kRoman = "Zelvo Roman";
inline constexpr std::string_view kRomanItalic = "Zelvo Roman Italic";
inline constexpr std::string_view kRomanBold = "Zelvo Roman Bold";
/// The italic face junior-high-school formulas show instead of kRomanItalic.
inline constexpr std::string_view kJuniorRomanItalic = "Zelvo-J Roman Italic";
inline constexpr std::string_view kKigou1 = "Zelvo Kigou1 New";
inline constexpr std::string_view kKigou2 = "Zelvo Kigou2 New";
inline constexpr std::string_view kSymbol = "Symbol";
/// The face of user-defined characters.
inline constexpr std::string_view kEudc = "EUDC";
/// Formulas read this face as kRoman.
inline constexpr std::string_view kTimesNewRoman = "Times New Roman";

/// "ＭＳ 明朝"
inline constexpr std::string_view kMincho = "\x82\x6C\x82\x72\x20\x96\xBE\x92\xA9";
/// "ＭＳ Ｐ明朝"
inline constexpr std::string_view kPMincho = "\x82\x6C\x82\x72\x20\x82\x6F\x96\xBE\x92\xA9";
/// "ＭＳ ゴシック"
inline constexpr std::string_view kGothic = "\x82\x6C\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4E";
/// "ＭＳ Ｐゴシック"
inline constexpr std::string_view kPGothic = "\x82\x6C\x82\x72\x20\x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E";

/// The mark that turns a face into its vertical-writing form.
inline constexpr char kVerticalMark = '@';

/// True for a face set for vertical writing.
constexpr bool IsVertical(std::string_view face) { return !face.empty() && face.front() == kVerticalMark; }

/// The face without its vertical-writing mark.
constexpr std::string_view Horizontal(std::string_view face) { return IsVertical(face) ? face.substr(1) : face; }

/// True when two face names name the same face: the platform matches
/// names without regard to the case of ASCII letters (trail bytes of
/// double-byte characters are compared as they are).
constexpr bool Same(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (GkCp932::IsLeadByte(static_cast<unsigned char>(a[i])) && i + 1 < a.size()) {
      if (a[i] != b[i] || a[i + 1] != b[i + 1]) return false;
      ++i;
    } else if (lower(a[i]) != lower(b[i])) {
      return false;
    }
  }
  return true;
}

}  // namespace GkFaces
