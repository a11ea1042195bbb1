#pragma once
// What hit tests need of the view that shows the page: figures are hit
// where the user sees them, so the few pixels around a point are drawn
// with the view's mapping and only inside its visible area. The view side
// installs the active view; without one, the reference mapping applies.

#include "platform/GkGeometry.h"
#include "platform/GkMapping.h"

class GmHitTestView {
 public:
  virtual ~GmHitTestView() = default;

  /// The page mapping of the client area (zoom and scroll position).
  virtual GkMapping GetPageMapping() const = 0;
  /// The visible client area in device pixels.
  virtual GkRect GetClientDeviceRect() const = 0;

  /// The view hit tests use from now on; null goes back to the reference
  /// mapping with nothing hidden.
  static void Install(const GmHitTestView* view) { installed_ = view; }
  static const GmHitTestView* Installed() { return installed_; }

 private:
  static inline const GmHitTestView* installed_ = nullptr;
};
