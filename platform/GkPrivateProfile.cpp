/*
 * Holds the profile file as raw bytes in text_ and answers every read or write by rescanning them:
 * NextLine splits the text into lines, ParseLine classifies each line, and Find walks them to
 * locate a section and key, recording where a new entry would go. GetString and GetInt read values
 * through Find; WriteString edits text_ in place and marks it modified, and Save writes it back
 * only then. Load must run first, since state_ gates both reads and writes.
 */
#include "platform/GkPrivateProfile.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "platform/GkFileRead.h"
#include "platform/GkFileReplace.h"

#include "platform/GkCp932.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

char FoldAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// ASCII letters match in either case; a double-byte character matches only
// itself, since its second byte may look like a letter (0x8341 is not 0x8361).
bool NamesEqual(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // Both names are walked by a's character boundaries; a lead byte in the final position has no
  // partner and is compared like a single byte.
  for (std::size_t i = 0; i < a.size();) {
    if (GkCp932::IsLeadByte(static_cast<unsigned char>(a[i])) && i + 1 < a.size()) {
      if (a[i] != b[i] || a[i + 1] != b[i + 1]) return false;
      i += 2;
    } else {
      if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
      ++i;
    }
  }
  return true;
}

// True when s ends with a lead byte that has no second byte.
bool EndsInHalfCharacter(std::string_view s) {
  // The scan runs from the start because a second byte can have a lead-byte value, so only
  // boundaries found from the front tell whether the last byte begins a character.
  std::size_t i = 0;
  while (i < s.size()) {
    if (GkCp932::IsLeadByte(static_cast<unsigned char>(s[i]))) {
      if (i + 1 == s.size()) return true;
      i += 2;
    } else {
      ++i;
    }
  }
  return false;
}

std::string CutValue(std::string_view s) {
  // Cut at whole characters: if the lead byte of a double-byte character sits at index 1022,
  // adding its width would reach 1024, so the result stops at 1022 bytes rather than keeping half
  // of it.
  if (s.size() <= GkPrivateProfile::kMaxValueLength) return std::string(s);
  std::size_t i = 0;
  while (i < GkPrivateProfile::kMaxValueLength) {
    const std::size_t width = GkCp932::IsLeadByte(static_cast<unsigned char>(s[i])) ? 2 : 1;
    if (i + width > GkPrivateProfile::kMaxValueLength) break;
    i += width;
  }
  return std::string(s.substr(0, i));
}

std::string_view Unquote(std::string_view s) {
  // Only a matching pair counts: "abc" comes back as abc, while a value opened by one kind of
  // quote and closed by the other is returned as it is.
  if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) return s.substr(1, s.size() - 2);
  return s;
}

// The platform's string-to-integer rule behind its profile integers.
int ParseProfileInt(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && static_cast<unsigned char>(s[i]) <= ' ') ++i;
  bool negative = false;
  // Leading bytes up to ' ' are skipped first, then a sign; " -12abc" gives -12 because 'A' has
  // digit value 10, which is not below base 10 and ends the loop.
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
  std::uint32_t base = 10;
  // A prefix needs a character after the '0': "0x1A" switches to base 16 and gives 26, while "0x"
  // alone gives 0 and "0" alone stays in base 10.
  if (i + 1 < s.size() && s[i] == '0') {
    const char p = FoldAscii(s[i + 1]);
    if (p == 'X') base = 16;
    if (p == 'O') base = 8;
    if (p == 'B') base = 2;
    if (base != 10) i += 2;
  }
  std::uint32_t value = 0;
  for (; i < s.size(); ++i) {
    const char c = FoldAscii(s[i]);
    std::uint32_t digit = base;
    if (c >= '0' && c <= '9') digit = static_cast<std::uint32_t>(c - '0');
    if (c >= 'A' && c <= 'F') digit = static_cast<std::uint32_t>(c - 'A' + 10);
    if (digit >= base) break;
    value = value * base + digit;  // unsigned: wraps like the platform
  }
  // The negation is done unsigned and then cast, so "4294967297" wraps to 1 before the sign
  // applies.
  return static_cast<int>(negative ? 0u - value : value);
}

// One line of the file: its content [begin, end) without the line break,
// and where the next line starts.
struct Line {
  std::size_t begin = 0;
  std::size_t end = 0;
  std::size_t next = 0;
};

