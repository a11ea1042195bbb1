#pragma once
// The drawing surface every figure, view and tool draws on, in the manner
// of a device context: a page<->device mapping, a selected pen, brush and
// font, text colour, background mode, raster operation and clip rectangle,
// and a handful of primitives. Coordinates given to the primitives are
// page (logical) units; each implementation maps them with the mapping.
//
// Selecting returns the previous object so callers can restore it before
// they return; GkSurfaceStateGuard does that for everything at once.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/GkGeometry.h"
#include "platform/GkMapping.h"
#include "platform/GkTypes.h"

class CGkDIB;
class GkRegion;

struct GkPen {
  enum Style : int { kNull = 0, kSolid = 1, kDot = 2 };
  Style style = kSolid;
  int width = 0;  // page units; 0 draws one device pixel wide
  COLORREF color = 0;

  static GkPen Null() { return {kNull, 0, 0}; }
  static GkPen Solid(int width, COLORREF color) { return {kSolid, width, color}; }
  /// The dotted grey pen of rubber bands and previews (drawn with XOR).
  static GkPen Feedback() { return {kDot, 0, GkRgb(128, 128, 128)}; }
  bool operator==(const GkPen&) const = default;
};

struct GkBrush {
  enum Style : int { kNull = 0, kSolid = 1, kPattern = 2 };
  Style style = kNull;
  COLORREF color = 0;
  /// kPattern: 8 rows of 8 pixels, bit 7 leftmost; set bits are painted in
  /// color, clear bits in white.
  std::array<std::uint8_t, 8> pattern{};

  static GkBrush Null() { return {}; }
  static GkBrush Solid(COLORREF color) { return {kSolid, color, {}}; }
  static GkBrush White() { return Solid(GkRgb(255, 255, 255)); }
  static GkBrush Pattern(const std::array<std::uint8_t, 8>& bits, COLORREF color) { return {kPattern, color, bits}; }
  bool operator==(const GkBrush&) const = default;
};

/// How pen strokes combine with what is already drawn.
enum class GkRop : int {
  kCopy,  // the pen's colour replaces the pixel
  kXor,   // the pen's colour is XOR-ed into the pixel: drawing twice restores it
};

/// A font description in the manner of the platform's logical font. The
/// face name is CP932 bytes, at most 31 of them.
struct GkLogFont {
  std::int32_t lfHeight = 0;  // logical units; negative: character height, positive: cell height
  std::int32_t lfWidth = 0;
  std::int32_t lfEscapement = 0;  // tenths of a degree, counter-clockwise
  std::int32_t lfOrientation = 0;
  std::int32_t lfWeight = 0;  // 400 normal, 700 bold
  std::uint8_t lfItalic = 0;
  std::uint8_t lfUnderline = 0;
  std::uint8_t lfStrikeOut = 0;
  std::uint8_t lfCharSet = 0;  // 128 Shift-JIS, 0 ANSI, 2 symbol
  std::uint8_t lfOutPrecision = 0;
  std::uint8_t lfClipPrecision = 0;
  std::uint8_t lfQuality = 0;
  std::uint8_t lfPitchAndFamily = 0;
  std::array<char, 32> lfFaceName{};

  std::string FaceName() const;
  /// Sets the face name, cut at 31 bytes (never inside a double-byte character).
  void SetFaceName(std::string_view cp932);
  bool operator==(const GkLogFont&) const = default;
};

/// Everything a drawing call may change and must put back.
struct GkSurfaceState {
  GkPen pen;
  GkBrush brush = GkBrush::White();
  GkLogFont font;
  COLORREF textColor = 0;
  COLORREF backgroundColor = GkRgb(255, 255, 255);
  bool transparentBackground = false;
  GkRop rop = GkRop::kCopy;
  std::optional<GkRect> clip;  // page units
};

class GkSurface {
 public:
  virtual ~GkSurface() = default;

  // Mapping.
  const GkMapping& GetMapping() const { return mapping_; }
  void SetMapping(const GkMapping& mapping) { mapping_ = mapping; }
  GkPoint DPtoLP(GkPoint device) const { return mapping_.DPtoLP(device); }
  GkPoint LPtoDP(GkPoint page) const { return mapping_.LPtoDP(page); }
  /// A pointer position between pixels to page units.
  GkPoint DPtoLPExact(GkPointD device) const { return mapping_.DPtoLPExact(device); }
  /// A size in device pixels as page units (and back), signs kept.
  GkSize DPtoLP(GkSize device) const;
  GkSize LPtoDP(GkSize page) const;

  // Selection of drawing objects and modes; each returns what it replaced.
  GkPen SelectPen(const GkPen& pen);
  GkBrush SelectBrush(const GkBrush& brush);
  GkLogFont SelectFont(const GkLogFont& font);
  COLORREF SetTextColor(COLORREF color);
  COLORREF SetBkColor(COLORREF color);
  bool SetBkTransparent(bool transparent);
  GkRop SetRop(GkRop rop);
  /// Limits drawing to a page rectangle (nullopt: no limit).
  std::optional<GkRect> SetClipRect(std::optional<GkRect> clip);
  const GkSurfaceState& State() const { return state_; }
  void RestoreState(const GkSurfaceState& state) { state_ = state; }

  // Primitives, in page units, with the selected pen, brush and modes.
  void MoveTo(GkPoint p) { position_ = p; }
  GkPoint GetCurrentPosition() const { return position_; }
  /// A line from the current position to p, which becomes current.
  void LineTo(GkPoint p);
  virtual void Polyline(const GkPoint* points, int count) = 0;
  /// Fills the even-odd interior with the brush, then outlines with the pen.
  virtual void Polygon(const GkPoint* points, int count) = 0;
  virtual void Rectangle(const GkRect& r) = 0;
  /// The ellipse inscribed in r, filled and outlined.
  virtual void Ellipse(const GkRect& r) = 0;
  /// Paints the region (page units) with the brush; no outline.
  virtual void PaintRegion(const GkRegion& region) = 0;
  virtual void SetPixel(GkPoint p, COLORREF color) = 0;
  /// Draws CP932 text with its top-left corner at p in the selected font
  /// and text colour; the background behind it only when not transparent.
  virtual void TextOut(GkPoint p, std::string_view cp932) = 0;
  /// The size of CP932 text in the selected font, in page units.
  virtual GkSize GetTextExtent(std::string_view cp932) = 0;
  /// Copies the whole picture into a page rectangle, stretched to fill it,
  /// whatever the raster operation.
  virtual void DrawDib(const GkRect& target, const CGkDIB& dib) = 0;

  /// Whether the surface is a printer's (or a print preview's) page.
  bool IsPrinting() const { return printing_; }
  void SetPrinting(bool printing) { printing_ = printing; }

 protected:
  /// One straight stroke with the pen; LineTo's drawing.
  virtual void StrokeLine(GkPoint from, GkPoint to) = 0;

 private:
  GkMapping mapping_;
  GkSurfaceState state_;
  GkPoint position_;
  bool printing_ = false;
};

/// Puts back the surface's pen, brush, font, colours, modes and clip when
/// it goes out of scope.
class GkSurfaceStateGuard {
 public:
  explicit GkSurfaceStateGuard(GkSurface& surface) : surface_(surface), saved_(surface.State()) {}
  ~GkSurfaceStateGuard() { surface_.RestoreState(saved_); }
  GkSurfaceStateGuard(const GkSurfaceStateGuard&) = delete;
  GkSurfaceStateGuard& operator=(const GkSurfaceStateGuard&) = delete;

 private:
  GkSurface& surface_;
  GkSurfaceState saved_;
};
