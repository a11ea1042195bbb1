#include "platform/GkFileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

GkReadStatus GkReadRegularFile(const std::string& path, std::size_t limit, GkFileBytes& bytes) {
  const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.Get() < 0) return errno == ENOENT || errno == ENOTDIR ? GkReadStatus::kMissing : GkReadStatus::kCannotOpen;
  struct stat st {};
  if (::fstat(fd.Get(), &st) != 0) return GkReadStatus::kReadError;
  if (!S_ISREG(st.st_mode)) return GkReadStatus::kNotRegular;
  if (static_cast<std::uint64_t>(st.st_size) > limit) return GkReadStatus::kTooLarge;

  // The size is a hint (a file may grow while it is read, and some report
  // none at all): one byte more is asked for, and the buffer grows while
  // bytes keep coming, up to the limit.
  std::size_t capacity = static_cast<std::size_t>(st.st_size) + 1;
  auto data = std::unique_ptr<std::uint8_t[]>(new std::uint8_t[capacity]);
  std::size_t got = 0;
  for (;;) {
    if (got == capacity) {
      if (capacity > limit) return GkReadStatus::kTooLarge;
      const std::size_t larger = std::min(capacity * 2, limit + 1);
      auto grown = std::unique_ptr<std::uint8_t[]>(new std::uint8_t[larger]);
      std::memcpy(grown.get(), data.get(), got);
      data = std::move(grown);
      capacity = larger;
    }
    const ssize_t n = ::read(fd.Get(), data.get() + got, capacity - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return GkReadStatus::kReadError;
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  bytes.data_ = std::move(data);
  bytes.size_ = got;
  return GkReadStatus::kRead;
}
