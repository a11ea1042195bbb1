#pragma once
// A tool. While it is the active controller it receives the view's input,
// draws its own feedback and answers menu commands. Controllers join the
// listener lists they need in Activate and leave them in Deactivate.

#include "platform/GkTypes.h"

class GkCmdUI;

class GcController {
 public:
  virtual ~GcController() = default;

  /// Whether the controller may become active now.
  virtual bool IsEnabled() { return true; }
  /// Called once right after the controller table created the controller.
  virtual void Initialize(int) {}
  /// Called once before the controller table deletes the controller.
  virtual void Terminate(int) {}
  /// The controller has become the active one.
  virtual void Activate() {}
  /// The controller stops being the active one.
  virtual void Deactivate() {}
  /// Sets the enabled and checked state of a command; false if not handled.
  virtual bool OnUpdateCommand(UINT /*id*/, GkCmdUI*) { return false; }
  /// Executes a command; false if not handled.
  virtual bool OnCommand(UINT /*id*/) { return false; }
  /// Whether right-button presses go to the controller instead of opening
  /// the context menu.
  virtual bool HandlesRightButton() { return false; }
};
