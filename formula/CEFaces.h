#pragma once
// The face names formulas use, as the CP932 bytes stored in documents.
// Faces are compared as bytes, so every place that names one takes it
// from here; the platform knows the same names (GkFaces) to draw them.

#include <string_view>

#include "platform/GkFaces.h"

namespace CEFaces {

inline constexpr std::string_view kRoman = GkFaces::kRoman;
inline constexpr std::string_view kRomanItalic = GkFaces::kRomanItalic;
inline constexpr std::string_view kRomanBold = GkFaces::kRomanBold;
/// The italic face junior-high-school formulas show instead of kRomanItalic.
inline constexpr std::string_view kJuniorRomanItalic = GkFaces::kJuniorRomanItalic;
inline constexpr std::string_view kKigou1 = GkFaces::kKigou1;
inline constexpr std::string_view kKigou2 = GkFaces::kKigou2;
/// Older documents name the symbol faces without " New".
inline constexpr std::string_view kOldKigou1 = "Zelvo Kigou1";
inline constexpr std::string_view kOldKigou2 = "Zelvo Kigou2";
inline constexpr std::string_view kSymbol = GkFaces::kSymbol;
inline constexpr std::string_view kEudc = GkFaces::kEudc;
/// Characters read this face as kRoman when their font is made.
inline constexpr std::string_view kTimesNewRoman = GkFaces::kTimesNewRoman;

/// "ＭＳ 明朝"
inline constexpr std::string_view kMincho = GkFaces::kMincho;
/// "ＭＳ Ｐ明朝"
inline constexpr std::string_view kPMincho = GkFaces::kPMincho;
/// "ＭＳ Ｐゴシック"
inline constexpr std::string_view kPGothic = GkFaces::kPGothic;
/// "@ＭＳ 明朝", "@ＭＳ Ｐ明朝": the same faces set for vertical writing.
inline constexpr std::string_view kVerticalMincho = "@\x82\x6C\x82\x72\x20\x96\xBE\x92\xA9";
inline constexpr std::string_view kVerticalPMincho = "@\x82\x6C\x82\x72\x20\x82\x6F\x96\xBE\x92\xA9";
/// "@EUDC": the face of user-defined characters in vertical writing.
inline constexpr std::string_view kVerticalEudc = "@EUDC";

}  // namespace CEFaces
