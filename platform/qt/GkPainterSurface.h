#pragma once
// The drawing surface over a QPainter: screen images, SVG files, printers.
// Page points are mapped to integer device pixels with the surface mapping
// and drawn with an identity painter transform and no antialiasing, so
// pixels land where the platform would put them and XOR drawing undoes
// itself exactly.
//
// Fills light the pixels whose centres are inside: for shapes with
// horizontal and vertical sides the very pixels of their region (right and
// bottom edges outside), along slanted edges possibly a pixel off it.
//
// Pens: null draws nothing; solid widths are page units scaled by the x
// extent (0, or a width that maps to one pixel or less, is one pixel,
// which leaves out one end pixel of a lone line; wider pens have round
// caps and joins); dotted pens are one pixel. Brushes: null, solid, or an 8x8 pattern anchored at
// the device origin. XOR applies where the device supports raster
// operations (images, not SVG or printers).

#include <QImage>
#include <memory>
#include <optional>
#include <string>

#include "platform/GkSurface.h"

class QIODevice;
class QPaintDevice;
class QRegion;

class GkPainterSurface : public GkSurface {
 public:
  /// Paints on device, which must outlive the surface or its Finish().
  GkPainterSurface(QPaintDevice& device, const GkMapping& mapping);
  ~GkPainterSurface() override;
  GkPainterSurface(const GkPainterSurface&) = delete;
  GkPainterSurface& operator=(const GkPainterSurface&) = delete;

  /// False once finished, or when the device refused painting; drawing
  /// then does nothing (text is still measured).
  bool IsActive() const;
  /// Ends painting, which writes out devices such as SVG generators.
  void Finish();
  /// Keeps all drawing inside a device rectangle (the area being
  /// repainted), on top of any clip rectangle; nullopt lifts the limit.
  void LimitToDevice(std::optional<GkRect> device);
  /// Pattern brushes drawn scale device pixels a pattern pixel (1 on a
  /// screen; dpi/96 for a picture, so patterns keep their size on paper).
  void SetPatternScale(double scale);
  /// Whether text edges are smoothed when not drawn with XOR (on by
  /// default; exported pictures draw them as the platform would, unsmoothed).
  void SetTextSmoothing(bool smooth);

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
  /// For subclasses that own their device: call Begin once it exists, and
  /// Finish in their destructor before it goes.
  explicit GkPainterSurface(const GkMapping& mapping);
  void Begin(QPaintDevice& device);
  /// The device pixel where brush patterns start (default 0,0).
  void SetPatternOrigin(GkPoint device);

  void StrokeLine(GkPoint from, GkPoint to) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

/// A surface over its own white Format_RGB32 image of the given device size.
class GkImageSurface : public GkPainterSurface {
 public:
  explicit GkImageSurface(GkSize deviceSize, const GkMapping& mapping = {});
  ~GkImageSurface() override;

  /// The image as drawn so far (painting goes straight into it).
  const QImage& Image() const { return image_; }

 private:
  QImage image_;
};

/// A surface writing an SVG document of the given device size at dpi.
/// The document is complete after Finish() or destruction.
class GkSvgSurface : public GkPainterSurface {
 public:
  /// Writes to a file (UTF-8 path).
  GkSvgSurface(const std::string& path, GkSize deviceSize, const GkMapping& mapping, int dpi = 96);
  /// Writes to an open device such as a QBuffer, which must outlive Finish().
  GkSvgSurface(QIODevice& output, GkSize deviceSize, const GkMapping& mapping, int dpi = 96);
  ~GkSvgSurface() override;

 private:
  struct Generator;
  std::unique_ptr<Generator> generator_;
};

/// The Qt region behind a GkRegion (empty for a moved-from one).
const QRegion& GkQtRegion(const GkRegion& region);
