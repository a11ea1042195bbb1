#pragma once
// The per-user folder where editors keep their unsaved pages for recovery.
// Each running editor is a session, named from its process id and start
// time, which holds the lock file "<session>.lock" for as long as it runs;
// its copies are "<session>-<hash of the document's path>.qgd". A copy
// whose session lock nobody holds was left by an editor that ended without
// cleaning up (a crash, a kill): it is an orphan, to be offered back.

#include <ctime>
#include <memory>
#include <string>
#include <vector>

class GkLockFile;

class RecoveryFolder {
 public:
  static constexpr const char* kCopyExtension = ".qgd";
  static constexpr const char* kDamagedExtension = ".damaged";

  /// Makes the folder (readable by the user only) and starts this
  /// editor's session in it.
  explicit RecoveryFolder(std::string folder);
  ~RecoveryFolder();
  RecoveryFolder(const RecoveryFolder&) = delete;
  RecoveryFolder& operator=(const RecoveryFolder&) = delete;

  /// Whether this session holds its lock: without it nothing is written,
  /// since another editor would take the copies for orphans.
  bool IsUsable() const;
  const std::string& GetFolder() const { return folder_; }

  /// This session's copy of the document at documentPath (empty: untitled).
  std::string CopyFor(const std::string& documentPath) const;
  /// Copies of sessions that no longer run, oldest first. Lock files of
  /// such sessions with no copy left are removed on the way.
  std::vector<std::string> Orphans() const;
  /// Makes an orphan this session's copy of documentPath (renamed, so it
  /// is never lost between the two); the copy's new path, or empty when it
  /// could not be moved.
  std::string Adopt(const std::string& orphan, const std::string& documentPath) const;
  /// Whether a file lies in this folder (only such copies are adopted or
  /// set aside: nothing else is ours to move).
  bool Holds(const std::string& file) const;
  /// Moves a copy that cannot be read out of the way, never deleting it:
  /// "<copy>.damaged". False when it could not be renamed.
  static bool SetAside(const std::string& copy);
  /// When the copy was last written (0 when it cannot be told).
  static std::time_t WrittenAt(const std::string& copy);

 private:
  std::string LockPath(const std::string& session) const;

  std::string folder_;
  std::string session_;
  std::unique_ptr<GkLockFile> lock_;
};
