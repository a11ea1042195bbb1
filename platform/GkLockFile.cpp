#include "platform/GkLockFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace {

int OpenLockFile(const std::string& path, int flags) {
  // Never follow a link someone placed there, never block on a FIFO.
  return ::open(path.c_str(), flags | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
}

}  // namespace

GkLockFile::GkLockFile(std::string path) : path_(std::move(path)) {
  const int fd = OpenLockFile(path_, O_RDWR | O_CREAT);
  if (fd < 0) return;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return;
  }
  descriptor_ = fd;
}

GkLockFile::~GkLockFile() {
  if (descriptor_ < 0) return;
  ::unlink(path_.c_str());
  ::close(descriptor_);
}

bool GkLockFile::IsHeld(const std::string& path) {
  const int fd = OpenLockFile(path, O_RDONLY);
  if (fd < 0) return false;
  // A lock on another open file description conflicts even within this
  // process, so the caller's own lock counts as held too.
  const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(fd);
  return held;
}
