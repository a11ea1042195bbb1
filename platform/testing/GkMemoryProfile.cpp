/*
 * Stores each value under an exact (section, key) pair as either UTF-8 text or a byte vector.
 * Every write goes through Store, which refuses while read-only, and every text read goes through
 * Text, which treats a binary value as absent. CP932 strings are converted to UTF-8 on write and
 * back on read, and integers are written as decimal text, so a value written by one text call can
 * be read by another.
 */
#include "platform/testing/GkMemoryProfile.h"

#include "platform/GkCp932.h"

const std::string* GkMemoryProfile::Text(std::string_view section, std::string_view key) const {
  const auto it = values_.find(Key(section, key));
  // A key holding bytes reads as missing for every text getter, so they return their default.
  return it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
}

bool GkMemoryProfile::Store(std::string_view section, std::string_view key, Value value) {
  if (readOnly_) return false;
  // Overwrites any earlier value of either kind under the same pair.
  values_[Key(section, key)] = std::move(value);
  return true;
}

std::string GkMemoryProfile::GetString(std::string_view section, std::string_view key, std::string_view def) const {
  const std::string* text = Text(section, key);
  // Text stored by WriteUtf8String is readable here too, converted from UTF-8 to CP932.
  return text != nullptr ? GkCp932::FromUtf8(*text).bytes : std::string(def);
}

std::string GkMemoryProfile::GetUtf8String(std::string_view section, std::string_view key, std::string_view def) const {
  const std::string* text = Text(section, key);
  return text != nullptr ? *text : std::string(def);
}

int GkMemoryProfile::GetInt(std::string_view section, std::string_view key, int def) const {
  const std::string* text = Text(section, key);
  // Text goes to ParseInt with def as its fallback; a missing or binary key gives def directly.
  return text != nullptr ? ParseInt(*text, def) : def;
}

std::optional<std::vector<std::uint8_t>> GkMemoryProfile::GetBinary(std::string_view section, std::string_view key) const {
  const auto it = values_.find(Key(section, key));
  const auto* bytes = it == values_.end() ? nullptr : std::get_if<std::vector<std::uint8_t>>(&it->second);
  // Bytes longer than kMaxBinarySize read as missing even though they were stored, and so does a
  // text value under the key.
  if (bytes == nullptr || bytes->size() > kMaxBinarySize) return std::nullopt;
  return *bytes;
}

bool GkMemoryProfile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  return Store(section, key, GkCp932::ToUtf8(value));
}

bool GkMemoryProfile::WriteUtf8String(std::string_view section, std::string_view key, std::string_view value) {
  return Store(section, key, std::string(value));
}

bool GkMemoryProfile::WriteInt(std::string_view section, std::string_view key, int value) {
  // Kept as decimal text, so for example WriteInt(..., 42) reads back as "42" through
  // GetUtf8String.
  return Store(section, key, std::to_string(value));
}

bool GkMemoryProfile::WriteBinary(std::string_view section, std::string_view key, std::span<const std::uint8_t> value) {
  // Copies the span into the map, so the caller's buffer may change afterwards.
  return Store(section, key, std::vector<std::uint8_t>(value.begin(), value.end()));
}

bool GkMemoryProfile::Contains(std::string_view section, std::string_view key) const {
  // True for a value of either kind, and ignores kMaxBinarySize.
  return values_.find(Key(section, key)) != values_.end();
}
