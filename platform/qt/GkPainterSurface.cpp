/*
 * Implements the QPainter-backed surface. Each drawing call builds its pen or brush from the
 * surface state, then lets Impl::Prepare set the composition mode, brush origin and clip, maps
 * page points to integer device pixels through the surface mapping, and draws. Impl holds the
 * painter and the settings the setters change (pattern origin and scale, text smoothing, device
 * limit), while pen, brush, font and clip are read from the surface state at every call. Begin
 * must run once a device exists, and Finish ends painting. After that Prepare answers false and
 * drawing stops, but text is still measured. The image and SVG subclasses own their devices and
 * call Begin and Finish around them.
 */
#include "platform/qt/GkPainterSurface.h"

#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QRegion>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/GkCp932.h"
#include "platform/CGkDIB.h"
#include "platform/GkFaceEncoding.h"
#include "platform/GkFaces.h"
#include "platform/GkNumeric.h"
#include "platform/GkRegion.h"
#include "platform/qt/GkFontResolver.h"

namespace {

// Only red, green and blue are taken; every caller tests GkIsNoColor before converting, so the
// no-colour value never gets here.
QColor ToQColor(COLORREF c) {
  return QColor(static_cast<int>(GkRed(c)), static_cast<int>(GkGreen(c)), static_cast<int>(GkBlue(c)));
}

// One-pixel strokes go through the cosmetic stroker on whole pixels: it
// lights the vertex pixels, and of a lone line leaves out the end further
// right (or down), not always the last one as the platform does. Wide
// strokes are filled outlines, so they are centred on the middle of
// the vertex pixels to cover the same pixels on both sides.
QPointF PixelCentre(const QPoint& p) { return QPointF(p.x() + 0.5, p.y() + 0.5); }

// A wide stroke is a pen more than one device pixel across, drawn as a filled outline through
// pixel centres with round caps; otherwise the pen is Qt's cosmetic width 0.
struct Stroke {
  QPen pen;
  bool wide = false;
};

}  // namespace

// The painter and the per-primitive work shared by every drawing call.
struct GkPainterSurface::Impl {
  // Built in the surface constructor with *this, so it lives exactly as long as its surface.
  explicit Impl(const GkSurface& s) : surface(s) {}

  const GkSurface& surface;
  QPainter painter;
  // Set by Begin from the paint engine; when false, an XOR state draws as plain painting.
  bool rasterOps = false;
  QPoint patternOrigin{0, 0};
  // Kept above zero by SetPatternScale; 1 leaves the 8x8 tile unscaled.
  double patternScale = 1;
  bool smoothText = true;
  // Already normalised by LimitToDevice, and intersected with any state clip in Prepare.
  std::optional<QRect> deviceLimit;

  // Read through the surface at each call, so a pen, brush, font or clip change takes effect on
  // the next primitive.
  const GkSurfaceState& State() const { return surface.State(); }

  // Sets the raster operation and clip; false when nothing can be drawn.
  bool Prepare() {
    // A painter that was never begun, was refused or was finished turns every drawing call into a
    // no-op.
    if (!painter.isActive()) return false;
    // XOR needs both the state's raster op and an engine that supports it; SetPixel and DrawDib
    // later force source-over again.
    const bool xorMode = State().rop == GkRop::kXor && rasterOps;
    painter.setCompositionMode(xorMode ? QPainter::RasterOp_SourceXorDestination
                                       : QPainter::CompositionMode_SourceOver);
    painter.setBrushOrigin(patternOrigin);
    std::optional<QRect> clip = deviceLimit;
    // The state clip is a page rectangle, so it is mapped first. With a limit of (0,0,100,100) and
    // a clip mapping to (50,50)-(200,200), the result is QRect(50,50,50,50).
    if (State().clip) clip = clip ? clip->intersected(DeviceRect(*State().clip)) : DeviceRect(*State().clip);
    if (!clip) {
      painter.setClipping(false);
      return true;
    }
    // A limit and clip that do not overlap leave an empty rectangle, and the call draws nothing.
    if (clip->isEmpty()) return false;
    painter.setClipRect(*clip);
    return true;
  }

