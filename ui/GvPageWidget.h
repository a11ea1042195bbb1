#pragma once
// The window that shows the page: a scroll area whose client area is the
// page view. It keeps a picture of the client area (GkBackingImage) that
// paints fill in and tools draw their XOR feedback into, turns the
// toolkit's pointer, key and input-method events into calls of the input
// translator, and prints the page at its physical size. Its grid settings
// come from the profile when it is made and go back when it goes.

#include <QAbstractScrollArea>
#include <QTimer>
#include <map>
#include <optional>

#include "platform/qt/GkBackingImage.h"
#include "views/GvPageView.h"

class GkProfile;
class QPaintDevice;
class QScrollBar;

class GvPageWidget final : public QAbstractScrollArea, public GvPageView {
 public:
  GvPageWidget(GkProfile& profile, QWidget* parent = nullptr);
  ~GvPageWidget() override;

  /// The grey of the area around the page.
  static QColor DeskColour();

  /// Scrolls so that as much of a page rectangle as the client area holds
  /// is in view, starting with its top-left corner.
  void EnsureVisible(const GkRect& page);
  /// Whether one of the view's timers is running.
  bool IsTimerRunning(UINT id) const { return timers_.count(id) != 0; }
  /// Draws the page at its physical size on a printer's page (or any paint
  /// device, at its resolution), from the device's origin, without the
  /// selection handles.
  void Print(QPaintDevice& device);
  /// Whether the formula caret is drawn now (it blinks while shown).
  bool IsCaretDrawn() const { return GetCaretDeviceRect().has_value() && caretOn_; }

  /// The input method asks where the caret is and in which font to
  /// compose; text input is offered only while a formula is edited.
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

  // GvView
  std::unique_ptr<GkSurface> CreateClientSurface() override;
  GkRect GetClientDeviceRect() const override;
  void Invalidate(const GkRect& device) override;
  bool ScrollBy(GkSize device) override;
  GkPointD GetCursorDevicePoint() const override { return pointer_; }
  void ShowContextMenu(GkPointD device) override;
  void ShowStatusPrompt(int stringId) override;
  void SetCursorShape(GvCursor shape) override;

  // GkTimerHost
  void SetTimer(UINT id, UINT milliseconds) override;
  void KillTimer(UINT id) override;

 protected:
  GkPoint GetScrollPosition() const override;
  void OnScrollSizesChanged() override;
  /// Shows the caret where it is now, on, and restarts its blinking.
  void OnCaretChanged() override;

  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  /// Paging moves by the view's scroll page, not by a whole client area.
  void PageStep(QScrollBar& bar, int action);
  /// Typed or committed text to the tools as CP932 characters.
  void DeliverText(const QString& text, UINT flags);

  GkProfile& profile_;
  GkBackingImage backing_;
  std::map<UINT, int> timers_;  // our timer id -> toolkit timer id
  GkPointD pointer_;            // where the pointer was last seen, in client pixels
  QTimer caretBlink_;
  bool caretOn_ = true;         // the blinking caret's phase
  std::optional<GkRect> caretShown_;  // where the caret was last drawn, client pixels
};
