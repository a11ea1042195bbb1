#pragma once
// What the controllers ask of the application's main window: its docking
// bars and the settings it keeps. The application installs its main window
// here at start-up and removes it at exit; headless (and in most tests)
// none is installed and the palette commands do nothing.

#include "platform/GkTypes.h"

class GkBackGroundGrid;

/// The main window's control bars, by id.
enum GcControlBar : int {
  kPropertyBar = 1,
  kDrawToolBar = 135,
  kEditDialogBar = 142,
  kGuidanceBar = 144,
  kChangeBar = 546,
  kSelectBar = 547,
  kShortcutBar = 548,
};

class GcMainFrame {
 public:
  static constexpr int kDefaultSchoolType = 3;
  static constexpr int kDefaultAppMode = 1;

  virtual ~GcMainFrame() = default;

  virtual bool IsBarVisible(int bar) const = 0;
  virtual void ShowBar(int bar, bool show) = 0;

  /// Runs the grid settings dialog modally on grid; true when it was
  /// confirmed. Without a dialog nothing changes.
  virtual bool EditGridSettings(GkBackGroundGrid& /*grid*/) { return false; }
  /// The school type kept in the application settings: 2 junior high
  /// school, 3 high school.
  virtual int GetSchoolType() const { return kDefaultSchoolType; }
  virtual void SetSchoolType(int /*type*/) {}
  /// The application mode: 1 mathematics, 2 science.
  virtual int GetAppMode() const { return kDefaultAppMode; }
  virtual void SetAppMode(int /*mode*/) {}

  /// The installed main window, or null.
  static GcMainFrame* Get() { return installed_; }
  /// Installs frame (null removes it); the caller keeps ownership.
  static void Install(GcMainFrame* frame) { installed_ = frame; }

 private:
  static inline GcMainFrame* installed_ = nullptr;
};
