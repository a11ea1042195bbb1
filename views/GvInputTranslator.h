#pragma once
// Turns the drawing view's raw input (client pixels, buttons, keys, its
// hover timer) into page-coordinate broadcasts of the view manager: clicks
// versus drags, double clicks, and the hover pause. The window feeds it;
// nothing here knows about the windowing toolkit. Pointer positions may lie
// between pixels, as the toolkit reports them: a position is converted as
// it is, so the exact device position of a page point arrives as that
// point.

#include "platform/GkGeometry.h"
#include "platform/GkTypes.h"

class GkSurface;
class GkTimerHost;
class GvView;

class GvInputTranslator {
 public:
  /// The timer that reports a resting pointer, and its delay.
  static constexpr UINT kHoverTimerId = 101;
  static constexpr UINT kHoverDelayMs = 100;
  /// A press becomes a drag once the pointer is more than this many client
  /// pixels away from it in x or in y.
  static constexpr int kDragThreshold = 8;
  /// The page: points beyond it are brought back to its edge.
  static constexpr int kPageWidth = 21000;
  static constexpr int kPageHeight = 29700;

  GvInputTranslator(GvView& view, GkTimerHost& timers);

  void LButtonDown(GkPointD device, UINT flags);
  void MouseMove(GkPointD device, UINT flags);
  void LButtonUp(GkPointD device, UINT flags);
  /// The second press of a double click, in place of its LButtonDown.
  void LButtonDblClk(GkPointD device, UINT flags);
  void RButtonDown(GkPointD device, UINT flags);
  /// The hover timer, or one a listener set on the view (passed on).
  void Timer(UINT id);

  void KeyDown(UINT code, UINT repeat, UINT flags);
  void KeyUp(UINT code, UINT repeat, UINT flags);
  void Char(UINT code, UINT repeat, UINT flags);
  void DeadChar(UINT code, UINT repeat, UINT flags);

  /// The pointer is over the client area: shows the active tool's prompt
  /// and lets the listeners set the cursor.
  void SetCursor(GkPointD device);
  /// The view gains (activate) or loses the focus.
  void ActivateView(bool activate, GvView* activated, GvView* deactivated);

  bool IsPressed() const { return pressed_; }
  bool IsDragging() const { return dragging_; }

 private:
  /// Device to page, kept within the page's right and bottom edges.
  static GkPoint ToPage(const GkSurface& surface, GkPointD device);

  GvView& view_;
  GkTimerHost& timers_;
  GkPointD pressPoint_;
  bool pressed_ = false;
  bool dragging_ = false;
  bool afterDoubleClick_ = false;
};
