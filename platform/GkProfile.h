#pragma once
// The per-user application profile: values kept by section and key from one
// run to the next (window placement, grid, shortcuts, formula settings …).
// The real one lives in the toolkit's settings store (GkQtProfile); tests
// use GkMemoryProfile.
//
// Strings are CP932 bytes like all text in the program; implementations
// convert at their edge. File names, which are UTF-8 in the program and may
// hold characters CP932 lacks, have their own UTF-8 pair of calls. Integers are stored as numbers: a value that is
// not a whole number in int range reads as the default, as a value of the
// wrong type does in the platform's registry. Names are matched exactly;
// callers use the constants of the settings they own.

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

class GkProfile {
 public:
  /// Binary values above this size read as absent: the only binary values
  /// are layout states of a few kilobytes, and a restore must not be fed
  /// whatever a damaged store holds.
  static constexpr std::size_t kMaxBinarySize = std::size_t{1} << 20;

  virtual ~GkProfile() = default;

  virtual std::string GetString(std::string_view section, std::string_view key, std::string_view def) const = 0;
  virtual std::string GetUtf8String(std::string_view section, std::string_view key, std::string_view def) const = 0;
  virtual int GetInt(std::string_view section, std::string_view key, int def) const = 0;
  /// Absent when the key is missing, holds no binary value, or holds more
  /// than kMaxBinarySize bytes.
  virtual std::optional<std::vector<std::uint8_t>> GetBinary(std::string_view section, std::string_view key) const = 0;

  /// False when the store cannot be written.
  virtual bool WriteString(std::string_view section, std::string_view key, std::string_view value) = 0;
  virtual bool WriteUtf8String(std::string_view section, std::string_view key, std::string_view value) = 0;
  virtual bool WriteInt(std::string_view section, std::string_view key, int value) = 0;
  virtual bool WriteBinary(std::string_view section, std::string_view key, std::span<const std::uint8_t> value) = 0;

  /// Makes the writes so far permanent; false when the store reports an error.
  virtual bool Flush() = 0;

  /// The one rule by which every profile reads an integer back from text.
  static int ParseInt(std::string_view text, int def) {
    int value = 0;
    const char* const end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return (ec == std::errc() && ptr == end && !text.empty()) ? value : def;
  }
};
