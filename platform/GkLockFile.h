#pragma once
// A lock that lives exactly as long as the process that holds it: the file
// is locked (an advisory lock of the whole file) while the object lives,
// and the system lets go of it however the process ends, a crash or a kill
// included. Another process can so tell whether the holder still runs,
// without trusting process ids, which the system hands out again.

#include <string>

class GkLockFile {
 public:
  /// Creates the file if needed and locks it; IsLocked tells whether that
  /// worked.
  explicit GkLockFile(std::string path);
  /// Lets go of the lock and removes the file.
  ~GkLockFile();
  GkLockFile(const GkLockFile&) = delete;
  GkLockFile& operator=(const GkLockFile&) = delete;

  bool IsLocked() const { return descriptor_ >= 0; }
  const std::string& GetPath() const { return path_; }

  /// Whether a lock file at path is held, by this process or another; a
  /// missing or unreadable file is held by nobody.
  static bool IsHeld(const std::string& path);

 private:
  std::string path_;
  int descriptor_ = -1;
};
