#pragma once
// A hollow dot: white with a black rim, whatever the figure attributes say.

#include "figures/GmDotPoint.h"

class GmWhitePoint : public GmDotPoint {
  GK_DECLARE_CLASS()

 public:
  GmWhitePoint();

 protected:
  COLORREF DotFill() const override { return GkRgb(255, 255, 255); }
};
