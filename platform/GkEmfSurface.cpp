/*
 * Records drawing calls as enhanced-metafile records in one byte buffer. The constructor writes
 * the header with placeholder totals, then the mapping and fill-mode records. Each primitive first
 * calls Sync, which compares the current surface state with the last one emitted and writes only
 * the pen, brush, font, colour, mode and clip records that differ, then writes its own record. A
 * Record appends a type and a size, and its destructor pads the record and fills in the size, so
 * only one may be open at a time and its scope marks its end. Finish appends the end record and
 * patches the header's byte, record and handle totals; later drawing is ignored.
 */
#include "platform/GkEmfSurface.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/GkCp932.h"
#include "platform/CGkDIB.h"
#include "platform/GkFaceEncoding.h"
#include "platform/GkNumeric.h"
#include "platform/GkRegion.h"

namespace {

// Record types.
constexpr std::uint32_t kHeader = 1;
constexpr std::uint32_t kPolygonRecord = 3;
constexpr std::uint32_t kPolylineRecord = 4;
constexpr std::uint32_t kSetWindowExt = 9;
constexpr std::uint32_t kSetViewportExt = 11;
constexpr std::uint32_t kEof = 14;
constexpr std::uint32_t kSetPixel = 15;
constexpr std::uint32_t kSetMapMode = 17;
constexpr std::uint32_t kSetBkMode = 18;
constexpr std::uint32_t kSetPolyFillMode = 19;
constexpr std::uint32_t kSetRop2 = 20;
constexpr std::uint32_t kSetTextColor = 24;
constexpr std::uint32_t kSetBkColor = 25;
constexpr std::uint32_t kIntersectClipRect = 30;
constexpr std::uint32_t kSelectObject = 37;
constexpr std::uint32_t kCreatePen = 38;
constexpr std::uint32_t kCreateBrush = 39;
constexpr std::uint32_t kDeleteObject = 40;
constexpr std::uint32_t kEllipseRecord = 42;
constexpr std::uint32_t kRectangleRecord = 43;
constexpr std::uint32_t kExtSelectClipRgn = 75;
constexpr std::uint32_t kStretchDiBits = 81;
constexpr std::uint32_t kCreateFont = 82;
constexpr std::uint32_t kExtTextOutW = 84;
constexpr std::uint32_t kCreateDibPatternBrush = 94;

constexpr std::uint32_t kSignature = 0x464D4520;  // " EMF"
constexpr std::uint32_t kHeaderSize = 108;
constexpr std::uint32_t kAnisotropic = 8;
constexpr std::uint32_t kAlternate = 1;
constexpr std::uint32_t kTransparent = 1;
constexpr std::uint32_t kOpaque = 2;
constexpr std::uint32_t kXorPen = 7;
constexpr std::uint32_t kCopyPen = 13;
constexpr std::uint32_t kRgnCopy = 5;
constexpr std::uint32_t kSrcCopy = 0x00CC0020;
constexpr std::uint32_t kPenSolid = 0, kPenDot = 2, kPenNull = 5;
constexpr std::uint32_t kBrushSolid = 0, kBrushNull = 1;

/// The page's extent in page units, the window of the mapping.
constexpr GkSize kPageUnits{GkEmfSurface::kDeviceMillimetres.cx * 100, GkEmfSurface::kDeviceMillimetres.cy * 100};

// Pens that draw nothing compare equal whatever their other fields hold, so switching between
// invisible pens emits no record.
bool SamePen(const GkPen& a, const GkPen& b) {
  const bool aNull = a.style == GkPen::kNull || GkIsNoColor(a.color);
  const bool bNull = b.style == GkPen::kNull || GkIsNoColor(b.color);
  return aNull == bNull && (aNull || a == b);
}

// The same rule as SamePen, for brushes.
bool SameBrush(const GkBrush& a, const GkBrush& b) {
  const bool aNull = a.style == GkBrush::kNull || GkIsNoColor(a.color);
  const bool bNull = b.style == GkBrush::kNull || GkIsNoColor(b.color);
  return aNull == bNull && (aNull || a == b);
}

}  // namespace

class GkEmfSurface::Record {
 public:
  // Counts the record and writes its type and a zero size, which the destructor overwrites.
  Record(GkEmfSurface& surface, std::uint32_t type) : bytes_(surface.bytes_), start_(bytes_.size()) {
    ++surface.records_;
    U32(type);
    U32(0);  // the size, once known
  }
  ~Record() {
    while ((bytes_.size() - start_) % 4 != 0) bytes_.push_back(0);
    // The size is taken after padding, so it is always a multiple of four.
    const auto size = static_cast<std::uint32_t>(bytes_.size() - start_);
    std::memcpy(&bytes_[start_ + 4], &size, 4);  // the program runs little-endian, as the format is
  }
  Record(const Record&) = delete;
  Record& operator=(const Record&) = delete;

