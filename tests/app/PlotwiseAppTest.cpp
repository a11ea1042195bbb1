/*
 * Drives the application object end to end against an in-memory profile, a recording message sink
 * and a fake user interface, each test working in its own temporary directory. The tests cover
 * start-up settings, files given on the command line, the file commands with their save prompts,
 * and the small script language. The last test checks that opening a file by script and in the
 * editor leave the same page.
 */
#include "app/PlotwiseApp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../common/RoutingTestKit.h"
#include "../common/TestFigures.h"
#include "document/GmDocument.h"
#include "document/GmPartsFile.h"
#include "formula/CEFormulaSettings.h"
#include "app/PlotwiseUi.h"
#include "app/ScriptRunner.h"
#include "document/DocumentDump.h"
#include "platform/testing/GkMemoryProfile.h"
#include "platform/testing/GkRecordingMessageSink.h"

namespace {

namespace fs = std::filesystem;

/// Answers file choices from the test and remembers what it was told.
class FakeUi : public PlotwiseUi {
 public:
  std::string ChooseOpenPath() override { return openPath; }
  std::string ChooseSavePath(const std::string&) override { return savePath; }
  void ShowAbout() override { ++abouts; }
  void Quit() override { quit = true; }
  void DocumentChanged(const std::string& t) override { title = t; }
  void RecentFilesChanged(const std::vector<std::string>& files) override { recent = files; }
  // Records each editor launch and answers true, so no real process is started.
  bool StartEditor(const std::vector<std::string>& arguments) override {
    started.push_back(arguments);
    return true;
  }

