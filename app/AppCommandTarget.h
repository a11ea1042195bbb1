#pragma once
// The application's own commands (new, open, save, recent files, about,
// exit...), which the main window offers after the active tool has passed
// on a command.

#include "platform/GkTypes.h"
#include "resources/PlotwiseCommands.h"

class GkCmdUI;

class AppCommandTarget {
 public:
  virtual ~AppCommandTarget() = default;
  /// Executes an application command; false when it is not one.
  virtual bool OnAppCommand(UINT id) = 0;
  /// Sets the state of an application command; false when it is not one.
  virtual bool OnUpdateAppCommand(UINT id, GkCmdUI* cmdUI) = 0;

  /// The process-wide settings the main window answers for the tools:
  /// school type (2 junior high, 3 high school) and application mode
  /// (1 mathematics, 2 science).
  virtual int GetSchoolType() const { return 3; }
  virtual void SetSchoolType(int /*type*/) {}
  virtual int GetAppMode() const { return 1; }
  virtual void SetAppMode(int /*mode*/) {}
};
