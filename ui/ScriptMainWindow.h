#pragma once
// The main window of a scripted run: made but never put on a screen, it
// takes the script's gestures as a user's hands would give them. Points
// go through the page view's conversion at the current zoom (scrolled into
// view first) into toolkit events between pixels, so a page point arrives
// back exactly; keys held are pressed through the view's key path and
// reported by every key-state query while held; accelerator keys run their
// commands as the keyboard would; typed text arrives as an input method
// commits it. Nothing modal is shown: dialogs answer as cancelled and
// messages go to standard error with the safe answer.

#include <QEvent>
#include <QString>
#include <memory>
#include <set>

#include "app/ScriptWindow.h"
#include "platform/GkInput.h"

class GkProfile;
class MainWindow;
class PlotwiseApp;

class ScriptMainWindow final : public ScriptWindow, private GkKeyState {
 public:
  ScriptMainWindow(PlotwiseApp& app, GkProfile& profile);
  ~ScriptMainWindow() override;

  MainWindow& Window() { return *window_; }

  void Click(GkPoint page, unsigned modifiers) override;
  void DoubleClick(GkPoint page, unsigned modifiers) override;
  void Drag(GkPoint from, GkPoint to, unsigned modifiers) override;
  void Hold(GkPoint page, int milliseconds, unsigned modifiers) override;
  void Move(GkPoint page) override;
  bool Key(UINT code, unsigned modifiers, int repeat) override;
  void Type(const std::string& utf8) override;
  bool Grab(const std::string& path) override;
  void Wait(int milliseconds) override;
  bool RouteCommand(UINT id) override;
  bool RouteUpdateCommand(UINT id, GkCmdUI* cmdUI) override;

 private:
  // GkKeyState: what the script holds, and nothing else.
  bool IsKeyDown(int virtualKey) const override { return held_.count(virtualKey) != 0; }

  void Press(unsigned modifiers);
  void Release(unsigned modifiers);
  /// A mouse event at a page point on the view's client area.
  void SendMouse(QEvent::Type type, GkPoint page, Qt::MouseButton button, Qt::MouseButtons buttons);
  void SendKey(QEvent::Type type, int qtKey, bool autoRepeat, const QString& text);
  /// Lets the window handle what the gesture left queued.
  void Settle();

  PlotwiseApp& app_;
  std::unique_ptr<MainWindow> window_;
  std::set<int> held_;  // virtual keys and buttons
  Qt::KeyboardModifiers qtModifiers_;
  GkKeyState* previousKeyState_;
};
