#pragma once
// Everything the program keeps from one run to the next: the groups of the
// per-user profile and the application mode in "science.int" next to the
// program. Each group is read and written by its owner at its own time
// (the main frame its placement and bars, the drawing view the grid, the
// shortcut palette its buttons, the formula tool its settings, the
// application the rest), so every group reads and writes on its own.
// Reading fills in the defaults and brings stored values into the range
// the program can use, whatever the store holds.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "views/GkBackGroundGrid.h"

class GkProfile;

/// The frame's normal (restored) rectangle.
struct PlotwiseWindowSettings {
  static constexpr const char* kSection = "Window";
  static constexpr const char* kLeft = "Left";
  static constexpr const char* kTop = "Top";
  static constexpr const char* kRight = "Right";
  static constexpr const char* kBottom = "Bottom";
  /// Coordinates are kept within ±kMaxCoordinate so that widths and heights
  /// cannot overflow; an empty or inverted rectangle gives the default.
  static constexpr int kMaxCoordinate = 32767;

  int left = 0;
  int top = 0;
  int right = 1024;
  int bottom = 768;

  static PlotwiseWindowSettings Read(const GkProfile& profile);
  bool Write(GkProfile& profile) const;
  bool operator==(const PlotwiseWindowSettings&) const = default;
};

/// The toolkit's saved layout of the tool bar, status bar and palettes.
struct PlotwiseBarSettings {
  static constexpr const char* kSection = "PlotwiseBars";
  static constexpr const char* kState = "State";

  std::vector<std::uint8_t> state;  // empty: nothing saved, use the built-in layout

  static PlotwiseBarSettings Read(const GkProfile& profile);
  bool Write(GkProfile& profile) const;
  bool operator==(const PlotwiseBarSettings&) const = default;
};

/// The guidance palette's sizes in its docking states, kept by the
/// resizable bar under "<bar state section>-SCBar-<bar id>".
struct PlotwiseSizingBarSettings {
  static constexpr const char* kSection = "PlotwiseBars-SCBar-144";
  static constexpr const char* kSizeHorzCX = "sizeHorzCX";
  static constexpr const char* kSizeHorzCY = "sizeHorzCY";
  static constexpr const char* kSizeVertCX = "sizeVertCX";
  static constexpr const char* kSizeVertCY = "sizeVertCY";
  static constexpr const char* kSizeFloatCX = "sizeFloatCX";
  static constexpr const char* kSizeFloatCY = "sizeFloatCY";
  /// Sizes are kept within 0..kMaxExtent.
  static constexpr int kMaxExtent = 32767;

  int sizeHorzCX = 0;
  int sizeHorzCY = 0;
  int sizeVertCX = 0;
  int sizeVertCY = 0;
  int sizeFloatCX = 0;
  int sizeFloatCY = 0;

  /// A size not stored keeps the bar's current one.
  static PlotwiseSizingBarSettings Read(const GkProfile& profile, const PlotwiseSizingBarSettings& current);
  bool Write(GkProfile& profile) const;
  bool operator==(const PlotwiseSizingBarSettings&) const = default;
};

/// The most recently used files, newest first (UTF-8 paths).
struct PlotwiseRecentFiles {
  static constexpr const char* kSection = "Recent File List";
  static constexpr const char* kFileKeyFormat = "File%d";  // numbered from 1
  static constexpr int kMaxFiles = 4;
  /// A longer stored path is not a path the program wrote; it is dropped.
  static constexpr std::size_t kMaxPathLength = 4096;

  std::vector<std::string> files;

  static PlotwiseRecentFiles Read(const GkProfile& profile);
  /// Writes every slot, the unused ones empty, so no older name lingers.
  bool Write(GkProfile& profile) const;
  bool operator==(const PlotwiseRecentFiles&) const = default;
};

/// What the application reads at start-up and writes at exit: the school
/// type and the two default function notations.
struct PlotwiseAppSettings {
  static constexpr const char* kFunctionSection = "Function";
  static constexpr const char* kDefaultFunc = "DefaultFunc";
  static constexpr const char* kDefaultInvFunc = "DefaultInvFunc";
  static constexpr const char* kSettingsSection = "Settings";
  static constexpr const char* kSchoolType = "SchoolType";
  static constexpr int kJuniorHighSchool = 2;
  static constexpr int kHighSchool = 3;

  int defaultFunc = 0;
  int defaultInvFunc = 0;
  int schoolType = kHighSchool;  // read: 2 stays 2, anything else is 3

  static PlotwiseAppSettings Read(const GkProfile& profile);
  bool Write(GkProfile& profile) const;
  bool operator==(const PlotwiseAppSettings&) const = default;
};

/// How far the page's history reaches and how often unsaved work is kept
/// for recovery.
struct PlotwiseEditSettings {
  static constexpr const char* kSection = "Edit";
  static constexpr const char* kUndoLevels = "UndoLevels";
  static constexpr const char* kUndoMemoryMB = "UndoMemoryMB";
  static constexpr const char* kAutoSaveSeconds = "AutoSaveSeconds";
  static constexpr int kMinUndoLevels = 1;
  static constexpr int kMaxUndoLevels = 1000;
  static constexpr int kMinUndoMemoryMB = 1;
  static constexpr int kMaxUndoMemoryMB = 1024;
  /// 0 turns autosaving off; other intervals are kept within these.
  static constexpr int kMinAutoSaveSeconds = 10;
  static constexpr int kMaxAutoSaveSeconds = 24 * 60 * 60;

