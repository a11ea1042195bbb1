// The selection tool driven by scripts on saved pages, as a user's hands
// would drive it: picking, rubber bands, handles, arrow keys, the Edit
// menu; the mode commands rewriting "science.int" beside the program; and
// copy and paste between two runs of the program on an X server.

#include <gtest/gtest.h>

#include <QImage>
#include <chrono>
#include <cmath>
#include <thread>

#include "ScriptTestKit.h"
#include "controllers/GcControllerManager.h"
#include "document/GmDocument.h"
#include "figures/GmLine.h"
#include "model/GmObjectDatabase.h"

namespace {

namespace fs = std::filesystem;

std::string Describe(GmObject* object) {
  GkPoint a, b;
  dynamic_cast<GmLine*>(object)->GetPoints(a, b);
  return std::to_string(a.x) + "," + std::to_string(a.y) + "-" + std::to_string(b.x) + "," + std::to_string(b.y);
}

using Lines = std::vector<std::string>;

/// Four lines saved as "page.qgd": a, b and c short and stacked, d long.
class SelectionScriptTest : public ScriptAppTest {
 protected:
  void SaveLines(const std::string& name, const std::vector<GkRect>& ends) {
    for (const GkRect& e : ends) {
      auto* line = dynamic_cast<GmLine*>(Model().GetFactory().CreateObject(kKindLine));
      line->SetPoints(e.left, e.top, e.right, e.bottom);
      Model().GetDatabase().AddObject(line, true);
    }
    ASSERT_EQ(Run("save " + PathOf(name) + "\nnew\n"), "");
  }
  void SavePage() {
    SaveLines("page.qgd", {{1000, 1000, 3000, 1000}, {1000, 3000, 3000, 3000}, {1000, 5000, 3000, 5000},
                           {1000, 7000, 9000, 7000}});
  }
  /// The lines on the page, bottom first.
  static Lines PageLines() {
    Lines out;
    for (GmObject* object : Model().GetDatabase().GetObjects()) out.push_back(Describe(object));
    return out;
  }
  /// The lines of a saved file, as reopened.
  Lines Saved(const std::string& name) {
    EXPECT_EQ(Run("open " + PathOf(name) + "\n"), "");
    return PageLines();
  }
  static Lines Selected() {
    Lines out;
    for (GmObject* object : GcControllerManager::GetInstance().GetSelection().GetObjects()) {
      out.push_back(Describe(object));
    }
    return out;
  }
  static std::string Point(double x, double y) {
    return std::to_string(std::lround(x)) + " " + std::to_string(std::lround(y));
  }

