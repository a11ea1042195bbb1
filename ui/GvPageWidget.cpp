/*
 * Presents the page view inside a scroll area, and all drawing passes through a backing picture.
 * Invalidations and tool drawing go into backing_. paintEvent brings it up to date for the current
 * page mapping, copies it to the viewport and then draws the blinking caret on top. The scroll bar
 * values are the view's scroll position, and any scroll repaints the whole client area. Pointer,
 * key and committed text events become calls on Input(), and toolkit timers are mapped back to the
 * view's own timer ids. The constructor loads the grid from the profile before it attaches; the
 * destructor detaches and then saves the grid.
 */
#include "ui/GvPageWidget.h"

#include <QCursor>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QStyleHints>
#include <algorithm>

#include "app/PlotwiseSettings.h"
#include "platform/GkCp932.h"
#include "platform/GkNumeric.h"
#include "platform/qt/GkFontResolver.h"
#include "platform/qt/GkPainterSurface.h"
#include "platform/qt/GkQtKeys.h"
#include "ui/MainWindow.h"
#include "views/GvViewManager.h"

namespace {

// Turns the toolkit's held buttons and Shift/Control modifiers into the MK_ bit set that the input
// translator expects. Alt is not carried.
UINT MouseFlags(const QMouseEvent* e) {
  UINT flags = 0;
  if (e->buttons() & Qt::LeftButton) flags |= MK_LBUTTON;
  if (e->buttons() & Qt::RightButton) flags |= MK_RBUTTON;
  if (e->buttons() & Qt::MiddleButton) flags |= MK_MBUTTON;
  if (e->modifiers() & Qt::ShiftModifier) flags |= MK_SHIFT;
  if (e->modifiers() & Qt::ControlModifier) flags |= MK_CONTROL;
  return flags;
}

// Where the toolkit puts the pointer, between pixels as it reports it.
GkPointD DevicePoint(const QMouseEvent* e) { return {e->position().x(), e->position().y()}; }

// Rounds each coordinate separately, so the fractional pointer position 10.5, 3.2 becomes a whole
// pixel that rounds through GkRoundToInt.
QPoint Rounded(GkPointD p) { return {GkRoundToInt(p.x), GkRoundToInt(p.y)}; }

QRect ToQRect(const GkRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

}  // namespace

// The order of steps matters. The grid is configured and the scroll ranges are set before Attach,
// so the view is attached with its final grid and scroll sizes.
GvPageWidget::GvPageWidget(GkProfile& profile, QWidget* parent)
    : QAbstractScrollArea(parent),
      profile_(profile),
      backing_(kDeskColour, [this](GkSurface& surface, const GkRect& area) { Paint(surface, area); }) {
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled);
  // The right button belongs to the tools and the view's own menu.
  setContextMenuPolicy(Qt::PreventContextMenu);
  viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
  viewport()->setMouseTracking(true);
  // paintEvent covers every pixel it paints with the backing picture, so the toolkit need not
  // erase the background first.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);

  // The caret blinks at the desktop's pace (not at all for a pace of 0).
  connect(&caretBlink_, &QTimer::timeout, this, [this] {
    caretOn_ = !caretOn_;
    // Only the caret's last drawn rectangle is repainted, so a blink does not redraw the page.
    if (caretShown_) viewport()->update(ToQRect(*caretShown_));
  });

  for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
    // The bar is captured so that PageStep knows which axis the step belongs to.
    connect(bar, &QAbstractSlider::actionTriggered, this, [this, bar](int action) { PageStep(*bar, action); });
  }

  const PlotwiseGridSettings grid = PlotwiseGridSettings::Read(profile_);
  GetGrid()->SetVisible(grid.isShow);
  GetGrid()->SetLineType(grid.gridLineType);
  GetGrid()->SetSize(grid.gridSize);
  OnScrollSizesChanged();
  Attach();
}

