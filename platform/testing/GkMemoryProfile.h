#pragma once
// Test double: a profile held in memory with the reading rules of the real
// one (text kept as the toolkit keeps it, in Unicode, so CP932 a round trip
// cannot hold comes back as '?'; integers stored as text; strings and
// binary values kept apart; exact names), so settings code is tested
// against the same behaviour.

#include <map>
#include <string>
#include <utility>
#include <variant>

#include "platform/GkProfile.h"

class GkMemoryProfile final : public GkProfile {
 public:
  std::string GetString(std::string_view section, std::string_view key, std::string_view def) const override;
  std::string GetUtf8String(std::string_view section, std::string_view key, std::string_view def) const override;
  int GetInt(std::string_view section, std::string_view key, int def) const override;
  std::optional<std::vector<std::uint8_t>> GetBinary(std::string_view section, std::string_view key) const override;
  bool WriteString(std::string_view section, std::string_view key, std::string_view value) override;
  bool WriteUtf8String(std::string_view section, std::string_view key, std::string_view value) override;
  bool WriteInt(std::string_view section, std::string_view key, int value) override;
  bool WriteBinary(std::string_view section, std::string_view key, std::span<const std::uint8_t> value) override;
  bool Flush() override { return !readOnly_; }

  bool Contains(std::string_view section, std::string_view key) const;
  /// Makes every later write fail, as a read-only store does.
  void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }

 private:
  using Value = std::variant<std::string, std::vector<std::uint8_t>>;  // UTF-8 text or bytes
  using Key = std::pair<std::string, std::string>;
  const std::string* Text(std::string_view section, std::string_view key) const;
  bool Store(std::string_view section, std::string_view key, Value value);

  std::map<Key, Value> values_;
  bool readOnly_ = false;
};