  std::string openPath, savePath, title;
  std::vector<std::string> recent;
  std::vector<std::vector<std::string>> started;
  int abouts = 0;
  bool quit = false;
};

// Each test gets a directory named after the process and the test, so tests and parallel runs
// never share files.
class AppTest : public RoutingTest {
 protected:
  void SetUp() override {
    RegisterTestFigures();
    dir = fs::path(::testing::TempDir()) / ("app-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
  }
  // The application is exited and released before its directory is removed and before the routing
  // fixture's own teardown runs.
  void TearDown() override {
    if (app) app->Exit();
    app.reset();
    fs::remove_all(dir);
    RoutingTest::TearDown();
  }
  void StartApp() {
    app = std::make_unique<PlotwiseApp>(profile, dir.string());
    app->SetUi(&ui);
    app->Start();
  }
  std::string PathOf(const std::string& name) const { return (dir / name).string(); }
  // Both streams are cleared first, so each run's output and errors are checked alone.
  int RunScript(const std::string& script) {
    out.str({});
    err.str({});
    ScriptRunner runner(*app, out, err);
    return runner.Run(script);
  }
  void AddBox(const std::string& name) {
    auto* box = new TestBox(name, {0, 0, 100, 100});
    box->Update();
    Model().GetDatabase().AddObject(box, false);
  }

  fs::path dir;
  GkMemoryProfile profile;
  FakeUi ui;
  GkRecordingMessageSink messages;
  std::unique_ptr<PlotwiseApp> app;
  std::ostringstream out, err;
};

// The profile holds 5, yet GetSchoolType answers 3. The value set later is found in the profile
// once the application is gone, and without a mode entry no science.int file is written.
TEST_F(AppTest, StartMakesTheSelectionToolActiveAndReadsTheSchoolType) {
  profile.WriteInt("Settings", "SchoolType", 5);
  StartApp();
  EXPECT_EQ(Controllers().GetActiveController(), Controllers().GetControllerTable().GetController(1));
  EXPECT_EQ(app->GetSchoolType(), 3);
  EXPECT_FALSE(app->HasModeEntry());
  EXPECT_EQ(app->GetAppMode(), 1);
  app->SetSchoolType(2);
  app->Exit();
  app.reset();
  EXPECT_EQ(profile.GetInt("Settings", "SchoolType", 0), 2);
  EXPECT_FALSE(fs::exists(dir / "science.int"));  // no mode entry: nothing written
}

// The program-wide formula settings are put back at the end, since they outlive the application
// and would carry into later tests.
TEST_F(AppTest, StartGivesFormulasTheLinesMarginOfTheProfile) {
  profile.WriteInt("Settings", "LinesMargin", 40);
  StartApp();
  EXPECT_EQ(CEFormulaSettings::Program().linesMargin, 40);
  CEFormulaSettings::Program() = CEFormulaSettings{};
}

// /REGSERVER makes ProcessCommandLine answer false, and a picture becomes the background. A
// missing document gives exactly one message, yet processing answers true and leaves the page
// empty.
TEST_F(AppTest, CommandLineFilesPicturesAndRegistration) {
  StartApp();
  EXPECT_FALSE(app->ProcessCommandLine({"/REGSERVER"}));
  EXPECT_TRUE(app->ProcessCommandLine({PathOf("back.bmp")}));
  EXPECT_EQ(app->GetBackgroundPicture(), PathOf("back.bmp"));
  EXPECT_TRUE(app->ProcessCommandLine({PathOf("missing.qgd")}));  // said so, and goes on
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_TRUE(Model().GetDatabase().GetObjects().empty());
}

// Saving "first" yields first.qgd. Of three files on the command line only the first is opened,
// and the single message names the other two but not the opened one.
TEST_F(AppTest, SeveralFilesOpenTheFirstAndNameTheOthers) {
  StartApp();
  AddBox("a");
  ui.savePath = PathOf("first");
  ASSERT_TRUE(app->OnAppCommand(kCmdFileSave));
  ASSERT_TRUE(app->OnAppCommand(kCmdFileNew));
  messages.Clear();
  EXPECT_TRUE(app->ProcessCommandLine({PathOf("first.qgd"), PathOf("second.qgd"), PathOf("third.qgt")}));
  EXPECT_EQ(Model().GetDatabase().GetObjects().size(), 1u);
  EXPECT_EQ(ui.title, "first.qgd");
  ASSERT_EQ(messages.Messages().size(), 1u);
  const std::string& text = messages.Messages()[0].text;
  EXPECT_EQ(text.find(PathOf("first.qgd")), std::string::npos);
  EXPECT_NE(text.find(PathOf("second.qgd")), std::string::npos);
  EXPECT_NE(text.find(PathOf("third.qgt")), std::string::npos);
}

// The figures of a parts file land on an untitled page without any message. A missing parts file
// gives one message and still answers true.
TEST_F(AppTest, APartsFileOnTheCommandLineStartsAnUntitledPageWithItsFigures) {
  StartApp();
  TestBox first("first", {0, 0, 100, 100});
  TestBox second("second", {200, 0, 300, 100});
  ASSERT_EQ(GmPartsFile::Write(PathOf("part.qgt"), {&first, &second}), "");
  EXPECT_TRUE(app->ProcessCommandLine({PathOf("part.qgt")}));
  EXPECT_EQ(Model().GetDatabase().GetObjects().size(), 2u);
  EXPECT_EQ(app->GetDocument().GetPathName(), "");
  EXPECT_TRUE(messages.Messages().empty());

  EXPECT_TRUE(app->ProcessCommandLine({PathOf("missing.qgt")}));  // said so, and goes on
  EXPECT_EQ(messages.Messages().size(), 1u);
}

TEST_F(AppTest, FileCommandsAskChooseAndRemember) {
  StartApp();
  AddBox("a");
  ui.savePath = PathOf("first");  // the extension is added
  EXPECT_TRUE(app->OnAppCommand(kCmdFileSave));
  EXPECT_TRUE(fs::exists(PathOf("first.qgd")));
  EXPECT_EQ(ui.title, "first.qgd");
  EXPECT_EQ(ui.recent, (std::vector<std::string>{PathOf("first.qgd")}));

  AddBox("b");  // unsaved again
  // Each queued answer is consumed by the save prompt that New raises while the page is unsaved.
  messages.QueueAnswer(IDCANCEL);
  EXPECT_TRUE(app->OnAppCommand(kCmdFileNew));
  EXPECT_EQ(Model().GetDatabase().GetObjects().size(), 2u);  // kept: the user cancelled
  messages.QueueAnswer(IDNO);
  EXPECT_TRUE(app->OnAppCommand(kCmdFileNew));
  EXPECT_TRUE(Model().GetDatabase().GetObjects().empty());

  EXPECT_TRUE(app->OnAppCommand(kCmdRecentFile1));  // reopens first.qgd
  EXPECT_EQ(Model().GetDatabase().GetObjects().size(), 1u);
  // first.qgd is the only recent file, so the second slot is refused.
  EXPECT_FALSE(app->OnAppCommand(kCmdRecentFile1 + 1));  // no second recent file
  EXPECT_TRUE(app->OnAppCommand(kCmdAppAbout));
  EXPECT_EQ(ui.abouts, 1);
  EXPECT_TRUE(app->OnAppCommand(kCmdAppExit));
  EXPECT_TRUE(ui.quit);
  EXPECT_FALSE(app->OnAppCommand(32775));  // a tool command is not the application's
}

// CanExit on an unsaved page asks whether to save. The queued IDYES saves to the chosen path with
// .qgd added rather than to the bare name, and the saved file joins the recent list.
TEST_F(AppTest, SavingWhenAskedAddsTheExtensionSoTheFileOpensAgain) {
  StartApp();
  AddBox("a");
  ui.savePath = PathOf("notes");
  messages.QueueAnswer(IDYES);
  EXPECT_TRUE(app->CanExit());
  EXPECT_TRUE(fs::exists(PathOf("notes.qgd")));
  EXPECT_FALSE(fs::exists(PathOf("notes")));
  EXPECT_EQ(ui.recent, (std::vector<std::string>{PathOf("notes.qgd")}));
}

// The good script saves, starts a new page, dumps it to the output, reopens the file and dumps to
// a file. Blank lines and # comments are skipped.
TEST_F(AppTest, ScriptsRunEndToEndAndStopAtTheFirstBadLine) {
  StartApp();
  AddBox("a");
  const std::string saved = PathOf("s.qgd");
  EXPECT_EQ(RunScript("# a comment\n\nsave " + saved + "\nnew\ndump\nopen " + saved + "\ncommand 33013\ndump " +
                      PathOf("page.json") + "\n"),
            0)
      << err.str();
  // Only the first dump reaches the output: it shows the empty new page, and the second dump goes
  // to page.json.
  EXPECT_EQ(out.str(), "{\"version\":\"VER 108\",\"items\":0,\"objects\":[]}\n");
  EXPECT_TRUE(fs::exists(PathOf("page.json")));
  EXPECT_EQ(Model().GetDatabase().GetObjects().size(), 1u);

  struct Case {
    std::string script;
    std::string error;
  };
  const Case cases[] = {
      {"new\n\nfly away\n", "line 3: unknown command \"fly\"\n"},
      {"open " + PathOf("none.qgd") + "\n", "line 1: cannot open " + PathOf("none.qgd") + "\n"},
      {"command 12x\n", "line 1: command needs a command number\n"},
      {"command 99999\n", "line 1: command 99999 is disabled\n"},
      {"save\n", "line 1: save needs a file\n"},
      {"new now\n", "line 1: new takes no argument\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RunScript(c.script), 1) << c.script;
    EXPECT_EQ(err.str(), c.error) << c.script;
  }
}

// Unquoted, # starts a comment, so "a #1.qgd" opens just "a". Quoted, blanks and # stay part of
// the path, and text after a closing quote is an error.
TEST_F(AppTest, ScriptCommentsQuotedPathsAndSavedNamesThatOpenAgain) {
  StartApp();
  AddBox("a");
  // Saved names get the document extension, as Save As gives them.
  EXPECT_EQ(RunScript("save " + PathOf("noext") + "\nsave \"" + PathOf("a #1") + "\"   # quoted: blanks and # kept\n"), 0)
      << err.str();
  EXPECT_TRUE(fs::exists(PathOf("noext.qgd")));
  EXPECT_FALSE(fs::exists(PathOf("noext")));
  EXPECT_TRUE(fs::exists(PathOf("a #1.qgd")));

  // The README's own example.
  EXPECT_EQ(RunScript("open " + PathOf("noext.qgd") + "\ncommand 33013      # zoom 150%\ndump\n"), 0) << err.str();
  EXPECT_NE(out.str().find("\"objects\":[{"), std::string::npos);
  EXPECT_EQ(RunScript("new # an empty page\nopen \"" + PathOf("a #1.qgd") + "\"\ndump # to the output\n"), 0)
      << err.str();
  EXPECT_EQ(Model().GetDatabase().GetObjects().size(), 1u);

  struct Case {
    std::string script;
    std::string error;
  };
  const Case cases[] = {
      {"open " + PathOf("a #1.qgd") + "\n", "line 1: cannot open " + PathOf("a") + "\n"},  // unquoted: a comment
      {"open \"" + PathOf("a.qgd") + "\n", "line 1: a quote is not closed\n"},
      {"open \"a.qgd\" b.qgd\n", "line 1: unexpected text after the quoted argument\n"},
      {"save # nothing to save to\n", "line 1: save needs a file\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RunScript(c.script), 1) << c.script;
    EXPECT_EQ(err.str(), c.error) << c.script;
  }
}

// A path in a missing directory cannot be written. /dev/full is refused by its path because it is
// not a regular file. Writing the standard output into /dev/full, where every write fails for lack
// of space, is caught as a write error.
TEST_F(AppTest, DumpsThatCannotBeWrittenFailTheLine) {
  StartApp();
  AddBox("a");
  EXPECT_EQ(RunScript("dump " + PathOf("none/page.json") + "\n"), 1);
  EXPECT_EQ(err.str(), "line 1: cannot write " + PathOf("none/page.json") + "\n");
  EXPECT_EQ(RunScript("dump /dev/full\n"), 1);  // not a file: refused before anything is written
  EXPECT_EQ(err.str(), "line 1: cannot write /dev/full\n");

  // The last check needs the device, so it is skipped where the device is missing.
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  std::ofstream full("/dev/full");
  ScriptRunner runner(*app, full, err);
  err.str({});
  EXPECT_EQ(runner.Run("dump\n"), 1);
  EXPECT_EQ(err.str(), "line 1: cannot write the standard output\n");
}

/// A box that counts how often it was brought to the school type.
class SchoolBox : public TestBox {
  GK_DECLARE_CLASS()

 public:
  static constexpr int kKind = 201;
  SchoolBox() { SetKind(kKind); }
  void ApplySchoolType() override { ++applied; }
  int applied = 0;
};
// Registered with a create function that makes a SchoolBox, so reading a file can rebuild the
// test's own class.
const GkClassInfo SchoolBox::kClassInfo{"SchoolBox", 100, &TestBox::kClassInfo, []() -> GkObject* { return new SchoolBox; }};

TEST_F(AppTest, ScriptsAndTheEditorOpenAFileTheSameWay) {
  // The kind is registered before saving, so reading the file back makes SchoolBox objects whose
  // counters can be read.
  GmObjectFactory::RegisterKind(SchoolBox::kKind, SchoolBox::kClassInfo);
  StartApp();
  for (int i = 0; i < 2; ++i) {
    auto* box = new SchoolBox;
    box->Update();
    Model().GetDatabase().AddObject(box, false);
  }
  ASSERT_TRUE(app->GetDocument().OnSaveDocument(PathOf("school.qgd")));
  // The page as the user would find it: the JSON face, and how often each
  // object was brought to the school type.
  const auto state = [this] {
    std::ostringstream json;
    WriteDocumentJson(app->GetDocument(), json);
    std::string text = json.str();
    // The cast relies on the page holding only the two SchoolBox objects, which is all the saved
    // file contains.
    for (GmObject* object : Model().GetDatabase().GetObjects()) text += " " + std::to_string(static_cast<SchoolBox*>(object)->applied);
    return text + (app->GetDocument().IsModified() ? " modified" : " saved");
  };

  app->GetDocument().OnNewDocument();
  ASSERT_EQ(RunScript("open " + PathOf("school.qgd") + "\n"), 0) << err.str();
  const std::string scripted = state();
  app->GetDocument().OnNewDocument();
  ASSERT_TRUE(app->OpenFile(PathOf("school.qgd")));
  const std::string opened = state();
  EXPECT_EQ(scripted, opened);
  // After either way of opening, each box was brought to the school type once and the document
  // counts as saved.
  EXPECT_NE(opened.find("]}\n 1 1 saved"), std::string::npos) << opened;
}

}  // namespace