// The grid's current state is written back to the profile so the next page widget starts from it.
GvPageWidget::~GvPageWidget() {
  Detach();
  PlotwiseGridSettings grid;
  grid.isShow = GetGrid()->IsVisible();
  grid.gridLineType = GetGrid()->GetLineType();
  grid.gridSize = GetGrid()->GetSize();
  grid.Write(profile_);
}

QColor GvPageWidget::DeskColour() {
  return QColor(static_cast<int>(GkRed(kDeskColour)), static_cast<int>(GkGreen(kDeskColour)),
                static_cast<int>(GkBlue(kDeskColour)));
}

// --- Client area -------------------------------------------------------------

std::unique_ptr<GkSurface> GvPageWidget::CreateClientSurface() {
  // Whatever a client surface draws marks the same device area of the viewport for repainting.
  return backing_.ClientSurface(GetPageMapping(), [this](const GkRect& touched) {
    viewport()->update(touched.left, touched.top, touched.Width(), touched.Height());
  });
}

GkRect GvPageWidget::GetClientDeviceRect() const { return {0, 0, viewport()->width(), viewport()->height()}; }

// The backing picture gets the rectangle as given. The viewport update gets it normalized, because
// a rectangle with left 50 and right 20 would otherwise have a negative width. Normalized, it
// becomes left 20 with width 30.
void GvPageWidget::Invalidate(const GkRect& device) {
  backing_.Invalidate(device);
  GkRect d = device;
  d.NormalizeRect();
  viewport()->update(d.left, d.top, d.Width(), d.Height());
}

