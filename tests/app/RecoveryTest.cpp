// Unsaved work kept for recovery: the autosave copy an editor writes while
// it runs, and what the next start does with copies a crashed editor left.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../common/RoutingTestKit.h"
#include "../common/TestFigures.h"
#include "app/PlotwiseApp.h"
#include "app/PlotwiseUi.h"
#include "app/RecoveryFolder.h"
#include "app/ScriptRunner.h"
#include "document/DocumentDump.h"
#include "document/GmDocument.h"
#include "platform/GkCompoundFile.h"
#include "platform/GkCp932.h"
#include "platform/GkLockFile.h"
#include "platform/testing/GkFakeInputDevices.h"
#include "platform/testing/GkMemoryProfile.h"
#include "platform/testing/GkRecordingMessageSink.h"
#include "views/GvViewManager.h"

namespace {

namespace fs = std::filesystem;

class RecordingUi : public PlotwiseUi {
 public:
  std::string ChooseOpenPath() override { return {}; }
  std::string ChooseSavePath(const std::string&) override { return {}; }
  void ShowAbout() override {}
  void Quit() override {}
  void DocumentChanged(const std::string& t) override { title = t; }
  void RecentFilesChanged(const std::vector<std::string>&) override {}
  // Returns true, so the app treats each launch as successful.
  bool StartEditor(const std::vector<std::string>& arguments) override {
    started.push_back(arguments);
    return true;
  }
  std::string title;
  std::vector<std::vector<std::string>> started;
};

class RecoveryTest : public RoutingTest {
 protected:
  void SetUp() override {
    RegisterTestFigures();
    // The folder name includes the process id and the test name, so parallel runs and separate
    // tests do not share files.
    dir = fs::path(::testing::TempDir()) / ("recovery-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
    folder = dir / "autosave";
    // Set before StartApp, so the app reads a 10-second autosave interval.
    profile.WriteInt("Edit", "AutoSaveSeconds", 10);
  }
  void TearDown() override {
    if (app) app->Exit();
    app.reset();
    fs::remove_all(dir);
    RoutingTest::TearDown();
  }
  void StartApp() {
    app = std::make_unique<PlotwiseApp>(profile, dir.string());
    app->SetUi(&ui);
    // Autosave is enabled before Start with fake timers, so the test drives each timer tick
    // itself.
    app->EnableAutoSave(folder.string(), &timers);
    app->Start();
  }
  // Returns only what the script wrote to stderr. An empty string means every command succeeded.
  std::string Run(const std::string& script) {
    std::ostringstream out, err;
    ScriptRunner runner(*app, out, err);
    runner.Run(script);
    return err.str();
  }
  std::string Dump() {
    std::ostringstream out;
    WriteDocumentJson(app->GetDocument(), out);
    return out.str();
  }
  void Draw(const std::string& name, int x) {
    // Each box is 500 wide at the given x, so distinct x values give separate, non-overlapping
    // objects.
    auto* box = new TestBox(name, {x, 1000, x + 500, 1500});
    box->Update();
    Model().GetDatabase().AddObject(box, true);
  }
  /// The files in the recovery folder, by name.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  std::vector<std::string> Copies() const {
    std::vector<std::string> copies;
    for (const std::string& name : Files()) {
      // Keeps only the .qgd copies, leaving out lock files and set-aside .damaged files.
      if (name.size() > 4 && name.substr(name.size() - 4) == ".qgd") copies.push_back(name);
    }
    return copies;
  }
  /// A copy of the page as a crashed editor's session would have left it.
  std::string LeaveOrphan(const std::string& session) {
    const std::string written = app->WriteAutoSave();
    EXPECT_FALSE(written.empty());
    const fs::path orphan = folder / (session + "-0123456789abcdef.qgd");
    fs::copy_file(written, orphan);
    std::ofstream(folder / (session + ".lock"));  // nobody holds it
    return orphan.string();
  }

