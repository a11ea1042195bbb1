// The page's history and crash recovery, end to end: the program itself
// runs scripts with a profile of its own; a run killed while it waits
// leaves its unsaved page, which the next run recovers.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "ScriptTestKit.h"

namespace {

namespace fs = std::filesystem;

class UndoRecoveryScriptTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureQtApplication<QApplication>(); }
  void SetUp() override {
    dir = fs::path(::testing::TempDir()) /
          ("undo-recovery-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir / "config" / "Vonnik" / "200");
  }
  void TearDown() override { fs::remove_all(dir); }
  /// The profile's "Edit" section, as the user would set it.
  void SetEditProfile(const std::string& lines) {
    std::ofstream(dir / "config" / "Vonnik" / "200" / "Plotwise.conf") << "[Edit]\n" << lines;
  }
  fs::path RecoveryFolder() const { return dir / "data" / "Vonnik" / "Plotwise" / "autosave"; }
  std::vector<fs::path> FilesEndingIn(const std::string& extension) const {
    std::vector<fs::path> found;
    std::error_code error;
    for (fs::directory_iterator it(RecoveryFolder(), error), end; !error && it != end; it.increment(error)) {
      const std::string name = it->path().filename().string();
      if (name.size() >= extension.size() && name.substr(name.size() - extension.size()) == extension) {
        found.push_back(it->path());
      }
    }
    return found;
  }
  static std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  /// The dumps a script printed, one a line.
  static std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  fs::path dir;
};

constexpr const char* kThreeLines =
    "command 32775\n"
    "drag 2000 2000 8000 2000\n"
    "drag 2000 4000 8000 4000\n"
    "drag 2000 6000 8000 6000\n";

TEST_F(UndoRecoveryScriptTest, UndoAndRedoWalkTheHistoryAndOneLevelKeepsTheSingleStep) {
  // The page after none, one, two and three lines.
  ProgramRun run = RunProgram(dir,
                              "command 32775\ndump\ndrag 2000 2000 8000 2000\ndump\n"
                              "drag 2000 4000 8000 4000\ndump\ndrag 2000 6000 8000 6000\ndump\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> page = Lines(run.out);
  ASSERT_EQ(page.size(), 4u);
  const std::string fourth = "drag 2000 8000 8000 8000\n";

  const struct {
    int levels;
    std::string actions;
    std::string leaves;  // the page's dump, or what the run reported
  } cases[] = {
      {100, "command 57643\ncommand 57643\ncommand 57643\n", page[0]},
      {100, "command 57643\ncommand 57643\ncommand 57643\ncommand 57644\ncommand 57644\n", page[2]},
      {100, "command 57643\ncommand 57644\n", page[3]},
      {100, "command 57643\ncommand 57643\n" + fourth + "command 57644\n", "line 8: command 57644 is disabled"},
      {100, "command 57644\n", "line 5: command 57644 is disabled"},
      {1, "command 57643\n", page[2]},
      {1, "command 57643\ncommand 57643\n", "line 6: command 57643 is disabled"},
      {1, "command 57643\ncommand 57644\n", page[3]},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.levels) + " levels: " + c.actions);
    SetEditProfile("UndoLevels=" + std::to_string(c.levels) + "\n");
    run = RunProgram(dir, std::string(kThreeLines) + c.actions + "dump\n");
    if (c.leaves.rfind("line ", 0) == 0) {
      EXPECT_EQ(run.exitCode, 1);
      EXPECT_NE(run.err.find(c.leaves), std::string::npos) << run.err;
    } else {
      EXPECT_EQ(run.exitCode, 0) << run.err;
      EXPECT_EQ(Lines(run.out).back(), c.leaves);
    }
  }
}

TEST_F(UndoRecoveryScriptTest, ARunKilledWhileItWaitsLeavesItsPageAndTheNextRunRecoversIt) {
  XServer x;
  const std::map<std::string, std::string> environment = OnXServer(x, dir);
  SetEditProfile("AutoSaveSeconds=10\n");
  const fs::path expected = dir / "expected.json";
  QProcess editor;
  StartProgram(editor, dir,
               std::string(kThreeLines) + "command 57643\ncommand 57644\ndump " + expected.string() + "\nwait 60000\n",
               environment);
  // The copy is written about ten seconds in.
  for (int i = 0; i < 600 && FilesEndingIn(".qgd").empty(); ++i) {
    if (editor.state() == QProcess::NotRunning) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ASSERT_EQ(FilesEndingIn(".qgd").size(), 1u) << editor.readAllStandardError().toStdString();
  std::this_thread::sleep_for(std::chrono::milliseconds(500));  // written whole: it is renamed into place
  editor.kill();  // SIGKILL: nothing is cleaned up
  ASSERT_TRUE(editor.waitForFinished(30000));
  ASSERT_EQ(FilesEndingIn(".qgd").size(), 1u);
  ASSERT_TRUE(fs::exists(expected));

  const fs::path recovered = dir / "recovered.json";
  ProgramRun run = RunProgram(dir, "recover yes\ndump " + recovered.string() + "\n", environment);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(ReadFile(recovered), ReadFile(expected));
  // That run ended normally: it left no copy, and nothing is offered again.
  EXPECT_TRUE(FilesEndingIn(".qgd").empty());
  run = RunProgram(dir, "recover yes\n", environment);
  EXPECT_NE(run.err.find("line 1: nothing to recover"), std::string::npos) << run.err;

  // A damaged copy is reported and kept aside.
  const fs::path damaged = RecoveryFolder() / "1_1-0000000000000000.qgd";
  std::ofstream(damaged) << "damaged";
  run = RunProgram(dir, "recover yes\n", environment);
  EXPECT_NE(run.err.find("ﾌｫｰﾏｯﾄが異なります"), std::string::npos) << run.err;
  EXPECT_TRUE(fs::exists(damaged.string() + ".damaged"));
  EXPECT_EQ(ReadFile(damaged.string() + ".damaged"), "damaged");
}

}  // namespace