  // The painter transform stays the identity, so this mapped point is the device pixel drawn.
  QPoint Device(GkPoint p) const {
    const GkPoint d = surface.LPtoDP(p);
    return {d.x, d.y};
  }

  QPolygon DevicePolygon(const GkPoint* points, int count) const {
    QPolygon polygon;
    polygon.reserve(count);
    for (int i = 0; i < count; ++i) polygon.append(Device(points[i]));
    return polygon;
  }

  // A page rectangle on the device, corners sorted (right/bottom outside).
  QRect DeviceRect(const GkRect& r) const {
    // Corners are mapped separately and then sorted, so a mapping that flips an axis still gives a
    // positive box. Mapped corners (10,20) and (4,8) give QRect(4,8,6,12), which covers columns 4
    // to 9 and rows 8 to 19.
    const GkPoint a = surface.LPtoDP(r.TopLeft());
    const GkPoint b = surface.LPtoDP(r.BottomRight());
    GkRect d{a.x, a.y, b.x, b.y};
    d.NormalizeRect();
    return QRect(d.left, d.top, d.Width(), d.Height());
  }

  // A dotted pen is always one cosmetic pixel, whatever its width. A width of 0 is one pixel. Any
  // other width goes through the x extent, with its sign dropped because a mapping may flip x. A
  // width mapping to 6 gives a 6-pixel round pen, and one mapping to 1 or 0 gives a cosmetic pen.
  std::optional<Stroke> MakeStroke() const {
    const GkPen& pen = State().pen;
    if (pen.style == GkPen::kNull || GkIsNoColor(pen.color)) return std::nullopt;
    const QColor color = ToQColor(pen.color);
    if (pen.style == GkPen::kDot) return Stroke{QPen(color, 0, Qt::DotLine, Qt::FlatCap, Qt::MiterJoin), false};
    const int width = pen.width == 0 ? 1 : std::abs(surface.LPtoDP(GkSize{pen.width, 0}).cx);
    if (width <= 1) return Stroke{QPen(color, 0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin), false};
    return Stroke{QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin), true};
  }

  // Pattern rows are read most significant bit first, so bit 7 is column 0. Set bits take the
  // brush colour and clear bits are white.
  std::optional<QBrush> MakeBrush() const {
    const GkBrush& brush = State().brush;
    if (brush.style == GkBrush::kNull || GkIsNoColor(brush.color)) return std::nullopt;
    if (brush.style == GkBrush::kSolid) return QBrush(ToQColor(brush.color));
    QImage tile(8, 8, QImage::Format_RGB32);
    const QRgb on = ToQColor(brush.color).rgb();
    const QRgb off = qRgb(255, 255, 255);
    for (int y = 0; y < 8; ++y) {
      const unsigned row = brush.pattern[static_cast<std::size_t>(y)];
      for (int x = 0; x < 8; ++x) tile.setPixel(x, y, (row >> (7 - x)) & 1u ? on : off);
    }
    if (patternScale == 1) return QBrush(tile);
    // Scaling is nearest-neighbour, so pattern pixels keep hard edges. A scale of 1.5 gives a
    // 12-pixel tile.
    const int side = std::max(1, GkRoundToInt(8 * patternScale));
    return QBrush(tile.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation));
  }

  // An open run of strokes. Without length, a one-pixel pen draws nothing
  // and a wide one a round dot, as the platform's pens do (the painter
  // would draw a pixel and nothing).
  void StrokeOpen(const QPolygon& polygon, const Stroke& stroke) {
    // A polygon whose points all coincide has no length.
    const bool dot = std::all_of(polygon.begin(), polygon.end(), [&](const QPoint& p) { return p == polygon.front(); });
    if (!stroke.wide) {
      if (dot) return;
      UsePen(stroke);
      painter.drawPolyline(polygon);
      return;
    }
    if (dot) {
      // The dot is a disc as wide as the pen, centred on the pixel's centre, filled in the pen
      // colour.
      UseBrush(stroke.pen.color());
      const double radius = stroke.pen.widthF() / 2;
      FillEllipse(QRectF(PixelCentre(polygon.front()) - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)));
      return;
    }
    QPolygonF centred;
    centred.reserve(polygon.size());
    for (const QPoint& p : polygon) centred.append(PixelCentre(p));
    UsePen(stroke);
    painter.drawPolyline(centred);
  }

  // Through the general rasteriser, as polygons are filled; the painter's
  // own routine for aliased ellipses leaves out the top row.
  void FillEllipse(const QRectF& bounds) {
    // Also used for wide dots, so they are rasterised like other fills.
    QPainterPath path;
    path.addEllipse(bounds);
    painter.drawPath(path);
  }

  // Clearing the brush keeps outlines and polylines from filling what they enclose.
  void UsePen(const Stroke& stroke) {
    painter.setPen(stroke.pen);
    painter.setBrush(Qt::NoBrush);
  }

  // Clearing the pen keeps fills from getting an extra outline.
  void UseBrush(const QBrush& brush) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
  }
};

