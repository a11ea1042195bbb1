/*
 * Drives a MainWindow that is laid out and painted but kept off every screen, turning each
 * scripted gesture into toolkit events sent straight to the page view or its viewport. Each
 * pointer gesture first scrolls its page points into view, presses the requested modifiers, sends
 * its button events while recording what is down in held_, releases the modifiers in reverse order
 * and then calls Settle so the window handles what the events queued. held_ and qtModifiers_ are
 * the shared state: IsKeyDown answers from held_ because the constructor installs this object as
 * the key state, and the destructor reinstalls the previous one.
 */
#include "ui/ScriptMainWindow.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "app/PlotwiseApp.h"
#include "platform/GkMessage.h"
#include "platform/qt/GkQtKeys.h"
#include "ui/GvPageWidget.h"
#include "ui/MainWindow.h"
#include "views/GvViewManager.h"

namespace {

// One modifier: the script's flag bit, the virtual key kept in held_, the key sent as press and
// release, and the flag every event carries while it is held.
struct HeldKey {
  unsigned modifier;
  int virtualKey;
  int qtKey;
  Qt::KeyboardModifier qtModifier;
};

// In the order a hand presses them; released the other way round.
constexpr HeldKey kHeldKeys[] = {
    {ScriptWindow::kShift, VK_SHIFT, Qt::Key_Shift, Qt::ShiftModifier},
    {ScriptWindow::kCtrl, VK_CONTROL, Qt::Key_Control, Qt::ControlModifier},
    {ScriptWindow::kAlt, VK_MENU, Qt::Key_Alt, Qt::AltModifier},
};

// The window a script draws in, whatever the profile remembers.
constexpr QSize kScriptWindowSize(1280, 960);

/// The longest a resting pointer waits for the hover timer.
constexpr int kHoverWaitMs = 1000;

/// Client pixels between the moves of a drag.
constexpr double kDragStepPixels = 20;

/// The character a key types on its own (with Shift for capitals); none
/// while Ctrl or Alt is held.
QString KeyText(int qtKey, Qt::KeyboardModifiers held) {
  // Ctrl or Alt combinations carry no text, so the view sees them only as key codes.
  if (held & (Qt::ControlModifier | Qt::AltModifier)) return {};
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
    // Letters go by offset from Key_A; Key_C is two past it and gives "c", or "C" with Shift held.
    const QChar letter(static_cast<char16_t>(u'a' + (qtKey - Qt::Key_A)));
    return held & Qt::ShiftModifier ? QString(letter.toUpper()) : QString(letter);
  }
  // Digits ignore Shift, so Shift with Key_1 still types "1".
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return QString(QChar(static_cast<char16_t>(u'0' + (qtKey - Qt::Key_0))));
  // Control characters for these keys; function, arrow and every other key type nothing.
  switch (qtKey) {
    case Qt::Key_Space: return QStringLiteral(" ");
    case Qt::Key_Return: return QStringLiteral("\r");
    case Qt::Key_Tab: return QStringLiteral("\t");
    case Qt::Key_Backspace: return QStringLiteral("\b");
    case Qt::Key_Escape: return QStringLiteral("\x1b");
    default: return {};
  }
}

}  // namespace

// What GkSetKeyState hands back when this object is installed is kept and reinstalled by the
// destructor.
ScriptMainWindow::ScriptMainWindow(PlotwiseApp& app, GkProfile& profile)
    : app_(app), window_(std::make_unique<MainWindow>(app, profile)), previousKeyState_(GkSetKeyState(this)) {
  window_->SetScripted(true);
  // Laid out and painted as when shown, but on no screen.
  window_->setAttribute(Qt::WA_DontShowOnScreen);
  // A fixed size gives the page view the same client area, and so the same page-to-pixel
  // conversion, on every run.
  window_->resize(kScriptWindowSize);
  window_->show();
  // Messages are printed and answered safely, never waited for.
  GkSetMessageSink(nullptr);
  app_.SetUi(window_.get());
  // Lets the first layout and paint finish before any gesture converts points with the page
  // mapping.
  Settle();
}

ScriptMainWindow::~ScriptMainWindow() {
  // The app forgets the UI before the window goes, so nothing reaches a deleted window; the key
  // state is restored only after that.
  app_.SetUi(nullptr);
  window_.reset();
  GkSetKeyState(previousKeyState_);
}

// --- Gestures ----------------------------------------------------------------

