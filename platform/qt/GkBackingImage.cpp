/*
 * Keeps a window's client area as a QImage together with the region still to be repainted. Update
 * erases the bounding box of that region with the background colour and has the painter draw it
 * through a painter surface limited to that box. ClientSurface first runs Update, then returns a
 * surface that paints on the image one primitive at a time and collects a device box around
 * everything it drew, handed to the shower when the surface is destroyed. Until Resize gives the
 * image a size, Update paints nothing.
 */
#include "platform/qt/GkBackingImage.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <optional>

#include "platform/GkRegion.h"
#include "platform/qt/GkPainterSurface.h"

namespace {

// Only the three colour bytes are used; the top byte is dropped.
QColor ToQColor(COLORREF c) {
  return QColor(static_cast<int>(GkRed(c)), static_cast<int>(GkGreen(c)), static_cast<int>(GkBlue(c)));
}

/// A painter surface that remembers the device area its drawing may have
/// touched and has it shown when it goes. It paints on the picture only
/// for the length of each primitive, so other surfaces (and paints of
/// invalidated areas) may come and go meanwhile.
class TouchingSurface final : public GkPainterSurface {
 public:
  // Holds the image by reference, so the backing image must outlive the surface.
  TouchingSurface(QImage& image, const GkMapping& mapping, GkBackingImage::Shower show)
      : GkPainterSurface(mapping), image_(image), show_(std::move(show)) {}
  // show is called once with the union of everything touched, and not at all when no primitive
  // touched anything.
  ~TouchingSurface() override {
    if (touched_ && show_) show_(*touched_);
  }

  void Polyline(const GkPoint* points, int count) override {
    // Null points add nothing to the touched area; the call still goes to the base surface.
    if (points != nullptr) Touch(points, count, PenReach());
    Draw([&] { GkPainterSurface::Polyline(points, count); });
  }
  void Polygon(const GkPoint* points, int count) override {
    if (points != nullptr) Touch(points, count, PenReach());
    Draw([&] { GkPainterSurface::Polygon(points, count); });
  }
  void Rectangle(const GkRect& r) override {
    TouchRect(r, PenReach());
    Draw([&] { GkPainterSurface::Rectangle(r); });
  }
  void Ellipse(const GkRect& r) override {
    TouchRect(r, PenReach());
    Draw([&] { GkPainterSurface::Ellipse(r); });
  }
  void PaintRegion(const GkRegion& region) override {
    // The region's bounding box with a one-pixel margin stands for the whole region.
    TouchRect(region.GetBoundingBox(), 1);
    Draw([&] { GkPainterSurface::PaintRegion(region); });
  }
  void SetPixel(GkPoint p, COLORREF color) override {
    Touch(&p, 1, 1);
    Draw([&] { GkPainterSurface::SetPixel(p, color); });
  }
  void TextOut(GkPoint p, std::string_view cp932) override {
    // Turned text may lie on any side of its start point.
    const GkSize extent = GetTextExtent(cp932);
    // The text's device width plus height plus 2 is used as a margin on every side of p, since
    // turned text may go any way: a 40 by 10 pixel extent gives reach 52 and a 105 by 105 pixel
    // box around p.
    const int reach = std::abs(LPtoDP(GkSize{extent.cx, 0}).cx) + std::abs(LPtoDP(GkSize{0, extent.cy}).cy) + 2;
    Touch(&p, 1, reach);
    Draw([&] { GkPainterSurface::TextOut(p, cp932); });
  }
  void DrawDib(const GkRect& target, const CGkDIB& dib) override {
    TouchRect(target, 1);
    Draw([&] { GkPainterSurface::DrawDib(target, dib); });
  }

 protected:
  void StrokeLine(GkPoint from, GkPoint to) override {
    const GkPoint ends[2] = {from, to};
    // Covers LineTo, whose drawing comes here.
    Touch(ends, 2, PenReach());
    Draw([&] { GkPainterSurface::StrokeLine(from, to); });
  }

 private:
  // Each primitive opens painting on the image and finishes it before returning, so nothing holds
  // the image between calls.
  template <typename Primitive>
  void Draw(const Primitive& primitive) {
    Begin(image_);
    primitive();
    Finish();
  }

  // How far the pen may ink beyond the points it is given, in pixels.
  int PenReach() const { return std::abs(LPtoDP(GkSize{State().pen.width, 0}).cx) / 2 + 2; }

  void TouchRect(const GkRect& r, int reach) {
    const GkPoint corners[2] = {r.TopLeft(), r.BottomRight()};
    Touch(corners, 2, reach);
  }

  // Maps each point to device pixels, unites their one-pixel boxes, widens the result by reach and
  // adds it to touched_; points at (10,10) and (20,5) with reach 2 give left 8, top 3, right 23,
  // bottom 13.
  void Touch(const GkPoint* points, int count, int reach) {
    if (count <= 0) return;
    GkRect box;
    for (int i = 0; i < count; ++i) {
      const GkPoint d = LPtoDP(points[i]);
      const GkRect pixel{d.x, d.y, d.x + 1, d.y + 1};
      if (i == 0) {
        box = pixel;
      } else {
        box.UnionRect(box, pixel);
      }
    }
    box.InflateRect(reach, reach);
    if (touched_) {
      touched_->UnionRect(*touched_, box);
    } else {
      touched_ = box;
    }
  }

  QImage& image_;
  GkBackingImage::Shower show_;
  // Empty until the first primitive touches something.
  std::optional<GkRect> touched_;
};

}  // namespace

GkBackingImage::GkBackingImage(COLORREF background, Painter paint)
    : background_(background), paint_(std::move(paint)) {}

// A ratio that is zero or negative counts as 1 and negative sizes as 0; the image is in physical
// pixels, so 800 by 600 at 1.5 makes 1200 by 900, while device units stay the window's pixels.
void GkBackingImage::Resize(GkSize client, double devicePixelRatio) {
  const double ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
  const QSize size(std::max(0, client.cx), std::max(0, client.cy));
  image_ = QImage(size * ratio, QImage::Format_RGB32);
  image_.setDevicePixelRatio(ratio);
  // The whole client area is to be painted again.
  invalid_ = QRegion(QRect(QPoint(0, 0), size));
}

void GkBackingImage::Invalidate(const GkRect& device) {
  GkRect d = device;
  // Normalised so a rectangle given with its corners swapped still covers the same area.
  d.NormalizeRect();
  invalid_ += QRect(d.left, d.top, d.Width(), d.Height());
}

void GkBackingImage::Update(const GkMapping& mapping) {
  const QRect logical(QPoint(0, 0), image_.deviceIndependentSize().toSize());
  // Only the bounding box is repainted, so two small distant invalid areas repaint everything
  // between them; the region is cleared even when nothing is left to paint.
  const QRect area = invalid_.boundingRect().intersected(logical);
  invalid_ = QRegion();
  if (area.isEmpty() || image_.isNull()) return;
  {
    // The erasing painter is scoped so it has ended before the surface paints on the same image.
    QPainter erase(&image_);
    erase.fillRect(area, ToQColor(background_));
  }
  const GkRect device{area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
  GkPainterSurface surface(image_, mapping);
  surface.LimitToDevice(device);
  paint_(surface, device);
}

std::unique_ptr<GkSurface> GkBackingImage::ClientSurface(const GkMapping& mapping, Shower show) {
  // Painting what was invalid first means a rubber band XOR-ed now is not later painted over by a
  // pending repaint.
  Update(mapping);
  return std::make_unique<TouchingSurface>(image_, mapping, std::move(show));
}
