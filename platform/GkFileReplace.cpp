#include "platform/GkFileReplace.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string_view>

namespace {

// Our temporaries are hidden and named so that nothing else matches.
constexpr std::string_view kTempPrefix = ".plotwise-save-";
constexpr std::string_view kTempRandom = "XXXXXX";
constexpr std::time_t kStaleAge = 24 * 60 * 60;

struct Target {
  std::string path;  // with links followed
  bool exists = false;
  struct stat st {};
};

/// Follows links and decides whether the target may be replaced.
GkReplaceResult Resolve(const std::string& path, Target& target) {
  if (::lstat(path.c_str(), &target.st) != 0) {
    if (errno != ENOENT) return errno == ELOOP ? GkReplaceResult::kBrokenLink : GkReplaceResult::kFailed;
    target.path = path;  // a new file
    return GkReplaceResult::kReplaced;
  }
  target.path = path;
  if (S_ISLNK(target.st.st_mode)) {
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr) {
      return errno == ENOENT || errno == ELOOP ? GkReplaceResult::kBrokenLink : GkReplaceResult::kFailed;
    }
    target.path = resolved;
    std::free(resolved);
    if (::stat(target.path.c_str(), &target.st) != 0) return GkReplaceResult::kFailed;
  }
  target.exists = true;
  if (!S_ISREG(target.st.st_mode)) return GkReplaceResult::kNotRegular;
  // Write permission for someone is asked of the mode too: the superuser
  // may write anything, but a file marked read-only stays as it is.
  if ((target.st.st_mode & 0222) == 0 || ::access(target.path.c_str(), W_OK) != 0) return GkReplaceResult::kReadOnly;
  return GkReplaceResult::kReplaced;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool IsOurTemporaryName(std::string_view name) {
  if (name.size() != kTempPrefix.size() + kTempRandom.size() || name.substr(0, kTempPrefix.size()) != kTempPrefix) {
    return false;
  }
  for (const char c : name.substr(kTempPrefix.size())) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
  }
  return true;
}

/// Removes temporaries of ours, older than a day, that a killed save left
/// in folder: only regular files of this user, never what a link names.
void RemoveStaleTemporaries(const std::string& folder) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  const std::time_t now = std::time(nullptr);
  while (const dirent* entry = ::readdir(dir)) {
    if (!IsOurTemporaryName(entry->d_name)) continue;
    struct stat st {};
    if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && now - st.st_mtime > kStaleAge) {
      ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
  }
  ::closedir(dir);
}

/// Gives the temporary the replaced file's owner, group and mode, as far
/// as the process may set them.
bool TakeOver(int fd, const Target& target) {
  if (!target.exists) return ::fchmod(fd, 0644) == 0;
  // Only the superuser may give a file away; a member of its group may at
  // least keep the group. Otherwise the new file is the saver's.
  if (::fchown(fd, target.st.st_uid, target.st.st_gid) != 0) {
    (void)!::fchown(fd, static_cast<uid_t>(-1), target.st.st_gid);
  }
  return ::fchmod(fd, target.st.st_mode & 07777) == 0;
}

}  // namespace

GkReplaceResult GkReplaceFile(const std::string& path, const std::function<bool(std::FILE*)>& write) {
  Target target;
  const GkReplaceResult allowed = Resolve(path, target);
  if (allowed != GkReplaceResult::kReplaced) return allowed;

  const std::string folder = FolderOf(target.path);
  RemoveStaleTemporaries(folder);
  std::string temp = folder + "/" + std::string(kTempPrefix) + std::string(kTempRandom);
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return GkReplaceResult::kFailed;
  std::FILE* file = ::fdopen(fd, "wb");
  if (file == nullptr) {
    ::close(fd);
    ::unlink(temp.c_str());
    return GkReplaceResult::kFailed;
  }
  bool ok = TakeOver(fd, target) && write(file) && std::fflush(file) == 0 && ::fsync(fd) == 0;
  ok = std::fclose(file) == 0 && ok;
  if (ok) ok = std::rename(temp.c_str(), target.path.c_str()) == 0;
  if (!ok) ::unlink(temp.c_str());
  return ok ? GkReplaceResult::kReplaced : GkReplaceResult::kFailed;
}
