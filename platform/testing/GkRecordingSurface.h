#pragma once
// Test double: a surface that records every primitive with the pen, brush
// and raster operation it was drawn with. Text is measured with fake,
// fixed metrics: each byte is half the font height wide, the height is
// |lfHeight| (10 when no height is set).

#include <string>
#include <vector>

#include "platform/GkSurface.h"

class GkRecordingSurface : public GkSurface {
 public:
  enum class Op { kLine, kPolyline, kPolygon, kRectangle, kEllipse, kRegion, kPixel, kText, kPicture };

  struct Call {
    Op op;
    std::vector<GkPoint> points;  // line: from, to; rectangle, ellipse and picture: two corners
    GkSurfaceState state;         // pen, brush, colours and modes in force
    std::string text;             // kText: CP932
    std::string shown;            // kText: the characters the face shows, UTF-8
    COLORREF pixel = 0;           // kPixel
  };

  GkRecordingSurface() = default;
  explicit GkRecordingSurface(const GkMapping& mapping) { SetMapping(mapping); }

  void Polyline(const GkPoint* points, int count) override;
  void Polygon(const GkPoint* points, int count) override;
  void Rectangle(const GkRect& r) override;
  void Ellipse(const GkRect& r) override;
  void PaintRegion(const GkRegion& region) override;
  void SetPixel(GkPoint p, COLORREF color) override;
  void TextOut(GkPoint p, std::string_view cp932) override;
  GkSize GetTextExtent(std::string_view cp932) override;
  void DrawDib(const GkRect& target, const CGkDIB& dib) override;

  const std::vector<Call>& Calls() const { return calls_; }
  void Clear() { calls_.clear(); }
  /// Every straight stroke as "(x1,y1)-(x2,y2)": lines, and the segments
  /// of polylines, in drawing order.
  std::vector<std::string> Strokes() const;

 protected:
  void StrokeLine(GkPoint from, GkPoint to) override;

 private:
  void Record(Op op, std::vector<GkPoint> points);
  std::vector<Call> calls_;
};
