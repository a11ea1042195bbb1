#pragma once
// A clipboard held in memory for tests, installed while it exists: what
// was put there, and what another program might have put there.

#include "platform/GkSystemClipboard.h"

class GkMemoryClipboard : public GkSystemClipboard {
 public:
  GkMemoryClipboard();
  ~GkMemoryClipboard() override;
  GkMemoryClipboard(const GkMemoryClipboard&) = delete;
  GkMemoryClipboard& operator=(const GkMemoryClipboard&) = delete;

  bool SetEntries(const std::vector<GkClipboardEntry>& entries) override;
  std::vector<std::string> GetFormats() const override;
  std::optional<std::vector<std::uint8_t>> GetData(std::string_view format) const override;

  std::vector<GkClipboardEntry> entries;
  /// SetEntries fails while set.
  bool refuses = false;
  int sets = 0;

 private:
  GkSystemClipboard* previous_;
};
