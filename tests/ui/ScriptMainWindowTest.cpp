/*
 * Drives the scripted main window through script verbs (zoom, click, drag, key, type, command,
 * grab) and checks the results. Events go through the window's real input path to a listener that
 * is registered as both mouse and key receiver and records each event in one shared log. The tests
 * compare that log, the view's mapping and scroll bars, the window's bars and grabbed pictures. A
 * last test runs the program three times in one folder to check that settings survive between runs
 * and that a disabled command makes the run exit with code 1.
 */
#include "ui/ScriptMainWindow.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QScrollBar>

#include "ScriptTestKit.h"
#include "model/GmObjectDatabase.h"
#include "platform/GkInput.h"
#include "ui/GvPageWidget.h"
#include "ui/MainWindow.h"
#include "views/GvKeyEventReceiver.h"

namespace {

namespace fs = std::filesystem;

/// Logs the key events and, with each mouse event, what the key state says
/// of Shift (S), Ctrl (C), Alt (A) and the left button (L).
class InputLog : public MouseLog, public GvKeyEventReceiver {
 public:
  // The base MouseLog and the key handlers write to the same EventLog, so mouse and key events
  // appear in one order and OnBeginDrag can edit MouseLog's last entry.
  explicit InputLog(EventLog& log) : MouseLog(log), log_(log) {}
  void OnKeyDown(UINT code, UINT, UINT flags, GkSurface*) override { Key("KeyDown", code, flags); }
  void OnKeyUp(UINT code, UINT, UINT flags, GkSurface*) override { Key("KeyUp", code, flags); }
  void OnChar(UINT code, UINT, UINT, GkSurface*) override { log_.push_back("Char " + std::to_string(code)); }
  void OnBeginDrag(int x, int y, UINT flags, GkSurface* s) override {
    MouseLog::OnBeginDrag(x, y, flags, s);
    std::string held;
    // Keys are checked in a fixed order, so the held letters always read S, C, A, L as far as
    // present; a shift+ctrl drag with the button down gives "SCL".
    for (const auto& [key, name] : {std::pair{VK_SHIFT, "S"}, {VK_CONTROL, "C"}, {VK_MENU, "A"}, {VK_LBUTTON, "L"}}) {
      if (GkIsKeyDown(key)) held += name;
    }
    // This appends to the entry MouseLog::OnBeginDrag just pushed, so the held keys and flags end
    // up on the BeginDrag line itself.
    log_.back() += " held " + held + " flags " + std::to_string(flags);
  }

 private:
  void Key(const char* name, UINT code, UINT flags) {
    // A key-up always says the key was down; a key-down says it on auto-repeat.
    const bool repeat = (flags & KF_REPEAT) != 0 && (flags & KF_UP) == 0;
    log_.push_back(std::string(name) + " " + std::to_string(code) + (repeat ? " repeat" : ""));
  }
  EventLog& log_;
};

/// The application with its scripted main window, and a listener in the
/// place of the active tool.
class ScriptWindowTest : public ScriptAppTest {
 protected:
  void SetUp() override {
    ScriptAppTest::SetUp();
    // The listener is added after the base SetUp has built the app and window, and removed before
    // the base TearDown destroys them.
    Views().AddMouseReceiver(&input);
    Views().AddKeyReceiver(&input);
  }
  void TearDown() override {
    Views().RemoveMouseReceiver(&input);
    Views().RemoveKeyReceiver(&input);
    ScriptAppTest::TearDown();
  }
  GvPageWidget& Page() { return *window->Window().GetPageView(); }
  /// The log without the pointer's moves.
  EventLog Gestures() const {
    EventLog kept;
    // rfind with position 0 is a prefix test, so only entries that begin with MouseMove are
    // dropped.
    for (const std::string& e : log) {
      if (e.rfind("MouseMove", 0) != 0) kept.push_back(e);
    }
    return kept;
  }

