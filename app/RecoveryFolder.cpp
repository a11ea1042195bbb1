/*
 * Keeps the recovery folder's naming scheme. Each session is "<pid>_<start ms>" and is marked by
 * its own lock file, and each copy is named from its session and a 64-bit hash of the document
 * path. Orphans scans the folder: copies whose session lock nobody holds count as left behind, and
 * unheld locks with no copies left are pruned. Adopt renames such a copy into this session's name,
 * and SetAside renames an unreadable copy aside.
 */
#include "app/RecoveryFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <set>
#include <system_error>
#include <utility>

#include "platform/GkLockFile.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kLockExtension = ".lock";

/// A short, stable name for a document path (FNV-1a, 64 bits).
std::string PathHash(const std::string& path) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (const unsigned char c : path) {
    hash ^= c;
    hash *= 1099511628211ULL;
  }
  char text[17];
  // Sixteen hex digits plus the terminating null fill the 17-byte buffer exactly, so every hash,
  // and every copy name of a session, has the same length.
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

/// The session of a copy's file name ("<session>-<hash>.qgd"), or empty
/// when the name is not one a session writes.
std::string SessionOf(const std::string& name) {
  if (!EndsWith(name, RecoveryFolder::kCopyExtension)) return {};
  // The last dash splits the name, so "123_456-00ab.qgd" gives the session "123_456". A name with
  // no dash, or starting with one, is not a copy. Set-aside files such as "x.qgd.damaged" fail the
  // extension test and are never offered again.
  const std::size_t dash = name.rfind('-');
  if (dash == std::string::npos || dash == 0) return {};
  return name.substr(0, dash);
}

}  // namespace

RecoveryFolder::RecoveryFolder(std::string folder) : folder_(std::move(folder)) {
  std::error_code error;
  fs::create_directories(folder_, error);
  ::chmod(folder_.c_str(), 0700);
  const auto started = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::system_clock::now().time_since_epoch());
  // The process id together with the start time in milliseconds keeps sessions apart even when the
  // system reuses a process id.
  session_ = std::to_string(::getpid()) + "_" + std::to_string(started.count());
  lock_ = std::make_unique<GkLockFile>(LockPath(session_));
}

RecoveryFolder::~RecoveryFolder() = default;

bool RecoveryFolder::IsUsable() const { return lock_->IsLocked(); }

std::string RecoveryFolder::LockPath(const std::string& session) const {
  return (fs::path(folder_) / (session + kLockExtension)).string();
}

std::string RecoveryFolder::CopyFor(const std::string& documentPath) const {
  return (fs::path(folder_) / (session_ + "-" + PathHash(documentPath) + kCopyExtension)).string();
}

std::vector<std::string> RecoveryFolder::Orphans() const {
  std::vector<std::pair<std::time_t, std::string>> found;
  std::set<std::string> sessionsWithCopies;
  std::vector<fs::path> locks;
  std::error_code error;
  for (fs::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (EndsWith(name, kLockExtension)) {
      locks.push_back(it->path());
      continue;
    }
    const std::string session = SessionOf(name);
    if (session.empty() || !it->is_regular_file(error)) continue;
    sessionsWithCopies.insert(session);
    // Copies of this session, and of any session whose lock is still held, belong to running
    // editors and are not offered. They were already counted in sessionsWithCopies, so their locks
    // are kept.
    if (session == session_ || GkLockFile::IsHeld(LockPath(session))) continue;
    found.emplace_back(WrittenAt(it->path().string()), it->path().string());
  }
  for (const fs::path& lock : locks) {
    const std::string name = lock.filename().string();
    // Locks are handled only after the whole scan, because a lock may go only once no copy of its
    // session is known to remain anywhere in the folder.
    const std::string session = name.substr(0, name.size() - std::char_traits<char>::length(kLockExtension));
    if (session != session_ && sessionsWithCopies.count(session) == 0 && !GkLockFile::IsHeld(lock.string())) {
      fs::remove(lock, error);
    }
  }
  // Pairs sort by write time, then by path. A copy whose time cannot be read counts as 0 and comes
  // first.
  std::sort(found.begin(), found.end());
  std::vector<std::string> orphans;
  for (auto& [time, path] : found) orphans.push_back(std::move(path));
  return orphans;
}

std::string RecoveryFolder::Adopt(const std::string& orphan, const std::string& documentPath) const {
  const std::string copy = CopyFor(documentPath);
  std::error_code error;
  fs::rename(orphan, copy, error);
  return error ? std::string() : copy;
}

bool RecoveryFolder::Holds(const std::string& file) const {
  std::error_code error;
  // A missing folder or file makes equivalent fail, and that counts as not held.
  return fs::equivalent(fs::path(file).parent_path(), folder_, error) && !error;
}

bool RecoveryFolder::SetAside(const std::string& copy) {
  std::error_code error;
  fs::rename(copy, copy + kDamagedExtension, error);
  return !error;
}

std::time_t RecoveryFolder::WrittenAt(const std::string& copy) {
  struct stat status {};
  return ::stat(copy.c_str(), &status) == 0 ? status.st_mtime : 0;
}
