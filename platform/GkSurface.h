#pragma once
// The drawing surface every figure, view and tool draws on: a prepared
// device with its page mapping. Listeners receive it with each event.

#include "platform/GkGeometry.h"

class GkSurface {
 public:
  virtual ~GkSurface() = default;

  /// Device pixels to page units.
  virtual GkPoint DPtoLP(GkPoint device) const = 0;
  /// Page units to device pixels.
  virtual GkPoint LPtoDP(GkPoint page) const = 0;
};
