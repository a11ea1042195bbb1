/*
 * Converts between CP932 bytes and UTF-8 or UTF-16 one character at a time, using iconv with
 * UTF-32LE as the middle form. Decoding turns bytes it cannot convert into U+FFFD and always moves
 * ahead by at least one byte. Encoding turns malformed or unmappable input into '?' and counts
 * each one in Encoded::unmappable. Each thread opens its own converter per direction on first use.
 */
#include "platform/GkCp932.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <vector>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// One converter per direction, opened on first use. The C library's CP932
// table is the one the platform's own code page uses.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (Valid()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // iconv_open signals failure with (iconv_t)-1. Callers check Valid and fall back to replacement
  // characters when the converter is unusable.
  bool Valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Converts one complete unit; false when the input is not convertible.
  bool Convert(const char* in, std::size_t inLen, char* out, std::size_t outCap, std::size_t& outLen) {
    // Resets the conversion state so that an earlier failed unit cannot affect this one.
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in);
    char* dst = out;
    std::size_t srcLeft = inLen;
    std::size_t dstLeft = outCap;
    // The call also fails unless the whole unit was consumed.
    if (iconv(cd_, &src, &srcLeft, &dst, &dstLeft) == static_cast<std::size_t>(-1) || srcLeft != 0) return false;
    outLen = outCap - dstLeft;
    return true;
  }

 private:
  iconv_t cd_;
};

Converter& Decoder() {
  // thread_local because an iconv_t carries conversion state and cannot be shared between threads.
  thread_local Converter c("UTF-32LE", "CP932");
  return c;
}

Converter& Encoder() {
  thread_local Converter c("CP932", "UTF-32LE");
  return c;
}

char32_t ReadU32(const char* p) {
  const auto* b = reinterpret_cast<const unsigned char*>(p);
  // b[3] is widened before the 24-bit shift so that a high byte does not shift into the sign bit
  // of an int.
  return static_cast<char32_t>(b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24));
}

}  // namespace

// Requires a non-empty input. Returns the number of bytes consumed, 1 or 2, never 0, so the Decode
// loop always makes progress.
std::size_t GkCp932::DecodeCharacter(std::string_view in, char32_t& cp) {
  const auto b0 = static_cast<unsigned char>(in[0]);
  if (b0 < 0x80) {
    cp = b0;
    return 1;
  }
  const std::size_t len = GkCp932::IsLeadByte(b0) ? 2 : 1;
  // A lead byte at the end of the input becomes U+FFFD and consumes one byte.
  if (len > in.size()) {
    cp = kReplacement;
    return 1;
  }
  char out[8];
  std::size_t outLen = 0;
  // Exactly 4 output bytes means iconv produced one UTF-32 code point.
  if (Decoder().Valid() && Decoder().Convert(in.data(), len, out, sizeof out, outLen) && outLen == 4) {
    cp = ReadU32(out);
    return len;
  }
  cp = kReplacement;
  // A bad pair whose second byte is ASCII gives that byte back, so one
  // broken lead byte does not swallow the character after it.
  if (len == 2 && static_cast<unsigned char>(in[1]) < 0x80) return 1;
  return len;
}

namespace {

template <typename Sink>
void Decode(std::string_view in, Sink&& sink) {
  while (!in.empty()) {
    char32_t cp = 0;
    const std::size_t used = GkCp932::DecodeCharacter(in, cp);
    sink(cp);
    in.remove_prefix(used);
  }
}

}  // namespace

// For example, U+3042 becomes E3 81 82: 0x3042 >> 12 = 3, (0x3042 >> 6) & 0x3F = 1, and 0x3042 &
// 0x3F = 2.
void GkCp932::AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

void GkCp932::AppendUtf16(std::u16string& out, char32_t cp) {
  if (cp < 0x10000) {
    out += static_cast<char16_t>(cp);
  } else {
    cp -= 0x10000;
    // For example, U+1F600 minus 0x10000 is 0xF600; its top ten bits give 0xD83D and its low ten
    // bits give 0xDE00.
    out += static_cast<char16_t>(0xD800 + (cp >> 10));
    out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
  }
}

namespace {

// Appends the CP932 form of one code point; false when it has none.
bool EncodeOne(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
    return true;
  }
  // The code point is laid out as UTF-32LE bytes to match the encoder's input.
  const char in[4] = {static_cast<char>(cp & 0xFF), static_cast<char>((cp >> 8) & 0xFF),
                      static_cast<char>((cp >> 16) & 0xFF), static_cast<char>((cp >> 24) & 0xFF)};
  char buf[8];
  std::size_t len = 0;
  if (!Encoder().Valid() || !Encoder().Convert(in, 4, buf, sizeof buf, len) || len == 0) return false;
  out.append(buf, len);
  return true;
}

void EncodeInto(GkCp932::Encoded& result, char32_t cp, bool wellFormed) {
  // Malformed input never reaches the encoder. Each bad unit becomes a single '?'.
  if (!wellFormed || !EncodeOne(cp, result.bytes)) {
    result.bytes += '?';
    ++result.unmappable;
  }
}

// Reads one UTF-8 sequence; returns bytes consumed and whether it was well formed.
std::size_t ReadUtf8(std::string_view in, char32_t& cp, bool& ok) {
  const auto b0 = static_cast<unsigned char>(in[0]);
  ok = false;
  std::size_t len = 0;
  char32_t min = 0;
  if (b0 < 0x80) {
    cp = b0;
    ok = true;
    return 1;
  } else if ((b0 & 0xE0) == 0xC0) {
    len = 2, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4, cp = b0 & 0x07, min = 0x10000;
  } else {
    // A stray continuation byte or an invalid lead byte consumes one byte and reports not well
    // formed.
    return 1;
  }
  for (std::size_t i = 1; i < len; ++i) {
    // A truncated sequence consumes only the bytes before the break, so the offending byte is read
    // again as the start of the next sequence.
    if (i >= in.size() || (static_cast<unsigned char>(in[i]) & 0xC0) != 0x80) return i;
    cp = (cp << 6) | (static_cast<unsigned char>(in[i]) & 0x3F);
  }
  // Rejects overlong forms (C0 80 decodes to 0, which is below 0x80), values above U+10FFFF, and
  // surrogate code points.
  ok = cp >= min && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
  return len;
}

}  // namespace

namespace GkCp932 {

std::u16string ToUtf16(std::string_view cp932) {
  std::u16string out;
  out.reserve(cp932.size());
  Decode(cp932, [&](char32_t cp) { AppendUtf16(out, cp); });
  return out;
}

std::string ToUtf8(std::string_view cp932) {
  std::string out;
  out.reserve(cp932.size() * 3 / 2);
  Decode(cp932, [&](char32_t cp) { AppendUtf8(out, cp); });
  return out;
}

Encoded FromUtf8(std::string_view utf8) {
  Encoded result;
  result.bytes.reserve(utf8.size());
  while (!utf8.empty()) {
    char32_t cp = 0;
    bool ok = false;
    const std::size_t used = ReadUtf8(utf8, cp, ok);
    EncodeInto(result, cp, ok);
    utf8.remove_prefix(used);
  }
  return result;
}

Encoded FromUtf16(std::u16string_view utf16) {
  Encoded result;
  result.bytes.reserve(utf16.size() * 2);
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    char32_t cp = utf16[i];
    bool ok = true;
    // A valid pair combines into one code point: D83D DE00 becomes 0x1F600. A lone surrogate
    // becomes '?'.
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      ok = false;
    }
    EncodeInto(result, cp, ok);
  }
  return result;
}

}  // namespace GkCp932
