#pragma once
// A surface that draws nothing and collects the geometry of what is drawn,
// in page units (the mapping is ignored: one page unit is one "pixel"),
// for figure bounds and part regions.
//
// Every primitive is one figure: Polygon, Rectangle, Ellipse (as a
// polygon), the box of TextOut (turned by the escapement), each Polyline,
// and each run of LineTo that continues where the previous one ended.
// Pens and brushes play no part: a caller wanting the ink inflates by the
// pen width itself.

#include <vector>

#include "platform/GkRegion.h"
#include "platform/GkSurface.h"

class GkPathSurface : public GkSurface {
 public:
  GkPathSurface() = default;

  /// Every figure closed and filled even-odd, the figures united, plus
  /// every painted region. Flat figures (a straight line) add nothing.
  GkRegion GetRegion() const;
  /// The smallest box holding every collected point, with right and bottom
  /// the largest coordinates themselves (not one past them), so a
  /// horizontal line (0,0)-(100,0) gives {0, 0, 100, 0}. All zero when
  /// nothing was collected.
  GkRect GetPointsBox() const;
  /// Nothing drawn yet (SetPixel counts as a point).
  bool IsEmpty() const;

  void Polyline(const GkPoint* points, int count) override;
  void Polygon(const GkPoint* points, int count) override;
  void Rectangle(const GkRect& r) override;
  void Ellipse(const GkRect& r) override;
  void PaintRegion(const GkRegion& region) override;
  void SetPixel(GkPoint p, COLORREF color) override;
  void TextOut(GkPoint p, std::string_view cp932) override;
  /// Measured as GkPainterSurface does, at one pixel per page unit.
  GkSize GetTextExtent(std::string_view cp932) override;
  /// A picture counts as its rectangle.
  void DrawDib(const GkRect& target, const CGkDIB&) override { Rectangle(target); }

 protected:
  void StrokeLine(GkPoint from, GkPoint to) override;

 private:
  void AddFigure(std::vector<GkPoint> points);
  void AddPoint(GkPoint p);

  std::vector<std::vector<GkPoint>> figures_;
  GkRegion painted_;
  bool lineRunOpen_ = false;  // the last figure is a LineTo run that may go on
  bool hasPoints_ = false;
  GkRect pointsBox_;
};
