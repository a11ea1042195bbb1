#pragma once
// Writing a picture as a Windows bitmap file: 32 bits a pixel, rows from
// the bottom up, each pixel blue, green, red, alpha, with the resolution
// in the header.

#include <cstdint>
#include <cstdio>
#include <functional>

/// The size of the two headers before the pixels.
inline constexpr int kGkBmpHeaderSize = 54;

/// Writes a width x height bitmap at dpi to file; row(y) gives row y from
/// the top as width pixels 0xAARRGGBB. False when a write failed or the
/// picture is too large for the format.
bool GkWriteBmp(std::FILE* file, int width, int height, int dpi, const std::function<const std::uint32_t*(int)>& row);
