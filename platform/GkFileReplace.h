#pragma once
// Replacing a file without ever destroying it: the new content is written
// to a temporary file in the same folder, flushed to the disk, given the
// old file's permissions and, where the process may set them, its owner
// and group, and only then renamed over it. A link is followed, so the
// file it points to is replaced, not the link.
//
// Only what a user could save to is replaced: an absent file or a regular
// one that may be written. A folder, device, FIFO or socket, a read-only
// file, a link to nothing and a loop of links are refused before anything
// is created. Temporary files a killed save left behind in the folder are
// removed at the next save there once they are a day old.

#include <cstdio>
#include <functional>
#include <string>

enum class GkReplaceResult {
  kReplaced,
  kNotRegular,  // a folder, device, FIFO or socket
  kReadOnly,    // a file without write permission, or on a read-only disk
  kBrokenLink,  // a link to nothing, or a loop of links
  kFailed,      // creating, writing or renaming failed
};

/// Calls write with the open temporary file; when it succeeds and the file
/// reached the disk, the temporary takes path's place. On any other result
/// path is untouched and no temporary is left.
GkReplaceResult GkReplaceFile(const std::string& path, const std::function<bool(std::FILE*)>& write);
