#pragma once
// A drawing surface that records an enhanced metafile: page units (0.01 mm,
// y down) are its logical units, under an anisotropic mapping against a
// reference screen of 96 dpi (an A4 page of 794 x 1123 pixels), so a
// picture keeps its physical size wherever it is played. Pens, brushes
// and fonts are created as records when a primitive first needs them and
// deleted once replaced; width-0 pens stay one device pixel wide.
//
// Text is measured on another surface (the display's), since a metafile
// has no fonts of its own.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/GkSurface.h"

class GkEmfSurface : public GkSurface {
 public:
  /// The reference device every picture is recorded against.
  static constexpr GkSize kDevicePixels{794, 1123};
  static constexpr GkSize kDeviceMillimetres{210, 297};

  /// frame: the picture's rectangle in page units (the header's frame);
  /// measure: where text is measured, in page units; it must outlive this.
  GkEmfSurface(const GkRect& frame, GkSurface& measure);

  /// Ends the recording (the end-of-file record) and answers the file's
  /// bytes; drawing afterwards is ignored.
  const std::vector<std::uint8_t>& Finish();

  void Polyline(const GkPoint* points, int count) override;
  void Polygon(const GkPoint* points, int count) override;
  void Rectangle(const GkRect& r) override;
  void Ellipse(const GkRect& r) override;
  void PaintRegion(const GkRegion& region) override;
  void SetPixel(GkPoint p, COLORREF color) override;
  void TextOut(GkPoint p, std::string_view cp932) override;
  GkSize GetTextExtent(std::string_view cp932) override;
  void DrawDib(const GkRect& target, const CGkDIB& dib) override;

 protected:
  void StrokeLine(GkPoint from, GkPoint to) override;

 private:
  /// A record under way: type and a size filled in by End.
  class Record;
  enum Kind { kPen, kBrush, kFont, kKinds };

  /// Emits what changed in the surface state since the last primitive.
  void Sync();
  /// Creates an object into a free handle slot with make(slot), selects
  /// it and deletes the one of the same kind it replaces.
  void Replace(Kind kind, const std::function<void(std::uint32_t)>& make);
  std::uint32_t TakeHandle();
  void Points(std::uint32_t type, const GkPoint* points, int count);
  void Box(std::uint32_t type, const GkRect& r);
  /// A page rectangle on the reference device, for records' bounds.
  void PutBounds(Record& record, GkRect page);

  GkRect frame_;
  GkSurface& measure_;
  std::vector<std::uint8_t> bytes_;
  std::uint32_t records_ = 0;
  std::vector<bool> handles_{true};  // slot 0 is the metafile itself
  std::uint32_t selected_[kKinds] = {0, 0, 0};
  std::optional<GkSurfaceState> emitted_;
  bool finished_ = false;
};
