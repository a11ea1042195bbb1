#pragma once
#include "platform/GkTypes.h"
#include "support/GkEventReceiver.h"

class GkSurface;

/// Hears the drawing view's mouse input, in page coordinates with the
/// mouse-key flags (MK_*).
class GvMouseEventReceiver : public GkEventReceiver {
 public:
  virtual void OnMouseMove(int /*x*/, int /*y*/, UINT /*flags*/, GkSurface*) {}
  virtual void OnLButtonDown(int, int, UINT, GkSurface*) {}
  virtual void OnLButtonUp(int, int, UINT, GkSurface*) {}
  virtual void OnRButtonDown(int, int, UINT, GkSurface*) {}
  /// A press and release without a drag, at the press point.
  virtual void OnClick(int, int, UINT, GkSurface*) {}
  virtual void OnLButtonDblClk(int, int, UINT, GkSurface*) {}
  /// The pointer moved with no button held.
  virtual void OnHover(int, int, UINT, GkSurface*) {}
  /// The pointer has rested for a moment with no button held.
  virtual void OnHoverTimer(int, int, UINT, GkSurface*) {}
  virtual void OnBeginDrag(int, int, UINT, GkSurface*) {}
  virtual void OnDrag(int, int, UINT, GkSurface*) {}
  virtual void OnEndDrag(int, int, UINT, GkSurface*) {}
  /// A timer a listener set on the active view (GvView::GetTimers) ran out.
  virtual void OnTimer(UINT /*id*/) {}
};
