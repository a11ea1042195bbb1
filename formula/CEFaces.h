#pragma once
// The face names formulas use, as the CP932 bytes stored in documents.
// Faces are compared as bytes, so every place that names one takes it
// from here.

#include <string_view>

namespace CEFaces {

inline constexpr std::string_view kRoman = "Zelvo Roman";
inline constexpr std::string_view kRomanItalic = "Zelvo Roman Italic";
inline constexpr std::string_view kRomanBold = "Zelvo Roman Bold";
/// The italic face junior-high-school formulas show instead of kRomanItalic.
inline constexpr std::string_view kJuniorRomanItalic = "Zelvo-J Roman Italic";
inline constexpr std::string_view kKigou1 = "Zelvo Kigou1 New";
inline constexpr std::string_view kKigou2 = "Zelvo Kigou2 New";
/// Older documents name the symbol faces without " New".
inline constexpr std::string_view kOldKigou1 = "Zelvo Kigou1";
inline constexpr std::string_view kOldKigou2 = "Zelvo Kigou2";
inline constexpr std::string_view kSymbol = "Symbol";

/// "ＭＳ 明朝"
inline constexpr std::string_view kMincho = "\x82\x6C\x82\x72\x20\x96\xBE\x92\xA9";
/// "ＭＳ Ｐ明朝"
inline constexpr std::string_view kPMincho = "\x82\x6C\x82\x72\x20\x82\x6F\x96\xBE\x92\xA9";
/// "ＭＳ Ｐゴシック"
inline constexpr std::string_view kPGothic = "\x82\x6C\x82\x72\x20\x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E";
/// "@ＭＳ 明朝", "@ＭＳ Ｐ明朝": the same faces set for vertical writing.
inline constexpr std::string_view kVerticalMincho = "@\x82\x6C\x82\x72\x20\x96\xBE\x92\xA9";
inline constexpr std::string_view kVerticalPMincho = "@\x82\x6C\x82\x72\x20\x82\x6F\x96\xBE\x92\xA9";

}  // namespace CEFaces
