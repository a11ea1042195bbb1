// The construction tools end to end: scripts pick sides and circles on the
// real window through the view's input path; the page, the undo, the
// files, the messages and the picture on screen are checked afterwards.

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>

#include "ScriptTestKit.h"
#include "figures/GmAngle.h"
#include "figures/GmEllipse.h"
#include "figures/GmLine.h"
#include "figures/GmTangent.h"
#include "model/GmObjectKind.h"

#ifndef PLOTWISE_TEST_OUTPUT_DIR
#define PLOTWISE_TEST_OUTPUT_DIR "."
#endif

namespace {

class ConstructionToolScriptTest : public DrawingScriptTest {
 protected:
  static std::vector<GkPoint> Ends(GmObject* object) {
    auto* line = dynamic_cast<GmLine*>(object);
    if (line == nullptr) return {};
    GkPoint p1, p2;
    line->GetPoints(p1, p2);
    return {p1, p2};
  }
};

/// One of each construction and mark, drawn with the tools on lines,
/// circles and a triangle the script draws first.
const char* const kConstructionSheet =
    "zoom 100\n"
    // The figures to build on: two sides meeting at (2000, 6000), a circle, a triangle.
    "command 32775\ndrag 2000 6000 6000 6000\ndrag 2000 6000 2000 2000\n"
    "command 32773\ndrag 10000 4000 11000 4000\n"
    "command 32801\nclick 13000 2000\nclick 17000 2000\ndblclick 15000 5500\n"
    // Parallel, perpendicular and perpendicular bisector of the lower side.
    "command 32827\nclick 5000 6000\nclick 3000 7000\nmove 6000 7200\nclick 6000 7200\n"
    "command 32792\nclick 5500 6000\nclick 5500 6500\nmove 5600 8000\nclick 5600 8000\n"
    "command 32832\nclick 4500 6000\nmove 4000 8500\nclick 4000 8500\n"
    // Tangent, centre point, diameter and radius of the circle.
    "command 32859\nclick 8000 1000\nclick 9000 4000\nmove 8000 6500\nclick 8000 6500\n"
    "command 32984\nclick 11000 4000\n"
    "command 32985\nclick 11000 4000\nmove 11000 5000\nclick 11000 5000\n"
    "command 32986\nclick 11000 4000\nmove 12000 3000\nclick 12000 3000\n"
    // A dividing point on the upright side.
    "command 32830\nclick 2000 3000\n"
    // Angle marks at the corner, its bisector, a right angle, the equal-length mark.
    "command 32842\nclick 3000 6000\nclick 3000 5000\nclick 2000 4500\n"
    "command 32844\nclick 3500 7000\nclick 4800 7700\nclick 5500 7800\n"
    "command 32839\nclick 3000 6000\nclick 3000 5000\nclick 2000 4500\nmove 4000 4000\nclick 4000 4000\n"
    "command 32843\nclick 5000 6000\nclick 5800 6300\nclick 5500 7500\n"
    "command 32846\nclick 2000 2500\n"
    // The triangle's angle size and a side mark on its top.
    "command 32993\nclick 14000 2000\nclick 15000 2500\nclick 16600 2700\n"
    "command 32845\nclick 15000 2000\n"
    // A square and its diagonal.
    "command 32801\nclick 14000 14000\nclick 17000 14000\nclick 17000 17000\ndblclick 14000 17000\n"
    "command 32996\nclick 15500 14000\nclick 14000 15500\nclick 17000 15500\nclick 15500 17000\n"
    // Centroid, incentre, circumcentre, incircle, circumcircle of clicked triangles.
    "command 32991\nclick 1000 15000\nclick 5000 15000\nclick 3000 18500\n"
    "command 32992\nclick 7000 15000\nclick 11000 15000\nclick 9000 18500\n"
    "command 32990\nclick 13000 9000\nclick 17000 9000\nclick 15000 12500\n"
    "command 32789\nclick 3000 10000\nclick 7000 10000\nclick 5000 13500\n"
    "command 32788\nclick 9000 10000\nclick 12000 10000\nclick 10000 13000\n";

TEST_F(ConstructionToolScriptTest, AParallelThroughAPickedSideUndoesAloneAndTheToolShowsItsSteps) {
  EXPECT_EQ(Run("command 32775\ndrag 1000 5000 6000 5000\n"
                "command 32827\ntool\nclick 3000 5000\ntool\nclick 3000 8000\ntool\nmove 7000 9000\nclick 7000 9000\ntool\n"),
            "");
  EXPECT_EQ(output, "tool 27 step 1 of 3\ntool 27 step 2 of 3\ntool 27 step 3 of 3\ntool 27 step 1 of 3\n");
  ASSERT_EQ(Page().size(), 2u);
  EXPECT_EQ(Page()[1]->GetKind(), kKindLine);
  EXPECT_EQ(Ends(Page()[1]), (std::vector<GkPoint>{{3000, 8000}, {7000, 8000}}));
  EXPECT_EQ(Page()[0]->GetHighlight(), 0);
  EXPECT_EQ(Run("command 57643\n"), "");
  ASSERT_EQ(Page().size(), 1u);
  EXPECT_EQ(Ends(Page()[0]), (std::vector<GkPoint>{{1000, 5000}, {6000, 5000}}));

  // In the middle of a construction undo is disabled.
  EXPECT_EQ(Run("command 32792\nclick 3000 5000\ncommand 57643\n"), "line 3: command 57643 is disabled\n");
}

TEST_F(ConstructionToolScriptTest, ATangentToADraggedCircleAndARightAngleMarkAreSavedReopenedAndDumpedTheSame) {
  const std::string file = PathOf("constructions.qgd");
  EXPECT_EQ(Run("zoom 100\ncommand 32773\ndrag 10000 10000 11000 10000\n"
                // The selection tool drags the circle by a point of its rim that is no handle.
                "command 32777\nclick 15000 20000\ndrag 10707 9293 11707 9793\n"
                "command 32859\nclick 11000 6000\nclick 10000 10500\nmove 9000 9000\nclick 9000 9000\n"
                "command 32775\ndrag 2000 14000 6000 14000\ndrag 2000 14000 2000 11000\n"
                "command 32843\nclick 4000 14000\nclick 3000 13000\nclick 2000 12000\n"
                "dump " + PathOf("before.json") + "\nsave " + file + "\nnew\nopen " + file + "\ndump " +
                PathOf("after.json") + "\n"),
            "");
  const std::vector<GmObject*> page = Page();
  ASSERT_EQ(page.size(), 5u);
  auto* circle = dynamic_cast<GmEllipse*>(page[0]);
  ASSERT_NE(circle, nullptr);
  const GkPoint centre = circle->GetCenterPoint();
  EXPECT_NE(centre, (GkPoint{10000, 10000})) << "the circle was dragged";
  // The tangent touches the circle where it ends its first part: the
  // distance from the centre to the line is the radius.
  const std::vector<GkPoint> tangent = Ends(page[1]);
  ASSERT_EQ(tangent.size(), 2u);
  EXPECT_EQ(tangent[0], (GkPoint{11000, 6000}));
  const double dx = tangent[1].x - tangent[0].x, dy = tangent[1].y - tangent[0].y;
  const double distance = std::abs(dx * (centre.y - tangent[0].y) - dy * (centre.x - tangent[0].x)) / std::hypot(dx, dy);
  EXPECT_NEAR(distance, 1000, 3);
  auto* mark = dynamic_cast<GmAngle*>(page[4]);
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->GetAngleStyle(), GmAngle::kStyleRightAngle);
  EXPECT_EQ(mark->GetDefiningPoints(), (std::vector<GkPoint>{{2000, 14000}, {6000, 14000}, {2000, 11000}}));
  const std::string before = Read(PathOf("before.json"));
  EXPECT_NE(before.find("\"size\":400,\"style\":6,\"sides\":1"), std::string::npos) << before;
  EXPECT_EQ(Read(PathOf("after.json")), before);
}

