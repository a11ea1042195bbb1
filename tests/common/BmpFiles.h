#pragma once
// Builds BMP files byte by byte for the picture reader's tests and fuzz
// sample: any header size, bit count, colour table, masks and pixel rows,
// and a gap before the pixels.

#include <cstdint>
#include <vector>

struct BmpFile {
  std::uint32_t headerSize = 40;
  std::int32_t width = 1;
  std::int32_t height = 1;  // negative: rows from the top
  std::uint16_t bitCount = 24;
  std::uint32_t compression = 0;
  std::uint32_t colourCount = 0;      // the header's used-colour count
  std::vector<std::uint32_t> palette{};  // 0x00RRGGBB, written blue, green, red(, 0)
  std::vector<std::uint32_t> masks{};    // after a 40-byte header, or inside a larger one
  std::vector<std::uint8_t> rows{};      // the pixel rows as stored, padding included
  std::uint32_t gap = 0;               // bytes between the colour table and the pixels

  std::vector<std::uint8_t> Bytes() const {
    std::vector<std::uint8_t> out;
    const auto u16 = [&out](std::uint32_t v) {
      out.push_back(static_cast<std::uint8_t>(v));
      out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    const auto u32 = [&](std::uint32_t v) {
      u16(v & 0xFFFF);
      u16(v >> 16);
    };
    const bool core = headerSize == 12;
    const std::size_t entry = core ? 3 : 4;
    const std::size_t masksAfterHeader = headerSize == 40 ? masks.size() * 4 : 0;
    const std::uint32_t pixelsAt =
        static_cast<std::uint32_t>(14 + headerSize + masksAfterHeader + palette.size() * entry + gap);
    out.push_back('B');
    out.push_back('M');
    u32(static_cast<std::uint32_t>(pixelsAt + rows.size()));
    u32(0);
    u32(pixelsAt);
    u32(headerSize);
    if (core) {
      u16(static_cast<std::uint32_t>(width));
      u16(static_cast<std::uint32_t>(height));
      u16(1);
      u16(bitCount);
    } else {
      u32(static_cast<std::uint32_t>(width));
      u32(static_cast<std::uint32_t>(height));
      u16(1);
      u16(bitCount);
      u32(compression);
      u32(static_cast<std::uint32_t>(rows.size()));
      u32(2835);
      u32(2835);
      u32(colourCount);
      u32(0);
      const std::size_t headerStart = 14;
      if (headerSize > 40) {
        for (const std::uint32_t m : masks) u32(m);
      }
      out.resize(headerStart + headerSize, 0);
      if (headerSize == 40) {
        for (const std::uint32_t m : masks) u32(m);
      }
    }
    for (const std::uint32_t c : palette) {
      out.push_back(static_cast<std::uint8_t>(c));
      out.push_back(static_cast<std::uint8_t>(c >> 8));
      out.push_back(static_cast<std::uint8_t>(c >> 16));
      if (!core) out.push_back(0);
    }
    out.resize(out.size() + gap, 0xEE);
    out.insert(out.end(), rows.begin(), rows.end());
    return out;
  }
};
