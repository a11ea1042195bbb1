#pragma once
// The square tool: the rectangle tool whose free corner lies on the
// diagonal of slope +1 through the first corner, the side the larger of
// the pointer's |dx| and |dy| (taken with the sign of that offset).

#include "controllers/GcDrawRectangleController.h"

class GcDrawSquareController : public GcDrawRectangleController {
 public:
  GcDrawSquareController();

 protected:
  /// start + (t, t), t = dy when |dy| >= |dx|, else dx.
  GkPoint FreeCorner(GkPoint start, GkPoint p) const override;
};