// Nothing is begun here; subclasses call Begin once their device exists.
GkPainterSurface::GkPainterSurface(const GkMapping& mapping) : impl_(std::make_unique<Impl>(*this)) {
  SetMapping(mapping);
}

GkPainterSurface::GkPainterSurface(QPaintDevice& device, const GkMapping& mapping) : GkPainterSurface(mapping) {
  Begin(device);
}

// Subclasses have already finished in their own destructors, so here the painter is usually
// inactive and this does nothing.
GkPainterSurface::~GkPainterSurface() { Finish(); }

void GkPainterSurface::Begin(QPaintDevice& device) {
  QPainter& painter = impl_->painter;
  // A second Begin while painting is ignored. A device that refuses painting leaves IsActive false
  // for good.
  if (painter.isActive() || !painter.begin(&device)) return;
  // Aliased drawing lights whole pixels, so drawing the same XOR figure twice restores every
  // pixel.
  painter.setRenderHint(QPainter::Antialiasing, false);
  impl_->rasterOps = painter.paintEngine() != nullptr && painter.paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
}

void GkPainterSurface::SetPatternOrigin(GkPoint device) {
  impl_->patternOrigin = QPoint(device.x, device.y);
}

// A zero or negative scale falls back to 1.
void GkPainterSurface::SetPatternScale(double scale) { impl_->patternScale = scale > 0 ? scale : 1; }

void GkPainterSurface::SetTextSmoothing(bool smooth) { impl_->smoothText = smooth; }

bool GkPainterSurface::IsActive() const { return impl_->painter.isActive(); }

// Safe to call repeatedly; only the first call ends painting.
void GkPainterSurface::Finish() {
  if (impl_->painter.isActive()) impl_->painter.end();
}

void GkPainterSurface::LimitToDevice(std::optional<GkRect> device) {
  if (!device) {
    impl_->deviceLimit.reset();
    return;
  }
  // A reversed rectangle such as {100,80,20,10} becomes QRect(20,10,80,70).
  GkRect d = *device;
  d.NormalizeRect();
  impl_->deviceLimit = QRect(d.left, d.top, d.Width(), d.Height());
}

void GkPainterSurface::StrokeLine(GkPoint from, GkPoint to) {
  Impl& d = *impl_;
  const auto stroke = d.MakeStroke();
  // With no pen, Prepare is never run and nothing happens.
  if (!stroke || !d.Prepare()) return;
  d.StrokeOpen(QPolygon({d.Device(from), d.Device(to)}), *stroke);
}

void GkPainterSurface::Polyline(const GkPoint* points, int count) {
  if (points == nullptr || count < 2) return;
  Impl& d = *impl_;
  const auto stroke = d.MakeStroke();
  if (!stroke || !d.Prepare()) return;
  d.StrokeOpen(d.DevicePolygon(points, count), *stroke);
}