  int undoLevels = 100;
  int undoMemoryMB = 64;
  int autoSaveSeconds = 120;  // a negative value is no choice to turn it off: the default

  static PlotwiseEditSettings Read(const GkProfile& profile);
  bool Write(GkProfile& profile) const;
  bool operator==(const PlotwiseEditSettings&) const = default;
};

/// The formula editing tool's settings (section "Settings").
struct PlotwiseFormulaSettings {
  static constexpr const char* kSection = "Settings";
  static constexpr const char* k2ByteCodeFontType = "2ByteCodeFontType";
  static constexpr const char* kLinesMargin = "LinesMargin";
  static constexpr const char* kGreeceSmall = "GreeceSmall";
  static constexpr const char* kAlphabetSmall = "AlphabetSmall";
  static constexpr const char* kCapitalAlphabetItalic = "CapitalAlphabetItalic";
  static constexpr const char* kConvert = "Convert";

  int twoByteCodeFontType = 2;  // 1 Gothic, 2 Mincho
  int linesMargin = 0;          // line-gap percentage
  int greeceSmall = 0;
  int alphabetSmall = 0;
  int capitalAlphabetItalic = 0;
  int convert = 1;

  static PlotwiseFormulaSettings Read(const GkProfile& profile);
  bool Write(GkProfile& profile) const;
  bool operator==(const PlotwiseFormulaSettings&) const = default;
};

/// The drawing view's grid.
struct PlotwiseGridSettings {
  static constexpr const char* kSection = "Grid";
  static constexpr const char* kIsShow = "IsShow";
  static constexpr const char* kGridLineType = "GridLineType";
  static constexpr const char* kGridSize = "GridSize";
  /// The sizes the grid keeps, in millimetres: a stored size beyond them
  /// is read as the nearest.
  static constexpr int kMinGridSize = GkBackGroundGrid::kMinSize;
  static constexpr int kMaxGridSize = GkBackGroundGrid::kMaxSize;

  bool isShow = false;  // shown only when the stored value is 1
  int gridLineType = 0;
  int gridSize = 10;

  static PlotwiseGridSettings Read(const GkProfile& profile);
  bool Write(GkProfile& profile) const;
  bool operator==(const PlotwiseGridSettings&) const = default;
};

/// The shortcut palette's buttons in order.
struct PlotwiseShortcutSettings {
  static constexpr const char* kSection = "Shortcut";
  static constexpr const char* kCount = "Count";
  static constexpr const char* kCommandIdFormat = "CommandID_%03d";
  static constexpr const char* kIconIdFormat = "IconID_%03d";
  static constexpr int kMaxCount = 4;

  struct Button {
    int commandId = 0;
    int iconId = 0;
    bool operator==(const Button&) const = default;
  };
  /// Exactly "Count" pairs as stored (0..4; missing entries read as 0): the
  /// palette itself drops duplicates as it adds them.
  std::vector<Button> buttons;

  static PlotwiseShortcutSettings Read(const GkProfile& profile);
  /// Writes at most kMaxCount buttons.
  bool Write(GkProfile& profile) const;
  bool operator==(const PlotwiseShortcutSettings&) const = default;
};

enum class PlotwiseAppMode { kMathematics = 1, kScience = 2 };

/// The application mode in "science.int" in the program's directory. The
/// file also holds the parts catalogue, which writing leaves byte for byte.
struct PlotwiseAppModeSettings {
  static constexpr const char* kFileName = "science.int";
  static constexpr const char* kSection = "AppMode";
  static constexpr const char* kMode = "Mode";
  static constexpr const char* kMathematicsValue = "PlotwiseMode";
  static constexpr const char* kScienceValue = "ScienceMode";

  /// Whether the file holds a mode; without one the mode is mathematics and
  /// nothing is ever written.
  bool modeEntry = false;
  PlotwiseAppMode appMode = PlotwiseAppMode::kMathematics;

  static std::string FilePath(const std::string& appDirectory);
  /// A missing or unreadable file, or an empty entry, gives mathematics
  /// without a mode entry.
  static PlotwiseAppModeSettings Read(const std::string& appDirectory);
  /// With a mode entry, writes "PlotwiseMode" or "ScienceMode" into the
  /// file, changing that entry's line only; the file is left alone when it
  /// already says so. True when nothing needed writing or the file was
  /// written; false when it has gone, cannot be read or cannot be replaced.
  bool Write(const std::string& appDirectory) const;
  bool operator==(const PlotwiseAppModeSettings&) const = default;
};

/// Every group with fixed defaults, for the start-up and exit of the whole
/// program and for tools that need them all. The guidance palette's sizes
/// default to the palette's current size and are read by the palette.
struct PlotwiseSettings {
  PlotwiseWindowSettings window;
  PlotwiseBarSettings bars;
  PlotwiseRecentFiles recentFiles;
  PlotwiseAppSettings app;
  PlotwiseEditSettings edit;
  PlotwiseFormulaSettings formula;
  PlotwiseGridSettings grid;
  PlotwiseShortcutSettings shortcuts;
  PlotwiseAppModeSettings mode;

  static PlotwiseSettings Read(const GkProfile& profile, const std::string& appDirectory);
  /// Writes every group, makes the profile permanent and writes the mode
  /// back; true when all of it succeeded.
  bool Write(GkProfile& profile, const std::string& appDirectory) const;
  bool operator==(const PlotwiseSettings&) const = default;
};
