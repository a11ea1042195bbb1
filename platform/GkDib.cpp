/*
 * Parses a BMP file held in memory into rows of 0xFFRRGGBB pixels from the top. ReadLayout checks
 * the file and info headers, bit depth, pixel limit, compression, masks and colour-table extent,
 * and yields a Layout. Read then builds the palette, picks where the pixels start, checks that
 * every row fits and converts each pixel by its depth. Bytes does the little-endian reads, and
 * Channel scales masked 16- and 32-bit fields to eight bits. Load reads a whole file and hands it
 * to Read; both clear the bitmap first, so any refusal leaves it empty.
 */
#include "platform/GkDib.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kMaxHeaderSize = 124;  // the largest header of the family
constexpr std::uint32_t kPlainRgb = 0;
constexpr std::uint32_t kBitFields = 3;

/// Little-endian reads at an offset the caller has checked.
class Bytes {
 public:
  explicit Bytes(std::span<const std::uint8_t> data) : data_(data) {}
  std::size_t Size() const { return data_.size(); }
  // Compares count against the bytes left after offset rather than adding the two, so huge header
  // values cannot wrap around and pass.
  bool Has(std::uint64_t offset, std::uint64_t count) const {
    return offset <= data_.size() && count <= data_.size() - offset;
  }
  std::uint8_t U8(std::size_t at) const { return data_[at]; }
  std::uint16_t U16(std::size_t at) const { return static_cast<std::uint16_t>(data_[at] | data_[at + 1] << 8); }
  std::uint32_t U32(std::size_t at) const {
    return static_cast<std::uint32_t>(data_[at]) | static_cast<std::uint32_t>(data_[at + 1]) << 8 |
           static_cast<std::uint32_t>(data_[at + 2]) << 16 | static_cast<std::uint32_t>(data_[at + 3]) << 24;
  }
  std::int32_t I32(std::size_t at) const { return static_cast<std::int32_t>(U32(at)); }

 private:
  std::span<const std::uint8_t> data_;
};

std::uint32_t Rgb(unsigned r, unsigned g, unsigned b) { return 0xFF000000u | r << 16 | g << 8 | b; }

/// One colour channel of a bit-field pixel, scaled to eight bits.
class Channel {
 public:
  // Skips the mask's low zero bits to find the shift, then counts the run of ones; any bits above
  // that run are ignored. For 0x7C00 this gives shift 10, bits 5 and max 31. A zero mask leaves
  // bits at 0, so the channel reads as 0.
  explicit Channel(std::uint32_t mask) {
    if (mask == 0) return;
    while ((mask & 1u) == 0) {
      mask >>= 1;
      ++shift_;
    }
    while ((mask & 1u) != 0 && bits_ < 32) {
      mask >>= 1;
      ++bits_;
    }
    max_ = bits_ >= 32 ? 0xFFFFFFFFu : (1u << bits_) - 1;
  }
  unsigned Of(std::uint32_t pixel) const {
    if (bits_ == 0) return 0;
    const std::uint64_t value = (pixel >> shift_) & max_;
    // Rounds to the nearest eight-bit value: a 5-bit 31 gives (31*255+15)/31 = 255, and 16 gives
    // 4095/31 = 132.
    return static_cast<unsigned>((value * 255 + max_ / 2) / max_);
  }

 private:
  int shift_ = 0;
  int bits_ = 0;
  std::uint32_t max_ = 0;
};

struct Layout {
  std::uint32_t headerSize = 0;
  std::int64_t width = 0;
  std::int64_t height = 0;  // negative: rows from the top
  int bitCount = 0;
  std::uint32_t compression = kPlainRgb;
  std::uint32_t colourCount = 0;  // entries of the colour table
  std::size_t entrySize = 4;      // bytes per colour-table entry
  std::array<std::uint32_t, 3> masks{};
  std::size_t masksEnd = 0;  // where the colour table starts
};

std::optional<Layout> ReadLayout(const Bytes& file) {
  // Needs the 14-byte file header plus the 4-byte size that starts every info header, since that
  // size picks the layout.
  if (!file.Has(0, kFileHeaderSize + 4) || file.U8(0) != 'B' || file.U8(1) != 'M') return std::nullopt;
  Layout l;
  l.headerSize = file.U32(kFileHeaderSize);
  const std::size_t h = kFileHeaderSize;
  // The core header holds 16-bit unsigned width and height, so its rows are always bottom-up, and
  // its colour entries are three bytes with no spare byte.
  if (l.headerSize == kCoreHeaderSize) {
    if (!file.Has(h, kCoreHeaderSize)) return std::nullopt;
    l.width = file.U16(h + 4);
    l.height = file.U16(h + 6);
    l.bitCount = file.U16(h + 10);
    l.entrySize = 3;
  } else {
    if (l.headerSize < kInfoHeaderSize || l.headerSize > kMaxHeaderSize || !file.Has(h, l.headerSize)) {
      return std::nullopt;
    }
    l.width = file.I32(h + 4);
    l.height = file.I32(h + 8);
    l.bitCount = file.U16(h + 14);
    l.compression = file.U32(h + 16);
    l.colourCount = file.U32(h + 32);
  }
  l.masksEnd = h + l.headerSize;

  static constexpr int kBitCounts[] = {1, 4, 8, 16, 24, 32};
  if (std::find(std::begin(kBitCounts), std::end(kBitCounts), l.bitCount) == std::end(kBitCounts)) return std::nullopt;
  // Width must be positive; height may be negative for top-down rows but not zero.
  if (l.width <= 0 || l.height == 0) return std::nullopt;
  // Both factors fit in 32 bits, so the product cannot overflow int64; the limit bounds the pixel
  // vector that Read allocates.
  if (l.width * (l.height < 0 ? -l.height : l.height) > GkDib::kMaxPixels) return std::nullopt;

  if (l.compression == kBitFields) {
    if (l.bitCount != 16 && l.bitCount != 32) return std::nullopt;
    // A plain info header is followed by the three masks; larger headers hold them.
    const std::size_t at = h + kInfoHeaderSize;
    if (!file.Has(at, 12)) return std::nullopt;
    l.masks = {file.U32(at), file.U32(at + 4), file.U32(at + 8)};
    // Only the plain info header pushes the colour table past the masks; larger headers already
    // count them in headerSize.
    if (l.headerSize == kInfoHeaderSize) l.masksEnd += 12;
  } else if (l.compression != kPlainRgb) {
    return std::nullopt;  // run-length and embedded JPEG or PNG pictures are not read
  } else if (l.bitCount == 16) {
    // Plain 16-bit pixels are 5-5-5 and plain 32-bit pixels 8-8-8, with the top bits unused.
    l.masks = {0x7C00, 0x03E0, 0x001F};
  } else if (l.bitCount == 32) {
    l.masks = {0xFF0000, 0xFF00, 0xFF};
  }

  // A colour count of 0 means the full table, 256 entries at 8 bits; a count larger than the depth
  // can index is refused.
  const std::uint32_t tableMax = l.bitCount <= 8 ? 1u << l.bitCount : 0;
  if (l.bitCount <= 8) {
    if (l.colourCount == 0) l.colourCount = tableMax;
    if (l.colourCount > tableMax) return std::nullopt;
  }
  // Above 8 bits a table, if any, only suggests colours; it is skipped.
  if (!file.Has(l.masksEnd, static_cast<std::uint64_t>(l.colourCount) * l.entrySize)) return std::nullopt;
  return l;
}

}  // namespace