  fs::path dir, folder;
  GkMemoryProfile profile;
  GkFakeTimerHost timers;
  RecordingUi ui;
  GkRecordingMessageSink messages;
  std::unique_ptr<PlotwiseApp> app;
};

TEST_F(RecoveryTest, UnsavedWorkIsWrittenAtIdleAfterTheIntervalAndGoesWhenSaved) {
  StartApp();
  // Timer 1 runs every 10000 ms, which is the profile's 10 seconds.
  EXPECT_EQ(timers.Interval(1), 10000u);
  Draw("A", 1000);
  // The tick alone writes nothing. The copy appears only at the next idle.
  app->OnTimer(1);
  EXPECT_TRUE(Copies().empty());  // not before idle time
  GvViewManager::GetInstance().Idle();
  ASSERT_EQ(Copies().size(), 1u);
  EXPECT_TRUE(app->GetDocument().IsModified());  // the document is still unsaved
  EXPECT_TRUE(app->GetDocument().GetPathName().empty());

  const std::string saved = (dir / "mine.qgd").string();
  // Saving the document removes the copy at the next idle.
  EXPECT_EQ(Run("save " + saved + "\n"), "");
  GvViewManager::GetInstance().Idle();
  EXPECT_TRUE(Copies().empty());
  // Saved and changed again: the copy names the user's file, which it leaves alone.
  const auto savedTime = fs::last_write_time(saved);
  Draw("B", 2000);
  app->OnTimer(1);
  GvViewManager::GetInstance().Idle();
  ASSERT_EQ(Copies().size(), 1u);
  std::string recorded;
  // After a further change, the copy records the saved path. The user's file keeps its write time,
  // so autosave never writes to it.
  ASSERT_TRUE(GmDocument::ReadRecordedPath((folder / Copies()[0]).string(), recorded));
  EXPECT_EQ(recorded, saved);
  EXPECT_EQ(fs::last_write_time(saved), savedTime);
}

TEST_F(RecoveryTest, ANormalExitAndANewPageLeaveNoCopy) {
  StartApp();
  Draw("A", 1000);
  ASSERT_FALSE(app->WriteAutoSave().empty());
  // Starting a new page gives up the changes, and the copy goes with them.
  EXPECT_EQ(Run("new\n"), "");  // the changes given up
  GvViewManager::GetInstance().Idle();
  EXPECT_TRUE(Copies().empty());

  Draw("A", 1000);
  ASSERT_FALSE(app->WriteAutoSave().empty());
  app->Exit();
  app.reset();
  // A normal Exit removes the copy and the session's lock, leaving the folder empty.
  EXPECT_TRUE(Files().empty()) << Files().size();  // the session's lock went too
}

TEST_F(RecoveryTest, YesRestoresTheLeftPageAsUnsavedWorkAndAdoptsTheCopy) {
  StartApp();
  Draw("A", 1000);
  Draw("B", 3000);
  const std::string before = Dump();
  const std::string orphan = LeaveOrphan("111_222");
  ASSERT_EQ(Run("new\n"), "");
  GvViewManager::GetInstance().Idle();

  // The answer is queued before the offer, so the message sink returns it when the box is shown.
  messages.QueueAnswer(IDYES);
  EXPECT_TRUE(app->OfferRecovery(RecoveryAnswer::kAsk));
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text.rfind("前回正しく終了しなかったときの図が残っています。復元しますか？\n\n無題  (", 0), 0u)
      << messages.Messages()[0].text;
  // The box offers Yes, No and Discard.
  EXPECT_EQ(messages.Messages()[0].style & MB_TYPEMASK, static_cast<UINT>(MB_YESNODISCARD));
  EXPECT_EQ(Dump(), before);
  // The restored page counts as unsaved, which is why the title ends with '*'.
  EXPECT_TRUE(app->GetDocument().IsModified());
  EXPECT_EQ(ui.title.back(), '*');
  // The orphan is renamed into this session's copy, so the copy count stays at one and a second
  // offer finds nothing.
  EXPECT_FALSE(fs::exists(orphan));  // this editor's copy now
  EXPECT_EQ(Copies().size(), 1u);
  EXPECT_FALSE(app->OfferRecovery(RecoveryAnswer::kAsk));  // offered once
}

TEST_F(RecoveryTest, NoKeepsTheCopiesAndDiscardDeletesThemOnlyWhenConfirmed) {
  StartApp();
  Draw("A", 1000);
  const std::string orphan = LeaveOrphan("111_222");
  ASSERT_EQ(Run("new\n"), "");
  GvViewManager::GetInstance().Idle();
  // All cases share one orphan, so the deleting case must come last. Discard deletes only after a
  // second Yes, and in every case the page stays empty.
  const struct {
    std::vector<int> answers;
    bool kept;
  } cases[] = {
      {{IDNO}, true},
      {{IDCANCEL}, true},  // the box closed
      {{IDDISCARD, IDNO}, true},
      {{IDDISCARD, IDYES}, false},
  };
  for (const auto& c : cases) {
    for (const int answer : c.answers) messages.QueueAnswer(answer);
    EXPECT_TRUE(app->OfferRecovery(RecoveryAnswer::kAsk));
    EXPECT_EQ(fs::exists(orphan), c.kept) << c.answers[0];
    EXPECT_TRUE(Model().GetDatabase().GetObjects().empty());
  }
}

