/*
 * Renders a caller's drawing callback into a BMP, EMF, PNG, SVG or PDF picture of a page-unit
 * frame, either into a C stream or into memory. The frame is normalized first, and each format
 * then gets its own surface. BMP and PNG use an image surface at the requested dpi. EMF uses an
 * EMF surface that measures against an information surface. SVG and PDF use a painter surface on
 * the toolkit's vector devices at 2540 units an inch. GkWritePicture wraps the stream in a QFile
 * for every format but BMP, while GkDrawPicture collects bytes through open_memstream for BMP or a
 * QBuffer for the rest.
 */
#include "platform/GkPicture.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>

#include "platform/GkBmpWriter.h"
#include "platform/GkEmfSurface.h"
#include "platform/GkInformationSurface.h"
#include "platform/GkNumeric.h"
#include "platform/qt/GkPainterSurface.h"

namespace {

/// The reference screen patterns are designed for.
constexpr double kScreenDpi = 96;
// 2540 units an inch makes one page unit a hundredth of a millimetre.
constexpr int kUnitsPerInch = 2540;

GkRect Normalized(GkRect frame) {
  frame.NormalizeRect();
  return frame;
}

/// Page units onto pixels at dpi, the frame's corner at the picture's.
GkMapping RasterMapping(const GkRect& frame, int dpi) {
  GkMapping mapping;
  mapping.windowOrg = frame.TopLeft();
  // The window and viewport extents scale units to pixels: at 300 dpi, 2540 units become 300
  // pixels.
  mapping.windowExt = {kUnitsPerInch, kUnitsPerInch};
  mapping.viewportExt = {dpi, dpi};
  return mapping;
}

/// One device unit a page unit, the frame's corner at the device's origin.
GkMapping VectorMapping(const GkRect& frame) {
  GkMapping mapping;
  mapping.windowOrg = frame.TopLeft();
  return mapping;
}

bool RasterFits(GkSize pixels) {
  // The product is taken in 64 bits so huge frames cannot overflow before the pixel limit is
  // checked; each side is also held to 32767.
  return static_cast<std::int64_t>(pixels.cx) * pixels.cy <= kGkMaxPicturePixels && pixels.cx <= 32767 &&
         pixels.cy <= 32767;
}

/// The frame drawn into a white image at dpi, unsmoothed; null when it
/// cannot be made.
std::unique_ptr<GkImageSurface> DrawRaster(const GkRect& frame, int dpi, const GkPictureDraw& draw) {
  const GkSize pixels = GkPicturePixels(frame, dpi);
  // Rejected before any image is allocated, so an oversized frame costs nothing.
  if (dpi <= 0 || !RasterFits(pixels)) return nullptr;
  auto surface = std::make_unique<GkImageSurface>(pixels, RasterMapping(frame, dpi));
  if (!surface->IsActive()) return nullptr;
  // Scales patterns to keep their on-screen size: at 300 dpi the scale is 300 / 96 = 3.125.
  surface->SetPatternScale(dpi / kScreenDpi);
  surface->SetTextSmoothing(false);
  draw(*surface);
  // Finished before the caller reads the image, so every drawn pixel is in it.
  surface->Finish();
  return surface;
}

bool WriteBmp(std::FILE* file, const GkRect& frame, int dpi, const GkPictureDraw& draw) {
  const std::unique_ptr<GkImageSurface> surface = DrawRaster(frame, dpi, draw);
  if (!surface) return false;
  const QImage& image = surface->Image();
  // RGB32 rows are 0xFFRRGGBB words: opaque, as the file wants them.
  return GkWriteBmp(file, image.width(), image.height(), dpi,
                    [&image](int y) { return reinterpret_cast<const std::uint32_t*>(image.constScanLine(y)); });
}

bool WritePng(QIODevice& out, const GkRect& frame, int dpi, const GkPictureDraw& draw) {
  const std::unique_ptr<GkImageSurface> surface = DrawRaster(frame, dpi, draw);
  if (!surface) return false;
  QImage image = surface->Image();  // shares the pixels
  // The PNG records density per metre: 96 dpi gives 96 / 0.0254 = 3779.5, rounded to 3780.
  const int perMetre = GkRoundToInt(dpi / 0.0254);
  image.setDotsPerMeterX(perMetre);
  image.setDotsPerMeterY(perMetre);
  QImageWriter writer(&out, "png");
  return writer.write(image);
}

bool WriteEmf(QIODevice& out, const GkRect& frame, const GkPictureDraw& draw) {
  // Declared before the EMF surface so it is destroyed after the surface that measures against it.
  const std::unique_ptr<GkSurface> measure = GkCreateInformationSurface();
  GkEmfSurface surface(frame, *measure);
  draw(surface);
  const std::vector<std::uint8_t>& bytes = surface.Finish();
  // Success only when every byte of the finished file reached the device.
  return out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) ==
         static_cast<qint64>(bytes.size());
}

