#pragma once
// The state of one menu item or tool button while the user interface asks
// whether a command is available.

class GkCmdUI {
 public:
  virtual ~GkCmdUI() = default;
  virtual void Enable(bool on) = 0;
  virtual void SetCheck(int state) = 0;
};
