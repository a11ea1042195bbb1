#pragma once
// What a face shows for the bytes drawn in it. Text in the model is CP932
// bytes, but the symbol faces formulas draw in are single-byte fonts whose
// bytes stand for symbols: 'O' in "Zelvo Kigou2 New" is a plus sign. Every
// surface draws and measures text through this, and so does XML, so what is
// written is what is shown.
//
// The Roman faces ("Zelvo Roman" and its italic, junior italic and bold)
// share one table: ASCII, Greek letters and a few signs. "Zelvo Kigou1 New",
// "Zelvo Kigou2 New" and "Symbol" have a table each; "EUDC" shows the
// user-defined area of CP932 as the private-use characters the platform
// maps it to. A byte a table has no entry for shows U+FFFD. Every other
// face (the Japanese faces, and any face we do not know) decodes as CP932,
// where the pair 0x81 0x7F shows the middle dot U+30FB.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace GkFaceEncoding {

/// How a face turns bytes into characters.
enum class Scheme { kCp932, kRoman, kKigou1, kKigou2, kSymbol, kEudc };

/// The scheme of a face (CP932 name; a leading '@' and the case of ASCII
/// letters do not matter).
Scheme SchemeOf(std::string_view face);

/// One character shown: its code point and how many bytes it was drawn from.
struct ShownCharacter {
  char32_t codePoint;
  std::size_t bytes;  // 1 or 2
  bool operator==(const ShownCharacter&) const = default;
};

/// The characters bytes show in face, in order; every byte belongs to one.
std::vector<ShownCharacter> Characters(std::string_view face, std::string_view bytes);
/// The same as UTF-16 or UTF-8 text.
std::u16string ToUtf16(std::string_view face, std::string_view bytes);
std::string ToUtf8(std::string_view face, std::string_view bytes);

}  // namespace GkFaceEncoding
