/*
 * Reads and writes each settings group against the per-user profile, and the application mode
 * against "science.int". Every Read starts from the group's own defaults, passes each default as
 * the fallback for a missing key and then clamps or normalises what the store gave, so any stored
 * content yields usable values. Every Write writes all its keys and folds the results with "&&
 * ok", so a failed key does not stop the later ones yet still makes the result false.
 * PlotwiseSettings::Read and Write run the groups in turn, leaving out the guidance palette's
 * sizes, and flush the profile before touching the mode file.
 */
#include "app/PlotwiseSettings.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "platform/GkPrivateProfile.h"
#include "platform/GkProfile.h"

namespace {

// Formats the number into the key with a printf format, e.g. ("File%d", 3) gives "File3" and
// ("CommandID_%03d", 7) gives "CommandID_007"; snprintf cuts a key longer than 31 characters
// rather than overrunning the buffer.
std::string NumberedKey(const char* format, int number) {
  char key[32];
  std::snprintf(key, sizeof key, format, number);
  return key;
}

}  // namespace

// --- Window ---------------------------------------------------------------

PlotwiseWindowSettings PlotwiseWindowSettings::Read(const GkProfile& profile) {
  // def supplies both the fallback for each missing key and the whole result when the rectangle
  // read is unusable.
  const PlotwiseWindowSettings def;
  auto coordinate = [&](const char* key, int value) {
    return std::clamp(profile.GetInt(kSection, key, value), -kMaxCoordinate, kMaxCoordinate);
  };
  PlotwiseWindowSettings s;
  s.left = coordinate(kLeft, def.left);
  s.top = coordinate(kTop, def.top);
  s.right = coordinate(kRight, def.right);
  s.bottom = coordinate(kBottom, def.bottom);
  // Checked after clamping, and one bad side discards all four: Left 500 with Right 400 gives
  // 0,0,1024,768, not a rectangle patched from the stored values.
  if (s.right <= s.left || s.bottom <= s.top) return def;
  return s;
}

bool PlotwiseWindowSettings::Write(GkProfile& profile) const {
  // The write stays on the left of "&&" so it runs even when an earlier one failed.
  bool ok = profile.WriteInt(kSection, kRight, right);
  ok = profile.WriteInt(kSection, kBottom, bottom) && ok;
  ok = profile.WriteInt(kSection, kLeft, left) && ok;
  ok = profile.WriteInt(kSection, kTop, top) && ok;
  return ok;
}

// --- Bars -----------------------------------------------------------------

PlotwiseBarSettings PlotwiseBarSettings::Read(const GkProfile& profile) {
  PlotwiseBarSettings s;
  // Without a stored entry state stays empty, which the bars take as the built-in layout.
  if (auto state = profile.GetBinary(kSection, kState)) s.state = std::move(*state);
  return s;
}

bool PlotwiseBarSettings::Write(GkProfile& profile) const { return profile.WriteBinary(kSection, kState, state); }

PlotwiseSizingBarSettings PlotwiseSizingBarSettings::Read(const GkProfile& profile, const PlotwiseSizingBarSettings& current) {
  // The fallback is the bar's current size, so a missing key changes nothing; a negative stored
  // size reads as 0.
  auto size = [&](const char* key, int value) { return std::clamp(profile.GetInt(kSection, key, value), 0, kMaxExtent); };
  PlotwiseSizingBarSettings s;
  s.sizeHorzCX = size(kSizeHorzCX, current.sizeHorzCX);
  s.sizeHorzCY = size(kSizeHorzCY, current.sizeHorzCY);
  s.sizeVertCX = size(kSizeVertCX, current.sizeVertCX);
  s.sizeVertCY = size(kSizeVertCY, current.sizeVertCY);
  s.sizeFloatCX = size(kSizeFloatCX, current.sizeFloatCX);
  s.sizeFloatCY = size(kSizeFloatCY, current.sizeFloatCY);
  return s;
}

