/*
 * Drives ScriptRunner against a started PlotwiseApp and checks, verb by verb, what a script line
 * does and what it reports. Each test calls Run, which builds a fresh runner over the app with its
 * own output and error streams, optionally gives it a FakeScriptWindow, and returns the error
 * text. Gestures the runner passes to the window land in the routing fixture's shared EventLog, so
 * the expected logs show the exact arguments the runner sent on. Without a window the page verbs
 * fail, and before a memory clipboard exists the clipboard verb fails.
 */
#include "app/ScriptRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../common/RoutingTestKit.h"
#include "../common/TestObject.h"
#include "app/PlotwiseApp.h"
#include "app/ScriptWindow.h"
#include "platform/testing/GkMemoryClipboard.h"
#include "platform/testing/GkMemoryProfile.h"
#include "platform/testing/GkRecordingMessageSink.h"

namespace {

/// Writes every gesture it is asked for into the log; answers commands as
/// the test sets.
class FakeScriptWindow : public ScriptWindow {
 public:
  // Every gesture becomes one log string, so tests compare the whole sequence, and each verb with
  // a failure path fails for exactly one fixed input.
  explicit FakeScriptWindow(EventLog& log) : log_(log) {}
  void Click(GkPoint p, unsigned mods) override { Log("Click", p, mods); }
  void DoubleClick(GkPoint p, unsigned mods) override { Log("DoubleClick", p, mods); }
  void Drag(GkPoint a, GkPoint b, unsigned mods) override {
    // A drag logs both points back to back, as in Drag(10,20)(3000,4000)/7.
    log_.push_back(Event("Drag", a.x, a.y) + Event("", b.x, b.y) + "/" + std::to_string(mods));
  }
  void Hold(GkPoint p, int milliseconds, unsigned mods) override {
    // The hold time follows the point with no separator, as in Hold(500,600)120/0.
    log_.push_back(Event("Hold", p.x, p.y) + std::to_string(milliseconds) + "/" + std::to_string(mods));
  }
  void Move(GkPoint p) override { Log("Move", p, 0); }
  bool Key(UINT code, unsigned mods, int repeat) override {
    log_.push_back("Key " + std::to_string(code) + "/" + std::to_string(mods) + "x" + std::to_string(repeat));
    // Code 7 is the one key this window refuses, and the runner turns that false into "no key has
    // the code 7".
    return code != 7;
  }
  void Type(const std::string& utf8) override { log_.push_back("Type " + utf8); }
  bool Grab(const std::string& path) override {
    log_.push_back("Grab " + path);
    // Only this path fails, which the runner reports as "cannot write".
    return path != "/nowhere.png";
  }
  void Wait(int milliseconds) override { log_.push_back("Wait " + std::to_string(milliseconds)); }
  bool RouteCommand(UINT id) override {
    log_.push_back("Command " + std::to_string(id));
    return true;
  }
  bool RouteUpdateCommand(UINT id, GkCmdUI* ui) override {
    log_.push_back("Update " + std::to_string(id));
    // Every command routed here is enabled except kCmdUndo, and returning true claims each update
    // and command as handled.
    ui->Enable(id != kCmdUndo);
    return true;
  }

 private:
  void Log(const char* name, GkPoint p, unsigned mods) {
    log_.push_back(Event(name, p.x, p.y) + "/" + std::to_string(mods));
  }
  EventLog& log_;
};

class ScriptRunnerTest : public RoutingTest {
 protected:
  void SetUp() override {
    // The app is built on the fixture's in-memory profile and the test temp folder, and it is
    // started before any script runs.
    app = std::make_unique<PlotwiseApp>(profile, ::testing::TempDir());
    app->Start();
  }
  void TearDown() override {
    // The app is exited and released before the routing and view fixtures destroy the managers
    // beneath it.
    app->Exit();
    app.reset();
    RoutingTest::TearDown();
  }
  /// Runs a script; "" when it succeeded, else what it reported.
  std::string Run(const std::string& script, ScriptWindow* window = nullptr) {
    // Each call gets a new runner and new streams, so nothing printed or reported carries over
    // between runs.
    std::ostringstream out, err;
    ScriptRunner runner(*app, out, err);
    runner.SetWindow(window);
    const int code = runner.Run(script);
    // A zero exit code must come with empty error text, and a failure must come with some text.
    EXPECT_EQ(code == 0, err.str().empty()) << script;
    // Kept for tests that check what a successful script printed.
    printed = out.str();
    return err.str();
  }

