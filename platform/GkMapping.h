#pragma once
// Page <-> device mapping of a drawing surface: window (logical) origin and
// extent against viewport (device) origin and extent, each axis scaled on
// its own. Conversions round half away from zero.

#include "platform/GkGeometry.h"

struct GkMapping {
  GkPoint windowOrg;
  GkSize windowExt{1, 1};
  GkPoint viewportOrg;
  GkSize viewportExt{1, 1};

  /// Device pixels at dpi, zoomed, onto page units of 0.01 mm.
  static GkMapping ForPage(int dpi, double zoom);

  GkPoint DPtoLP(GkPoint device) const;
  GkPoint LPtoDP(GkPoint page) const;
  /// A pointer position between pixels, as the toolkit reports it, to page
  /// units: a page point's exact device position maps back onto it.
  GkPoint DPtoLPExact(GkPointD device) const;
  /// Where a page point lies on the device, unrounded.
  GkPointD LPtoDPExact(GkPoint page) const;
};
