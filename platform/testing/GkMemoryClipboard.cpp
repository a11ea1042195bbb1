/*
 * Keeps the clipboard's entries in a public vector that tests fill or inspect directly; SetEntries
 * replaces them whole and counts each accepted set, and both readers walk the entries in order.
 */
#include "platform/testing/GkMemoryClipboard.h"

// Remembers the clipboard installed before this one so the destructor can put it back.
GkMemoryClipboard::GkMemoryClipboard() : previous_(Installed()) { Install(this); }

GkMemoryClipboard::~GkMemoryClipboard() {
  // Leaves the installation alone when another clipboard has replaced this one.
  if (Installed() == this) Install(previous_);
}

bool GkMemoryClipboard::SetEntries(const std::vector<GkClipboardEntry>& replacement) {
  // A refused set leaves both the entries and the count unchanged.
  if (refuses) return false;
  entries = replacement;
  ++sets;
  return true;
}

std::vector<std::string> GkMemoryClipboard::GetFormats() const {
  std::vector<std::string> formats;
  for (const GkClipboardEntry& entry : entries) formats.push_back(entry.format);
  return formats;
}

std::optional<std::vector<std::uint8_t>> GkMemoryClipboard::GetData(std::string_view format) const {
  for (const GkClipboardEntry& entry : entries) {
    // When two entries share a format, the first one wins.
    if (entry.format == format) return entry.data;
  }
  return std::nullopt;
}
