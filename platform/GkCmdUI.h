#pragma once
// The state of one menu item or tool button while the user interface asks
// whether a command is available.

#include <optional>

class GkCmdUI {
 public:
  virtual ~GkCmdUI() = default;
  virtual void Enable(bool on) = 0;
  virtual void SetCheck(int state) = 0;
};

/// Collects what the handlers of one command say while they are asked in
/// turn, and settles the answer as a menu shows it.
class GkCmdUIState : public GkCmdUI {
 public:
  void Enable(bool on) override { enabled_ = on; }
  void SetCheck(int state) override { checked_ = state; }

  /// Enabled or not once the asking is done: a command nobody handled is
  /// disabled; a handled one is enabled unless its handler said otherwise.
  bool Settle(bool handled) const { return handled && enabled_.value_or(true); }
  int GetCheck() const { return checked_; }

 private:
  std::optional<bool> enabled_;
  int checked_ = 0;
};
