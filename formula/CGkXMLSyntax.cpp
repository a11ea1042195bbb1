/*
 * Checks and converts text by the rules of XML 1.0. Bytes are decoded through GkFaceEncoding into
 * code points, characters that XML forbids become U+FFFD, and results leave as UTF-8. A name is
 * the decoded text tested against the NameStartChar and NameChar ranges. The escapers work byte by
 * byte on that UTF-8, each with its own table of replacements.
 */
#include "formula/CGkXMLSyntax.h"

#include "platform/GkCp932.h"
#include "platform/GkFaceEncoding.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

struct Range {
  char32_t first, last;
};

// NameStartChar of XML 1.0, fifth edition.
constexpr Range kNameStart[] = {
    {':', ':'},       {'A', 'Z'},       {'_', '_'},       {'a', 'z'},         {0xC0, 0xD6},
    {0xD8, 0xF6},     {0xF8, 0x2FF},    {0x370, 0x37D},   {0x37F, 0x1FFF},    {0x200C, 0x200D},
    {0x2070, 0x218F}, {0x2C00, 0x2FEF}, {0x3001, 0xD7FF}, {0xF900, 0xFDCF},   {0xFDF0, 0xFFFD},
    {0x10000, 0xEFFFF},
};

// What NameChar adds to NameStartChar.
constexpr Range kNameMore[] = {
    {'-', '-'}, {'.', '.'}, {'0', '9'}, {0xB7, 0xB7}, {0x300, 0x36F}, {0x203F, 0x2040},
};

template <std::size_t N>
bool InRanges(char32_t c, const Range (&ranges)[N]) {
  for (const Range& r : ranges) {
    if (c >= r.first && c <= r.last) return true;
  }
  return false;
}

// Escapes the ASCII characters chosen by replace; UTF-8 sequences of other
// characters hold no ASCII bytes, so they pass unchanged.
template <typename Replace>
std::string Escape(std::string_view utf8, Replace replace) {
  std::string out;
  out.reserve(utf8.size());
  for (const char c : utf8) {
    if (const char* with = replace(c)) {
      out += with;
    } else {
      out += c;
    }
  }
  return out;
}

const char* TextReference(char c) {
  switch (c) {
    case '&':
      return "&amp;";
    case '<':
      return "&lt;";
    // Every '>' is escaped, which keeps the sequence ]]> out of the written text.
    case '>':
      return "&gt;";
    case '\r':
      return "&#13;";
    default:
      return nullptr;
  }
}

std::u32string Decode(std::string_view bytes, std::string_view face = {}) {
  std::u32string text;
  for (const GkFaceEncoding::ShownCharacter& c : GkFaceEncoding::Characters(face, bytes)) {
    // Filtering here keeps forbidden characters out of every text, attribute and name built from
    // these bytes; NameFromCp932 then rejects any name that holds one.
    text += CGkXMLSyntax::IsChar(c.codePoint) ? c.codePoint : kReplacement;
  }
  return text;
}

std::string ToUtf8(std::u32string_view text) {
  std::string out;
  for (const char32_t c : text) GkCp932::AppendUtf8(out, c);
  return out;
}

bool IsName(std::u32string_view text) {
  // The first character must be a NameStartChar, and later ones may also be NameChar: "mi" is a
  // name, but "1a" is not, since digits appear only in kNameMore.
  if (text.empty() || !InRanges(text.front(), kNameStart)) return false;
  for (const char32_t c : text.substr(1)) {
    if (!InRanges(c, kNameStart) && !InRanges(c, kNameMore)) return false;
  }
  return true;
}

}  // namespace

namespace CGkXMLSyntax {

std::string ToText(std::string_view bytes, std::string_view face) { return ToUtf8(Decode(bytes, face)); }

std::optional<std::string> NameFromCp932(std::string_view cp932, bool entity) {
  // Names are always decoded without a face, that is, as CP932.
  const std::u32string name = Decode(cp932);
  // CP932 has no U+FFFD of its own: one here is a byte that decoded to nothing.
  if (!IsName(name) || name.find(kReplacement) != std::u32string::npos) return std::nullopt;
  // Only entity names reject the colon; element and attribute names keep it.
  if (entity && name.find(U':') != std::u32string::npos) return std::nullopt;
  return ToUtf8(name);
}

std::string EscapeText(std::string_view utf8) { return Escape(utf8, TextReference); }

std::string EscapeAttribute(std::string_view utf8) {
  return Escape(utf8, [](char c) -> const char* {
    switch (c) {
      case '"':
        return "&quot;";
      case '\t':
        return "&#9;";
      case '\n':
        return "&#10;";
      default:
        return TextReference(c);
    }
  });
}

std::string EscapeEntityValue(std::string_view utf8) {
  return Escape(utf8, [](char c) -> const char* {
    switch (c) {
      case '&':
        // The value is read twice. The declaration's &#38; turns into &, which leaves &#38; in the
        // replacement text, and that becomes & again where the entity is referenced.
        return "&#38;#38;";
      case '<':
        return "&#38;#60;";
      case '>':
        return "&#38;#62;";
      case '\r':
        return "&#38;#13;";
      // '%' and '"' need one level only: '%' would start a parameter entity reference in the
      // value, and '"' would end the quoted literal.
      case '%':
        return "&#37;";
      case '"':
        return "&#34;";
      default:
        return nullptr;
    }
  });
}

std::string_view PredefinedEntityText(std::string_view name) {
  if (name == "lt") return "<";
  if (name == "gt") return ">";
  if (name == "amp") return "&";
  if (name == "apos") return "'";
  if (name == "quot") return "\"";
  // An empty answer marks a name as not predefined, and DeclareEntity and CreateEntityReference
  // test it that way.
  return {};
}

}  // namespace CGkXMLSyntax
