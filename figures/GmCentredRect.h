#pragma once
// Rectangular figures (rectangles, grids, paint fills) keep their
// rectangle around its middle, so the placement turns and mirrors them
// about that point.

#include "platform/GkGeometry.h"

struct GmCentredRect {
  GkPoint origin;  ///< the middle of the page rectangle, toward zero
  GkRect local;    ///< the rectangle relative to origin, normalised
};

/// The page rectangle (left, top)–(right, bottom) kept around its middle.
GmCentredRect CentreRect(int left, int top, int right, int bottom);
