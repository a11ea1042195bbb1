#pragma once
// The command-UI object of the main window's actions: collects what the
// handlers of one command say while the window asks them in turn, and
// shows the answer on the action.

#include "platform/GkCmdUI.h"

class QAction;

class MainCmdUI final : public GkCmdUIState {
 public:
  /// Without an action only the answers are kept (accelerator keys).
  explicit MainCmdUI(QAction* action = nullptr) : action_(action) {}

  /// Shown at once; an action becomes checkable only while it is checked,
  /// so unchecked items look like plain items.
  void SetCheck(int state) override;

  /// Settles the enabled state once the routing is done, shows it on the
  /// action and returns it.
  bool Finish(bool handled);

 private:
  QAction* action_;
};
