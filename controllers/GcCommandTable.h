#pragma once
// The command numbers of menus, palettes and keys that the controllers
// answer: the tool commands (each makes one controller kind active), the
// commands every general controller answers itself, and the zoom steps.
// Palettes send the same numbers as the menus, so both behave alike.

#include <span>

#include "platform/GkTypes.h"
#include "resources/PlotwiseCommands.h"

/// Which controllers offer a tool command.
enum class GcCommandScope {
  kAllTools,        // every general controller
  kSelectionTools,  // the selection tool and the tools derived from it
};

/// What a controller kind does once its command made it active.
enum class GcToolLifecycle {
  kSelection,      // kind 1, the selection tool itself
  kSticky,         // stays active after each figure; its own command returns to kind 1
  kOneShot,        // works on the selection inside Activate, then returns to kind 1
  kSelectionLike,  // acts or arms a mode, then stays active as a selection tool
};

struct GcToolCommand {
  UINT id;
  int kind;
  GcCommandScope scope;
};

struct GcZoomCommand {
  UINT id;
  float factor;
};

/// Every tool command, in menu order within each scope.
std::span<const GcToolCommand> GcToolCommands();
/// The tool command with this number, or null.
const GcToolCommand* GcFindToolCommand(UINT id);
GcToolLifecycle GcLifecycleOfKind(int kind);

/// The zoom steps, smallest first.
std::span<const GcZoomCommand> GcZoomCommands();
/// The zoom command of the smallest step at or above zoom, or null above
/// the largest step. Steps are compared with a small tolerance so a zoom
/// stored as float (0.3f is slightly above 0.3) still finds its own step.
const GcZoomCommand* GcZoomCommandFor(float zoom);
