#pragma once
// The application's own commands (new, open, save, recent files, about,
// exit...), which the main window offers after the active tool has passed
// on a command.

#include "platform/GkTypes.h"

class GkCmdUI;

/// Command numbers handled by the application and its document.
enum AppCommandId : UINT {
  ID_FILE_NEW = 57600,
  ID_FILE_OPEN = 57601,
  ID_FILE_SAVE = 57603,
  ID_FILE_SAVE_AS = 57604,
  ID_FILE_MRU_FILE1 = 57616,  // the four recent files are 57616 ... 57619
  ID_APP_ABOUT = 57664,
  ID_APP_EXIT = 57665,
};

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
};