// Returns false only once pos reaches the end, so text ending in a line break yields no empty last
// line; "a\r\nb" gives lines [0,1) and [3,4).
bool NextLine(const std::string& text, std::size_t pos, Line& line) {
  if (pos >= text.size()) return false;
  const std::size_t nl = text.find('\n', pos);
  line.begin = pos;
  line.end = nl == std::string::npos ? text.size() : nl;
  line.next = nl == std::string::npos ? text.size() : nl + 1;
  if (line.end > line.begin && text[line.end - 1] == '\r') --line.end;
  // A UTF-8 byte order mark is not part of the first line's text.
  if (pos == 0 && text.compare(0, 3, "\xEF\xBB\xBF") == 0 && line.end >= 3) line.begin = 3;
  return true;
}

enum class LineKind { kBlank, kSection, kEntry, kOther };

struct ParsedLine {
  LineKind kind = LineKind::kOther;
  std::string_view name;
  std::size_t valueBegin = 0;  // offsets into the file, for entries
  std::size_t valueEnd = 0;
};

ParsedLine ParseLine(const std::string& text, const Line& line) {
  ParsedLine parsed;
  std::size_t pos = line.begin;
  while (pos < line.end && IsBlank(text[pos])) ++pos;
  if (pos == line.end) {
    parsed.kind = LineKind::kBlank;
    return parsed;
  }
  const std::string_view content(text.data() + pos, line.end - pos);
  // A comment line stays kOther, so it neither matches nor ends a section.
  if (content.front() == ';') return parsed;
  if (content.front() == '[') {
    // The last ']' that is a character of its own closes the name.
    std::size_t close = std::string_view::npos;
    // Second bytes are stepped over so they cannot be taken for ']'; for "[a]b]" the name is
    // "a]b", and a line with no ']' stays kOther.
    for (std::size_t i = 1; i < content.size();) {
      if (GkCp932::IsLeadByte(static_cast<unsigned char>(content[i]))) {
        i += 2;
        continue;
      }
      if (content[i] == ']') close = i;
      ++i;
    }
    if (close != std::string_view::npos) {
      parsed.kind = LineKind::kSection;
      parsed.name = Trim(content.substr(1, close - 1));
    }
    return parsed;
  }
  // '=' never occurs as the second byte of a double-byte character.
  const std::size_t eq = content.find('=');
  if (eq == std::string_view::npos) return parsed;
  parsed.name = Trim(content.substr(0, eq));
  if (parsed.name.empty()) return parsed;
  parsed.kind = LineKind::kEntry;
  // pos + eq + 1 turns the offset within content back into an offset into the whole text, which
  // WriteString later edits in place.
  std::size_t valueBegin = pos + eq + 1;
  std::size_t valueEnd = line.end;
  while (valueBegin < valueEnd && IsBlank(text[valueBegin])) ++valueBegin;
  while (valueEnd > valueBegin && IsBlank(text[valueEnd - 1])) --valueEnd;
  parsed.valueBegin = valueBegin;
  parsed.valueEnd = valueEnd;
  return parsed;
}

bool ValidName(std::string_view name) {
  if (name.empty() || IsBlank(name.front()) || IsBlank(name.back())) return false;
  return name.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

}  // namespace

// Because insertAt moves only on entry lines, comments and blank lines that follow a section's
// last entry stay below a newly inserted key.
struct GkPrivateProfile::Entry {
  bool sectionFound = false;
  std::size_t insertAt = 0;  // a new entry's line goes here: after the section's last entry, or its header
  bool entryFound = false;
  std::size_t valueBegin = 0;
  std::size_t valueEnd = 0;
  bool lastLineBlank = true;  // of the whole file; only meaningful when the section was not found
};

GkPrivateProfile::GkPrivateProfile(std::string path) : path_(std::move(path)) {}

bool GkPrivateProfile::Load() {
  text_.clear();
  modified_ = false;
  GkFileBytes bytes;
  switch (GkReadRegularFile(path_, kMaxFileSize, bytes)) {
    case GkReadStatus::kRead:
      break;
    case GkReadStatus::kMissing:
      state_ = State::kMissing;
      return false;
    default:
      state_ = State::kUnreadable;
      return false;
  }
  text_.assign(reinterpret_cast<const char*>(bytes.Data()), bytes.Size());
  state_ = State::kLoaded;
  return true;
}