  const std::string a = "1000,1000-3000,1000", b = "1000,3000-3000,3000", c = "1000,5000-3000,5000",
                    d = "1000,7000-9000,7000";
};

TEST_F(SelectionScriptTest, PickingShiftPickingAndRubberBandsSelectEachObjectOnce) {
  SavePage();
  ASSERT_EQ(Run("open " + PathOf("page.qgd") + "\nclick 2000 1000\n"), "");
  EXPECT_EQ(Selected(), (Lines{a}));
  ASSERT_EQ(Run("click 2000 3000 shift\n"), "");
  EXPECT_EQ(Selected(), (Lines{a, b}));
  ASSERT_EQ(Run("click 2000 3000 shift\n"), "");
  EXPECT_EQ(Selected(), (Lines{a}));
  ASSERT_EQ(Run("click 6000 9000\n"), "");
  EXPECT_EQ(Selected(), Lines{});
  ASSERT_EQ(Run("drag 500 500 4000 4000\n"), "");
  EXPECT_EQ(Selected(), (Lines{a, b}));
  ASSERT_EQ(Run("drag 500 2500 4000 7500 shift\n"), "");  // b again, c, and d sticks out
  EXPECT_EQ(Selected(), (Lines{a, b, c}));
  // What is selected moves; the page as saved shows it.
  ASSERT_EQ(Run("key 40\nsave " + PathOf("moved.qgd") + "\n"), "");
  EXPECT_EQ(Saved("moved.qgd"), (Lines{"1000,1020-3000,1020", "1000,3020-3000,3020", "1000,5020-3000,5020", d}));
}

TEST_F(SelectionScriptTest, AnArrowKeyHeldDownNudgesFasterAndStartsAgainWhenReleased) {
  SavePage();
  ASSERT_EQ(Run("open " + PathOf("page.qgd") + "\nclick 2000 1000\nkey 39 7\nsave " + PathOf("held.qgd") + "\n"), "");
  EXPECT_EQ(Saved("held.qgd")[0], "1240,1000-3240,1000");  // 3 x 20, 3 x 40, 60
  ASSERT_EQ(Run("click 2000 1000\nkey 39 4\nkey 37\nsave " + PathOf("again.qgd") + "\n"), "");
  EXPECT_EQ(Saved("again.qgd")[0], "1320,1000-3320,1000");  // 20 + 20 + 20 + 40 - 20
}

TEST_F(SelectionScriptTest, CopyAndPasteTwiceLandBothAt400And400AndDeleteIsUndone) {
  SavePage();
  ASSERT_EQ(Run("open " + PathOf("page.qgd") + "\ncommand 57642\ncommand 57634\ncommand 57637\ncommand 57637\nsave " +
                PathOf("pasted.qgd") + "\n"),
            "");
  const Lines page{a, b, c, d};
  const Lines moved{"1400,1400-3400,1400", "1400,3400-3400,3400", "1400,5400-3400,5400", "1400,7400-9400,7400"};
  Lines twice = page;
  twice.insert(twice.end(), moved.begin(), moved.end());
  twice.insert(twice.end(), moved.begin(), moved.end());
  EXPECT_EQ(Saved("pasted.qgd"), twice);
  // Undo takes back the second paste only.
  ASSERT_EQ(Run("command 57637\ncommand 57637\ncommand 57643\nsave " + PathOf("undone.qgd") + "\n"), "");
  EXPECT_EQ(Saved("undone.qgd").size(), 16u);

  ASSERT_EQ(Run("open " + PathOf("page.qgd") + "\nclick 2000 1000\nclick 2000 3000 shift\ncommand 32772\n"), "");
  EXPECT_EQ(PageLines(), (Lines{c, d}));
  ASSERT_EQ(Run("command 57643\n"), "");
  EXPECT_EQ(PageLines(), page);
}

TEST_F(SelectionScriptTest, ACtrlDragCopiesTwoFiguresAndOneUndoTakesItBack) {
  SavePage();
  ASSERT_EQ(Run("open " + PathOf("page.qgd") + "\nclick 2000 1000\nclick 2000 3000 shift\n"
                "drag 2000 1000 2500 2000 ctrl\nsave " + PathOf("copied.qgd") + "\n"),
            "");
  EXPECT_EQ(Saved("copied.qgd"), (Lines{"1500,2000-3500,2000", "1500,4000-3500,4000", c, d, a, b}));
  ASSERT_EQ(Run("click 2500 2000\ndrag 2500 2000 2500 2500 ctrl\ncommand 57643\n"), "");
  EXPECT_EQ(PageLines(), (Lines{"1500,2000-3500,2000", "1500,4000-3500,4000", c, d, a, b}));
}

TEST_F(SelectionScriptTest, ShiftKeepsProportionsOnAScaleHandleAndTurnsBy45Degrees) {
  SaveLines("slant.qgd", {{2000, 2000, 6000, 4000}});
  ASSERT_EQ(Run("open " + PathOf("slant.qgd") + "\nclick 4000 3000\n"), "");
  GmObject* line = Model().GetDatabase().GetObjects()[0];
  GkRect r = line->GetBounds();
  const double cy = (r.top + r.bottom) / 2;
  // The right side's handle dragged half the width further: 1.5 both ways.
  ASSERT_EQ(Run("drag " + Point(r.right, cy) + " " + Point(r.right + r.Width() / 2, cy) + " shift\n"), "");
  GkPoint p1, p2;
  dynamic_cast<GmLine*>(line)->GetPoints(p1, p2);
  EXPECT_NEAR(p1.x, r.left + (2000 - r.left) * 1.5, 1);
  EXPECT_NEAR(p1.y, cy + (2000 - cy) * 1.5, 1);
  EXPECT_NEAR(p2.x, r.left + (6000 - r.left) * 1.5, 1);
  EXPECT_NEAR(p2.y, cy + (4000 - cy) * 1.5, 1);

  // Free rotation: a corner dragged 44 degrees round turns nothing with
  // Shift, 46 degrees turns by 45.
  ASSERT_EQ(Run("command 57643\nclick 4000 3000\ncommand 32800\n"), "");
  line = Model().GetDatabase().GetObjects()[0];
  r = line->GetBounds();
  const GkPoint centre = r.CenterPoint();
  const double radius = std::hypot(r.left - centre.x, r.top - centre.y);
  const double start = std::atan2(centre.y - r.top, r.left - centre.x);
  const auto turned = [&](double degrees) {
    const double angle = start + degrees * M_PI / 180.0;
    return Point(centre.x + radius * std::cos(angle), centre.y - radius * std::sin(angle));
  };
  ASSERT_EQ(Run("drag " + Point(r.left, r.top) + " " + turned(44) + " shift\n"), "");
  dynamic_cast<GmLine*>(line)->GetPoints(p1, p2);
  EXPECT_EQ(Describe(line), "2000,2000-6000,4000");
  ASSERT_EQ(Run("drag " + Point(r.left, r.top) + " " + turned(46) + " shift\nsave " + PathOf("turned.qgd") + "\n"), "");
  // The end (6000, 4000) is (2000, 1000) from the centre; 45 degrees
  // counter-clockwise on screen takes it to (2121, -707) from there.
  const Lines turnedLines = Saved("turned.qgd");
  dynamic_cast<GmLine*>(Model().GetDatabase().GetObjects()[0])->GetPoints(p1, p2);
  EXPECT_NEAR(p2.x, 4000 + 2121, 2) << turnedLines[0];
  EXPECT_NEAR(p2.y, 3000 - 707, 2) << turnedLines[0];
}

TEST_F(SelectionScriptTest, TheHoverHighlightMarksNothingModified) {
  SavePage();
  ASSERT_EQ(Run("open " + PathOf("page.qgd") + "\nmove 2000 3000\n"), "");
  EXPECT_EQ(Model().GetDatabase().GetObjects()[1]->GetHighlight(), 1);
  EXPECT_FALSE(app->GetDocument().IsModified());
  ASSERT_EQ(Run("move 6000 9000\n"), "");
  EXPECT_EQ(Model().GetDatabase().GetObjects()[1]->GetHighlight(), 0);
  EXPECT_FALSE(app->GetDocument().IsModified());
}

TEST_F(SelectionScriptTest, NewVerbsSayWhatIsWrong) {
  EXPECT_EQ(Run("wait\n"), "line 1: wait needs milliseconds, 0 to 60000\n");
  EXPECT_EQ(Run("wait 60001\n"), "line 1: wait needs milliseconds, 0 to 60000\n");
  EXPECT_EQ(Run("wait 0\n"), "");
  EXPECT_EQ(Run("clipboard image/png\n"), "line 1: clipboard takes FORMAT PATH, or nothing\n");
}

/// "science.int" with the mode between parts of the catalogue whose
/// captions are Shift-JIS ("実験器具", "電気").
const std::string kCatalogue =
    "[Page0]\r\nPageName=\x8E\xC0\x8C\xB1\x8A\xED\x8B\xEF\r\nFile=a.qgt\r\n[AppMode]\r\n";
const std::string kAfterMode = "[Page1]\r\nPageName=\x93\x64\x8B\x43\r\n";

/// The program linked (or copied) into a folder of its own, so that its
/// "science.int" is the test's.
std::string ProgramBeside(const fs::path& dir) {
  const fs::path program = dir / "plotwise";
  std::error_code error;
  fs::create_hard_link(PLOTWISE_PROGRAM, program, error);
  if (error) fs::copy_file(PLOTWISE_PROGRAM, program, error);
  return program.string();
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(ScriptModeCommands, RewriteOnlyTheModeLineOfScienceIntBesideTheProgram) {
  EnsureQtApplication<QApplication>();
  const fs::path dir = fs::path(::testing::TempDir()) / ("mode-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string program = ProgramBeside(dir);
  std::ofstream(dir / "science.int", std::ios::binary) << kCatalogue + "Mode=ScienceMode\r\n" + kAfterMode;

  ProgramRun run = RunProgram(dir, "command 32976\n", {}, program);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(ReadFile(dir / "science.int"), kCatalogue + "Mode=PlotwiseMode\r\n" + kAfterMode);

  run = RunProgram(dir, "command 32977\n", {}, program);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(ReadFile(dir / "science.int"), kCatalogue + "Mode=ScienceMode\r\n" + kAfterMode);
  fs::remove_all(dir);
}

TEST_F(SelectionScriptTest, CopyInOneRunOfTheProgramAndPasteInAnotherOnAnXServer) {
  XServer x;
  if (x.Display().empty()) GTEST_SKIP() << "no X server can be started here";
  SaveLines("two.qgd", {{1000, 1000, 3000, 1000}, {1000, 3000, 3000, 4000}});
  // The desktop bus library the toolkit loads on X keeps some memory to the
  // end; the leak check looks at everything else.
  std::ofstream(PathOf("leaks.supp")) << "leak:libdbus-1\n";
  const std::map<std::string, std::string> onX{
      {"DISPLAY", x.Display()}, {"QT_QPA_PLATFORM", "xcb"}, {"LSAN_OPTIONS", "suppressions=" + PathOf("leaks.supp")}};

  // The first run copies both lines and stays to serve the clipboard until
  // another program takes it over.
  QProcess copier;
  StartProgram(copier, dir,
               "open " + PathOf("two.qgd") + "\ncommand 57642\ncommand 57634\ndump " + PathOf("copied.json") +
                   "\nwait 60000\n",
               onX, PLOTWISE_PROGRAM, "copy.txt");
  for (int i = 0; i < 600 && !fs::exists(PathOf("copied.json")); ++i) {
    if (copier.state() == QProcess::NotRunning) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ASSERT_TRUE(fs::exists(PathOf("copied.json"))) << copier.readAllStandardError().toStdString();

  // The second lists the formats, keeps the pictures, pastes, copies in
  // turn (which lets the first one go) and saves.
  const ProgramRun paster = RunProgram(dir,
                                       "clipboard\nclipboard image/png " + PathOf("copied.png") +
                                           "\nclipboard image/svg+xml " + PathOf("copied.svg") +
                                           "\ncommand 57637\ncommand 57634\nsave " + PathOf("pasted.qgd") + "\n",
                                       onX);
  EXPECT_EQ(paster.exitCode, 0) << paster.err;
  for (const char* format : {"PLOTWISE_VERSION_NEUTRAL_1_0\n", "image/png\n", "image/svg+xml\n"}) {
    EXPECT_NE(paster.out.find(format), std::string::npos) << paster.out;
  }
  ASSERT_TRUE(copier.waitForFinished(30000));
  EXPECT_EQ(copier.exitCode(), 0) << copier.readAllStandardError().toStdString();

  EXPECT_EQ(Saved("pasted.qgd"), (Lines{"1400,1400-3400,1400", "1400,3400-3400,4400"}));
  // The pictures show the lines, at 96 pixels an inch, dark on white.
  QImage png(QString::fromStdString(PathOf("copied.png")));
  ASSERT_FALSE(png.isNull());
  EXPECT_NEAR(png.width(), 2000 * 96 / 2540 + 10, 10);
  int dark = 0;
  for (int y = 0; y < png.height(); ++y) {
    for (int x = 0; x < png.width(); ++x) dark += qGray(png.pixel(x, y)) < 128;
  }
  EXPECT_GT(dark, 100);
  EXPECT_EQ(png.pixelColor(0, 0), QColor(Qt::white));
  const std::string svg = ReadFile(PathOf("copied.svg"));
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find("<polyline"), std::string::npos) << svg;
}

}  // namespace