bool PlotwiseSizingBarSettings::Write(GkProfile& profile) const {
  bool ok = profile.WriteInt(kSection, kSizeHorzCX, sizeHorzCX);
  ok = profile.WriteInt(kSection, kSizeHorzCY, sizeHorzCY) && ok;
  ok = profile.WriteInt(kSection, kSizeVertCX, sizeVertCX) && ok;
  ok = profile.WriteInt(kSection, kSizeVertCY, sizeVertCY) && ok;
  ok = profile.WriteInt(kSection, kSizeFloatCX, sizeFloatCX) && ok;
  ok = profile.WriteInt(kSection, kSizeFloatCY, sizeFloatCY) && ok;
  return ok;
}

// --- Recent files -----------------------------------------------------------

PlotwiseRecentFiles PlotwiseRecentFiles::Read(const GkProfile& profile) {
  PlotwiseRecentFiles s;
  // Keys run File1..File4; an empty slot or a path over 4096 bytes is skipped and later names move
  // up, e.g. File1 empty and File2 "a.gm" gives files {"a.gm"}.
  for (int i = 1; i <= kMaxFiles; ++i) {
    std::string file = profile.GetUtf8String(kSection, NumberedKey(kFileKeyFormat, i), "");
    if (!file.empty() && file.size() <= kMaxPathLength) s.files.push_back(std::move(file));
  }
  return s;
}

bool PlotwiseRecentFiles::Write(GkProfile& profile) const {
  bool ok = true;
  for (int i = 1; i <= kMaxFiles; ++i) {
    // Keys count from 1 and the vector from 0, so slot i holds files[i-1]; slots past the list's
    // end get "".
    const std::size_t index = static_cast<std::size_t>(i - 1);
    ok = profile.WriteUtf8String(kSection, NumberedKey(kFileKeyFormat, i), index < files.size() ? files[index] : "") && ok;
  }
  return ok;
}

// --- Application ----------------------------------------------------------

PlotwiseAppSettings PlotwiseAppSettings::Read(const GkProfile& profile) {
  PlotwiseAppSettings s;
  // The function notations are taken as stored, with no range applied.
  s.defaultFunc = profile.GetInt(kFunctionSection, kDefaultFunc, 0);
  s.defaultInvFunc = profile.GetInt(kFunctionSection, kDefaultInvFunc, 0);
  // Only an exact 2 stays junior high school; a missing key, 3 or any other number such as 5
  // becomes 3.
  s.schoolType = profile.GetInt(kSettingsSection, kSchoolType, kHighSchool) == kJuniorHighSchool ? kJuniorHighSchool : kHighSchool;
  return s;
}

bool PlotwiseAppSettings::Write(GkProfile& profile) const {
  bool ok = profile.WriteInt(kFunctionSection, kDefaultFunc, defaultFunc);
  ok = profile.WriteInt(kFunctionSection, kDefaultInvFunc, defaultInvFunc) && ok;
  ok = profile.WriteInt(kSettingsSection, kSchoolType, schoolType) && ok;
  return ok;
}

// --- Formula --------------------------------------------------------------

PlotwiseFormulaSettings PlotwiseFormulaSettings::Read(const GkProfile& profile) {
  const PlotwiseFormulaSettings def;
  PlotwiseFormulaSettings s;
  // The formula settings are not clamped; only missing keys fall back to the defaults.
  s.twoByteCodeFontType = profile.GetInt(kSection, k2ByteCodeFontType, def.twoByteCodeFontType);
  s.linesMargin = profile.GetInt(kSection, kLinesMargin, def.linesMargin);
  s.greeceSmall = profile.GetInt(kSection, kGreeceSmall, def.greeceSmall);
  s.alphabetSmall = profile.GetInt(kSection, kAlphabetSmall, def.alphabetSmall);
  s.capitalAlphabetItalic = profile.GetInt(kSection, kCapitalAlphabetItalic, def.capitalAlphabetItalic);
  s.convert = profile.GetInt(kSection, kConvert, def.convert);
  return s;
}

