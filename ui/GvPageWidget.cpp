#include "ui/GvPageWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ui/MainWindow.h"
#include "platform/GkCp932.h"
#include "platform/GkNullSurface.h"
#include "platform/qt/GkQtKeys.h"
#include "views/GvViewManager.h"

namespace {

constexpr int kMargin = 16;   // client pixels between the desk edge and the page
constexpr double kZoom = 1.0;

UINT MouseFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
  UINT flags = 0;
  if (buttons & Qt::LeftButton) flags |= MK_LBUTTON;
  if (buttons & Qt::RightButton) flags |= MK_RBUTTON;
  if (buttons & Qt::MiddleButton) flags |= MK_MBUTTON;
  if (modifiers & Qt::ShiftModifier) flags |= MK_SHIFT;
  if (modifiers & Qt::ControlModifier) flags |= MK_CONTROL;
  return flags;
}

UINT MouseFlags(const QMouseEvent* e) { return MouseFlags(e->buttons(), e->modifiers()); }

GkPoint DevicePoint(const QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  return {p.x(), p.y()};
}

}  // namespace

GvPageWidget::GvPageWidget(QWidget* parent) : QWidget(parent), input_(*this, *this) {
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  const GkPoint corner = Mapping().LPtoDP({GvInputTranslator::kPageWidth, GvInputTranslator::kPageHeight});
  setMinimumSize(corner.x + kMargin, corner.y + kMargin);
  GvViewManager::GetInstance().SetActiveView(this);
}

GvPageWidget::~GvPageWidget() {
  if (GvViewManager::HasInstance() && GvViewManager::GetInstance().GetActiveView() == this) {
    GvViewManager::GetInstance().SetActiveView(nullptr);
  }
}

GkMapping GvPageWidget::Mapping() const {
  GkMapping mapping = GkMapping::ForPage(96, kZoom);
  mapping.viewportOrg = {kMargin, kMargin};
  return mapping;
}

std::unique_ptr<GkSurface> GvPageWidget::CreateClientSurface() { return std::make_unique<GkNullSurface>(Mapping()); }

GkPoint GvPageWidget::GetCursorDevicePoint() const {
  const QPoint p = mapFromGlobal(QCursor::pos());
  return {p.x(), p.y()};
}

void GvPageWidget::ShowContextMenu(GkPoint device) {
  if (auto* frame = dynamic_cast<MainWindow*>(window())) frame->ShowContextMenu(mapToGlobal(QPoint(device.x, device.y)));
}

void GvPageWidget::ShowStatusPrompt(int stringId) {
  if (auto* frame = dynamic_cast<MainWindow*>(window())) frame->SetStatusText(stringId);
}

void GvPageWidget::SetTimer(UINT id, UINT milliseconds) {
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
  for (const auto& [id, qtId] : timers_) {
    if (qtId == event->timerId()) {
      input_.Timer(id);
      return;
    }
  }
}

void GvPageWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), DeskColour());
  const GkMapping mapping = Mapping();
  const GkPoint topLeft = mapping.LPtoDP({0, 0});
  const GkPoint bottomRight = mapping.LPtoDP({GvInputTranslator::kPageWidth, GvInputTranslator::kPageHeight});
  painter.fillRect(QRect(QPoint(topLeft.x, topLeft.y), QPoint(bottomRight.x - 1, bottomRight.y - 1)), Qt::white);
}

void GvPageWidget::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) {
    input_.LButtonDown(DevicePoint(e), MouseFlags(e));
  } else if (e->button() == Qt::RightButton) {
    input_.RButtonDown(DevicePoint(e), MouseFlags(e));
  }
}

void GvPageWidget::mouseMoveEvent(QMouseEvent* e) { input_.MouseMove(DevicePoint(e), MouseFlags(e)); }

void GvPageWidget::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) input_.LButtonUp(DevicePoint(e), MouseFlags(e));
}

void GvPageWidget::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) input_.LButtonDblClk(DevicePoint(e), MouseFlags(e));
}

void GvPageWidget::keyPressEvent(QKeyEvent* e) {
  input_.KeyDown(GkQtVirtualKey(e->key()), 1, 0);
  // Characters reach the tools as CP932 bytes, a double-byte character as
  // its lead byte then its trail byte.
  const std::u16string text = e->text().toStdU16String();
  for (const char byte : GkCp932::FromUtf16(text).bytes) {
    const auto code = static_cast<unsigned char>(byte);
    if (code >= 0x20 || code == '\b' || code == '\r' || code == '\t') input_.Char(code, 1, 0);
  }
}

void GvPageWidget::keyReleaseEvent(QKeyEvent* e) {
  if (!e->isAutoRepeat()) input_.KeyUp(GkQtVirtualKey(e->key()), 1, 0);
}

void GvPageWidget::enterEvent(QEnterEvent* e) {
  const QPoint p = e->position().toPoint();
  input_.SetCursor({p.x(), p.y()});
}

void GvPageWidget::focusInEvent(QFocusEvent*) { input_.ActivateView(true, this, nullptr); }

void GvPageWidget::focusOutEvent(QFocusEvent*) { input_.ActivateView(false, nullptr, this); }
