#pragma once
// Structured storage files: a tree of storages (folders) and streams
// (byte runs) inside one file. Documents keep their data this way. The
// whole tree is read into memory and written from memory, so a storage can
// be carried from a file read into a file written without understanding it.

#include <cstdint>
#include <string>
#include <vector>

struct GkStorageEntry {
  std::string name;
  bool isStorage = false;
  std::vector<std::uint8_t> data;        // streams
  std::vector<GkStorageEntry> children;  // storages

  /// The direct child of that name, or null.
  const GkStorageEntry* Find(const std::string& childName) const;
};

namespace GkCompoundFile {

/// Reads the whole file into root (a storage). On failure root is left as
/// it was and error names the problem; never more data is held than the
/// file can contain.
bool Read(const std::string& path, GkStorageEntry& root, std::string& error);

/// Writes root's children into a new file that replaces path only once it
/// is complete: a failed or interrupted write leaves the old file as it was.
bool Write(const std::string& path, const GkStorageEntry& root, std::string& error);

}  // namespace GkCompoundFile