void GkPainterSurface::Polygon(const GkPoint* points, int count) {
  if (points == nullptr || count < 2) return;
  Impl& d = *impl_;
  // Prepare comes first because a polygon may be filled even when there is no pen.
  if (!d.Prepare()) return;
  const QPolygon polygon = d.DevicePolygon(points, count);
  if (const auto brush = d.MakeBrush()) {
    d.UseBrush(*brush);
    // The odd-even rule leaves self-overlapping parts hollow. The outline is drawn on top of the
    // fill afterwards.
    d.painter.drawPolygon(polygon, Qt::OddEvenFill);
  }
  if (const auto stroke = d.MakeStroke()) {
    d.UsePen(*stroke);
    if (stroke->wide) {
      QPolygonF centred;
      centred.reserve(polygon.size());
      for (const QPoint& p : polygon) centred.append(PixelCentre(p));
      d.painter.drawPolygon(centred);
    } else {
      d.painter.drawPolygon(polygon);
    }
  }
}

void GkPainterSurface::Rectangle(const GkRect& r) {
  Impl& d = *impl_;
  // The fill covers exactly the mapped box. The outline runs on its last column and row inside it,
  // so a box QRect(10,10,5,3) is outlined through (10,10), (14,10), (14,12) and (10,12).
  const QRect box = d.DeviceRect(r);
  if (box.isEmpty() || !d.Prepare()) return;
  if (const auto brush = d.MakeBrush()) d.painter.fillRect(box, *brush);
  const auto stroke = d.MakeStroke();
  if (!stroke) return;
  const int l = box.left();
  const int t = box.top();
  const int r1 = l + box.width() - 1;  // the last column and row inside
  const int b1 = t + box.height() - 1;
  if (stroke->wide) {
    d.UsePen(*stroke);
    d.painter.drawPolygon(
        QPolygonF({PixelCentre({l, t}), PixelCentre({r1, t}), PixelCentre({r1, b1}), PixelCentre({l, b1})}));
  } else if (box.width() == 1 || box.height() == 1) {
    // The outline covers it all; stroking there and back would XOR itself away.
    d.painter.fillRect(box, stroke->pen.color());
  } else {
    d.UsePen(*stroke);
    d.painter.drawPolygon(QPolygon({QPoint(l, t), QPoint(r1, t), QPoint(r1, b1), QPoint(l, b1)}));
  }
}

void GkPainterSurface::Ellipse(const GkRect& r) {
  Impl& d = *impl_;
  const QRect box = d.DeviceRect(r);
  if (box.isEmpty() || !d.Prepare()) return;
  if (const auto brush = d.MakeBrush()) {
    d.UseBrush(*brush);
    // The fill uses the whole box; only the outline's ellipse is pulled in.
    d.FillEllipse(QRectF(box));
  }
  if (const auto stroke = d.MakeStroke()) {
    d.UsePen(*stroke);
    // Both kinds of stroke run through the centres of the outermost pixels.
    const QRectF path = stroke->wide ? QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5) : QRectF(box).adjusted(0, 0, -1, -1);
    // For a box QRect(0,0,10,6), a cosmetic outline traces QRectF(0,0,9,5) and a wide one
    // QRectF(0.5,0.5,9,5).
    d.painter.drawEllipse(path);
  }
}

void GkPainterSurface::PaintRegion(const GkRegion& region) {
  Impl& d = *impl_;
  const auto brush = d.MakeBrush();
  // Regions are only filled, never outlined, so the pen plays no part.
  if (!brush || !d.Prepare()) return;
  // The mapping is monotonic, so the region's disjoint rectangles stay
  // disjoint on the device and XOR touches each pixel once.
  for (const QRect& rect : GkQtRegion(region)) {
    // The Qt rectangles are in page units. Each is turned back into a page rectangle with right
    // and bottom outside, then mapped.
    const QRect device =
        d.DeviceRect({rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()});
    // Rectangles that map to no whole pixel are skipped.
    if (!device.isEmpty()) d.painter.fillRect(device, *brush);
  }
}

