#pragma once
// Pictures of drawing on the page for other programs: a page rectangle
// drawn at a resolution as the bytes of a PNG file (on white) or of an SVG
// document, at its physical size.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/GkGeometry.h"

class GkSurface;

/// The longest side, in pixels, a picture may have; a larger frame gives
/// no picture.
inline constexpr int kGkMaxPicturePixels = 8192;

/// draw paints in page units on a surface mapped so that frame fills the
/// picture at dpi. Empty bytes when the frame is empty or too large, or
/// the picture cannot be made.
std::vector<std::uint8_t> GkDrawPng(const GkRect& frame, int dpi, const std::function<void(GkSurface&)>& draw);
std::vector<std::uint8_t> GkDrawSvg(const GkRect& frame, int dpi, const std::function<void(GkSurface&)>& draw);