bool PlotwiseFormulaSettings::Write(GkProfile& profile) const {
  bool ok = profile.WriteInt(kSection, k2ByteCodeFontType, twoByteCodeFontType);
  ok = profile.WriteInt(kSection, kLinesMargin, linesMargin) && ok;
  ok = profile.WriteInt(kSection, kGreeceSmall, greeceSmall) && ok;
  ok = profile.WriteInt(kSection, kAlphabetSmall, alphabetSmall) && ok;
  ok = profile.WriteInt(kSection, kCapitalAlphabetItalic, capitalAlphabetItalic) && ok;
  ok = profile.WriteInt(kSection, kConvert, convert) && ok;
  return ok;
}

// --- Grid -----------------------------------------------------------------

PlotwiseGridSettings PlotwiseGridSettings::Read(const GkProfile& profile) {
  const PlotwiseGridSettings def;
  PlotwiseGridSettings s;
  // Only a stored 1 shows the grid; 2 or -1 reads as hidden.
  s.isShow = profile.GetInt(kSection, kIsShow, 0) == 1;
  s.gridLineType = profile.GetInt(kSection, kGridLineType, def.gridLineType);
  // A size beyond GkBackGroundGrid's range becomes the nearest end of it.
  s.gridSize = std::clamp(profile.GetInt(kSection, kGridSize, def.gridSize), kMinGridSize, kMaxGridSize);
  return s;
}

bool PlotwiseGridSettings::Write(GkProfile& profile) const {
  bool ok = profile.WriteInt(kSection, kIsShow, isShow ? 1 : 0);
  ok = profile.WriteInt(kSection, kGridLineType, gridLineType) && ok;
  ok = profile.WriteInt(kSection, kGridSize, gridSize) && ok;
  return ok;
}

// --- Shortcuts --------------------------------------------------------------

PlotwiseShortcutSettings PlotwiseShortcutSettings::Read(const GkProfile& profile) {
  PlotwiseShortcutSettings s;
  // Count is clamped to 0..4, so a stored 9 reads four pairs and a negative count reads none; pair
  // keys count from 0, e.g. "IconID_000".
  const int count = std::clamp(profile.GetInt(kSection, kCount, 0), 0, kMaxCount);
  for (int i = 0; i < count; ++i) {
    s.buttons.push_back({profile.GetInt(kSection, NumberedKey(kCommandIdFormat, i), 0),
                         profile.GetInt(kSection, NumberedKey(kIconIdFormat, i), 0)});
  }
  return s;
}

bool PlotwiseShortcutSettings::Write(GkProfile& profile) const {
  // Count is capped the same way Read clamps it, so the Count written always matches the pairs
  // written and Read gets the same buttons back.
  const int count = static_cast<int>(std::min(buttons.size(), static_cast<std::size_t>(kMaxCount)));
  bool ok = profile.WriteInt(kSection, kCount, count);
  for (int i = 0; i < count; ++i) {
    const Button& button = buttons[static_cast<std::size_t>(i)];
    ok = profile.WriteInt(kSection, NumberedKey(kCommandIdFormat, i), button.commandId) && ok;
    ok = profile.WriteInt(kSection, NumberedKey(kIconIdFormat, i), button.iconId) && ok;
  }
  return ok;
}

// --- Application mode ---------------------------------------------------------

std::string PlotwiseAppModeSettings::FilePath(const std::string& appDirectory) {
  // Joins with the platform's separator; an empty appDirectory gives the bare file name, relative
  // to the working directory.
  return (std::filesystem::path(appDirectory) / kFileName).string();
}

PlotwiseAppModeSettings PlotwiseAppModeSettings::Read(const std::string& appDirectory) {
  PlotwiseAppModeSettings s;
  GkPrivateProfile file(FilePath(appDirectory));
  // The load result is not checked: a missing or unreadable file then gives an empty entry and so
  // no mode entry.
  file.Load();
  const std::string mode = file.GetString(kSection, kMode, "");
  if (!mode.empty()) {
    s.modeEntry = true;
    // Any non-empty value other than "PlotwiseMode" counts as science.
    s.appMode = mode == kMathematicsValue ? PlotwiseAppMode::kMathematics : PlotwiseAppMode::kScience;
  }
  return s;
}

