#pragma once
// Scalar types shared by every layer. Operations answer bool (true for
// success); a flag stored in a file is kept as the integer it is stored as.

#include <cstdint>

using UINT = unsigned int;
using COLORREF = std::uint32_t;  // 0x00BBGGRR

/// Colour value meaning "no colour": no fill, no outline.
constexpr COLORREF GK_COLOR_NONE = 0xFF000000u;

constexpr COLORREF GkRgb(unsigned r, unsigned g, unsigned b) {
  return (r & 0xFFu) | ((g & 0xFFu) << 8) | ((b & 0xFFu) << 16);
}
constexpr unsigned GkRed(COLORREF c) { return c & 0xFFu; }
constexpr unsigned GkGreen(COLORREF c) { return (c >> 8) & 0xFFu; }
constexpr unsigned GkBlue(COLORREF c) { return (c >> 16) & 0xFFu; }
constexpr bool GkIsNoColor(COLORREF c) { return c == GK_COLOR_NONE; }

/// Mouse-key flags carried by every mouse event.
enum GkMouseFlags : UINT {
  MK_LBUTTON = 0x01,
  MK_RBUTTON = 0x02,
  MK_SHIFT = 0x04,
  MK_CONTROL = 0x08,
  MK_MBUTTON = 0x10,
};