void GkPainterSurface::SetPixel(GkPoint p, COLORREF color) {
  if (GkIsNoColor(color)) return;
  Impl& d = *impl_;
  // Prepare still applies the limit and the clip, and a pixel outside them is not set.
  if (!d.Prepare()) return;
  d.painter.setCompositionMode(QPainter::CompositionMode_SourceOver);  // a set pixel ignores the raster op
  d.painter.fillRect(QRect(d.Device(p), QSize(1, 1)), ToQColor(color));
}

namespace {

QFont DeviceFont(const GkSurface& surface) {
  const GkLogFont& font = surface.State().font;
  // The logical size is mapped with its signs kept, because MakeFont tells the em height from the
  // cell height by the sign.
  return GkFontResolver::MakeFont(font, surface.LPtoDP(GkFontResolver::LogicalSize(font)));
}

// One run of text as the selected face shows it.
struct ShownText {
  // Keeps the characters next to the joined text: vertical layout walks them one by one, while
  // horizontal drawing and measuring use the whole text.
  QString text;
  std::vector<GkFaceEncoding::ShownCharacter> characters;
};

ShownText Shown(const GkSurface& surface, std::string_view cp932) {
  const std::string face = surface.State().font.FaceName();
  // The CP932 bytes are split as the selected face reads them, and each character keeps its code
  // point and byte count.
  ShownText shown{{}, GkFaceEncoding::Characters(face, cp932)};
  std::u16string utf16;
  for (const auto& c : shown.characters) GkCp932::AppendUtf16(utf16, c.codePoint);
  shown.text = QString::fromStdU16String(utf16);
  return shown;
}

QString OneCharacter(char32_t codePoint) {
  std::u16string utf16;
  GkCp932::AppendUtf16(utf16, codePoint);
  return QString::fromStdU16String(utf16);
}

}  // namespace

void GkPainterSurface::TextOut(GkPoint p, std::string_view cp932) {
  Impl& d = *impl_;
  // Without a toolkit no font can be made, so nothing is drawn.
  if (!GkFontResolver::EnsureFonts() || !d.Prepare()) return;
  const GkSurfaceState& state = State();
  const QFont font = DeviceFont(*this);
  const QFontMetrics metrics(font);
  const ShownText shown = Shown(*this, cp932);
  QPainter& painter = d.painter;
  // Smoothed glyph edges would not XOR back.
  painter.setRenderHint(QPainter::TextAntialiasing, state.rop == GkRop::kCopy && d.smoothText);
  painter.setFont(font);
  // The origin moves to the text's top-left, so the background box and the glyphs are laid out
  // from (0,0) and turn together under escapement.
  painter.translate(d.Device(p));
  // Escapement is in tenths of a degree. A value of 900 gives rotate(-90), so the text runs up the
  // screen.
  if (state.font.lfEscapement != 0) painter.rotate(-state.font.lfEscapement / 10.0);  // y grows downwards
  // The background box is the full advance wide and ascent plus descent high.
  if (!state.transparentBackground && !GkIsNoColor(state.backgroundColor)) {
    painter.fillRect(QRect(0, 0, metrics.horizontalAdvance(shown.text), metrics.height()),
                     ToQColor(state.backgroundColor));
  }
  if (!GkIsNoColor(state.textColor)) {
    painter.setPen(ToQColor(state.textColor));
    if (!GkFaces::IsVertical(state.font.FaceName())) {
      // The baseline sits one ascent below the origin, because the given point is the cell's
      // top-left.
      painter.drawText(QPoint(0, metrics.ascent()), shown.text);
    } else {
      // A face set for vertical writing lays its double-byte characters on
      // their side, a quarter turn anticlockwise in their cell, so that
      // they stand upright when the line runs down the page.
      int x = 0;
      for (const GkFaceEncoding::ShownCharacter& c : shown.characters) {
        const QString one = OneCharacter(c.codePoint);
        const int advance = metrics.horizontalAdvance(one);
        // For an advance of 16 and a height of 16, the glyph is turned about (x+8, 8) and drawn at
        // (-8, ascent-8), so its cell stays in place.
        if (c.bytes == 2) {
          painter.save();
          painter.translate(x + advance / 2.0, metrics.height() / 2.0);
          painter.rotate(-90);
          painter.drawText(QPointF(-advance / 2.0, metrics.ascent() - metrics.height() / 2.0), one);
          painter.restore();
        } else {
          painter.drawText(QPoint(x, metrics.ascent()), one);
        }
        // Each character advances by its own upright width, whether it is turned or not.
        x += advance;
      }
    }
  }
  // The translation and rotation would otherwise persist on the painter, and every other primitive
  // relies on an identity transform.
  painter.resetTransform();
}

