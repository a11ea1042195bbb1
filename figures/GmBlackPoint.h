#pragma once
// A filled black dot, whatever the figure attributes say.

#include "figures/GmDotPoint.h"

class GmBlackPoint : public GmDotPoint {
  GK_DECLARE_CLASS()

 public:
  GmBlackPoint();

 protected:
  COLORREF DotFill() const override { return GkRgb(0, 0, 0); }
};