bool PlotwiseAppModeSettings::Write(const std::string& appDirectory) const {
  // Without a mode entry in the file at start-up, exit never creates one.
  if (!modeEntry) return true;
  // Read afresh: the catalogue may have been edited while the program ran,
  // and only the mode is ours to change.
  GkPrivateProfile file(FilePath(appDirectory));
  // A file that has gone or cannot be read is not recreated; false reports it.
  if (!file.Load()) return false;
  const char* value = appMode == PlotwiseAppMode::kMathematics ? kMathematicsValue : kScienceValue;
  return file.WriteString(kSection, kMode, value) && file.Save();
}

// --- Edit -------------------------------------------------------------------

PlotwiseEditSettings PlotwiseEditSettings::Read(const GkProfile& profile) {
  PlotwiseEditSettings s;
  // The fallback is the member's own default, so a missing key keeps 100 levels and 64 MB.
  s.undoLevels = std::clamp(profile.GetInt(kSection, kUndoLevels, s.undoLevels), kMinUndoLevels, kMaxUndoLevels);
  s.undoMemoryMB =
      std::clamp(profile.GetInt(kSection, kUndoMemoryMB, s.undoMemoryMB), kMinUndoMemoryMB, kMaxUndoMemoryMB);
  const int seconds = profile.GetInt(kSection, kAutoSaveSeconds, s.autoSaveSeconds);
  // A negative value keeps the default 120; 0 turns autosaving off; anything else is clamped, e.g.
  // 5 becomes 10 and 100000 becomes 86400.
  if (seconds >= 0) s.autoSaveSeconds = seconds == 0 ? 0 : std::clamp(seconds, kMinAutoSaveSeconds, kMaxAutoSaveSeconds);
  return s;
}

bool PlotwiseEditSettings::Write(GkProfile& profile) const {
  bool ok = profile.WriteInt(kSection, kUndoLevels, undoLevels);
  ok = profile.WriteInt(kSection, kUndoMemoryMB, undoMemoryMB) && ok;
  ok = profile.WriteInt(kSection, kAutoSaveSeconds, autoSaveSeconds) && ok;
  return ok;
}

// --- Everything -------------------------------------------------------------

PlotwiseSettings PlotwiseSettings::Read(const GkProfile& profile, const std::string& appDirectory) {
  PlotwiseSettings s;
  // The guidance palette's sizes are not read here: they fall back to the palette's current size,
  // which only the palette knows.
  s.window = PlotwiseWindowSettings::Read(profile);
  s.bars = PlotwiseBarSettings::Read(profile);
  s.recentFiles = PlotwiseRecentFiles::Read(profile);
  s.app = PlotwiseAppSettings::Read(profile);
  s.edit = PlotwiseEditSettings::Read(profile);
  s.formula = PlotwiseFormulaSettings::Read(profile);
  s.grid = PlotwiseGridSettings::Read(profile);
  s.shortcuts = PlotwiseShortcutSettings::Read(profile);
  s.mode = PlotwiseAppModeSettings::Read(appDirectory);
  return s;
}

bool PlotwiseSettings::Write(GkProfile& profile, const std::string& appDirectory) const {
  bool ok = window.Write(profile);
  ok = bars.Write(profile) && ok;
  ok = recentFiles.Write(profile) && ok;
  ok = app.Write(profile) && ok;
  ok = edit.Write(profile) && ok;
  ok = formula.Write(profile) && ok;
  ok = grid.Write(profile) && ok;
  ok = shortcuts.Write(profile) && ok;
  // The profile is flushed before the mode file, so a failure in "science.int" cannot keep the
  // profile's changes from being made permanent.
  ok = profile.Flush() && ok;
  ok = mode.Write(appDirectory) && ok;
  return ok;
}
