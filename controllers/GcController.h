#pragma once
// A tool. While it is the active controller it receives the view's input,
// draws its own feedback and answers menu commands. Controllers join the
// listener lists they need in Activate and leave them in Deactivate.
//
// Each controller carries a command map: the commands it offers and the
// controller each one makes active. The map does not own the controllers;
// the controller table does.

#include <map>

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
  /// By default: a command of the map is enabled, unchecked and handled
  /// when its controller may become active; otherwise unhandled.
  virtual bool OnUpdateCommand(UINT id, GkCmdUI* cmdUI);
  /// Executes a command; false if not handled. By default a command of the
  /// map makes its controller the active one, if that controller is enabled.
  virtual bool OnCommand(UINT id);
  /// Whether right-button presses go to the controller instead of opening
  /// the context menu.
  virtual bool HandlesRightButton() { return false; }
  /// Whether the controller keeps page objects between events (an edit
  /// under way). An undo replaces every page object, so such a controller
  /// then gives way to the selection tool.
  virtual bool RemembersPageObjects() const { return false; }

  /// Binds a command to the controller it activates. The first binding of
  /// a number wins, so a derived tool cannot rebind what its base bound;
  /// a null controller (a kind nobody makes) binds nothing.
  void RegisterCommand(UINT id, GcController* controller);
  /// The controller a command activates, or null.
  GcController* GetCommandTarget(UINT id) const;

 private:
  std::map<UINT, GcController*> commandMap_;
};