  void U8(std::uint8_t v) { bytes_.push_back(v); }
  void U16(std::uint16_t v) {
    U8(static_cast<std::uint8_t>(v));
    U8(static_cast<std::uint8_t>(v >> 8));
  }
  void U32(std::uint32_t v) {
    U16(static_cast<std::uint16_t>(v));
    U16(static_cast<std::uint16_t>(v >> 16));
  }
  void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
  void F32(float v) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &v, 4);
    U32(bits);
  }
  void Rect(const GkRect& r) {
    I32(r.left);
    I32(r.top);
    I32(r.right);
    I32(r.bottom);
  }
  /// Where the next byte goes, from the record's start.
  std::uint32_t Offset() const { return static_cast<std::uint32_t>(bytes_.size() - start_); }
  /// A 40-byte bitmap info header without compression.
  void InfoHeader(int width, int height, int bitCount, std::uint32_t imageSize, std::uint32_t colours) {
    U32(40);
    I32(width);
    I32(height);
    U16(1);
    U16(static_cast<std::uint16_t>(bitCount));
    U32(0);
    U32(imageSize);
    I32(0);
    I32(0);
    U32(colours);
    U32(0);
  }
  void Align() {
    while ((bytes_.size() - start_) % 4 != 0) U8(0);
  }

 private:
  std::vector<std::uint8_t>& bytes_;
  std::size_t start_;
};

GkEmfSurface::GkEmfSurface(const GkRect& frame, GkSurface& measure) : frame_(frame), measure_(measure) {
  frame_.NormalizeRect();
  {
    // The header's bounds are the frame on the reference device; its frame field is the same
    // rectangle in page units.
    Record header(*this, kHeader);
    PutBounds(header, frame_);
    header.Rect(frame_);
    header.U32(kSignature);
    header.U32(0x00010000);
    header.U32(0);  // bytes, records, handles: known at the end
    header.U32(0);
    header.U16(0);
    header.U16(0);
    header.U32(0);  // no description
    header.U32(0);
    header.U32(0);  // no palette
    header.I32(kDevicePixels.cx);
    header.I32(kDevicePixels.cy);
    header.I32(kDeviceMillimetres.cx);
    header.I32(kDeviceMillimetres.cy);
    header.U32(0);  // no pixel format, no OpenGL
    header.U32(0);
    header.U32(0);
    // The reference page again, in thousandths of a millimetre: 210 mm becomes 210000.
    header.I32(kDeviceMillimetres.cx * 1000);
    header.I32(kDeviceMillimetres.cy * 1000);
  }
  {
    Record mode(*this, kSetMapMode);
    mode.U32(kAnisotropic);
  }
  {
    // One logical unit is 0.01 mm on the reference device, y down.
    Record window(*this, kSetWindowExt);
    window.I32(kPageUnits.cx);
    window.I32(kPageUnits.cy);
  }
  {
    Record viewport(*this, kSetViewportExt);
    viewport.I32(kDevicePixels.cx);
    viewport.I32(kDevicePixels.cy);
  }
  // This last record stays open until the constructor returns and then closes like the scoped ones
  // above.
  Record fill(*this, kSetPolyFillMode);
  fill.U32(kAlternate);
}

const std::vector<std::uint8_t>& GkEmfSurface::Finish() {
  // A second call answers the same bytes without writing another end record.
  if (finished_) return bytes_;
  for (std::uint32_t& handle : selected_) handle = 0;
  {
    Record eof(*this, kEof);
    eof.U32(0);   // no palette
    eof.U32(16);  // where it would start
    eof.U32(20);  // this record's size, repeated
  }
  finished_ = true;
  const auto put = [this](std::size_t at, std::uint32_t v) { std::memcpy(&bytes_[at], &v, 4); };
  // The header record starts the buffer: type, size, 16-byte bounds, 16-byte frame, signature and
  // version take 48 bytes, so the total size goes at 48, the record count at 52 and the 16-bit
  // handle count at 56.
  put(48, static_cast<std::uint32_t>(bytes_.size()));
  put(52, records_);
  // handles_ counts slot 0, so a file that used slots 1 to 3 for pen, brush and font reports 4.
  const auto handles = static_cast<std::uint16_t>(handles_.size());
  std::memcpy(&bytes_[56], &handles, 2);
  return bytes_;
}

