#pragma once
// The rules of XML 1.0 the document model writes by: which characters may
// appear, what a name is, and how text is escaped where it is written. Text
// arrives as CP932 bytes and leaves as UTF-8.

#include <optional>
#include <string>
#include <string_view>

namespace CGkXMLSyntax {

/// True for a character XML 1.0 allows in a document.
constexpr bool IsChar(char32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0x10FFFF);
}

/// The UTF-8 text written for bytes in face: the characters they show
/// (CP932 when the face is empty or not one of the symbol faces), those XML
/// forbids as U+FFFD.
std::string ToText(std::string_view bytes, std::string_view face = {});

/// The UTF-8 name CP932 bytes spell, or nothing when they spell no XML name
/// or hold bytes that are no character. Entity names may not hold a colon,
/// which namespaces keep for prefixes.
std::optional<std::string> NameFromCp932(std::string_view cp932, bool entity = false);

/// utf8 escaped for character data: &amp; &lt; &gt;, and carriage returns
/// as references so reading does not turn them into line feeds.
std::string EscapeText(std::string_view utf8);
/// utf8 escaped for an attribute value in double quotes: as text, plus
/// &quot; and references for tab and line feed, which reading would turn
/// into spaces.
std::string EscapeAttribute(std::string_view utf8);
/// utf8 escaped for an entity value in double quotes whose replacement
/// text is read as character data: markup characters escaped twice, so the
/// replacement text holds references to them.
std::string EscapeEntityValue(std::string_view utf8);

/// The character one of XML's five own entities stands for ("lt" '<',
/// "gt" '>', "amp" '&', "apos" '\'', "quot" '"'); empty for any other name.
std::string_view PredefinedEntityText(std::string_view name);

}  // namespace CGkXMLSyntax
