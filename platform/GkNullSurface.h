#pragma once
// A surface that maps between device and page but draws nothing: for
// input handling and measuring where no drawing happens. Text has no size.

#include "platform/GkSurface.h"

class GkNullSurface : public GkSurface {
 public:
  GkNullSurface() = default;
  explicit GkNullSurface(const GkMapping& mapping) { SetMapping(mapping); }

  void Polyline(const GkPoint*, int) override {}
  void Polygon(const GkPoint*, int) override {}
  void Rectangle(const GkRect&) override {}
  void Ellipse(const GkRect&) override {}
  void PaintRegion(const GkRegion&) override {}
  void SetPixel(GkPoint, COLORREF) override {}
  void TextOut(GkPoint, std::string_view) override {}
  GkSize GetTextExtent(std::string_view) override { return {}; }
  void DrawDib(const GkRect&, const CGkDIB&) override {}

 protected:
  void StrokeLine(GkPoint, GkPoint) override {}
};