void GkEmfSurface::PutBounds(Record& record, GkRect page) {
  page.NormalizeRect();
  // Scales page units to reference pixels: 10500 across a 21000-unit width of 794 pixels gives
  // 397.
  const auto device = [](int units, int pixels, int extent) {
    return GkRoundToInt(static_cast<double>(units) * pixels / extent);
  };
  record.I32(device(page.left, kDevicePixels.cx, kPageUnits.cx));
  record.I32(device(page.top, kDevicePixels.cy, kPageUnits.cy));
  record.I32(device(page.right, kDevicePixels.cx, kPageUnits.cx));
  record.I32(device(page.bottom, kDevicePixels.cy, kPageUnits.cy));
}

std::uint32_t GkEmfSurface::TakeHandle() {
  // Slot 0 stands for the metafile itself and is never handed out; the first freed slot is reused,
  // otherwise a new one is appended.
  const auto free = std::find(handles_.begin() + 1, handles_.end(), false);
  if (free != handles_.end()) {
    *free = true;
    return static_cast<std::uint32_t>(free - handles_.begin());
  }
  handles_.push_back(true);
  return static_cast<std::uint32_t>(handles_.size() - 1);
}

void GkEmfSurface::Replace(Kind kind, const std::function<void(std::uint32_t)>& make) {
  // The new handle is taken before the old one is freed, so it can never be the slot that is still
  // selected.
  const std::uint32_t handle = TakeHandle();
  make(handle);
  {
    Record select(*this, kSelectObject);
    select.U32(handle);
  }
  // Deleting only after the select keeps an object of this kind selected at all times; the old
  // slot is marked free only then.
  if (const std::uint32_t old = selected_[kind]; old != 0) {
    Record remove(*this, kDeleteObject);
    remove.U32(old);
    handles_[old] = false;
  }
  selected_[kind] = handle;
}

void GkEmfSurface::Sync() {
  const GkSurfaceState& state = State();
  // With nothing emitted yet, every item below is written once.
  const GkSurfaceState* last = emitted_ ? &*emitted_ : nullptr;
  if (last == nullptr || !SamePen(last->pen, state.pen)) {
    const GkPen pen = state.pen;
    Replace(kPen, [&](std::uint32_t handle) {
      Record create(*this, kCreatePen);
      create.U32(handle);
      const bool none = pen.style == GkPen::kNull || GkIsNoColor(pen.color);
      create.U32(none ? kPenNull : pen.style == GkPen::kDot ? kPenDot : kPenSolid);
      // Only solid pens carry their width; other styles are written with width 0.
      create.I32(pen.style == GkPen::kSolid ? std::abs(pen.width) : 0);
      create.I32(0);
      create.U32(none ? 0 : pen.color);
    });
  }
  if (last == nullptr || !SameBrush(last->brush, state.brush)) {
    const GkBrush brush = state.brush;
    Replace(kBrush, [&](std::uint32_t handle) {
      const bool none = brush.style == GkBrush::kNull || GkIsNoColor(brush.color);
      // Null and solid brushes become plain brush records; any other visible style becomes the
      // pattern brush below.
      if (none || brush.style == GkBrush::kSolid) {
        Record create(*this, kCreateBrush);
        create.U32(handle);
        create.U32(none ? kBrushNull : kBrushSolid);
        create.U32(none ? 0 : brush.color);
        create.U32(0);
        return;
      }
      // An 8x8 picture of two colours: clear bits white, set bits the colour.
      Record create(*this, kCreateDibPatternBrush);
      create.U32(handle);
      create.U32(0);   // colours from the table
      create.U32(32);  // the info header follows the record's fields
      // Offsets from the record's start: the fixed fields end at 32, the 40-byte header plus two
      // 4-byte colours take 48, so the bits start at 80 and are 8 rows of 4 bytes, 32 in all.
      create.U32(48);
      create.U32(80);
      create.U32(32);
      create.InfoHeader(8, 8, 1, 0, 2);
      // Two table entries follow the header: white for clear bits, then the brush colour with red
      // and blue swapped.
      create.U32(0x00FFFFFF);
      create.U32(GkRgb(GkBlue(brush.color), GkGreen(brush.color), GkRed(brush.color)));  // blue, green, red
      for (int y = 7; y >= 0; --y) {  // rows from the bottom, each padded to four bytes
        create.U8(brush.pattern[static_cast<std::size_t>(y)]);
        create.U8(0);
        create.U8(0);
        create.U8(0);
      }
    });
  }
  if (last == nullptr || last->font != state.font) {
    const GkLogFont font = state.font;
    Replace(kFont, [&](std::uint32_t handle) {
      Record create(*this, kCreateFont);
      create.U32(handle);
      create.I32(font.lfHeight);
      create.I32(font.lfWidth);
      create.I32(font.lfEscapement);
      create.I32(font.lfOrientation);
      create.I32(font.lfWeight);
      for (std::uint8_t b : {font.lfItalic, font.lfUnderline, font.lfStrikeOut, font.lfCharSet, font.lfOutPrecision,
                             font.lfClipPrecision, font.lfQuality, font.lfPitchAndFamily}) {
        create.U8(b);
      }
      // The face becomes exactly 32 UTF-16 units, padded or cut, with the last always zero, so a
      // longer name keeps its first 31 units.
      std::u16string face = GkCp932::ToUtf16(font.FaceName());
      face.resize(32, u'\0');
      face.back() = u'\0';
      for (char16_t c : face) create.U16(c);
    });
  }
  if (last == nullptr || last->textColor != state.textColor) {
    Record r(*this, kSetTextColor);
    // A missing text colour is written as 0.
    r.U32(GkIsNoColor(state.textColor) ? 0 : state.textColor);
  }
  if (last == nullptr || last->backgroundColor != state.backgroundColor) {
    Record r(*this, kSetBkColor);
    // A missing background colour is written as white, and below it also makes the background mode
    // transparent.
    r.U32(GkIsNoColor(state.backgroundColor) ? 0xFFFFFF : state.backgroundColor);
  }
  const bool transparent = state.transparentBackground || GkIsNoColor(state.backgroundColor);
  // The mode is compared as derived from both fields, so only a change in the derived value writes
  // a record.
  if (last == nullptr || (last->transparentBackground || GkIsNoColor(last->backgroundColor)) != transparent) {
    Record r(*this, kSetBkMode);
    r.U32(transparent ? kTransparent : kOpaque);
  }
  if (last == nullptr || last->rop != state.rop) {
    Record r(*this, kSetRop2);
    r.U32(state.rop == GkRop::kXor ? kXorPen : kCopyPen);
  }
  if (last == nullptr || last->clip != state.clip) {
    {
      // The clip is reset to none first because the intersect record narrows whatever clip is
      // current; without the reset successive clips would accumulate.
      Record reset(*this, kExtSelectClipRgn);
      reset.U32(0);
      reset.U32(kRgnCopy);
    }
    if (state.clip) {
      GkRect clip = *state.clip;
      clip.NormalizeRect();
      Record r(*this, kIntersectClipRect);
      r.Rect(clip);
    }
  }
  // Saved so the next primitive writes only what changed.
  emitted_ = state;
}