GkSize GkPainterSurface::GetTextExtent(std::string_view cp932) {
  // Measuring does not need an active painter, only the fonts.
  if (!GkFontResolver::EnsureFonts()) return {};
  const QFontMetrics metrics(DeviceFont(*this));
  const GkSize page = DPtoLP(GkSize{metrics.horizontalAdvance(Shown(*this, cp932).text), metrics.height()});
  // The mapping back to page units may flip a sign, as on a y-up page; the extent is reported
  // positive.
  return {std::abs(page.cx), std::abs(page.cy)};
}

void GkPainterSurface::DrawDib(const GkRect& target, const CGkDIB& dib) {
  Impl& d = *impl_;
  if (dib.IsEmpty()) return;
  const QRect box = d.DeviceRect(target);
  if (box.isEmpty() || !d.Prepare()) return;
  // The pixels are 0xFFRRGGBB words, which is how the image format holds them.
  const QImage picture(reinterpret_cast<const uchar*>(dib.Pixels().data()), dib.Width(), dib.Height(),
                       static_cast<qsizetype>(dib.Width()) * 4, QImage::Format_RGB32);
  // Pictures are always copied over, never XORed, and are scaled to fill the box.
  d.painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  d.painter.drawImage(box, picture);
}

GkImageSurface::GkImageSurface(GkSize deviceSize, const GkMapping& mapping)
    : GkPainterSurface(mapping), image_(std::max(0, deviceSize.cx), std::max(0, deviceSize.cy), QImage::Format_RGB32) {
  if (image_.isNull()) return;
  // The image is filled white before painting begins, so the surface starts as a blank page.
  image_.fill(Qt::white);
  Begin(image_);
}

// Painting must end here, because image_ is destroyed before the base destructor runs.
GkImageSurface::~GkImageSurface() { Finish(); }

struct GkSvgSurface::Generator {
  QSvgGenerator svg;
};

namespace {

// The view box equals the size, so one SVG user unit is one device pixel. A zero or negative size
// is raised to 1.
void SetUp(QSvgGenerator& svg, GkSize deviceSize, int dpi) {
  const QSize size(std::max(1, deviceSize.cx), std::max(1, deviceSize.cy));
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  svg.setResolution(dpi);
}

}  // namespace

GkSvgSurface::GkSvgSurface(const std::string& path, GkSize deviceSize, const GkMapping& mapping, int dpi)
    : GkPainterSurface(mapping), generator_(std::make_unique<Generator>()) {
  generator_->svg.setFileName(QString::fromStdString(path));
  // Size, view box and resolution are set before Begin, since the generator takes them when
  // painting starts.
  SetUp(generator_->svg, deviceSize, dpi);
  Begin(generator_->svg);
}

GkSvgSurface::GkSvgSurface(QIODevice& output, GkSize deviceSize, const GkMapping& mapping, int dpi)
    : GkPainterSurface(mapping), generator_(std::make_unique<Generator>()) {
  generator_->svg.setOutputDevice(&output);
  SetUp(generator_->svg, deviceSize, dpi);
  Begin(generator_->svg);
}

// Ending painting writes the document out while generator_ still exists.
GkSvgSurface::~GkSvgSurface() { Finish(); }
