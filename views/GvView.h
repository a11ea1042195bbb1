#pragma once
// What the routing needs of a drawing view. The window that shows the page
// implements it; tests use a stand-in.

#include <memory>

#include "model/GmHitTestView.h"
#include "platform/GkGeometry.h"
#include "platform/GkMapping.h"
#include "views/GvCursor.h"

class CECaretView;
class GkBackGroundGrid;
class GkSurface;
class GkTimerHost;

/// The page mapping and the visible client area come from GmHitTestView,
/// through which the active view also serves the figures' hit tests.
class GvView : public GmHitTestView {
 public:
  /// A surface on the client area, prepared with the page mapping and zoom.
  virtual std::unique_ptr<GkSurface> CreateClientSurface() = 0;
  /// Asks for a repaint of a device rectangle.
  virtual void Invalidate(const GkRect& device) = 0;
  /// One scroll line in device pixels; zero for a view that cannot scroll.
  virtual GkSize GetScrollLine() const { return {}; }
  /// Scrolls by a distance in device pixels, kept within the scroll range;
  /// true when the view moved.
  virtual bool ScrollBy(GkSize /*device*/) { return false; }
  /// The background grid, or null for a view without one.
  virtual GkBackGroundGrid* GetGrid() { return nullptr; }
  /// The small embedded view that shows a single object.
  virtual bool IsChildView() const { return false; }
  /// The pointer position in client pixels (between pixels, as the
  /// toolkit reports it).
  virtual GkPointD GetCursorDevicePoint() const = 0;
  /// Opens the right-click menu at a client position.
  virtual void ShowContextMenu(GkPointD device) = 0;
  /// Shows a string resource in the status bar.
  virtual void ShowStatusPrompt(int stringId) = 0;
  /// The pointer's shape over the client area from now on.
  virtual void SetCursorShape(GvCursor /*shape*/) {}
  /// Where the formula editor shows its caret and selection; null for a
  /// view without one.
  virtual CECaretView* GetCaretView() { return nullptr; }
  /// The zoom factor (1 shows the page at its real size).
  virtual float GetZoom() const { return 1.0f; }
  /// The view's timers, for the tools: what runs out reaches the mouse
  /// listeners (OnTimer). Null for a view without them.
  virtual GkTimerHost* GetTimers() { return nullptr; }
  virtual void SetZoom(float /*factor*/) {}

  /// A page rectangle in client pixels, sorted.
  GkRect ToDevice(const GkRect& page) const {
    const GkMapping mapping = GetPageMapping();
    const GkPoint topLeft = mapping.LPtoDP(page.TopLeft());
    const GkPoint bottomRight = mapping.LPtoDP(page.BottomRight());
    GkRect device{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    device.NormalizeRect();
    return device;
  }
};
