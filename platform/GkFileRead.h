#pragma once
// Reading a whole file without being led astray by what the path names:
// the path is opened once, without blocking (a FIFO with no writer cannot
// hang the program), the descriptor is asked what it is, and only a
// regular file is read, from that same descriptor, never beyond a limit.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

enum class GkReadStatus {
  kRead,
  kMissing,     // no such file (or a folder on the way is missing)
  kCannotOpen,  // no permission, a dangling link or a link loop, a socket ...
  kNotRegular,  // a folder, a device, a FIFO
  kTooLarge,    // more than the limit
  kReadError,
};

/// A file's bytes, in a buffer the read fills without clearing it first.
class GkFileBytes {
 public:
  const std::uint8_t* Data() const { return data_.get(); }
  std::size_t Size() const { return size_; }

 private:
  friend GkReadStatus GkReadRegularFile(const std::string& path, std::size_t limit, GkFileBytes& bytes);
  std::unique_ptr<std::uint8_t[]> data_;
  std::size_t size_ = 0;
};

/// Reads the regular file at path, at most limit bytes, into bytes. On any
/// status but kRead, bytes is left as it was.
GkReadStatus GkReadRegularFile(const std::string& path, std::size_t limit, GkFileBytes& bytes);