TEST_F(ConstructionToolScriptTest, OneOfEachConstructionIsDumpedWithItsFields) {
  EXPECT_EQ(Run(std::string(kConstructionSheet) + "dump " + PathOf("sheet.json") + "\n"), "");
  const std::string dump = Read(PathOf("sheet.json"));
  for (const char* field : {"\"class\":\"GmTangent\"", "\"circle\":1", "\"circle\":2", "\"label\":\"G\"",
                            "\"class\":\"GmMark\"", "\"class\":\"GmBlackPoint\"", "\"style\":9", "\"sides\":0",
                            "\"center\":[1,"}) {
    EXPECT_NE(dump.find(field), std::string::npos) << field;
  }
  EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(ConstructionToolScriptTest, TheProgramPrintsARefusalAndGoesOn) {
  const ProgramRun run = RunProgram(dir, "command 32775\ndrag 1000 5000 6000 5000\ncommand 32831\nclick 3000 5000\n"
                                         "tool\ncommand 32842\nclick 3000 5000\nclick 3000 4000\nclick 4000 5000\ntool\n");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.err.find("比率を正しく設定してください"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("指定した箇所には描画できません"), std::string::npos) << run.err;
  EXPECT_EQ(run.out, "tool 71 step 1 of 1\ntool 61 step 3 of 3\n");
}

TEST_F(ConstructionToolScriptTest, TheSheetAndAPickedSideInRedOnAnXServer) {
  XServer x;
  if (x.Display().empty()) GTEST_SKIP() << "no X server can be started here";
  std::ofstream(PathOf("leaks.supp")) << "leak:libdbus-1\n";
  const std::map<std::string, std::string> onX{
      {"DISPLAY", x.Display()}, {"QT_QPA_PLATFORM", "xcb"}, {"LSAN_OPTIONS", "suppressions=" + PathOf("leaks.supp")}};
  // Kept beside the test program for whoever wants to look at it.
  const std::string picture = PLOTWISE_TEST_OUTPUT_DIR "/construction-sheet.png";
  std::filesystem::remove(picture);
  const ProgramRun run =
      RunProgram(dir, std::string(kConstructionSheet) + "command 32827\nclick 5000 6000\ngrab " + picture + "\n", onX);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const QImage shown(QString::fromStdString(picture));
  ASSERT_FALSE(shown.isNull());
  int red = 0;
  int dark = 0;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      const QColor c = shown.pixelColor(x, y);
      red += c.red() > 200 && c.green() < 80 && c.blue() < 80;
      dark += qGray(c.rgb()) < 100;
    }
  }
  EXPECT_GT(red, 50) << "the picked side";
  EXPECT_GT(dark, 2000);
}

}  // namespace