  GkMemoryProfile profile;
  GkRecordingMessageSink messages;
  std::unique_ptr<PlotwiseApp> app;
  std::string printed;  // what the last run printed
};

TEST_F(ScriptRunnerTest, CommandsRunOnlyWhenTheMenuWouldOfferThem) {
  EXPECT_EQ(Run("command 57643\n"), "line 1: command 57643 is disabled\n");  // nothing to undo
  EXPECT_EQ(Run("command 33001\n"), "line 1: command 33001 is disabled\n");  // no number line selected
  EXPECT_EQ(Run("command 99999\n"), "line 1: command 99999 is disabled\n");  // nobody's command
  EXPECT_EQ(Run("command 33013\ncommand 57600\n"), "");
}

TEST_F(ScriptRunnerTest, ToolPrintsTheActiveToolAndItsStep) {
  // The first tool line prints tool 1. Command 32858 then switches to tool 31 at step 1 of 3, and
  // sending it again goes back to tool 1.
  EXPECT_EQ(Run("tool\ncommand 32858\ntool\ncommand 32858\ntool\n"), "");
  EXPECT_EQ(printed, "tool 1\ntool 31 step 1 of 3\ntool 1\n");
  // An argument to tool is reported as an error, not ignored.
  EXPECT_EQ(Run("tool 25\n"), "line 1: tool takes no argument\n");
}

TEST_F(ScriptRunnerTest, PageVerbsGoToTheWindowWithTheirPointsAndKeys) {
  FakeScriptWindow window(log);
  // Modifiers add up as shift 1, ctrl 2 and alt 4, so shift+ctrl gives 3, ctrl+alt+shift gives 7,
  // and a line without them gives 0. A key with no count repeats once, and a lone number after the
  // code is the count. Type keeps the rest of the line, with its space and UTF-8 text. The two
  // zoom lines each arrive as an update check and then a command: 33013 for the bare one and 33012
  // for zoom 30.
  EXPECT_EQ(Run("click 100 200\n"
                "click 1 2 shift+ctrl\n"
                "dblclick -5 7 alt\n"
                "drag 10 20 3000 4000 ctrl+alt+shift\n"
                "hold 500 600 120\n"
                "hold 5 6 0 shift\n"
                "move 21000 29700\n"
                "key 37\n"
                "key 46 shift\n"
                "key 39 12\n"
                "key 40 ctrl 3\n"
                "type 図形 a\n"
                "grab /tmp/page.png\n"
                "wait 250\n"
                "zoom\n"
                "zoom 30\n",
                &window),
            "");
  EXPECT_EQ(log, (EventLog{"Click(100,200)/0", "Click(1,2)/3", "DoubleClick(-5,7)/4", "Drag(10,20)(3000,4000)/7",
                           "Hold(500,600)120/0", "Hold(5,6)0/1",
                           "Move(21000,29700)/0", "Key 37/0x1", "Key 46/1x1", "Key 39/0x12", "Key 40/2x3",
                           "Type 図形 a", "Grab /tmp/page.png", "Wait 250", "Update 33013", "Command 33013", "Update 33012",
                           "Command 33012"}));
}

TEST_F(ScriptRunnerTest, BadPageLinesSayWhatIsWrong) {
  FakeScriptWindow window(log);
  const std::pair<const char*, const char*> cases[] = {
      {"click 1\n", "click needs X Y [MODS]"},
      {"click 1 2 meta\n", "click needs X Y [MODS]"},
      {"click 1 2 shift+\n", "click needs X Y [MODS]"},
      {"dblclick x 2\n", "dblclick needs X Y [MODS]"},
      {"drag 1 2 3\n", "drag needs X1 Y1 X2 Y2 [MODS]"},
      {"move 1 2 shift\n", "move needs X Y"},
      {"hold 1 2\n", "hold needs X Y MS [MODS], MS 0 to 60000"},
      {"hold 1 2 60001\n", "hold needs X Y MS [MODS], MS 0 to 60000"},
      {"hold 1 2 -1\n", "hold needs X Y MS [MODS], MS 0 to 60000"},
      {"hold 1 2 10 meta\n", "hold needs X Y MS [MODS], MS 0 to 60000"},
      {"key\n", "key needs CODE [MODS] [REPEAT]"},
      {"key 300\n", "key needs CODE [MODS] [REPEAT]"},
      {"key 37 3 shift\n", "key needs CODE [MODS] [REPEAT]"},
      {"key 37 0\n", "key repeats 1 to 1000 times"},
      {"key 7\n", "no key has the code 7"},
      {"type\n", "type needs text"},
      {"grab\n", "grab needs a file"},
      {"grab /nowhere.png\n", "cannot write /nowhere.png"},
      {"zoom 75\n", "zoom takes 30, 50, 100, 150, 200, 300, 400 or 500"},
      {"wait\n", "wait needs milliseconds, 0 to 60000"},
      {"wait -1\n", "wait needs milliseconds, 0 to 60000"},
      {"wait 1 2\n", "wait needs milliseconds, 0 to 60000"},
      {"command 57643\n", "command 57643 is disabled"},  // the window greys it
  };
  for (const auto& [script, problem] : cases) {
    EXPECT_EQ(Run(script, &window), std::string("line 1: ") + problem + "\n") << script;
  }
  // Without a window, Run passes null, and each page verb then reports that it needs the page
  // window.
  EXPECT_EQ(Run("click 1 2\n"), "line 1: click needs the page window\n");
  EXPECT_EQ(Run("grab a.png\n"), "line 1: grab needs the page window\n");
  EXPECT_EQ(Run("wait 5\n"), "line 1: wait needs the page window\n");
  EXPECT_EQ(Run("hold 1 2 5\n"), "line 1: hold needs the page window\n");
}

TEST_F(ScriptRunnerTest, TheClipboardLineListsTheFormatsAndSavesOne) {
  // No clipboard exists yet, so the verb fails before listing anything.
  EXPECT_EQ(Run("clipboard\n"), "line 1: clipboard needs the system clipboard\n");
  GkMemoryClipboard clipboard;
  // There are two formats, and the second holds a NUL among its bytes, which the saved file must
  // keep.
  clipboard.entries = {{"PLOTWISE_VERSION_NEUTRAL_1_0", {1, 2}}, {"image/png", {0x89, 'P', 'N', 'G', 0, 1}}};
  std::ostringstream out, err;
  ScriptRunner runner(*app, out, err);
  const std::filesystem::path saved = std::filesystem::path(::testing::TempDir()) / "clipboard-picture.png";
  // The bare line prints each format name on its own line, in order, and the second line writes
  // the named format's bytes to the file.
  EXPECT_EQ(runner.Run("clipboard\nclipboard image/png " + saved.string() + "\n"), 0) << err.str();
  EXPECT_EQ(out.str(), "PLOTWISE_VERSION_NEUTRAL_1_0\nimage/png\n");
  std::ifstream in(saved, std::ios::binary);
  // The expected string is built with an explicit length of 6 so that the embedded NUL is kept.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), std::string("\x89PNG\0\x01", 6));
  std::filesystem::remove(saved);
  // The memory clipboard is still alive here, so these runs fail on the missing format and on the
  // unwritable folder instead.
  EXPECT_EQ(Run("clipboard image/svg+xml x.svg\n"), "line 1: the clipboard holds no image/svg+xml\n");
  EXPECT_EQ(Run("clipboard image/png /nonexistent/dir/x.png\n"), "line 1: cannot write /nonexistent/dir/x.png\n");
}

TEST_F(ScriptRunnerTest, TheApplicationIsIdleAfterEveryLine) {
  struct Witness : TestObject {
    explicit Witness(bool& gone) : gone(gone) {}
    ~Witness() override { gone = true; }
    bool& gone;
  };
  bool gone = false;
  // The factory takes the witness to destroy later. After one script line it must be gone, which
  // shows the runner lets the application reach idle after each line.
  Model().GetFactory().Discard(new Witness(gone));
  EXPECT_EQ(Run("zoom 100\n"), "");
  EXPECT_TRUE(gone);
}

}  // namespace
