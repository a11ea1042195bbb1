#pragma once
// What the routing needs of a drawing view. The window that shows the page
// implements it; tests use a stand-in.

#include <memory>

#include "model/GmHitTestView.h"
#include "platform/GkGeometry.h"
#include "platform/GkMapping.h"

class GkBackGroundGrid;
class GkSurface;

/// The page mapping and the visible client area come from GmHitTestView,
/// through which the active view also serves the figures' hit tests.
class GvView : public GmHitTestView {
 public:
  /// A surface on the client area, prepared with the page mapping and zoom.
  virtual std::unique_ptr<GkSurface> CreateClientSurface() = 0;
  /// Asks for a repaint of a device rectangle.
  virtual void Invalidate(const GkRect& device) = 0;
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
  /// The zoom factor (1 shows the page at its real size).
  virtual float GetZoom() const { return 1.0f; }
  virtual void SetZoom(float /*factor*/) {}
};
