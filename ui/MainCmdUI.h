#pragma once
// The command-UI object of the main window's actions: collects what the
// handlers of one command say while the window asks them in turn.

#include <optional>

#include "platform/GkCmdUI.h"

class QAction;

class MainCmdUI final : public GkCmdUI {
 public:
  /// Without an action only the answers are kept (accelerator keys).
  explicit MainCmdUI(QAction* action = nullptr) : action_(action) {}

  void Enable(bool on) override { enabled_ = on; }
  /// Shown at once; an action becomes checkable only while it is checked,
  /// so unchecked items look like plain items.
  void SetCheck(int state) override;

  /// Settles the enabled state once the routing is done and returns it: a
  /// command nobody handled is disabled; a handled one is enabled unless
  /// its handler said otherwise.
  bool Finish(bool handled);

 private:
  QAction* action_;
  std::optional<bool> enabled_;
};