TEST_F(RecoveryTest, ADamagedCopyIsReportedAndSetAsideNeverDeleted) {
  StartApp();
  fs::create_directories(folder);
  const fs::path damaged = folder / "333_444-0123456789abcdef.qgd";
  // Text that is not a compound file. It is offered and reported as a format error.
  std::ofstream(damaged) << "not a document";
  EXPECT_FALSE(app->OfferRecovery(RecoveryAnswer::kYes));
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_NE(messages.Messages()[0].text.find("ﾌｫｰﾏｯﾄが異なります"), std::string::npos) << messages.Messages()[0].text;
  EXPECT_FALSE(fs::exists(damaged));
  // The file is renamed with a .damaged suffix rather than deleted, and the next offer skips it.
  EXPECT_TRUE(fs::exists(damaged.string() + ".damaged"));
  EXPECT_FALSE(app->OfferRecovery(RecoveryAnswer::kYes));  // set aside: not offered again

  // A copy whose page cannot be read is found out only when opened.
  const std::string before = Dump();
  const std::string orphan = (folder / "555_666-0123456789abcdef.qgd").string();
  // A compound file with a contents stream that holds no readable page and an empty recovery
  // stream. It passes the first look and fails only when opened.
  GkStorageEntry file;
  file.isStorage = true;
  file.children.push_back({GmDocument::kContentsStream, false, {3, 'Q', 'G', 'H', 9, 9}, {}});
  file.children.push_back({GmDocument::kRecoveryStream, false, {}, {}});
  ASSERT_EQ(GkCompoundFile::Write(orphan, file), GkReplaceResult::kReplaced);
  messages.Clear();
  messages.QueueAnswer(IDYES);
  EXPECT_TRUE(app->OfferRecovery(RecoveryAnswer::kAsk));
  // Two messages appear: the recovery prompt and then the report that the page is broken.
  ASSERT_EQ(messages.Messages().size(), 2u);
  EXPECT_NE(messages.Messages()[1].text.find("壊れている"), std::string::npos) << messages.Messages()[1].text;
  EXPECT_TRUE(fs::exists(orphan + ".damaged"));
  EXPECT_EQ(Dump(), before);  // the page is as it was
}

TEST_F(RecoveryTest, CopiesOfEditorsStillRunningAreNotOffered) {
  StartApp();
  Draw("A", 1000);
  ASSERT_FALSE(app->WriteAutoSave().empty());  // this editor's own
  // Holding this lock marks session 777_888 as still running, so its copy is left alone and no
  // message appears.
  const GkLockFile running((folder / "777_888.lock").string());
  ASSERT_TRUE(running.IsLocked());
  const std::string written = app->WriteAutoSave();
  fs::copy_file(written, folder / "777_888-0123456789abcdef.qgd");
  EXPECT_FALSE(app->OfferRecovery(RecoveryAnswer::kYes));
  EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(RecoveryTest, YesOpensEachFurtherPageInAnEditorOfItsOwn) {
  StartApp();
  Draw("A", 1000);
  const std::string first = LeaveOrphan("1_1");
  const std::string second = LeaveOrphan("2_2");
  // The first copy is made 60 seconds older. The older one is opened in this editor and adopted,
  // and the newer one is handed to a new editor with --recover.
  fs::last_write_time(first, fs::last_write_time(second) - std::chrono::seconds(60));
  ASSERT_EQ(Run("new\n"), "");
  EXPECT_TRUE(app->OfferRecovery(RecoveryAnswer::kYes));
  EXPECT_EQ(Model().GetDatabase().GetObjects().size(), 1u);
  ASSERT_EQ(ui.started.size(), 1u);
  EXPECT_EQ(ui.started[0], (std::vector<std::string>{"--recover", second}));
  EXPECT_FALSE(fs::exists(first));
}

TEST_F(RecoveryTest, TheTitleMarksUnsavedChangesAndTheProfileBoundsTheHistory) {
  // Set before StartApp, so the undo history is built with one level.
  profile.WriteInt("Edit", "UndoLevels", 1);
  StartApp();
  EXPECT_EQ(Model().GetDatabase().GetUndoHistory().GetLevels(), 1);
  // The untitled name is compared as CP932 bytes, the encoding the title is delivered in.
  const std::string untitled = GkCp932::FromUtf8("無題").bytes;
  EXPECT_EQ(ui.title, untitled);
  Draw("A", 1000);
  GvViewManager::GetInstance().Idle();
  EXPECT_EQ(ui.title, untitled + "*");
  ASSERT_EQ(Run("save " + (dir / "t.qgd").string() + "\n"), "");
  GvViewManager::GetInstance().Idle();
  // After saving, the title becomes the bare file name with no '*'.
  EXPECT_EQ(ui.title, "t.qgd");
}

}  // namespace