bool WriteSvg(QIODevice& out, const GkRect& frame, const GkPictureDraw& draw) {
  QSvgGenerator svg;
  svg.setOutputDevice(&out);
  // Each side is at least 1, so an empty frame still gives a valid document.
  const QSize size(std::max(1, frame.Width()), std::max(1, frame.Height()));
  // At 2540 units an inch the document's size comes out in millimetres as
  // the frame's extent / 100.
  svg.setResolution(kUnitsPerInch);
  svg.setSize(size);
  // The view box starts at the frame's corner, so drawing in page units lands in place without a
  // mapping.
  svg.setViewBox(QRect(QPoint(frame.left, frame.top), size));
  GkMapping mapping;  // the view box is in page units already
  GkPainterSurface surface(svg, mapping);
  if (!surface.IsActive()) return false;
  surface.SetPatternScale(kUnitsPerInch / kScreenDpi);
  draw(surface);
  surface.Finish();
  return true;
}

bool WritePdf(QIODevice& out, const GkRect& frame, const GkPictureDraw& draw) {
  QPdfWriter pdf(&out);
  pdf.setResolution(kUnitsPerInch);
  // Page size in millimetres is the extent / 100: a frame 21000 units wide makes a 210 mm page.
  const QSizeF millimetres(std::max(1, frame.Width()) / 100.0, std::max(1, frame.Height()) / 100.0);
  pdf.setPageSize(QPageSize(millimetres, QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
  // Without margins the frame's corner sits at the page's corner.
  pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
  GkPainterSurface surface(pdf, VectorMapping(frame));
  if (!surface.IsActive()) return false;
  surface.SetPatternScale(kUnitsPerInch / kScreenDpi);
  draw(surface);
  surface.Finish();
  return true;
}

/// The formats written through the toolkit's devices (a bitmap is written
/// to a stream of its own).
bool Write(QIODevice& out, GkPictureFormat format, const GkRect& frame, int dpi, const GkPictureDraw& draw) {
  switch (format) {
    case GkPictureFormat::kBmp:
      // Bitmaps are written to a C stream by WriteBmp, never through a device.
      return false;
    case GkPictureFormat::kEmf:
      return WriteEmf(out, frame, draw);
    case GkPictureFormat::kPng:
      return WritePng(out, frame, dpi, draw);
    case GkPictureFormat::kSvg:
      return WriteSvg(out, frame, draw);
    case GkPictureFormat::kPdf:
      return WritePdf(out, frame, draw);
  }
  // Reached only for a value outside the enumerators.
  return false;
}

}  // namespace

std::optional<GkPictureFormat> GkPictureFormatOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  const std::size_t dot = path.find_last_of('.');
  // A dot left of the last slash belongs to a folder name, so "a.b/c" has no format.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return std::nullopt;
  std::string extension = path.substr(dot + 1);
  // Lowercased so "X.PNG" and "x.png" match alike.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == "bmp") return GkPictureFormat::kBmp;
  if (extension == "emf") return GkPictureFormat::kEmf;
  if (extension == "png") return GkPictureFormat::kPng;
  if (extension == "svg") return GkPictureFormat::kSvg;
  if (extension == "pdf") return GkPictureFormat::kPdf;
  return std::nullopt;
}

GkSize GkPicturePixels(const GkRect& frame, int dpi) {
  const GkRect f = Normalized(frame);
  const auto pixels = [dpi](int units) {
    // A frame 21000 units wide at 96 dpi gives 21000 × 96 / 2540 = 793.7, rounded to 794; never
    // below 1 pixel.
    return std::max(1, GkRoundToInt(static_cast<double>(units) * dpi / kUnitsPerInch));
  };
  return {pixels(f.Width()), pixels(f.Height())};
}

bool GkCanMakePicture(GkPictureFormat format, const GkRect& frame, int dpi) {
  if (dpi <= 0) return false;
  const bool raster = format == GkPictureFormat::kBmp || format == GkPictureFormat::kPng;
  // Only raster formats have a pixel limit; vector formats are accepted at any size.
  return !raster || RasterFits(GkPicturePixels(frame, dpi));
}

bool GkWritePicture(std::FILE* file, GkPictureFormat format, const GkRect& frame, int dpi, const GkPictureDraw& draw) {
  if (file == nullptr || dpi <= 0) return false;
  if (format == GkPictureFormat::kBmp) return WriteBmp(file, Normalized(frame), dpi, draw);
  QFile out;
  // The caller keeps ownership of the stream, so closing the QFile leaves it open.
  if (!out.open(file, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) return false;
  const bool written = Write(out, format, Normalized(frame), dpi, draw);
  out.close();  // flushes what the toolkit still buffers into the stream
  // Errors raised while flushing on close show up in error(), not in the write result.
  return written && out.error() == QFileDevice::NoError;
}

std::vector<std::uint8_t> GkDrawPicture(GkPictureFormat format, const GkRect& frame, int dpi,
                                        const GkPictureDraw& draw) {
  if (dpi <= 0) return {};
  if (format == GkPictureFormat::kBmp) {
    // Through a memory stream, so the one writer serves files and memory.
    char* data = nullptr;
    std::size_t size = 0;
    // The buffer and size are only final once the stream is closed.
    std::FILE* memory = open_memstream(&data, &size);
    if (memory == nullptr) return {};
    const bool written = WriteBmp(memory, Normalized(frame), dpi, draw);
    // Closed before data and size are read, since only then do they hold everything written.
    std::fclose(memory);
    std::vector<std::uint8_t> bytes;
    if (written) bytes.assign(data, data + size);
    // Freed on failure too, since open_memstream allocates even for an empty stream.
    std::free(data);
    return bytes;
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly) || !Write(buffer, format, Normalized(frame), dpi, draw)) return {};
  buffer.close();
  return {bytes.begin(), bytes.end()};
}