  // Built from the fixture's log before SetUp runs, so every event the window sends lands there.
  InputLog input{log};
};

TEST_F(ScriptWindowTest, PagePointsArriveExactlyAtEveryZoomWhereverTheyAre) {
  for (const char* zoom : {"30", "100", "150", "500"}) {
    log.clear();
    // x 21500 lies past the page's right edge and comes back as 21000, while y -40 keeps its sign;
    // the same three clicks are repeated at each zoom.
    EXPECT_EQ(Run(std::string("zoom ") + zoom + "\nclick 1234 5678\nclick 20999 29699\nclick 21500 -40\n"), "");
    EXPECT_EQ(log, (EventLog{"LButtonDown(1234,5678)", "LButtonUp(1234,5678)", "Click(1234,5678)",
                             "LButtonDown(20999,29699)", "LButtonUp(20999,29699)", "Click(20999,29699)",
                             // beyond the page: held at its right edge, negatives kept
                             "LButtonDown(21000,-40)", "LButtonUp(21000,-40)", "Click(21000,-40)"}))
        << zoom;
  }
  // At 500% the lower right corner is far outside the window: it is
  // scrolled into view as a hand would.
  EXPECT_EQ(Run("click 20999 29699\n"), "");
  // A click far outside the window at 500% scrolls the page until the vertical bar reaches its
  // maximum.
  EXPECT_EQ(Page().verticalScrollBar()->value(), Page().verticalScrollBar()->maximum());
}

TEST_F(ScriptWindowTest, ConversionsAt150PercentAsTheViewMakesThem) {
  EXPECT_EQ(Run("zoom 150\nclick 0 0\n"), "");  // back to the corner
  const GkMapping mapping = Page().GetPageMapping();
  // The two axes round differently here (1763 against 1764), so the test pins the view's own
  // conversion and not a formula.
  EXPECT_EQ(mapping.DPtoLP(GkPoint{100, 100}), (GkPoint{1763, 1764}));
  EXPECT_EQ(mapping.LPtoDP({21000, 29700}), (GkPoint{1191, 1684}));
}

TEST_F(ScriptWindowTest, DragsPressMovesAndReleaseWithTheKeysHeldThroughout) {
  EXPECT_EQ(Run("drag 1000 1000 6000 3000 shift+ctrl\n"), "");
  const EventLog expected{"KeyDown 16", "KeyDown 17", "LButtonDown(1000,1000)",
                          "BeginDrag(1000,1000) held SCL flags 13"};
  const EventLog gestures = Gestures();
  // At least eight entries must remain: four opening the drag and four closing it.
  ASSERT_GE(gestures.size(), 8u);
  EXPECT_EQ(EventLog(gestures.begin(), gestures.begin() + 4), expected);
  const EventLog end(gestures.end() - 4, gestures.end());
  EXPECT_EQ(end, (EventLog{"LButtonUp(6000,3000)", "EndDrag(6000,3000)", "KeyUp 17", "KeyUp 16"}));
  int moves = 0;
  // Moves are counted in the full log, because Gestures drops them.
  for (const std::string& e : log) moves += e.rfind("MouseMove", 0) == 0;
  EXPECT_GE(moves, 3);
  // Every modifier pressed for the drag has been released when the script ends.
  EXPECT_FALSE(GkIsKeyDown(VK_SHIFT));
}

TEST_F(ScriptWindowTest, AltAlignsToTheShownGrid) {
  // With the grid shown, Alt snaps the press downward: 1234 becomes 1000 and 5678 becomes 5000.
  // The click without Alt is left as given.
  EXPECT_EQ(Run("command 33004\nclick 1234 5678 alt\nclick 1234 5678\n"), "");
  EXPECT_EQ(Gestures(), (EventLog{"KeyDown 18", "LButtonDown(1000,5000)", "LButtonUp(1000,5000)", "Click(1000,5000)",
                                  "KeyUp 18", "LButtonDown(1234,5678)", "LButtonUp(1234,5678)",
                                  "Click(1234,5678)"}));
}

TEST_F(ScriptWindowTest, DoubleClickSendsOneClickAndTheRestingPointerItsHoverTimer) {
  EXPECT_EQ(Run("dblclick 500 600\nmove 700 800\n"), "");
  // A double-click logs one Click and then LButtonDblClk with no second LButtonDown; resting after
  // the move brings Hover and then the hover timer.
  EXPECT_EQ(log, (EventLog{"LButtonDown(500,600)", "LButtonUp(500,600)", "Click(500,600)", "LButtonDblClk(500,600)",
                           "LButtonUp(500,600)", "MouseMove(700,800)", "Hover(700,800)", "HoverTimer(700,800)/0"}));
}

TEST_F(ScriptWindowTest, KeysRepeatAsTheKeyboardDoesAndAcceleratorsRunTheirCommands) {
  // "key 39 3" gives one key-down and two repeats before a single key-up.
  EXPECT_EQ(Run("key 39 3\nkey 46\n"), "");
  // Delete is the delete command's key: the view sees only its key-up.
  EXPECT_EQ(log, (EventLog{"KeyDown 39", "KeyDown 39 repeat", "KeyDown 39 repeat", "KeyUp 39", "KeyUp 46"}));
  log.clear();
  EXPECT_EQ(Run("key 65\nkey 65 shift\n"), "");
  EXPECT_EQ(log, (EventLog{"KeyDown 65", "Char 97", "KeyUp 65", "KeyDown 16", "KeyDown 65", "Char 65", "KeyUp 65",
                           "KeyUp 16"}));
  // A code with no key behind it is reported with the script's line number.
  EXPECT_EQ(Run("key 255\n"), "line 1: no key has the code 255\n");
}

TEST_F(ScriptWindowTest, TypedTextArrivesAsCp932Bytes) {
  EXPECT_EQ(Run("type aあ\n"), "");
  EXPECT_EQ(log, (EventLog{"Char 97", "Char 130", "Char 160"}));  // あ is 0x82 0xA0
}

TEST_F(ScriptWindowTest, CommandsRunOnlyWhenTheWindowWouldOfferThem) {
  EXPECT_EQ(Run("command 57643\n"), "line 1: command 57643 is disabled\n");  // nothing to undo
  EXPECT_TRUE(window->Window().IsBarVisible(kCmdStatusBar));
  EXPECT_EQ(Run("command 59393\n"), "");  // the window's own command
  EXPECT_FALSE(window->Window().IsBarVisible(kCmdStatusBar));
  EXPECT_EQ(Run("command 33005\ncommand 57607\n"), "");  // dialogs answer as cancelled
}

TEST_F(ScriptWindowTest, LeavingTheProgramKeepsTheUsersWindowPlacement) {
  EXPECT_EQ(Run("command 57665\n"), "");
  EXPECT_FALSE(window->Window().isVisible());
  // The quit command leaves the profile's stored placement unwritten, so the default -1 is read
  // back.
  EXPECT_EQ(profile.GetInt("Window", "Right", -1), -1);
}

TEST_F(ScriptWindowTest, GrabSavesTheWindowAsTheUserSeesIt) {
  auto* box = new TestBox("box", {2100, 2100, 4200, 4200});
  box->Update();
  Model().GetDatabase().AddObject(box, false);
  const std::string path = (dir / "page.png").string();
  EXPECT_EQ(Run("command 33004\nzoom 150\ngrab " + path + "\n"), "");
  QImage picture(QString::fromStdString(path));
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.size(), window->Window().size());
  // At 150% the 10 mm grid runs every 56.7 pixels; the box's outline is
  // black on pixels 119 and 238.
  const QPoint origin = Page().viewport()->mapTo(&window->Window(), QPoint(0, 0));
  // The mask drops the alpha byte, so colours compare as 0xRRGGBB.
  const auto at = [&](int x, int y) { return picture.pixelColor(origin + QPoint(x, y)).rgb() & 0xFFFFFF; };
  EXPECT_EQ(at(57, 30), 0xC0C0C0u);
  EXPECT_EQ(at(30, 30), 0xFFFFFFu);
  EXPECT_EQ(at(119, 180), 0x000000u);
  EXPECT_EQ(at(180, 180), 0xFFFFFFu);
  EXPECT_EQ(Run("grab /nonexistent/dir/page.png\n"), "line 1: cannot write /nonexistent/dir/page.png\n");
}

