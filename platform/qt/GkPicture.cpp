#include "platform/GkPicture.h"

#include <QBuffer>
#include <optional>

#include "platform/GkNumeric.h"
#include "platform/qt/GkPainterSurface.h"

namespace {

/// Page units of 0.01 mm onto pixels at dpi, the frame's corner at the
/// picture's.
GkMapping FrameMapping(const GkRect& frame, int dpi) {
  GkMapping mapping;
  mapping.windowOrg = frame.TopLeft();
  mapping.windowExt = {2540, 2540};
  mapping.viewportExt = {dpi, dpi};
  return mapping;
}

/// The picture's size in pixels, the frame's right and bottom edges
/// included; none for an empty or too large frame.
std::optional<GkSize> PictureSize(const GkRect& frame, int dpi) {
  if (frame.IsRectEmpty() || dpi <= 0) return std::nullopt;
  const auto pixels = [dpi](int units) { return GkToInt(static_cast<double>(units) * dpi / 2540.0) + 2; };
  const GkSize size{pixels(frame.Width()), pixels(frame.Height())};
  if (size.cx > kGkMaxPicturePixels || size.cy > kGkMaxPicturePixels) return std::nullopt;
  return size;
}

std::vector<std::uint8_t> Bytes(const QByteArray& bytes) { return {bytes.begin(), bytes.end()}; }

}  // namespace

std::vector<std::uint8_t> GkDrawPng(const GkRect& frame, int dpi, const std::function<void(GkSurface&)>& draw) {
  const std::optional<GkSize> size = PictureSize(frame, dpi);
  if (!size) return {};
  GkImageSurface surface(*size, FrameMapping(frame, dpi));
  if (!surface.IsActive()) return {};
  draw(surface);
  surface.Finish();
  QByteArray png;
  QBuffer buffer(&png);
  if (!buffer.open(QIODevice::WriteOnly) || !surface.Image().save(&buffer, "PNG")) return {};
  return Bytes(png);
}

std::vector<std::uint8_t> GkDrawSvg(const GkRect& frame, int dpi, const std::function<void(GkSurface&)>& draw) {
  const std::optional<GkSize> size = PictureSize(frame, dpi);
  if (!size) return {};
  QByteArray svg;
  QBuffer buffer(&svg);
  if (!buffer.open(QIODevice::WriteOnly)) return {};
  {
    GkSvgSurface surface(buffer, *size, FrameMapping(frame, dpi), dpi);
    if (!surface.IsActive()) return {};
    draw(surface);
  }
  return Bytes(svg);
}
