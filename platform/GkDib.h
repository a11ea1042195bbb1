#pragma once
// A device-independent bitmap read from a BMP file: the view's background
// picture. The reader takes the Windows info-header family (and the old
// core header), 1, 4 and 8 bits with a colour table, 16, 24 and 32 bits
// plain or with bit-field masks. Every size in the file is checked against
// the bytes there are; a file that fails a check leaves the bitmap empty.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class GkDib {
 public:
  /// Pictures above this many pixels are refused (a gigabyte of screen).
  static constexpr std::int64_t kMaxPixels = std::int64_t{1} << 26;
  /// Files above this size are not read.
  static constexpr std::int64_t kMaxFileSize = std::int64_t{1} << 30;

  /// Reads a whole BMP file from memory; false (and empty) when it is not
  /// one this reader takes.
  bool Read(std::span<const std::uint8_t> file);
  /// Reads the file at a UTF-8 path; false for a missing or unreadable
  /// file and for anything Read refuses.
  bool Load(const std::string& path);
  void Clear();

  bool IsEmpty() const { return pixels_.empty(); }
  int Width() const { return width_; }
  int Height() const { return height_; }
  /// The pixels row by row from the top, each 0xFFRRGGBB.
  const std::vector<std::uint32_t>& Pixels() const { return pixels_; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
};
