#pragma once
// Structured storage files: a tree of storages (folders) and streams
// (byte runs) inside one file. Documents keep their data this way. The
// whole tree is read into memory and written from memory, so a storage can
// be carried from a file read into a file written without understanding it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/GkFileReplace.h"

struct GkStorageEntry {
  std::string name;
  bool isStorage = false;
  std::vector<std::uint8_t> data;        // streams
  std::vector<GkStorageEntry> children;  // storages

  /// The direct child of that name, or null.
  const GkStorageEntry* Find(const std::string& childName) const;
  GkStorageEntry* Find(const std::string& childName);
};

namespace GkCompoundFile {

enum class ReadStatus {
  kRead,
  kNotStorageFile,  // no structured storage signature: some other kind of file
  kDamaged,         // the signature is there but the tree is not sound
  kTruncated,       // a stream ends before its stated size
};

/// Reads the whole file held in bytes into root (a storage). Anything the
/// storage library had to step around (an entry listed twice, a loop in
/// the tree, a stream larger than the file) makes the file damaged rather
/// than opened in part; nothing of the library's own text is printed. On
/// failure root is left as it was.
ReadStatus Read(const std::uint8_t* bytes, std::size_t size, GkStorageEntry& root);

/// Writes root's children into a new file that replaces path only once it
/// is complete: a failed or interrupted write leaves the old file as it was,
/// and a target no user could save to is refused (GkReplaceFile).
GkReplaceResult Write(const std::string& path, const GkStorageEntry& root);

}  // namespace GkCompoundFile