GkPoint GvPageWidget::GetScrollPosition() const {
  return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

// The scroll range is the page's device size minus the client size, and never below zero. A total
// width of 2000 with a client width of 800 gives 0..1200, and a client wider than the page gives
// 0..0.
void GvPageWidget::OnScrollSizesChanged() {
  const GvScaleView& scale = GetScale();
  const QSize client = viewport()->size();
  horizontalScrollBar()->setRange(0, std::max(0, scale.GetDeviceTotal().cx - client.width()));
  verticalScrollBar()->setRange(0, std::max(0, scale.GetDeviceTotal().cy - client.height()));
  // The thumbs show how much of the page is in view; a page step moves by
  // the view's scroll page (see PageStep).
  horizontalScrollBar()->setPageStep(std::max(1, client.width()));
  // Steps are kept at least 1 so that an empty client area or a zero line size still lets the bars
  // move.
  verticalScrollBar()->setPageStep(std::max(1, client.height()));
  horizontalScrollBar()->setSingleStep(std::max(1, scale.GetDeviceLine().cx));
  verticalScrollBar()->setSingleStep(std::max(1, scale.GetDeviceLine().cy));
}

// actionTriggered fires before the slider applies the action. Setting the slider position here
// replaces the whole-client step with the view's page size.
void GvPageWidget::PageStep(QScrollBar& bar, int action) {
  if (action != QAbstractSlider::SliderPageStepAdd && action != QAbstractSlider::SliderPageStepSub) return;
  const GkSize page = GetScale().GetDevicePage();
  // With a device page width of 300 and a value of 100, a page-add moves the horizontal bar to
  // 400.
  const int step = std::max(1, &bar == horizontalScrollBar() ? page.cx : page.cy);
  // The value still holds the position before the action.
  bar.setSliderPosition(bar.value() + (action == QAbstractSlider::SliderPageStepAdd ? step : -step));
}

// setValue clamps to each bar's range. At an edge the position stays the same and the result is
// false, which lets callers stop scrolling there.
bool GvPageWidget::ScrollBy(GkSize device) {
  const GkPoint before = GetScrollPosition();
  horizontalScrollBar()->setValue(before.x + device.cx);
  verticalScrollBar()->setValue(before.y + device.cy);
  return GetScrollPosition() != before;
}

// Each axis is handled the same way. A part left of or above the client area scrolls back by its
// overshoot, and a part past the far edge scrolls forward by its overshoot. Take a client width of
// 800 and a rectangle from 700 to 900: the bar moves forward by 100.
void GvPageWidget::EnsureVisible(const GkRect& page) {
  GkRect device = ToDevice(page);
  const QSize client = viewport()->size();
  const auto scrollInto = [](QScrollBar* bar, int low, int high, int size) {
    // A rectangle 1000 wide in an 800-wide client area is cut to 800 from its left, so the near
    // edge wins.
    if (high - low > size) high = low + size;  // the top-left corner first
    if (low < 0) bar->setValue(bar->value() + low);
    else if (high > size) bar->setValue(bar->value() + high - size);
  };
  scrollInto(horizontalScrollBar(), device.left, device.right, client.width());
  device = ToDevice(page);  // the first scroll may have moved it
  scrollInto(verticalScrollBar(), device.top, device.bottom, client.height());
}

// The picture is brought up to date for the current mapping before it is copied, and the clip
// limits the copy to the damaged region.
void GvPageWidget::paintEvent(QPaintEvent* event) {
  backing_.Update(GetPageMapping());
  QPainter painter(viewport());
  painter.setClipRegion(event->region());
  painter.drawImage(QPoint(0, 0), backing_.Image());
  // The caret is drawn over the picture, so that blinking repaints nothing
  // of the page.
  caretShown_ = GetCaretDeviceRect();
  if (caretShown_ && caretOn_) painter.fillRect(ToQRect(*caretShown_), Qt::black);
}

// --- The formula caret and text input ------------------------------------------

void GvPageWidget::OnCaretChanged() {
  // Both the old and the new caret rectangles are repainted, so a moved caret leaves no trace.
  if (caretShown_) viewport()->update(ToQRect(*caretShown_));
  const std::optional<GkRect> caret = GetCaretDeviceRect();
  if (caret) viewport()->update(ToQRect(*caret));
  caretOn_ = true;
  const int flash = QGuiApplication::styleHints()->cursorFlashTime();
  if (caret && flash > 0) {
    // The flash time covers a whole on-and-off cycle and each timeout toggles once. A flash time
    // of 1000 ms therefore toggles every 500 ms.
    caretBlink_.start(flash / 2);
  } else {
    caretBlink_.stop();
  }
  // The input method is told to query again, so its candidate window follows the caret.
  if (hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImQueryAll);
}

QVariant GvPageWidget::inputMethodQuery(Qt::InputMethodQuery query) const {
  switch (query) {
    case Qt::ImEnabled:
      return IsTextInput();
    case Qt::ImCursorRectangle: {
      const std::optional<GkRect> caret = GetCaretDeviceRect();
      if (!caret) return QRect();
      // Input method rectangles are in widget coordinates, so the viewport-relative caret is
      // mapped through the viewport's offset within the scroll area.
      return QRect(viewport()->mapTo(this, QPoint(caret->left, caret->top)), QSize(caret->Width(), caret->Height()));
    }
    case Qt::ImFont: {
      // Outside formula editing, or when fonts cannot be resolved, the base class's answer is
      // used.
      if (!IsTextInput() || !GkFontResolver::EnsureFonts()) return QAbstractScrollArea::inputMethodQuery(query);
      const GkLogFont& font = GetTextInputFont();
      const GkSize page = GkFontResolver::LogicalSize(font);
      const GkMapping mapping = GetPageMapping();
      const GkPoint origin = mapping.LPtoDP({0, 0});
      const GkPoint corner = mapping.LPtoDP({page.cx, page.cy});
      // The font's logical size is converted by mapping both the origin and the size corner and
      // taking their difference. That way the mapping's offset cancels out and only its scale is
      // applied.
      return GkFontResolver::MakeFont(font, {corner.x - origin.x, corner.y - origin.y});
    }
    default:
      return QAbstractScrollArea::inputMethodQuery(query);
  }
}

void GvPageWidget::resizeEvent(QResizeEvent*) {
  const QSize client = viewport()->size();
  // The backing picture is sized in device-independent pixels and given the device pixel ratio.
  // After that the scroll ranges are recomputed for the new client size.
  backing_.Resize({client.width(), client.height()}, viewport()->devicePixelRatioF());
  OnScrollSizesChanged();
}

// The backing picture is drawn at the scroll position, so the whole client area is invalidated
// rather than its pixels being shifted.
void GvPageWidget::scrollContentsBy(int, int) {
  Invalidate(GetClientDeviceRect());
}

// --- Printing ----------------------------------------------------------------

void GvPageWidget::Print(QPaintDevice& device) {
  // The print mapping comes from the device's own logical resolution, which is what makes the
  // printed page come out at physical size on any device.
  GkPainterSurface surface(device, GvScaleView::GetPrintMapping(device.logicalDpiX(), device.logicalDpiY()));
  surface.SetPrinting(true);
  Paint(surface);
}

// --- Pointer -----------------------------------------------------------------

void GvPageWidget::mousePressEvent(QMouseEvent* e) {
  // The last pointer position is kept for GetCursorDevicePoint, and every handler below updates
  // it, including for buttons it ignores.
  pointer_ = DevicePoint(e);
  if (e->button() == Qt::LeftButton) {
    Input().LButtonDown(pointer_, MouseFlags(e));
  } else if (e->button() == Qt::RightButton) {
    Input().RButtonDown(pointer_, MouseFlags(e));
  }
}

void GvPageWidget::mouseMoveEvent(QMouseEvent* e) {
  pointer_ = DevicePoint(e);
  // The cursor is set over a window no button holds, before the move.
  if (e->buttons() == Qt::NoButton) Input().SetCursor(pointer_);
  Input().MouseMove(pointer_, MouseFlags(e));
}

void GvPageWidget::mouseReleaseEvent(QMouseEvent* e) {
  pointer_ = DevicePoint(e);
  // Only the left button's release is forwarded; a right release reaches no tool.
  if (e->button() == Qt::LeftButton) Input().LButtonUp(pointer_, MouseFlags(e));
}

void GvPageWidget::mouseDoubleClickEvent(QMouseEvent* e) {
  pointer_ = DevicePoint(e);
  if (e->button() == Qt::LeftButton) Input().LButtonDblClk(pointer_, MouseFlags(e));
}

void GvPageWidget::ShowContextMenu(GkPointD device) {
  // When the top-level window is not a MainWindow, the request does nothing. The device point is
  // rounded and then mapped to screen coordinates.
  if (auto* frame = dynamic_cast<MainWindow*>(window())) frame->ShowContextMenu(viewport()->mapToGlobal(Rounded(device)));
}

void GvPageWidget::ShowStatusPrompt(int stringId) {
  if (auto* frame = dynamic_cast<MainWindow*>(window())) frame->SetStatusText(stringId);
}

namespace {

/// A circular arrow: a corner handle turns the object.
QCursor RotationCursor() {
  // A 32 x 32 transparent picture is used. The wider white arc under the black one keeps the arrow
  // visible on dark backgrounds. Arc angles are in sixteenths of a degree: the arc starts at 90
  // degrees and spans 270.
  QPixmap picture(32, 32);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::white, 4));
  painter.drawArc(6, 6, 20, 20, 90 * 16, 270 * 16);
  painter.setPen(QPen(Qt::black, 2));
  painter.drawArc(6, 6, 20, 20, 90 * 16, 270 * 16);
  painter.setBrush(Qt::black);
  const QPointF head[] = {{16, 1}, {22, 6}, {16, 11}};
  painter.drawPolygon(head, 3);
  // The hotspot is the picture's centre, which is also the centre of the arc.
  return QCursor(picture, 16, 16);
}

}  // namespace

