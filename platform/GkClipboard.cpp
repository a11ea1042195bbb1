/*
 * Ties one private format name to the installed system clipboard. Copy archives the objects into a
 * memory stream as one object list and hands those bytes, followed by any extra entries, to the
 * system. Paste reads the bytes back as an owning list and appends the new objects only when every
 * check passes. Each operation returns false when no format is registered or no system clipboard
 * is installed.
 */
#include "platform/GkClipboard.h"

#include <algorithm>

#include "platform/GkArchive.h"

bool GkClipboard::RegisterFormat(std::string_view name) {
  // Only the first registration counts: a later call returns false and the first name stays.
  if (!format_.empty() || name.empty()) return false;
  format_ = name;
  return true;
}

bool GkClipboard::GetFormatName(std::string& name) const {
  if (format_.empty()) return false;
  name = format_;
  return true;
}

bool GkClipboard::CanPaste() const {
  const GkSystemClipboard* system = GkSystemClipboard::Installed();
  return !format_.empty() && system != nullptr && system->HasFormat(format_);
}

bool GkClipboard::Copy(const std::vector<GkObject*>& objects, const std::vector<GkClipboardEntry>& alongside) {
  GkSystemClipboard* system = GkSystemClipboard::Installed();
  if (format_.empty() || objects.empty() || system == nullptr) return false;
  GkMemoryStream stream;
  try {
    GkArchive out(stream, GkArchive::kStoring);
    // An archive failure returns here, before the system clipboard is touched.
    out.WriteObjectList(objects);
  } catch (const GkArchiveException&) {
    return false;
  }
  // The private format is the first entry, followed by the alongside entries in their given order.
  std::vector<GkClipboardEntry> entries{{format_, stream.Bytes()}};
  entries.insert(entries.end(), alongside.begin(), alongside.end());
  return system->SetEntries(entries);
}

bool GkClipboard::Paste(std::vector<GkObject*>& objects, const GkClassInfo* expected) const {
  const GkSystemClipboard* system = GkSystemClipboard::Installed();
  if (format_.empty() || system == nullptr) return false;
  std::optional<std::vector<std::uint8_t>> bytes = system->GetData(format_);
  if (!bytes) return false;
  GkMemoryStream stream(std::move(*bytes));
  std::vector<GkObject*> read;
  try {
    GkArchive in(stream, GkArchive::kLoading);
    // An owning list: no element may appear twice.
    in.ReadObjectList(read, expected, true);
  } catch (const GkArchiveException&) {
    return false;
  }
  // An empty list counts as nothing to paste.
  if (read.empty()) return false;
  // The owning list still accepts null references, so they are rejected here, and every object
  // already read is deleted first so that nothing leaks.
  if (std::find(read.begin(), read.end(), nullptr) != read.end()) {
    for (GkObject* object : read) {
      if (object != nullptr) object->DeleteUnclaimed();
    }
    return false;
  }
  // Appending happens only after all checks have passed, which makes a paste all or nothing.
  objects.insert(objects.end(), read.begin(), read.end());
  return true;
}
