#pragma once
// What the view side asks of the tools without knowing them: the controller
// side installs it on the view manager, and input translation, the
// right-click menu and the status prompt consult it.

#include <optional>

#include "platform/GkTypes.h"

class GvToolPolicy {
 public:
  virtual ~GvToolPolicy() = default;

  /// Whether the active tool takes right-button presses itself.
  virtual bool ActiveToolHandlesRightButton() = 0;
  /// Whether a tool is part way through its steps (the tool being switched
  /// to is past its first step), so no right-click menu interrupts it.
  virtual bool ToolIsPastFirstStep() = 0;
  /// The string number of the active tool's status-bar prompt; none when
  /// the tool carries no guidance.
  virtual std::optional<int> ActiveToolStatusPrompt() = 0;
  /// Ends the drawing under way and returns to the selection tool.
  virtual void CancelDrawing() = 0;
  /// Sends a command to the active tool; true when it was handled.
  virtual bool ToolCommand(UINT id) = 0;
};
