#pragma once
// Text in the model is kept as CP932 (Shift-JIS) bytes; these conversions
// are used only where text meets the user interface or XML.

#include <cstddef>
#include <string>
#include <string_view>

namespace GkCp932 {

/// Decodes CP932 bytes. Invalid or truncated sequences become U+FFFD.
std::u16string ToUtf16(std::string_view cp932);
std::string ToUtf8(std::string_view cp932);
/// Decodes the character at the front of cp932 (not empty) into cp, as
/// ToUtf16 would; answers how many bytes it took (1 or 2).
std::size_t DecodeCharacter(std::string_view cp932, char32_t& cp);

/// Appends one code point (at most U+10FFFF) as UTF-8 or UTF-16.
void AppendUtf8(std::string& out, char32_t cp);
void AppendUtf16(std::u16string& out, char32_t cp);

/// The outcome of encoding: characters CP932 cannot represent are written
/// as '?' and counted, so the caller can tell the user instead of losing
/// them without a word.
struct Encoded {
  std::string bytes;
  std::size_t unmappable = 0;  // characters replaced by '?'
  bool Ok() const { return unmappable == 0; }
};

/// Encodes UTF-8 (ill-formed input counts as unmappable).
Encoded FromUtf8(std::string_view utf8);
/// Encodes UTF-16 (unpaired surrogates count as unmappable).
Encoded FromUtf16(std::u16string_view utf16);

/// True when byte b starts a two-byte character.
constexpr bool IsLeadByte(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

}  // namespace GkCp932