void GkDib::Clear() {
  width_ = 0;
  height_ = 0;
  pixels_.clear();
}

bool GkDib::Read(std::span<const std::uint8_t> data) {
  // Clearing first and assigning the members only after every row is read means any early false
  // leaves the bitmap empty.
  Clear();
  const Bytes file(data);
  const std::optional<Layout> layout = ReadLayout(file);
  if (!layout) return false;
  const Layout& l = *layout;

  // ReadLayout has already checked that the whole table fits, so these reads stay in bounds.
  std::vector<std::uint32_t> palette(l.colourCount);
  for (std::size_t i = 0; i < palette.size(); ++i) {
    const std::size_t at = l.masksEnd + i * l.entrySize;
    palette[i] = Rgb(file.U8(at + 2), file.U8(at + 1), file.U8(at));
  }

  // The pixels start where the file header says when that lies after the
  // colour table (writers may leave a gap), otherwise right after it.
  const std::uint64_t tableEnd = l.masksEnd + static_cast<std::uint64_t>(l.colourCount) * l.entrySize;
  const std::uint64_t declared = file.U32(10);
  const std::uint64_t start = declared >= tableEnd ? declared : tableEnd;
  // Each row is padded to whole 32-bit words: 3 pixels of 24 bits are 72 bits, rounded up to 96,
  // so 12 bytes.
  const std::uint64_t stride = (static_cast<std::uint64_t>(l.width) * l.bitCount + 31) / 32 * 4;
  const std::int64_t rows = l.height < 0 ? -l.height : l.height;
  if (!file.Has(start, stride * static_cast<std::uint64_t>(rows))) return false;

  const Channel red(l.masks[0]), green(l.masks[1]), blue(l.masks[2]);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(l.width * rows));
  for (std::int64_t row = 0; row < rows; ++row) {
    const std::size_t line = static_cast<std::size_t>(start + stride * static_cast<std::uint64_t>(row));
    // Rows are stored from the bottom unless the height is negative.
    const std::int64_t y = l.height > 0 ? rows - 1 - row : row;
    std::uint32_t* out = pixels.data() + y * l.width;
    for (std::int64_t x = 0; x < l.width; ++x) {
      std::uint32_t colour = 0;
      switch (l.bitCount) {
        case 1:
        case 4:
        case 8: {
          const std::uint64_t bit = static_cast<std::uint64_t>(x) * l.bitCount;
          const unsigned byte = file.U8(line + bit / 8);
          // Pixels are packed from the high bits of each byte: at 4 bits, x = 0 shifts by 4 and x
          // = 1 by 0.
          const unsigned index = (byte >> (8 - l.bitCount - bit % 8)) & ((1u << l.bitCount) - 1);
          // An index beyond a short colour table reads as black.
          colour = index < palette.size() ? palette[index] : Rgb(0, 0, 0);
          break;
        }
        case 16: {
          const std::uint32_t v = file.U16(line + static_cast<std::size_t>(x) * 2);
          colour = Rgb(red.Of(v), green.Of(v), blue.Of(v));
          break;
        }
        case 24: {
          const std::size_t at = line + static_cast<std::size_t>(x) * 3;
          colour = Rgb(file.U8(at + 2), file.U8(at + 1), file.U8(at));
          break;
        }
        default: {
          const std::uint32_t v = file.U32(line + static_cast<std::size_t>(x) * 4);
          colour = Rgb(red.Of(v), green.Of(v), blue.Of(v));
          break;
        }
      }
      out[x] = colour;
    }
  }
  width_ = static_cast<int>(l.width);
  height_ = static_cast<int>(rows);
  pixels_ = std::move(pixels);
  return true;
}

bool GkDib::Load(const std::string& path) {
  Clear();
  // Opening at the end lets tellg report the file's size before the whole file is read.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return false;
  const std::streamoff size = in.tellg();
  // Files above kMaxFileSize are refused before any allocation.
  if (size < 0 || size > kMaxFileSize) return false;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return false;
  return Read(bytes);
}
