/*
 * Writes a 32-bit uncompressed bitmap. The 54-byte header is built in memory with every field
 * little-endian and written in one call. Then the caller's row callback is asked for each row,
 * from the bottom row to the top, and each row is written as blue, green, red and alpha bytes. Bad
 * arguments, a picture too large for 32-bit size fields, a null row or a short write all return
 * false.
 */
#include "platform/GkBmpWriter.h"

#include <array>
#include <limits>
#include <vector>

#include "platform/GkNumeric.h"

namespace {

void Put16(std::uint8_t* at, std::uint32_t value) {
  at[0] = static_cast<std::uint8_t>(value);
  at[1] = static_cast<std::uint8_t>(value >> 8);
}

void Put32(std::uint8_t* at, std::uint32_t value) {
  Put16(at, value);
  Put16(at + 2, value >> 16);
}

}  // namespace

bool GkWriteBmp(std::FILE* file, int width, int height, int dpi, const std::function<const std::uint32_t*(int)>& row) {
  if (file == nullptr || width <= 0 || height <= 0 || dpi <= 0) return false;
  // The size is computed in 64 bits so that width times height times 4 cannot overflow. For
  // example, 40000 x 30000 gives 4.8e9 bytes, which is above the 32-bit maximum, so the picture is
  // refused.
  const std::uint64_t imageSize = std::uint64_t{4} * static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
  if (imageSize + kGkBmpHeaderSize > std::numeric_limits<std::uint32_t>::max()) return false;
  std::array<std::uint8_t, kGkBmpHeaderSize> header{};
  header[0] = 'B';
  header[1] = 'M';
  Put32(&header[2], static_cast<std::uint32_t>(imageSize + kGkBmpHeaderSize));
  Put32(&header[10], kGkBmpHeaderSize);
  Put32(&header[14], 40);
  Put32(&header[18], static_cast<std::uint32_t>(width));
  Put32(&header[22], static_cast<std::uint32_t>(height));  // positive: rows from the bottom
  Put16(&header[26], 1);
  Put16(&header[28], 32);
  Put32(&header[30], 0);  // no compression
  Put32(&header[34], static_cast<std::uint32_t>(imageSize));
  // The header stores pixels per metre: 96 dpi is 96 / 0.0254 = 3779.5, stored as a whole number.
  const auto perMetre = static_cast<std::uint32_t>(GkRoundToInt(dpi / 0.0254));
  Put32(&header[38], perMetre);
  Put32(&header[42], perMetre);
  if (std::fwrite(header.data(), 1, header.size(), file) != header.size()) return false;
  // 0xAARRGGBB words written little-endian are blue, green, red, alpha.
  std::vector<std::uint8_t> line(static_cast<std::size_t>(width) * 4);
  // A positive height means the file holds the bottom row first, so y counts down while row(y)
  // still numbers rows from the top.
  for (int y = height - 1; y >= 0; --y) {
    const std::uint32_t* pixels = row(y);
    // By this point the header and any earlier rows are already written.
    if (pixels == nullptr) return false;
    for (int x = 0; x < width; ++x) Put32(&line[static_cast<std::size_t>(x) * 4], pixels[x]);
    if (std::fwrite(line.data(), 1, line.size(), file) != line.size()) return false;
  }
  return true;
}