GkPrivateProfile::Entry GkPrivateProfile::Find(std::string_view section, std::string_view key) const {
  Entry found;
  bool inSection = false;
  Line line;
  for (std::size_t pos = 0; NextLine(text_, pos, line); pos = line.next) {
    const ParsedLine parsed = ParseLine(text_, line);
    // Updated for every line, so after a full scan it tells whether the file's last line was
    // blank; an empty file keeps the default true.
    found.lastLineBlank = parsed.kind == LineKind::kBlank;
    if (parsed.kind == LineKind::kSection) {
      if (found.sectionFound) break;  // only the first matching section counts
      inSection = NamesEqual(parsed.name, section);
      if (inSection) {
        found.sectionFound = true;
        found.insertAt = line.next;
      }
    } else if (inSection && parsed.kind == LineKind::kEntry) {
      found.insertAt = line.next;
      if (NamesEqual(parsed.name, key)) {
        found.entryFound = true;
        found.valueBegin = parsed.valueBegin;
        found.valueEnd = parsed.valueEnd;
        break;
      }
    }
  }
  return found;
}

std::string GkPrivateProfile::NewLine() const {
  const std::size_t nl = text_.find('\n');
  if (nl == std::string::npos) return "\r\n";  // the file format's home convention
  return (nl > 0 && text_[nl - 1] == '\r') ? "\r\n" : "\n";
}

std::string GkPrivateProfile::GetString(std::string_view section, std::string_view key, std::string_view def) const {
  // Before a successful Load, or for a missing or unreadable file, only the default is returned.
  if (state_ == State::kLoaded) {
    const Entry entry = Find(section, key);
    if (entry.entryFound) {
      return CutValue(Unquote(std::string_view(text_).substr(entry.valueBegin, entry.valueEnd - entry.valueBegin)));
    }
  }
  return CutValue(def);
}

int GkPrivateProfile::GetInt(std::string_view section, std::string_view key, int def) const {
  const std::string value = GetString(section, key);
  return value.empty() ? def : ParseProfileInt(value);
}

bool GkPrivateProfile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  if (state_ != State::kLoaded && state_ != State::kMissing) return false;
  if (!ValidName(section) || EndsInHalfCharacter(section)) return false;
  if (!ValidName(key) || key.find('=') != std::string_view::npos || key.front() == ';' || key.front() == '[') return false;
  if (value.find_first_of("\r\n") != std::string_view::npos) return false;

  const Entry entry = Find(section, key);
  const std::string nl = NewLine();
  if (entry.entryFound) {
    const std::size_t oldLength = entry.valueEnd - entry.valueBegin;
    // An unchanged value returns true without setting modified_, so Save has nothing to write.
    if (std::string_view(text_).substr(entry.valueBegin, oldLength) == value) return true;
    if (text_.size() - oldLength + value.size() > kMaxFileSize) return false;
    text_.replace(entry.valueBegin, oldLength, value);
  } else {
    std::string lines;
    // A last line without a line break gets one before anything follows it.
    const std::size_t at = entry.sectionFound ? entry.insertAt : text_.size();
    if (at == text_.size() && !text_.empty() && text_.back() != '\n') lines += nl;
    if (!entry.sectionFound) {
      if (!text_.empty() && !entry.lastLineBlank) lines += nl;  // sections are set apart by a blank line
      lines.append("[").append(section).append("]").append(nl);
    }
    lines.append(key).append("=").append(value).append(nl);
    if (text_.size() + lines.size() > kMaxFileSize) return false;
    text_.insert(at, lines);
  }
  modified_ = true;
  return true;
}

bool GkPrivateProfile::Save() {
  if (state_ != State::kLoaded && state_ != State::kMissing) return false;
  if (!modified_) return true;

  // Only a kReplaced result counts; modified_ stays set on failure, so a later Save tries again.
  const bool ok = GkReplaceFile(path_, [this](std::FILE* file) {
                    return text_.empty() || std::fwrite(text_.data(), 1, text_.size(), file) == text_.size();
                  }) == GkReplaceResult::kReplaced;
  if (!ok) return false;
  modified_ = false;
  state_ = State::kLoaded;
  return true;
}
