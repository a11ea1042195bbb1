#pragma once
// Replacing a file without ever destroying it: the new content is written
// to a temporary file in the same folder, flushed to the disk, given the
// old file's permissions, and only then renamed over it. A link is
// followed, so the file it points to is replaced, not the link.

#include <cstdio>
#include <functional>
#include <string>

/// Calls write with the open temporary file; when it succeeds and the file
/// reached the disk, the temporary takes path's place. On any failure path
/// is untouched and the temporary is gone.
bool GkReplaceFile(const std::string& path, const std::function<bool(std::FILE*)>& write);
