// The edit and transform tools end to end: scripts draw figures with the
// tools, pick them and run every edit command and page button on the real
// window; the page is saved, reopened and dumped the same; and the window
// shows the vertex marks and the round turning handles.

#include <gtest/gtest.h>

#include <QImage>

#include "../common/FigurePoints.h"
#include "ScriptTestKit.h"
#include "controllers/GcEditPages.h"
#include "model/GmGroup.h"

#ifndef PLOTWISE_TEST_OUTPUT_DIR
// When the build gives no output directory, the grabbed pictures go to the current directory.
#define PLOTWISE_TEST_OUTPUT_DIR "."
#endif

namespace {

using Points = PagePoints;

class TransformScriptTest : public DrawingScriptTest {
 protected:
  // The shared edit pages are reset before the base teardown, so values set with "property" in one
  // test do not carry into the next.
  void TearDown() override {
    GcEditPages::Get().Reset();
    DrawingScriptTest::TearDown();
  }
  static Points Vertices(GmObject* object) { return VerticesOf(object); }
};

/// A rectangle (1000, 1000)-(3000, 2000), a triangle and a line, then the
/// selection tool; the triangle is selected.
constexpr const char* kFigures =
    "zoom 100\n"
    "command 32771\n"
    "drag 1000 1000 3000 2000\n"
    "command 32801\n"
    "click 5000 1000\n"
    "click 7000 1000\n"
    "dblclick 5000 2000\n"
    "command 32775\n"
    "drag 9000 1000 11000 1000\n"
    "command 32777\n";

TEST_F(TransformScriptTest, EachEditCommandChangesTheDrawnFiguresAndThePageSurvivesSaveAndReopen) {
  ASSERT_EQ(Run(kFigures), "");
  ASSERT_EQ(Page().size(), 3u);
  GmObject* rectangle = Page()[0];
  GmObject* triangle = Page()[1];
  GmObject* line = Page()[2];
  // A script, the figure it should change, and that figure's vertices afterwards; steps run in
  // order on the same figures, so each expectation builds on those before it.
  struct Step {
    const char* script;
    GmObject* figure;
    Points after;
  };
  // The first step turns the 2000 by 1000 rectangle a quarter turn about its centre (2000, 1500),
  // giving a shape 1000 wide and 2000 tall; the second step brings back the original corners.
  const Step steps[] = {
      {"click 1000 1500\ncommand 32802\n", rectangle, {{1500, 2500}, {1500, 500}, {2500, 500}, {2500, 2500}}},
      {"command 32803\n", rectangle, {{1000, 1000}, {3000, 1000}, {3000, 2000}, {1000, 2000}}},
      {"click 6000 1000\ncommand 32853\n", triangle, {{7000, 1000}, {5000, 1000}, {7000, 2000}}},
      {"command 32854\n", triangle, {{7000, 2000}, {5000, 2000}, {7000, 1000}}},
      {"command 32855\ndrag 8000 0 8000 3000\n", triangle, {{9000, 2000}, {11000, 2000}, {9000, 1000}}},
      {"command 32856\nclick 8000 1500\n", triangle, {{7000, 1000}, {5000, 1000}, {7000, 2000}}},
      {"click 10000 1000\nproperty 146 1030 90\npress 32973\n", line, {{10000, 2000}, {10000, 0}}},
      {"property 146 1030 45\npress 32974\ncommand 32994\nclick 10000 1000\n", line, {{10000, 2000}, {10000, 0}}},
      {"command 32995\nclick 10000 1000\n", line, {{11000, 1000}, {9000, 1000}}},
      {"click 1000 1500\nproperty 147 1036 200\nproperty 147 1040 50\npress 32809\n", rectangle,
       {{1025, 987}, {5025, 987}, {5025, 1487}, {1025, 1487}}},
      {"command 32850\ndrag 5025 1487 6000 3000\n", rectangle,
       {{1025, 987}, {5025, 987}, {6000, 3000}, {1025, 1487}}},
  };
  for (const Step& step : steps) {
    EXPECT_EQ(Run(step.script), "") << step.script;
    // Turns one after another may each lose a unit to truncation.
    EXPECT_TRUE(Near(Vertices(step.figure), step.after, 2)) << step.script << Text(Vertices(step.figure));
  }
  // After 32804 the rectangle is last in the database and after 32806 it is first, so these
  // commands change only the figures' order.
  EXPECT_EQ(Run("command 32777\nclick 1025 1200\ncommand 32804\n"), "");
  EXPECT_EQ(Page().back(), rectangle);
  EXPECT_EQ(Run("command 32806\n"), "");
  EXPECT_EQ(Page().front(), rectangle);

  const std::string file = PathOf("edited.qgd");
  EXPECT_EQ(Run("dump " + PathOf("before.json") + "\nsave " + file + "\nnew\nopen " + file + "\ndump " +
                PathOf("after.json") + "\n"),
            "");
  const std::string before = Read(PathOf("before.json"));
  // The dump must show at least one figure marked as transformed before the save and reopen are
  // compared.
  EXPECT_NE(before.find("\"transformed\":1"), std::string::npos) << before;
  EXPECT_EQ(Read(PathOf("after.json")), before);
}

TEST_F(TransformScriptTest, KeepingTheOriginalGivesTwoFiguresAndOneUndoLeavesOne) {
  // With field 2595 of page 150 set to 1, command 32853 adds a figure instead of changing the
  // triangle, and one undo removes it while leaving the triangle's vertices as drawn.
  ASSERT_EQ(Run(std::string(kFigures) + "property 150 2595 1\ncommand 32853\n"), "");
  EXPECT_EQ(Page().size(), 4u);
  EXPECT_EQ(Run("command 57643\n"), "");
  EXPECT_EQ(Page().size(), 3u);
  EXPECT_EQ(Vertices(Page()[1]), (Points{{5000, 1000}, {7000, 1000}, {5000, 2000}}));
  // Each page keeps its own switch.
  // Undo emptied the selection.
  EXPECT_EQ(Run("click 6000 1000\nproperty 150 2595 0\nproperty 146 1051 1\ncommand 32853\n"), "");
  // With page 150's switch off and page 146's on, 32853 keeps the count at three, while 32802 then
  // adds a fourth figure.
  EXPECT_EQ(Page().size(), 3u);
  EXPECT_EQ(Run("command 32802\n"), "");
  EXPECT_EQ(Page().size(), 4u);
}

TEST_F(TransformScriptTest, AGroupOfThreeIsUndoneInOneStep) {
  // The rectangle is clicked, then the triangle and the line are added with Shift, and 32798 turns
  // all three into one object on the page.
  ASSERT_EQ(Run(std::string(kFigures) + "click 1000 1500\nclick 6000 1000 shift\nclick 10000 1000 shift\n"
                                        "command 32798\n"),
            "");
  ASSERT_EQ(Page().size(), 1u);
  EXPECT_NE(GmGroup::Of(Page()[0]), nullptr);
  // Two undos take back the transform and then the grouping, so the three figures return as
  // separate objects.
  EXPECT_EQ(Run("command 32853\ncommand 57643\ncommand 57643\n"), "");
  EXPECT_EQ(Page().size(), 3u);
}

TEST_F(TransformScriptTest, LinesThatAskTooMuchSayWhatIsWrong) {
  const std::pair<std::string, std::string> cases[] = {
      {"command 32802\n", "line 1: command 32802 is disabled\n"},  // nothing selected
      {"command 32798\n", "line 1: command 32798 is disabled\n"},
      {"press 4711\n", "line 1: no page has a button 4711\n"},
      {"press 32973\n", "line 1: command 32973 is disabled\n"},
      {"property 147 4711 5\n", "line 1: page 147 has no field 4711\n"},
      {"property 99 1036 5\n", "line 1: no page 99\n"},
      {"property 147 1036\n", "line 1: property needs PAGE ID VALUE\n"},
      {"property 147 1039 2\n", "line 1: a check box takes 0 or 1\n"},
      {"property 147 1039 1\nproperty 147 1036 50\n", "line 2: control 1036 is disabled\n"},
  };
  for (const auto& [script, problem] : cases) EXPECT_EQ(Run(script), problem) << script;
}

// Under a real X server: the vertex marks of a polygon and the round
// turning handles of free rotation, saved for people to look at.
TEST_F(TransformScriptTest, TheWindowShowsVertexMarksAndRoundTurningHandles) {
  XServer x;
  // The environment points the program at the X server, which lives until the end of the test.
  const std::map<std::string, std::string> environment = OnXServer(x, dir);
  const std::string vertices = PLOTWISE_TEST_OUTPUT_DIR "/vertex-marks.png";
  const std::string rotation = PLOTWISE_TEST_OUTPUT_DIR "/rotation-handles.png";
  // The program runs as its own process with the script, and its grabbed pictures stay in the
  // output directory after the test.
  const ProgramRun run = RunProgram(dir, std::string(kFigures) + "click 6000 1000\ncommand 32850\ngrab " + vertices +
                                             "\ncommand 32777\nclick 1000 1500\ncommand 32800\ngrab " + rotation +
                                             "\n",
                                    environment);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const QImage marks(QString::fromStdString(vertices));
  const QImage handles(QString::fromStdString(rotation));
  ASSERT_FALSE(marks.isNull());
  ASSERT_FALSE(handles.isNull());
  // Only that the two pictures differ is checked; the marks and handles themselves are left for
  // people to look at.
  EXPECT_NE(marks, handles);
}

}  // namespace
