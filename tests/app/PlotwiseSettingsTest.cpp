/*
 * Tests PlotwiseSettings and its groups against two profile stores and the science.int file. Every
 * TEST_F gets a fresh temporary directory from the fixture. That directory is passed as the
 * program directory to Read and Write, so all science.int lookups happen there. The cases cover
 * defaults from an empty profile, a round trip through the in-memory double and the file-backed
 * toolkit profile, clamping of stored values, slot handling for shortcuts and recent files, a
 * store that refuses writes, and the mode entry. The mode tests write raw bytes and then compare
 * bytes, inode and directory contents, which shows exactly what Write touched.
 */
#include "app/PlotwiseSettings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/GkProfile.h"
#include "platform/qt/GkQtProfile.h"
#include "platform/testing/GkMemoryProfile.h"

namespace fs = std::filesystem;

namespace {

// A fresh directory per test standing for the program's directory.
class PlotwiseSettingsTest : public ::testing::Test {
 protected:
  // mkdtemp replaces the XXXXXX in place inside pattern's buffer, so afterwards pattern names the
  // created directory. ASSERT_NE stops SetUp if creation fails, which keeps later tests from
  // running against no directory.
  void SetUp() override {
    std::string pattern = (fs::path(::testing::TempDir()) / "plotwise-settings.XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    // The error_code overload makes a failed cleanup quiet instead of throwing out of TearDown.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // The mode settings read and write this file inside the program directory.
  std::string ModeFile() const { return (dir_ / "science.int").string(); }
  void WriteModeFile(const std::string& bytes) const {
    // Binary mode and truncation make the file hold exactly these bytes, CRLF included, and
    // replace whatever the previous case left.
    std::ofstream out(ModeFile(), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  std::string ReadModeFile() const {
    std::ifstream in(ModeFile(), std::ios::binary);
    // Reads the whole file as raw bytes. If the file cannot be opened, the stream fails and the
    // result is an empty string.
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Used to prove that a Write created nothing in the program directory.
  bool DirectoryEmpty() const { return fs::is_empty(dir_); }

  fs::path dir_;
};

// Every group away from its default.
PlotwiseSettings Changed() {
  // Every group differs from its default, so a round trip that drops any group fails the
  // comparison. The window's left edge is negative, the recent paths are non-ASCII UTF-8, and the
  // shortcut list repeats the same button at indices 0 and 2 to check that duplicates and order
  // survive.
  PlotwiseSettings s;
  s.window = {-100, 20, 900, 700};
  s.bars.state = {0x00, 0xFF, 0x10, 0x00};
  s.recentFiles.files = {"/home/u/三角形.qgd", "/tmp/café.qgd"};
  s.app = {1, 2, PlotwiseAppSettings::kJuniorHighSchool};
  s.edit = {500, 256, 30};
  s.formula = {1, 150, 1, 1, 1, 0};
  s.grid = {true, 2, 25};
  s.shortcuts.buttons = {{32775, 201}, {32779, 202}, {32775, 201}};
  return s;
}

// Besides matching a default-constructed object, the explicit fields pin the defaults themselves,
// such as a 1024x768 window, school type 3 and grid size 10.
TEST_F(PlotwiseSettingsTest, AnEmptyProfileGivesTheDefaults) {
  const GkMemoryProfile profile;
  const PlotwiseSettings s = PlotwiseSettings::Read(profile, dir_.string());
  EXPECT_EQ(s, PlotwiseSettings{});
  EXPECT_EQ(s.window, (PlotwiseWindowSettings{0, 0, 1024, 768}));
  EXPECT_EQ(s.app.schoolType, 3);
  EXPECT_EQ(s.formula, (PlotwiseFormulaSettings{2, 0, 0, 0, 0, 1}));
  EXPECT_EQ(s.grid, (PlotwiseGridSettings{false, 0, 10}));
  EXPECT_TRUE(s.shortcuts.buttons.empty());
  EXPECT_EQ(s.mode.appMode, PlotwiseAppMode::kMathematics);
}

TEST_F(PlotwiseSettingsTest, EverySettingSurvivesARoundTrip) {
  const std::string iniPath = (dir_ / "profile.ini").string();
  // The test double and the toolkit's store must agree.
  const std::vector<std::pair<const char*, std::function<std::unique_ptr<GkProfile>()>>> stores = {
      {"memory", [] { return std::make_unique<GkMemoryProfile>(); }},
      {"toolkit", [&] { return std::make_unique<GkQtProfile>(iniPath); }},
  };
  // Raw bytes written through WriteString must come back byte for byte from both stores.
  const std::string caption = "\x8E\xC0\x8C\xB1";  // CP932 text
  for (const auto& [name, open] : stores) {
    const PlotwiseSettings written = Changed();
    // The sizing bars are written on their own, since PlotwiseSettings::Write does not cover them.
    // They share the store so the test can check that the groups do not disturb each other.
    const PlotwiseSizingBarSettings sizes{300, 120, 200, 400, 310, 130};
    std::unique_ptr<GkProfile> profile = open();
    ASSERT_TRUE(sizes.Write(*profile));
    ASSERT_TRUE(profile->WriteString("Settings", "Caption", caption));
    ASSERT_TRUE(written.Write(*profile, dir_.string())) << name;
    // For the file-backed store, a new profile object is opened, so the reads below come from the
    // ini file rather than from in-memory state.
    if (std::string(name) == "toolkit") profile = open();  // read back from the file

    EXPECT_EQ(PlotwiseSettings::Read(*profile, dir_.string()), written) << name;
    EXPECT_EQ(PlotwiseSizingBarSettings::Read(*profile, {}), sizes) << name;
    EXPECT_EQ(profile->GetString("Settings", "Caption", ""), caption) << name;
    // Values of one kind do not read as another.
    EXPECT_EQ(profile->GetInt("PlotwiseBars", "State", -1), -1) << name;
    EXPECT_EQ(profile->GetString("PlotwiseBars", "State", "none"), "none") << name;
    EXPECT_FALSE(profile->GetBinary("Window", "Left")) << name;
    // Changed() leaves the mode group at its default with no entry, so writing must not create
    // science.int.
    EXPECT_FALSE(fs::exists(ModeFile())) << name;
  }
}

// Each case stores one string in a fresh memory profile and reads it back through one group's
// Read. This covers unparsable text, bounds and overflow. For example, SchoolType keeps 2 but
// turns 1, 5, -2 and "two" into 3. GridSize clamps to 1..300, yet "7mm" gives the default 10.
// AutoSaveSeconds keeps 0, raises 3 to 10, turns -1 into 120 and caps at 86400.
TEST_F(PlotwiseSettingsTest, StoredValuesAreBroughtIntoRange) {
  struct Case {
    const char* section;
    const char* key;
    const char* stored;
    std::function<int(const GkProfile&)> read;
    int expected;
  };
  auto schoolType = [](const GkProfile& p) { return PlotwiseAppSettings::Read(p).schoolType; };
  auto gridSize = [](const GkProfile& p) { return PlotwiseGridSettings::Read(p).gridSize; };
  auto gridShown = [](const GkProfile& p) { return int{PlotwiseGridSettings::Read(p).isShow}; };
  auto shortcutCount = [](const GkProfile& p) { return static_cast<int>(PlotwiseShortcutSettings::Read(p).buttons.size()); };
  auto windowRight = [](const GkProfile& p) { return PlotwiseWindowSettings::Read(p).right; };
  auto undoLevels = [](const GkProfile& p) { return PlotwiseEditSettings::Read(p).undoLevels; };
  auto undoMemory = [](const GkProfile& p) { return PlotwiseEditSettings::Read(p).undoMemoryMB; };
  auto autoSave = [](const GkProfile& p) { return PlotwiseEditSettings::Read(p).autoSaveSeconds; };
  // The fallback passed to Read supplies 77 for sizeHorzCX when that key is absent. A stored -1
  // still reads as 0, because the stored value is clamped and the fallback is not used.
  auto barWidth = [](const GkProfile& p) { return PlotwiseSizingBarSettings::Read(p, {77, 0, 0, 0, 0, 0}).sizeHorzCX; };
  const std::vector<Case> cases = {
      {"Settings", "SchoolType", "1", schoolType, 3},   {"Settings", "SchoolType", "5", schoolType, 3},
      {"Settings", "SchoolType", "-2", schoolType, 3},  {"Settings", "SchoolType", "two", schoolType, 3},
      {"Settings", "SchoolType", "2", schoolType, 2},   {"Grid", "GridSize", "0", gridSize, 1},
      {"Grid", "GridSize", "-5", gridSize, 1},          {"Grid", "GridSize", "2147483647", gridSize, 300},
      {"Grid", "GridSize", "7", gridSize, 7},           {"Grid", "GridSize", "7mm", gridSize, 10},
      {"Grid", "IsShow", "1", gridShown, 1},            {"Grid", "IsShow", "2", gridShown, 0},
      {"Shortcut", "Count", "-1", shortcutCount, 0},    {"Shortcut", "Count", "3", shortcutCount, 3},
      {"Shortcut", "Count", "100000", shortcutCount, 4},
      {"Window", "Right", "-5", windowRight, 1024},  // inverted: the default rectangle
      {"Window", "Right", "2000000000", windowRight, 32767},
      {"PlotwiseBars-SCBar-144", "sizeHorzCX", "-1", barWidth, 0},
      {"PlotwiseBars-SCBar-144", "sizeHorzCY", "5", barWidth, 77},  // not stored: the current size
      {"Edit", "UndoLevels", "0", undoLevels, 1},       {"Edit", "UndoLevels", "1001", undoLevels, 1000},
      {"Edit", "UndoLevels", "1", undoLevels, 1},       {"Edit", "UndoLevels", "many", undoLevels, 100},
      {"Edit", "UndoMemoryMB", "0", undoMemory, 1},     {"Edit", "UndoMemoryMB", "99999", undoMemory, 1024},
      {"Edit", "AutoSaveSeconds", "0", autoSave, 0},    {"Edit", "AutoSaveSeconds", "3", autoSave, 10},
      {"Edit", "AutoSaveSeconds", "-1", autoSave, 120}, {"Edit", "AutoSaveSeconds", "2147483647", autoSave, 86400},
  };
  for (const Case& c : cases) {
    // A new profile per case keeps one case's value from leaking into the next.
    GkMemoryProfile profile;
    profile.WriteString(c.section, c.key, c.stored);
    EXPECT_EQ(c.read(profile), c.expected) << c.section << "/" << c.key << "=" << c.stored;
  }
}

// Count=3 makes Read visit indices 000 to 002 only. A missing key in a visited slot reads as 0,
// and index 003 is ignored even though it is stored.
TEST_F(PlotwiseSettingsTest, ShortcutsReadExactlyCountPairs) {
  GkMemoryProfile profile;
  profile.WriteInt("Shortcut", "Count", 3);
  profile.WriteInt("Shortcut", "CommandID_000", 32775);
  profile.WriteInt("Shortcut", "IconID_000", 201);
  profile.WriteInt("Shortcut", "IconID_002", 203);  // its command is missing and reads as 0
  profile.WriteInt("Shortcut", "CommandID_003", 99);  // beyond Count
  using Button = PlotwiseShortcutSettings::Button;
  EXPECT_EQ(PlotwiseShortcutSettings::Read(profile).buttons, (std::vector<Button>{{32775, 201}, {0, 0}, {0, 203}}));

  // Five buttons are written, but Count is capped at 4 and the fifth pair's keys are never
  // written.
  PlotwiseShortcutSettings five;
  five.buttons.assign(5, Button{1, 2});
  ASSERT_TRUE(five.Write(profile));
  EXPECT_EQ(profile.GetInt("Shortcut", "Count", 0), 4);
  EXPECT_FALSE(profile.Contains("Shortcut", "CommandID_004"));
}

// File2 is absent and File4 is 5000 characters long, so neither appears. File5 is stored but does
// not appear in the result either.
TEST_F(PlotwiseSettingsTest, RecentFilesSkipEmptyAndImplausibleSlots) {
  GkMemoryProfile profile;
  profile.WriteUtf8String("Recent File List", "File1", "/a.qgd");
  profile.WriteUtf8String("Recent File List", "File3", "/c.qgd");
  profile.WriteUtf8String("Recent File List", "File4", std::string(5000, 'x'));
  profile.WriteUtf8String("Recent File List", "File5", "/e.qgd");
  EXPECT_EQ(PlotwiseRecentFiles::Read(profile).files, (std::vector<std::string>{"/a.qgd", "/c.qgd"}));

  // A shorter list clears the slots it no longer uses.
  ASSERT_TRUE((PlotwiseRecentFiles{{"/new.qgd"}}).Write(profile));
  // Only one path comes back after writing a one-entry list, so the old File3 entry must have been
  // removed by Write.
  EXPECT_EQ(PlotwiseRecentFiles::Read(profile).files, (std::vector<std::string>{"/new.qgd"}));
}

TEST_F(PlotwiseSettingsTest, WriteReportsAStoreThatRefuses) {
  GkMemoryProfile profile;
  // A read-only memory profile refuses every write. Both the whole-settings Write and a single
  // group's Write must then return false.
  profile.SetReadOnly(true);
  EXPECT_FALSE(Changed().Write(profile, dir_.string()));
  EXPECT_FALSE(PlotwiseGridSettings{}.Write(profile));
}

// Each case gives science.int's contents and the expected modeEntry and mode. The lowercase
// section and key with spaces around "=" still count as an entry, but the lowercased value is not
// the mathematics value and so reads as science. An empty value counts as no entry at all.
TEST_F(PlotwiseSettingsTest, TheModeComesFromScienceInt) {
  struct Case {
    const char* what;
    std::string file;  // "<none>": no file
    bool modeEntry;
    PlotwiseAppMode mode;
  };
  const std::vector<Case> cases = {
      {"no file", "<none>", false, PlotwiseAppMode::kMathematics},
      {"mathematics", "[AppMode]\r\nMode=PlotwiseMode\r\n", true, PlotwiseAppMode::kMathematics},
      {"science", "[AppMode]\r\nMode=ScienceMode\r\n", true, PlotwiseAppMode::kScience},
      {"any other value is science", "[appmode]\nmode = plotwisemode\n", true, PlotwiseAppMode::kScience},
      {"an empty entry is no entry", "[AppMode]\nMode=\n", false, PlotwiseAppMode::kMathematics},
      {"only the catalogue", "[Page0]\nPageName=x\n", false, PlotwiseAppMode::kMathematics},
  };
  for (const Case& c : cases) {
    // Removes the previous case's file. fs::remove returns false without throwing when nothing is
    // there.
    fs::remove(ModeFile());
    if (c.file != "<none>") WriteModeFile(c.file);
    const PlotwiseAppModeSettings mode = PlotwiseAppModeSettings::Read(dir_.string());
    EXPECT_EQ(mode.modeEntry, c.modeEntry) << c.what;
    EXPECT_EQ(mode.appMode, c.mode) << c.what;
  }

  // Unreadable: a directory where the file should be.
  fs::remove(ModeFile());
  // A directory at the file's path makes the read fail. Read reports no entry, and Write with no
  // entry does nothing and succeeds.
  fs::create_directory(ModeFile());
  const PlotwiseAppModeSettings unreadable = PlotwiseAppModeSettings::Read(dir_.string());
  EXPECT_FALSE(unreadable.modeEntry);
  EXPECT_TRUE(unreadable.Write(dir_.string()));
}

TEST_F(PlotwiseSettingsTest, WithoutScienceIntNothingIsCreatedAtExit) {
  GkMemoryProfile profile;
  // With no science.int, modeEntry is false.
  PlotwiseSettings s = PlotwiseSettings::Read(profile, dir_.string());
  EXPECT_EQ(s.mode.appMode, PlotwiseAppMode::kMathematics);
  s.mode.appMode = PlotwiseAppMode::kScience;  // switched by the user while running
  // Write succeeds but creates no file, because there was no entry at start-up.
  EXPECT_TRUE(s.Write(profile, dir_.string()));
  EXPECT_TRUE(DirectoryEmpty());

  // A file that held a mode at start-up but is gone at exit is not made anew.
  PlotwiseAppModeSettings gone{true, PlotwiseAppMode::kScience};
  // modeEntry is true but the file is missing, so Write returns false instead of creating a file.
  EXPECT_FALSE(gone.Write(dir_.string()));
  EXPECT_TRUE(DirectoryEmpty());
}

TEST_F(PlotwiseSettingsTest, SwitchingTheModeRewritesOnlyTheModeEntry) {
  // The catalogue around the mode, with Shift-JIS captions ("実験器具",
  // half-width "ﾋﾞｰｶｰ") and a comment, in the platform's line endings.
  const std::string catalogue =
      "[Page0]\r\nPageName=\x8E\xC0\x8C\xB1\x8A\xED\x8B\xEF\r\nString0=\xCB\xDE\xB0\xB6\xB0\r\n"
      "Bitmap0=parts\\beaker.bmp\r\nFileName0=parts\\beaker.qgt\r\n\r\n; mode of the program\r\n[AppMode]\r\n";
  // The mode entry sits between the catalogue and a following section, so the rewrite must keep
  // bytes both before and after it.
  WriteModeFile(catalogue + "Mode=ScienceMode\r\n[Page1]\r\nPageName=\r\n");
  struct stat before {};
  ASSERT_EQ(::stat(ModeFile().c_str(), &before), 0);

  PlotwiseAppModeSettings mode = PlotwiseAppModeSettings::Read(dir_.string());
  ASSERT_TRUE(mode.modeEntry);
  ASSERT_EQ(mode.appMode, PlotwiseAppMode::kScience);

  // Unchanged: the file is not even rewritten.
  ASSERT_TRUE(mode.Write(dir_.string()));
  struct stat same {};
  ASSERT_EQ(::stat(ModeFile().c_str(), &same), 0);
  EXPECT_EQ(same.st_ino, before.st_ino);

  mode.appMode = PlotwiseAppMode::kMathematics;
  ASSERT_TRUE(mode.Write(dir_.string()));
  // Only the value changes from ScienceMode to PlotwiseMode. The Shift-JIS bytes, the comment, the
  // CRLF endings and the following [Page1] section all stay byte for byte.
  EXPECT_EQ(ReadModeFile(), catalogue + "Mode=PlotwiseMode\r\n[Page1]\r\nPageName=\r\n");
  // Reading the file back gives the written settings: an entry present, set to mathematics.
  EXPECT_EQ(PlotwiseAppModeSettings::Read(dir_.string()), mode);
}

// Only the fixed tail of the default location is compared, so the test holds whatever the user's
// home directory is.
TEST(GkQtProfile, TheUserProfileLivesUnderTheCompanyKey) {
  const std::string location = GkQtProfile().Location();
  const std::string tail = "/Vonnik/200/Plotwise.conf";
  ASSERT_GE(location.size(), tail.size());
  EXPECT_EQ(location.substr(location.size() - tail.size()), tail);
}

}  // namespace
