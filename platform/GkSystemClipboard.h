#pragma once
// The system clipboard as the program sees it: a set of entries, each the
// bytes of one format named by its MIME type, that other programs may read
// while the program that put them there runs. The application installs
// the toolkit's clipboard; without one nothing can be copied or pasted.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// One format's data on the clipboard.
struct GkClipboardEntry {
  std::string format;  // a MIME type, or a private format's name
  std::vector<std::uint8_t> data;
};

class GkSystemClipboard {
 public:
  virtual ~GkSystemClipboard() = default;

  /// Replaces the clipboard's content with the entries; false when the
  /// system refused (the clipboard is then left as it was).
  virtual bool SetEntries(const std::vector<GkClipboardEntry>& entries) = 0;
  /// The formats on offer now, by whichever program.
  virtual std::vector<std::string> GetFormats() const = 0;
  /// One format's bytes; none when the format is not on offer.
  virtual std::optional<std::vector<std::uint8_t>> GetData(std::string_view format) const = 0;
  bool HasFormat(std::string_view format) const;

  /// The clipboard in use (null: none); the caller keeps ownership.
  static void Install(GkSystemClipboard* clipboard);
  static GkSystemClipboard* Installed();
};
