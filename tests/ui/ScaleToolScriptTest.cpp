// The free-hand, spray, grid, number-line, paint and domain tools end to
// end: scripts choose each tool and draw on the real window through the
// view's input path and its timers; the page, the undo, the files and the
// picture are checked afterwards.

#include <gtest/gtest.h>

#include <cmath>

#include "ScriptTestKit.h"
#include "controllers/GcControllerManager.h"
#include "controllers/GcDrawDomainController.h"
#include "figures/GmNumberLine.h"
#include "figures/GmPaint.h"
#include "model/GmObjectKind.h"

#ifndef PLOTWISE_TEST_OUTPUT_DIR
#define PLOTWISE_TEST_OUTPUT_DIR "."
#endif

namespace {

class ScaleToolScriptTest : public DrawingScriptTest {
 protected:
  /// Makes the domain tool active on the number line at a point of its
  /// axis, writes the rows and goes back to the selection tool.
  void MarkRanges(GkPoint onAxis, const std::vector<std::pair<int, GmNumberLineDomain>>& rows) {
    ASSERT_EQ(Run("command 32777\nclick " + std::to_string(onAxis.x) + " " + std::to_string(onAxis.y) +
                  "\ncommand 33001\ntool\n"),
              "");
    ASSERT_EQ(output, "tool 99 step 1 of 1\n");
    auto* tool = dynamic_cast<GcDrawDomainController*>(GcControllerManager::GetInstance().GetActiveController());
    ASSERT_NE(tool, nullptr);
    for (const auto& [row, values] : rows) ASSERT_TRUE(tool->SetRow(row, values));
    ASSERT_EQ(Run("command 33001\ntool\n"), "");
    ASSERT_EQ(output, "tool 1\n");
  }
  /// A sheet of every tool's figure: a grid, a number line with a closed,
  /// an open and an unbounded range, a stroke, a spray, a disc filled
  /// inside a circle and the side of a line filled.
  void DrawSheet() {
    ASSERT_EQ(Run("zoom 100\n"
                  "command 32840\ndrag 1000 1000 6500 5500\n"
                  "command 32999\nclick 8000 3000\n"
                  "command 32778\ndrag 1000 8000 6000 10000\n"
                  "command 32860\nhold 3500 12000 200\n"
                  "command 32773\ndrag 12000 10000 13500 10000\n"
                  "command 32776\ndrag 9500 7500 16500 12500\nclick 12000 10000\n"
                  "command 32775\ndrag 9000 14000 16000 17000\n"
                  "command 32776\ndrag 8500 13000 17000 18000\nclick 15000 14000\n"),
              "");
    MarkRanges({13000, 3000}, {{0, {1, -5, 3, GmNumberLineDomain::kClosed, GmNumberLineDomain::kClosed, 0, 0}},
                               {1, {1, -2, 6, GmNumberLineDomain::kOpen, GmNumberLineDomain::kOpen, 1, 1}},
                               {2, {1, 4, 0, GmNumberLineDomain::kClosed, GmNumberLineDomain::kUnbounded, 0, 0}}});
  }
};

/// A tool, the gestures that draw one figure with it, and that figure.
struct ToolGesture {
  UINT command;
  std::string gestures;
  std::string state;  // what the tool verb prints afterwards
  int kind;
};

const ToolGesture kToolGestures[] = {
    {32778, "drag 2000 2000 4000 3000\n", "tool 32 step 1 of 2", kKindHandDraw},
    {32860, "hold 3000 3000 150\n", "tool 59 step 1 of 2", kKindSpray},
    {32840, "drag 2000 2000 4500 3500\n", "tool 60 step 1 of 2", kKindGrid},
    {32999, "click 2000 3000\n", "tool 98 step 1 of 1", kKindNumberLine},
    {32776, "drag 1000 1000 4000 4000\nclick 5000 5000\nclick 2000 2000\n", "tool 58 step 1 of 2", kKindPaint},
};

TEST_F(ScaleToolScriptTest, EveryToolDrawsItsFigureStaysActiveAndUndoTakesItBack) {
  for (const ToolGesture& row : kToolGestures) {
    EXPECT_EQ(Run("new\nzoom 150\ncommand " + std::to_string(row.command) + "\n" + row.gestures + "tool\n"), "")
        << row.command;
    EXPECT_EQ(output, row.state + "\n");
    ASSERT_EQ(Page().size(), 1u) << row.command;
    EXPECT_EQ(Page()[0]->GetKind(), row.kind) << row.command;
    EXPECT_EQ(Run("command 57643\ntool\n"), "") << row.command;
    EXPECT_TRUE(Page().empty()) << row.command;
    EXPECT_EQ(output, row.state + "\n");
  }
}

TEST_F(ScaleToolScriptTest, ASprayHeldLaysDotsAroundThePointerAndAShortPressNone) {
  EXPECT_EQ(Run("new\nzoom 150\ncommand 32860\nhold 6000 6000 0\n"), "");
  EXPECT_TRUE(Page().empty());
  EXPECT_EQ(Run("hold 6000 6000 300\n"), "");
  ASSERT_EQ(Page().size(), 1u);
  std::vector<GkPoint> dots;
  Page()[0]->GetVertices(dots);
  EXPECT_GE(dots.size(), 1u);  // about one every 10 ms, fewer on a busy machine
  for (const GkPoint& dot : dots) EXPECT_LE(std::hypot(dot.x - 6000, dot.y - 6000), 300.0);
}

TEST_F(ScaleToolScriptTest, APageOfEveryToolsFigureIsSavedReopenedAndDumpedTheSame) {
  const std::string file = PathOf("scales.qgd");
  DrawSheet();
  EXPECT_EQ(Run("dump " + PathOf("before.json") + "\n"
                "save " + file + "\n"
                "new\n"
                "open " + file + "\n"
                "dump " + PathOf("after.json") + "\n"),
            "");
  ASSERT_EQ(Page().size(), 8u);
  const std::string before = Read(PathOf("before.json"));
  EXPECT_NE(before.find("\"grid\":{\"rect\":[1000,1000,6500,5500],\"cell\":1000}"), std::string::npos) << before;
  EXPECT_NE(before.find("\"domains\":[[1,-5,3,1,1,0,0],[1,-2,6,0,0,1,1],[1,4,0,1,2,0,0]"), std::string::npos);
  EXPECT_NE(before.find("\"paint\":{\"rect\":[9500,7500,16500,12500],\"clicked\":[12000,10000],\"region\":[105"),
            std::string::npos)
      << before;
  EXPECT_EQ(Read(PathOf("after.json")), before);

  // The fills read back are filled.
  for (GmObject* object : Page()) {
    if (auto* paint = dynamic_cast<GmPaint*>(object)) EXPECT_FALSE(paint->GetRegion().IsEmpty());
  }
}

TEST_F(ScaleToolScriptTest, TheSheetShownOnAnXServer) {
  XServer x;
  if (x.Display().empty()) GTEST_SKIP() << "no X server can be started here";
  const std::string sheet = PathOf("scales.qgd");
  DrawSheet();
  ASSERT_EQ(Run("save " + sheet + "\n"), "");
  std::ofstream(PathOf("leaks.supp")) << "leak:libdbus-1\n";
  const std::string picture = PLOTWISE_TEST_OUTPUT_DIR "/scales-on-x.png";
  const ProgramRun run = RunProgram(dir, "open " + sheet + "\nzoom 100\ngrab " + picture + "\n",
                                    {{"DISPLAY", x.Display()},
                                     {"QT_QPA_PLATFORM", "xcb"},
                                     {"LSAN_OPTIONS", "suppressions=" + PathOf("leaks.supp")}});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const QImage image(QString::fromStdString(picture));
  ASSERT_FALSE(image.isNull());
  // The fills are grey, the spray and the lines black.
  int grey = 0;
  int black = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int px = 0; px < image.width(); ++px) {
      const QColor c = image.pixelColor(px, y);
      grey += c == QColor(128, 128, 128) ? 1 : 0;
      black += c == QColor(0, 0, 0) ? 1 : 0;
    }
  }
  EXPECT_GT(grey, 5000);
  EXPECT_GT(black, 500);
}

}  // namespace