void GvPageWidget::SetCursorShape(GvCursor shape) {
  switch (shape) {
    case GvCursor::kArrow: viewport()->setCursor(Qt::ArrowCursor); break;
    case GvCursor::kCross: viewport()->setCursor(Qt::CrossCursor); break;
    case GvCursor::kMove: viewport()->setCursor(Qt::SizeAllCursor); break;
    case GvCursor::kSizeNWSE: viewport()->setCursor(Qt::SizeFDiagCursor); break;
    case GvCursor::kSizeNESW: viewport()->setCursor(Qt::SizeBDiagCursor); break;
    case GvCursor::kSizeWE: viewport()->setCursor(Qt::SizeHorCursor); break;
    case GvCursor::kSizeNS: viewport()->setCursor(Qt::SizeVerCursor); break;
    case GvCursor::kRotate: {
      // The cursor is built once, on first use, while the application already exists, and then
      // reused for every later request.
      static const QCursor rotation = RotationCursor();
      viewport()->setCursor(rotation);
      break;
    }
  }
}

// --- Keys and text -------------------------------------------------------------

void GvPageWidget::keyPressEvent(QKeyEvent* e) {
  // An auto-repeated press carries KF_REPEAT, both on its key-down and on the characters it types.
  const UINT flags = e->isAutoRepeat() ? UINT{KF_REPEAT} : 0u;
  // Keys without a virtual key code skip KeyDown, but their text is still delivered.
  if (const UINT code = GkQtVirtualKey(e->key())) Input().KeyDown(code, 1, flags);
  DeliverText(e->text(), flags);
}

