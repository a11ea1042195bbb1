#pragma once
// Text in the JSON face of a document (--dump).

#include <iosfwd>
#include <string_view>

/// Writes UTF-8 text as a JSON string: quotes and backslashes escaped,
/// control characters as \u00XX.
void WriteJsonString(std::ostream& out, std::string_view utf8);