void GkEmfSurface::Points(std::uint32_t type, const GkPoint* points, int count) {
  // Fewer than two points draws nothing.
  if (finished_ || points == nullptr || count < 2) return;
  Sync();
  // The bounds are gathered in page units and converted to the reference device by PutBounds.
  GkRect bounds{points[0].x, points[0].y, points[0].x, points[0].y};
  for (int i = 1; i < count; ++i) {
    bounds.left = std::min(bounds.left, points[i].x);
    bounds.top = std::min(bounds.top, points[i].y);
    bounds.right = std::max(bounds.right, points[i].x);
    bounds.bottom = std::max(bounds.bottom, points[i].y);
  }
  Record r(*this, type);
  PutBounds(r, bounds);
  r.U32(static_cast<std::uint32_t>(count));
  for (int i = 0; i < count; ++i) {
    r.I32(points[i].x);
    r.I32(points[i].y);
  }
}

void GkEmfSurface::Box(std::uint32_t type, const GkRect& box) {
  if (finished_) return;
  Sync();
  GkRect r = box;
  r.NormalizeRect();
  Record record(*this, type);
  record.Rect(r);
}

void GkEmfSurface::StrokeLine(GkPoint from, GkPoint to) {
  const GkPoint points[] = {from, to};
  Points(kPolylineRecord, points, 2);
}

void GkEmfSurface::Polyline(const GkPoint* points, int count) { Points(kPolylineRecord, points, count); }
void GkEmfSurface::Polygon(const GkPoint* points, int count) { Points(kPolygonRecord, points, count); }
void GkEmfSurface::Rectangle(const GkRect& r) { Box(kRectangleRecord, r); }
void GkEmfSurface::Ellipse(const GkRect& r) { Box(kEllipseRecord, r); }

void GkEmfSurface::PaintRegion(const GkRegion& region) {
  if (finished_) return;
  // Rectangles without an outline fill exactly the region's pixels.
  const GkPen pen = SelectPen(GkPen::Null());
  for (const GkRect& r : region.GetRects()) Box(kRectangleRecord, r);
  SelectPen(pen);
}

