/*
 * Decodes a BMP file held in memory into top-down 0xFFRRGGBB pixels. ReadLayout checks the headers
 * against the data and gathers sizes, masks and the colour table's place into a Layout; Read then
 * builds the palette, finds where the pixels start, and either expands run-length data through
 * DecodeRuns or reads packed rows through Bytes and Channel. The bitmap's fields are assigned only
 * after every check has passed, so a refused file changes nothing.
 */
#include "platform/CGkDIB.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/GkFileRead.h"
#include "platform/GkSurface.h"

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kMaxHeaderSize = 124;  // the largest header of the family
constexpr std::uint32_t kPlainRgb = 0;
constexpr std::uint32_t kRle8 = 1;
constexpr std::uint32_t kRle4 = 2;
constexpr std::uint32_t kBitFields = 3;

/// Little-endian reads at an offset the caller has checked.
class Bytes {
 public:
  explicit Bytes(std::span<const std::uint8_t> data) : data_(data) {}
  std::size_t Size() const { return data_.size(); }
  // Written as a subtraction so a huge count cannot wrap the sum: offset 10 with count 2^64 - 1 is
  // refused instead of passing as 9.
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

// Packs channels already in 0..255 with full alpha; callers keep each argument below 256.
std::uint32_t Rgb(unsigned r, unsigned g, unsigned b) { return 0xFF000000u | r << 16 | g << 8 | b; }

/// One colour channel of a bit-field pixel, scaled to eight bits.
class Channel {
 public:
  explicit Channel(std::uint32_t mask) {
    if (mask == 0) return;
    // Example: mask 0x03E0 shifts right five times to 0x1F, then counts five bits, so shift_ is 5,
    // bits_ 5 and max_ 31. Only the lowest run of set bits counts; bits above a gap are ignored.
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
    // Rounds to the nearest of 0..255: a 5-bit value 16 gives (16 * 255 + 15) / 31 = 132, and 31
    // gives 255. The 64-bit product keeps a full 32-bit channel from wrapping.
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
  std::uint64_t colourCount = 0;  // entries of the colour table
  std::size_t entrySize = 4;      // bytes per colour-table entry
  std::array<std::uint32_t, 3> masks{};
  std::size_t masksEnd = 0;  // where the colour table starts

  std::int64_t Rows() const { return height < 0 ? -height : height; }
  // Computed in 64 bits, since a stored colour count may be up to 2^32 - 1 entries.
  std::uint64_t TableEnd() const { return masksEnd + colourCount * entrySize; }
};

std::optional<Layout> ReadLayout(const Bytes& file) {
  // The 14-byte file header plus the 4-byte size that opens every info-type header must be present
  // before that size decides which layout applies.
  if (!file.Has(0, kFileHeaderSize + 4) || file.U8(0) != 'B' || file.U8(1) != 'M') return std::nullopt;
  Layout l;
  l.headerSize = file.U32(kFileHeaderSize);
  const std::size_t h = kFileHeaderSize;
  if (l.headerSize == kCoreHeaderSize) {
    if (!file.Has(h, kCoreHeaderSize)) return std::nullopt;
    // The core header holds unsigned 16-bit width and height, no compression and no colour count,
    // with three-byte table entries, so a core file of 8 bits or fewer always gets a full table of
    // 2^bits entries.
    l.width = file.U16(h + 4);
    l.height = file.U16(h + 6);
    l.bitCount = file.U16(h + 10);
    l.entrySize = 3;
  } else {
    if (l.headerSize < kInfoHeaderSize || l.headerSize > kMaxHeaderSize || !file.Has(h, l.headerSize)) {
      return std::nullopt;
    }
    // Signed here: a negative height marks rows stored from the top.
    l.width = file.I32(h + 4);
    l.height = file.I32(h + 8);
    l.bitCount = file.U16(h + 14);
    l.compression = file.U32(h + 16);
    l.colourCount = file.U32(h + 32);
  }
  l.masksEnd = h + l.headerSize;

  static constexpr int kBitCounts[] = {1, 2, 4, 8, 16, 24, 32};
  if (std::find(std::begin(kBitCounts), std::end(kBitCounts), l.bitCount) == std::end(kBitCounts)) return std::nullopt;
  if (l.width <= 0 || l.height == 0) return std::nullopt;
  // Width and row count are each at most 2^31 in 64 bits, so the product cannot overflow before
  // the comparison.
  if (l.width * l.Rows() > CGkDIB::kMaxPixels) return std::nullopt;

  switch (l.compression) {
    case kPlainRgb:
      // Plain 16- and 32-bit pixels still go through Channel, with these default 5-5-5 and 8-8-8
      // masks.
      if (l.bitCount == 16) l.masks = {0x7C00, 0x03E0, 0x001F};
      if (l.bitCount == 32) l.masks = {0xFF0000, 0xFF00, 0xFF};
      break;
    case kRle8:
    case kRle4:
      // Runs fill rows from the bottom; a top-down run-length file does not exist.
      if (l.bitCount != (l.compression == kRle8 ? 8 : 4) || l.height < 0) return std::nullopt;
      break;
    case kBitFields: {
      if (l.bitCount != 16 && l.bitCount != 32) return std::nullopt;
      // A plain info header is followed by the three masks; larger headers hold them.
      const std::size_t at = h + kInfoHeaderSize;
      if (!file.Has(at, 12)) return std::nullopt;
      l.masks = {file.U32(at), file.U32(at + 4), file.U32(at + 8)};
      // Only the 40-byte header leaves the masks after itself; moving masksEnd past them keeps the
      // colour table from being read over them.
      if (l.headerSize == kInfoHeaderSize) l.masksEnd += 12;
      break;
    }
    default:
      return std::nullopt;  // embedded JPEG or PNG pictures are not read
  }

  // The used-colour count when there is one, else a full table up to 8 bits.
  if (l.colourCount == 0 && l.bitCount <= 8) l.colourCount = std::uint64_t{1} << l.bitCount;
  // Checked in 64 bits, so a count near 2^32 with 4-byte entries cannot wrap; above 8 bits a count
  // of 0 stays 0 and no table is read.
  if (!file.Has(l.masksEnd, l.colourCount * l.entrySize)) return std::nullopt;
  return l;
}

/// The colour-table indices of a run-length encoded picture, rows from the
/// bottom; what the runs leave out stays index 0. Every write lies inside
/// the picture and every read inside the data.
std::vector<std::uint8_t> DecodeRuns(const Bytes& file, std::size_t start, const Layout& l) {
  const auto width = static_cast<std::size_t>(l.width);
  const auto rows = static_cast<std::size_t>(l.Rows());
  // Indices go bottom row first, as the runs arrive; Read flips them into top-down order.
  std::vector<std::uint8_t> indices(width * rows, 0);
  const bool four = l.compression == kRle4;
  std::size_t x = 0, y = 0;
  // put never writes outside the picture and stops advancing at the row's end, so pixels a run or
  // literal gives past the row are dropped.
  const auto put = [&](std::uint8_t index) {
    if (x < width && y < rows) indices[y * width + x] = index;
    if (x < width) ++x;
  };
  std::size_t at = start;
  while (y < rows && file.Has(at, 2)) {
    const unsigned count = file.U8(at);
    const unsigned value = file.U8(at + 1);
    at += 2;
    if (count > 0) {  // a run of one byte's pixels
      // In 4-bit data a run alternates the byte's high and low nibbles: count 5 with value 0x12
      // gives 1, 2, 1, 2, 1.
      for (unsigned i = 0; i < count && x < width; ++i) put(four ? (i % 2 == 0 ? value >> 4 : value & 0xF) : value);
      continue;
    }
    if (value == 0) {  // end of the row
      x = 0;
      ++y;
    } else if (value == 1) {  // end of the picture
      break;
    } else if (value == 2) {  // move right and up
      if (!file.Has(at, 2)) break;
      // A delta moving up adds to y because rows count from the bottom; a y past the picture ends
      // the loop through its condition, and x is held at the row's end.
      x = std::min(width, x + file.U8(at));
      y += file.U8(at + 1);
      at += 2;
    } else {  // that many pixels as they are, padded to whole words
      // Literal data is padded to an even byte count: five 4-bit pixels take 3 bytes and the read
      // moves on 4; three 8-bit pixels take 3 and it moves on 4.
      const std::size_t bytes = four ? (value + 1) / 2 : value;
      if (!file.Has(at, bytes)) break;
      for (unsigned i = 0; i < value; ++i) {
        const unsigned byte = file.U8(at + (four ? i / 2 : i));
        put(four ? (i % 2 == 0 ? byte >> 4 : byte & 0xF) : byte);
      }
      at += bytes + bytes % 2;
    }
  }
  return indices;
}

}  // namespace

bool CGkDIB::Read(std::span<const std::uint8_t> data) {
  const Bytes file(data);
  const std::optional<Layout> layout = ReadLayout(file);
  if (!layout) return false;
  const Layout& l = *layout;

  std::vector<std::uint32_t> table(static_cast<std::size_t>(l.colourCount));
  for (std::size_t i = 0; i < table.size(); ++i) {
    const std::size_t at = l.masksEnd + i * l.entrySize;
    // Table entries are stored blue, green, red; the alpha is masked off because the palette keeps
    // 0x00RRGGBB and colourOf adds it back.
    table[i] = Rgb(file.U8(at + 2), file.U8(at + 1), file.U8(at)) & 0xFFFFFFu;
  }

  const std::uint64_t declared = file.U32(10);
  // The declared offset is used only when it lies at or past the table's end; an earlier one would
  // point into the headers or the table and is ignored.
  const std::uint64_t start = declared >= l.TableEnd() ? declared : l.TableEnd();
  const auto width = static_cast<std::size_t>(l.width);
  const auto rows = static_cast<std::size_t>(l.Rows());
  // An index past the table, possible when the used-colour count is small, gives opaque black
  // instead of a read outside the table.
  const auto colourOf = [&table](unsigned index) { return index < table.size() ? 0xFF000000u | table[index] : Rgb(0, 0, 0); };
  std::vector<std::uint32_t> pixels(width * rows);

  if (l.compression == kRle8 || l.compression == kRle4) {
    // Only checks that the start lies inside the file; DecodeRuns checks each of its own reads.
    if (!file.Has(start, 0)) return false;
    const std::vector<std::uint8_t> indices = DecodeRuns(file, static_cast<std::size_t>(start), l);
    for (std::size_t row = 0; row < rows; ++row) {
      const std::uint8_t* in = indices.data() + row * width;
      // The decoded indices go bottom-up, so their first row lands in the last output row.
      std::uint32_t* out = pixels.data() + (rows - 1 - row) * width;
      for (std::size_t x = 0; x < width; ++x) out[x] = colourOf(in[x]);
    }
  } else {
    // Rows are padded to whole 32-bit words: width 3 at 24 bits is 72 bits, and (72 + 31) / 32 * 4
    // = 12 bytes.
    const std::uint64_t stride = (static_cast<std::uint64_t>(l.width) * l.bitCount + 31) / 32 * 4;
    // This one check covers every read in the loop below, where Bytes does no bounding of its own.
    if (!file.Has(start, stride * rows)) return false;
    const Channel red(l.masks[0]), green(l.masks[1]), blue(l.masks[2]);
    for (std::size_t row = 0; row < rows; ++row) {
      const std::size_t line = static_cast<std::size_t>(start + stride * row);
      // Rows are stored from the bottom unless the height is negative.
      const std::size_t y = l.height > 0 ? rows - 1 - row : row;
      std::uint32_t* out = pixels.data() + y * width;
      for (std::size_t x = 0; x < width; ++x) {
        switch (l.bitCount) {
          case 1:
          case 2:
          case 4:
          case 8: {
            const std::uint64_t bit = static_cast<std::uint64_t>(x) * l.bitCount;
            const unsigned byte = file.U8(static_cast<std::size_t>(line + bit / 8));
            // The leftmost pixel sits in a byte's high bits: at 2 bits, pixel 3 starts at bit 6
            // and shifts by 8 - 2 - 6 = 0.
            out[x] = colourOf((byte >> (8 - l.bitCount - bit % 8)) & ((1u << l.bitCount) - 1));
            break;
          }
          case 16: {
            const std::uint32_t v = file.U16(line + x * 2);
            out[x] = Rgb(red.Of(v), green.Of(v), blue.Of(v));
            break;
          }
          case 24: {
            const std::size_t at = line + x * 3;
            // 24-bit pixels use no masks and are stored blue, green, red.
            out[x] = Rgb(file.U8(at + 2), file.U8(at + 1), file.U8(at));
            break;
          }
          default: {
            const std::uint32_t v = file.U32(line + x * 4);
            out[x] = Rgb(red.Of(v), green.Of(v), blue.Of(v));
            break;
          }
        }
      }
    }
  }
  width_ = static_cast<int>(l.width);
  height_ = static_cast<int>(rows);
  bitCount_ = l.bitCount;
  // Stored relative to the end of the 14-byte file header.
  bitsOffset_ = static_cast<std::uint32_t>(start - kFileHeaderSize);
  pixels_ = std::move(pixels);
  // Above 8 bits a table only suggests colours: no palette.
  palette_ = l.bitCount <= 8 ? std::move(table) : std::vector<std::uint32_t>{};
  return true;
}

bool CGkDIB::Load(const std::string& path) {
  GkFileBytes bytes;
  // A file over kMaxFileSize, or anything not fully read as a regular file, is refused before
  // decoding.
  if (GkReadRegularFile(path, static_cast<std::size_t>(kMaxFileSize), bytes) != GkReadStatus::kRead) return false;
  return Read({bytes.Data(), bytes.Size()});
}

bool CGkDIB::Free() {
  pixels_.clear();
  // shrink_to_fit hands the memory back; bitCount_, bitsOffset_ and the palette stay, and IsEmpty
  // makes GetBitsOffset report 0.
  pixels_.shrink_to_fit();
  width_ = 0;
  height_ = 0;
  return true;
}

bool CGkDIB::Draw(GkSurface& surface, const GkRect& target) const {
  if (IsEmpty()) return false;
  surface.DrawDib(target, *this);
  return true;
}

bool CGkDIB::DrawAt(GkSurface& surface, GkPoint topLeft) const {
  // The target spans exactly width_ by height_ units, so Draw maps one pixel to one unit.
  return Draw(surface, {topLeft.x, topLeft.y, topLeft.x + width_, topLeft.y + height_});
}
