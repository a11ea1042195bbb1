#pragma once
// A device-independent bitmap read from a BMP file: the view's background
// picture. The reader takes the Windows info-header family (and the old
// core header); 1, 2, 4 and 8 bits with a colour table, plain or (8 and 4
// bits) run-length encoded; 16, 24 and 32 bits plain or with bit-field
// masks; rows from the bottom or, with a negative height, from the top.
//
// The colour table holds the header's used-colour count of entries, or,
// when that is 0, 2^bits for 8 bits or fewer and none above. The pixels
// start right after it, or at the file header's pixel offset when that
// lies later inside the file (writers leave gaps there). Every size in the
// file is checked against the bytes there are; a file that fails a check
// leaves the bitmap as it was.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/GkGeometry.h"

class GkSurface;

class CGkDIB {
 public:
  /// Pictures above this many pixels are refused (a gigabyte of screen).
  static constexpr std::int64_t kMaxPixels = std::int64_t{1} << 26;
  /// Files above this size are not read.
  static constexpr std::int64_t kMaxFileSize = std::int64_t{1} << 30;

  /// Reads a whole BMP file from memory; false, and the bitmap as it was,
  /// when it is not one this reader takes.
  bool Read(std::span<const std::uint8_t> file);
  /// Reads the file at a UTF-8 path; false (the bitmap as it was) for a
  /// missing or unreadable file and for anything Read refuses.
  bool Load(const std::string& path);
  /// Lets the picture go; the palette stays. Always true.
  bool Free();

  /// Draws the whole picture stretched into a page rectangle; false when
  /// there is no picture.
  bool Draw(GkSurface& surface, const GkRect& target) const;
  /// Draws the picture at its natural size, a pixel a logical unit, with
  /// its top-left corner at topLeft; false when there is no picture.
  bool DrawAt(GkSurface& surface, GkPoint topLeft) const;

  bool IsEmpty() const { return pixels_.empty(); }
  int Width() const { return width_; }
  int Height() const { return height_; }
  int GetBitCount() const { return bitCount_; }
  /// The pixels row by row from the top, each 0xFFRRGGBB.
  const std::vector<std::uint32_t>& Pixels() const { return pixels_; }
  /// The palette of a picture of 8 bits a pixel or fewer: the colour
  /// table's entries as 0x00RRGGBB; empty for deeper pictures.
  const std::vector<std::uint32_t>& GetPalette() const { return palette_; }
  /// Where the pixels start in the file after its 14-byte header (after
  /// the info header, masks and colour table, or at the file's pixel
  /// offset); 0 without a picture.
  std::uint32_t GetBitsOffset() const { return IsEmpty() ? 0 : bitsOffset_; }

 private:
  int width_ = 0;
  int height_ = 0;
  int bitCount_ = 0;
  std::uint32_t bitsOffset_ = 0;
  std::vector<std::uint32_t> pixels_;
  std::vector<std::uint32_t> palette_;
};