void GvPageWidget::keyReleaseEvent(QKeyEvent* e) {
  // Auto-repeat sends key-downs only; the key-up comes when it is let go.
  if (e->isAutoRepeat()) return;
  if (const UINT code = GkQtVirtualKey(e->key())) Input().KeyUp(code, 1, KF_REPEAT | KF_UP);
}

void GvPageWidget::inputMethodEvent(QInputMethodEvent* e) {
  // Only committed text is delivered; the preedit string is not shown in the view.
  DeliverText(e->commitString(), 0);
  e->accept();
}

void GvPageWidget::DeliverText(const QString& text, UINT flags) {
  // Characters reach the tools as CP932 bytes, a double-byte character as
  // its lead byte then its trail byte.
  for (const char byte : GkCp932::FromUtf16(text.toStdU16String()).bytes) {
    const auto code = static_cast<unsigned char>(byte);
    // Bytes from 0x20 up are passed on, along with backspace, carriage return and tab. Every other
    // control byte is dropped.
    if (code >= 0x20 || code == '\b' || code == '\r' || code == '\t') Input().Char(code, 1, flags);
  }
}

// --- Timers and focus ----------------------------------------------------------

void GvPageWidget::SetTimer(UINT id, UINT milliseconds) {
  // Killing the id first means that setting a running timer again restarts it and leaves no
  // orphaned toolkit timer.
  KillTimer(id);
  timers_[id] = startTimer(static_cast<int>(milliseconds));
}

void GvPageWidget::KillTimer(UINT id) {
  const auto it = timers_.find(id);
  if (it == timers_.end()) return;
  killTimer(it->second);
  timers_.erase(it);
}

void GvPageWidget::timerEvent(QTimerEvent* event) {
  // The toolkit id is looked up by a linear search of the map. Events for timers the map does not
  // know are ignored.
  for (const auto& [id, qtId] : timers_) {
    if (qtId == event->timerId()) {
      Input().Timer(id);
      return;
    }
  }
}

// Gaining focus activates this view, and losing it deactivates the view.
void GvPageWidget::focusInEvent(QFocusEvent*) { Input().ActivateView(true, this, nullptr); }

void GvPageWidget::focusOutEvent(QFocusEvent*) { Input().ActivateView(false, nullptr, this); }