void ScriptMainWindow::Click(GkPoint page, unsigned modifiers) {
  // A one-unit rectangle around the point is scrolled into view so the pixel SendMouse computes
  // lies inside the viewport.
  window_->GetPageView()->EnsureVisible({page.x, page.y, page.x + 1, page.y + 1});
  Press(modifiers);
  // The button is in held_ only from press to release, so a tool asking for VK_LBUTTON while
  // handling the press sees it down, and while handling the release sees it up.
  held_.insert(VK_LBUTTON);
  SendMouse(QEvent::MouseButtonPress, page, Qt::LeftButton, Qt::LeftButton);
  held_.erase(VK_LBUTTON);
  SendMouse(QEvent::MouseButtonRelease, page, Qt::LeftButton, Qt::NoButton);
  Release(modifiers);
  Settle();
}

void ScriptMainWindow::DoubleClick(GkPoint page, unsigned modifiers) {
  window_->GetPageView()->EnsureVisible({page.x, page.y, page.x + 1, page.y + 1});
  Press(modifiers);
  // Press, release, then a second press sent as MouseButtonDblClick and its release, the order the
  // toolkit uses for a double click.
  for (const QEvent::Type press : {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick}) {
    held_.insert(VK_LBUTTON);
    SendMouse(press, page, Qt::LeftButton, Qt::LeftButton);
    held_.erase(VK_LBUTTON);
    SendMouse(QEvent::MouseButtonRelease, page, Qt::LeftButton, Qt::NoButton);
  }
  Release(modifiers);
  Settle();
}

void ScriptMainWindow::Drag(GkPoint from, GkPoint to, unsigned modifiers) {
  GvPageWidget* view = window_->GetPageView();
  // The span includes both end points, hence the +1 on right and bottom.
  GkRect span{std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x) + 1, std::max(from.y, to.y) + 1};
  view->EnsureVisible(span);
  // As many moves as a hand would make, at least three.
  const GkPointD a = view->GetPageMapping().LPtoDPExact(from);
  const GkPointD b = view->GetPageMapping().LPtoDPExact(to);
  const double pixels = std::hypot(b.x - a.x, b.y - a.y);
  // One move per kDragStepPixels of screen distance, kept within 3 to 100: a 250 pixel drag gives
  // 12 moves, a 30 pixel drag 3.
  const int moves = std::clamp(static_cast<int>(pixels / kDragStepPixels), 3, 100);

  Press(modifiers);
  held_.insert(VK_LBUTTON);
  SendMouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
  for (int i = 1; i <= moves; ++i) {
    // Each point is interpolated in page units and rounded, so the last move (i == moves) lands
    // exactly on the end point before the release.
    const GkPoint p{from.x + static_cast<int>(std::lround((to.x - static_cast<double>(from.x)) * i / moves)),
                    from.y + static_cast<int>(std::lround((to.y - static_cast<double>(from.y)) * i / moves))};
    SendMouse(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
  }
  held_.erase(VK_LBUTTON);
  SendMouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
  Release(modifiers);
  Settle();
}

void ScriptMainWindow::Hold(GkPoint page, int milliseconds, unsigned modifiers) {
  window_->GetPageView()->EnsureVisible({page.x, page.y, page.x + 1, page.y + 1});
  Press(modifiers);
  held_.insert(VK_LBUTTON);
  SendMouse(QEvent::MouseButtonPress, page, Qt::LeftButton, Qt::LeftButton);
  QElapsedTimer held;
  held.start();
  // processEvents returns early when events arrive, so the loop keeps waiting until the whole time
  // has passed, letting timers started by the press fire meanwhile.
  while (held.elapsed() < milliseconds) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, static_cast<int>(milliseconds - held.elapsed()));
  }
  held_.erase(VK_LBUTTON);
  SendMouse(QEvent::MouseButtonRelease, page, Qt::LeftButton, Qt::NoButton);
  Release(modifiers);
  Settle();
}

void ScriptMainWindow::Move(GkPoint page) {
  GvPageWidget* view = window_->GetPageView();
  view->EnsureVisible({page.x, page.y, page.x + 1, page.y + 1});
  SendMouse(QEvent::MouseMove, page, Qt::NoButton, Qt::NoButton);
  // The pointer rests: the hover timer runs out as it would for a hand.
  QElapsedTimer waited;
  waited.start();
  // Stops as soon as the hover timer is no longer running, or after kHoverWaitMs if it keeps
  // running; the 10 ms limit lets the timer fire in between.
  while (view->IsTimerRunning(GvInputTranslator::kHoverTimerId) && waited.elapsed() < kHoverWaitMs) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
  }
  Settle();
}

