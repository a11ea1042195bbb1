#pragma once
// Pictures of drawing on the page for other programs and files: a frame
// (a page rectangle) at its physical size, as a Windows bitmap, an
// enhanced metafile, PNG, SVG or PDF.
//
// Raster pictures (BMP, PNG) are the frame at a resolution, on opaque
// white, unsmoothed: extent x dpi / 2540 pixels, rounded half away from
// zero, at least 1. Vector pictures draw one device unit a page unit
// (width-0 pens stay hairlines): the metafile against a 96-dpi reference
// screen, SVG sized in millimetres with its view box in page units from
// the frame's corner, PDF as one page of the frame's size. Patterns keep
// their size on paper (dpi / 96 device pixels a pattern pixel).

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/GkGeometry.h"

class GkSurface;

enum class GkPictureFormat { kBmp, kEmf, kPng, kSvg, kPdf };

/// Draws in page units on the surface it is given.
using GkPictureDraw = std::function<void(GkSurface&)>;

/// The most pixels a raster picture may have (600 MB of image); a larger
/// one is not made.
inline constexpr std::int64_t kGkMaxPicturePixels = std::int64_t{150} << 20;

/// The format a file name asks for by its extension ("bmp", "emf", "png",
/// "svg", "pdf", case ignored); none for any other.
std::optional<GkPictureFormat> GkPictureFormatOf(const std::string& path);

/// The pixel size of a raster picture of frame at dpi.
GkSize GkPicturePixels(const GkRect& frame, int dpi);

/// Whether a picture of frame at dpi can be made in format (a raster
/// picture within the size limit, a positive dpi).
bool GkCanMakePicture(GkPictureFormat format, const GkRect& frame, int dpi);

/// Draws the picture once and writes it to file in format. False when it
/// could not be made (a frame too large, dpi not positive) or written.
bool GkWritePicture(std::FILE* file, GkPictureFormat format, const GkRect& frame, int dpi, const GkPictureDraw& draw);

/// The picture as the bytes of a file in format; empty when it could not
/// be made.
std::vector<std::uint8_t> GkDrawPicture(GkPictureFormat format, const GkRect& frame, int dpi, const GkPictureDraw& draw);