void GkEmfSurface::SetPixel(GkPoint p, COLORREF color) {
  if (finished_ || GkIsNoColor(color)) return;
  Sync();
  Record r(*this, kSetPixel);
  r.I32(p.x);
  r.I32(p.y);
  r.U32(color);
}

GkSize GkEmfSurface::GetTextExtent(std::string_view cp932) {
  // The current font is selected on the measuring surface only for this call, and the surface's
  // previous font is put back.
  const GkLogFont font = measure_.SelectFont(State().font);
  const GkSize size = measure_.GetTextExtent(cp932);
  measure_.SelectFont(font);
  return size;
}

void GkEmfSurface::TextOut(GkPoint p, std::string_view cp932) {
  if (finished_ || cp932.empty() || GkIsNoColor(State().textColor)) return;
  Sync();
  // What the face shows, one advance per UTF-16 unit, measured on the display.
  const std::vector<GkFaceEncoding::ShownCharacter> shown = GkFaceEncoding::Characters(State().font.FaceName(), cp932);
  std::u16string text;
  std::vector<std::int32_t> advances;
  std::size_t at = 0;
  int before = 0;
  for (const GkFaceEncoding::ShownCharacter& c : shown) {
    // Each character's advance is the width of the prefix through it minus the prefix before it:
    // prefix widths 120 then 240 give advances 120 and 120.
    at += c.bytes;
    const int after = GetTextExtent(cp932.substr(0, at)).cx;
    const std::size_t units = text.size();
    GkCp932::AppendUtf16(text, c.codePoint);
    advances.push_back(after - before);
    // A code point that needs two UTF-16 units gets its advance on the first unit and 0 on the
    // second, keeping one advance per unit.
    for (std::size_t extra = units + 1; extra < text.size(); ++extra) advances.push_back(0);
    before = after;
  }
  const GkSize extent = GetTextExtent(cp932);
  const GkRect bounds{p.x, p.y, p.x + extent.cx, p.y + extent.cy};
  const auto count = static_cast<std::uint32_t>(text.size());
  // The string starts after the fixed fields: type, size, bounds, mode, two scales, reference
  // point, count, string offset, options, rectangle and advance offset come to 76 bytes.
  const std::uint32_t stringAt = 76;
  // Advances follow the string rounded up to four bytes: 3 units take 6 bytes, padded to 8, so
  // dxAt is 84; Align below writes that padding.
  const std::uint32_t dxAt = stringAt + (count * 2 + 3) / 4 * 4;
  Record r(*this, kExtTextOutW);
  PutBounds(r, bounds);
  r.U32(1);  // compatible graphics mode
  r.F32(0);
  r.F32(0);
  r.I32(p.x);
  r.I32(p.y);
  r.U32(count);
  r.U32(stringAt);
  r.U32(0);  // no options, so no rectangle applies
  r.Rect({});
  r.U32(dxAt);
  for (char16_t c : text) r.U16(c);
  r.Align();
  for (std::int32_t dx : advances) r.I32(dx);
}

void GkEmfSurface::DrawDib(const GkRect& target, const CGkDIB& dib) {
  if (finished_ || dib.IsEmpty()) return;
  Sync();
  GkRect box = target;
  box.NormalizeRect();
  const auto width = static_cast<std::uint32_t>(dib.Width());
  const auto height = static_cast<std::uint32_t>(dib.Height());
  // Four bytes per pixel, so rows need no padding.
  const std::uint32_t bitsSize = width * height * 4;
  Record r(*this, kStretchDiBits);
  PutBounds(r, box);
  r.I32(box.left);
  r.I32(box.top);
  r.I32(0);
  r.I32(0);
  r.I32(dib.Width());
  r.I32(dib.Height());
  r.U32(80);  // the info header, then the pixels
  r.U32(40);
  // The fixed fields end at 80 and the 40-byte info header follows, so the pixels start at 120.
  r.U32(120);
  r.U32(bitsSize);
  r.U32(0);
  r.U32(kSrcCopy);
  // The source is the whole bitmap, stretched to the normalized target box.
  r.I32(box.Width());
  r.I32(box.Height());
  // A positive height marks the pixels as bottom-up, so rows are written from the last to the
  // first.
  r.InfoHeader(dib.Width(), dib.Height(), 32, bitsSize, 0);
  const std::vector<std::uint32_t>& pixels = dib.Pixels();
  for (int y = dib.Height() - 1; y >= 0; --y) {
    for (int x = 0; x < dib.Width(); ++x) r.U32(pixels[static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)]);
  }
}