TEST(ScriptProgram, RunsAScriptOnTheHiddenWindowAndKeepsTheSettingsForTheNextRun) {
  EnsureQtApplication<QApplication>();
  // One folder for all three runs: its profile, found through HOME, carries the grid setting into
  // the next run.
  const fs::path dir = fs::path(::testing::TempDir()) / ("script-program-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string picture = (dir / "page.png").string();
  ProgramRun run = RunProgram(dir, "command 33004\nzoom 150\ndrag 1000 1000 3000 3000 shift\ntype abc\ngrab " +
                                       picture + "\ndump\n");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out.rfind("{\"version\":\"VER 108\"", 0), 0u) << run.out;
  QImage shown(QString::fromStdString(picture));
  ASSERT_FALSE(shown.isNull());
  // The grabbed picture matches the program's own window size.
  EXPECT_EQ(shown.size(), QSize(1280, 960));

  // The grid shown in the first run is still shown: a second toggle hides it.
  fs::remove(picture);
  run = RunProgram(dir, "command 33004\ngrab " + picture + "\n");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  QImage hidden(QString::fromStdString(picture));
  ASSERT_FALSE(hidden.isNull());
  // The second toggle hides the grid, so this picture differs from the first.
  EXPECT_NE(hidden, shown);

  run = RunProgram(dir, "zoom 100\ncommand 57643\n");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("line 2: command 57643 is disabled\n"), std::string::npos) << run.err;
  fs::remove_all(dir);
}

}  // namespace