bool ScriptMainWindow::Key(UINT code, unsigned modifiers, int repeat) {
  const int qtKey = GkQtKeyOf(code);
  // A code with no toolkit key sends nothing, not even the modifiers.
  if (qtKey == 0) return false;
  Press(modifiers);
  // Taken after the modifiers are pressed, so Shift held by the script gives capitals.
  const QString text = KeyText(qtKey, qtModifiers_);
  held_.insert(static_cast<int>(code));
  // repeat presses, those after the first flagged as auto-repeat, then one release; with repeat 0
  // only the release is sent.
  for (int i = 0; i < repeat; ++i) {
    // An accelerator key runs its command instead of reaching the view.
    if (!window_->TranslateAccelerator(QKeyCombination(qtModifiers_, static_cast<Qt::Key>(qtKey)))) {
      SendKey(QEvent::KeyPress, qtKey, i > 0, text);
    }
  }
  held_.erase(static_cast<int>(code));
  SendKey(QEvent::KeyRelease, qtKey, false, text);
  Release(modifiers);
  Settle();
  return true;
}

void ScriptMainWindow::Type(const std::string& utf8) {
  // The whole string arrives as one committed string, with no key events and no pre-edit text.
  QInputMethodEvent commit;
  commit.setCommitString(QString::fromStdString(utf8));
  QCoreApplication::sendEvent(window_->GetPageView(), &commit);
  Settle();
}

bool ScriptMainWindow::Grab(const std::string& path) {
  // Pending repaints are handled first so the image shows the latest state.
  Settle();
  // The grab renders the whole main window, bars included, though it is on no screen; false when
  // the PNG cannot be written.
  return window_->grab().save(QString::fromStdString(path), "PNG");
}

void ScriptMainWindow::Wait(int milliseconds) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  // Taken before waiting: the clipboard ends the wait early only when this program owned it at the
  // start and then lost it.
  const bool owned = clipboard->ownsClipboard();
  QEventLoop loop;
  // Otherwise the wait ends when this timer fires.
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  // Another program that copies takes the clipboard away: nobody needs
  // this one's content any more.
  const QMetaObject::Connection taken = QObject::connect(clipboard, &QClipboard::dataChanged, &loop, [&] {
    if (owned && !clipboard->ownsClipboard()) loop.quit();
  });
  // The program runs as the editor does: idle time whenever nothing is left to do.
  const QMetaObject::Connection idle = QObject::connect(
      QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop,
      [] { GvViewManager::GetInstance().Idle(); });
  loop.exec();
  // Both connections are dropped before the loop goes, so later event loops neither run idle time
  // here nor watch the clipboard.
  QObject::disconnect(idle);
  QObject::disconnect(taken);
  Settle();
}

bool ScriptMainWindow::RouteCommand(UINT id) {
  const bool done = window_->RouteCommand(id);
  // Whatever the command posted is handled before the result goes back to the script.
  Settle();
  return done;
}

bool ScriptMainWindow::RouteUpdateCommand(UINT id, GkCmdUI* cmdUI) { return window_->RouteUpdateCommand(id, cmdUI); }

// --- Keys held and events ------------------------------------------------------

void ScriptMainWindow::Press(unsigned modifiers) {
  // Pressed in kHeldKeys order; each flag is added before its own press is sent, so the press
  // already carries its modifier.
  for (const HeldKey& key : kHeldKeys) {
    if ((modifiers & key.modifier) == 0) continue;
    held_.insert(key.virtualKey);
    qtModifiers_ |= key.qtModifier;
    SendKey(QEvent::KeyPress, key.qtKey, false, {});
  }
}

void ScriptMainWindow::Release(unsigned modifiers) {
  // Only the modifiers passed in are released, each flag cleared before its release is sent, so
  // Press and Release must get the same set.
  for (auto key = std::rbegin(kHeldKeys); key != std::rend(kHeldKeys); ++key) {
    if ((modifiers & key->modifier) == 0) continue;
    held_.erase(key->virtualKey);
    qtModifiers_ &= ~key->qtModifier;
    SendKey(QEvent::KeyRelease, key->qtKey, false, {});
  }
}

void ScriptMainWindow::SendMouse(QEvent::Type type, GkPoint page, Qt::MouseButton button, Qt::MouseButtons buttons) {
  GvPageWidget* view = window_->GetPageView();
  // The device point is fractional and passed as a QPointF, relative to the viewport that receives
  // the event; the global position is derived from it.
  const GkPointD device = view->GetPageMapping().LPtoDPExact(page);
  QWidget* client = view->viewport();
  const QPointF local(device.x, device.y);
  QMouseEvent event(type, local, client->mapToGlobal(local), button, buttons, qtModifiers_);
  QCoreApplication::sendEvent(client, &event);
}

void ScriptMainWindow::SendKey(QEvent::Type type, int qtKey, bool autoRepeat, const QString& text) {
  // Key events go to the page view itself, not its viewport, with the modifiers currently held.
  QKeyEvent event(type, qtKey, qtModifiers_, text, autoRepeat);
  QCoreApplication::sendEvent(window_->GetPageView(), &event);
}

// Handles only what is already queued and returns without waiting; timers not yet due stay for
// later.
void ScriptMainWindow::Settle() { QCoreApplication::processEvents(); }
