// The line tools end to end: scripts choose a tool and draw on the real
// window through the view's input path; the page, the undo, the files and
// the picture on screen are checked afterwards.

#include <gtest/gtest.h>

#include "ScriptTestKit.h"
#include "figures/GmLine.h"
#include "figures/GmPolyline.h"
#include "figures/GmSplineCurve.h"

namespace {

using Points = std::vector<GkPoint>;

class LineToolScriptTest : public DrawingScriptTest {
 protected:
  static Points PointsOf(GmObject* object) {
    Points points;
    if (auto* line = dynamic_cast<GmLine*>(object)) {
      GkPoint a, b;
      line->GetPoints(a, b);
      return {a, b};
    }
    object->GetVertices(points);
    return points;
  }
};

TEST_F(LineToolScriptTest, TheFreeLineToolDrawsTheDraggedLineStaysActiveAndUndoEmptiesThePage) {
  EXPECT_EQ(Run("command 32775\nzoom 150\ndrag 2000 3000 8000 6000\ntool\n"), "");
  EXPECT_EQ(output, "tool 25 step 1 of 2\n");
  ASSERT_EQ(Page().size(), 1u);
  ASSERT_NE(dynamic_cast<GmLine*>(Page()[0]), nullptr);
  EXPECT_EQ(PointsOf(Page()[0]), (Points{{2000, 3000}, {8000, 6000}}));

  EXPECT_EQ(Run("command 57643\ntool\n"), "");
  EXPECT_TRUE(Page().empty());
  EXPECT_EQ(output, "tool 25 step 1 of 2\n");

  // Shift keeps the length and turns the line to the nearest 45 degrees.
  EXPECT_EQ(Run("drag 1000 1000 2000 1100 shift\n"), "");
  ASSERT_EQ(Page().size(), 1u);
  EXPECT_EQ(PointsOf(Page()[0]), (Points{{1000, 1000}, {2004, 1000}}));
}

TEST_F(LineToolScriptTest, ADragPastTheWindowScrollsItAndTheLineEndsWhereReleased) {
  // At 500% the drag is wider than the window: the window scrolls after
  // the pointer, and every point still arrives where the script put it.
  EXPECT_EQ(Run("zoom 500\ncommand 32775\ndrag 1000 1000 9000 1400\n"), "");
  ASSERT_EQ(Page().size(), 1u);
  EXPECT_EQ(PointsOf(Page()[0]), (Points{{1000, 1000}, {9000, 1400}}));
  const GkPoint scrolled = PageView().GetPageMapping().DPtoLP(GkPoint{0, 0});
  EXPECT_GT(scrolled.x, 1000);  // the start has gone out of view on the left
  auto [shown, repainted] = ShownAndRepainted();
  EXPECT_EQ(shown, repainted);
}

TEST_F(LineToolScriptTest, PolylinesAndCurvesAreClickedAndEndedByADoubleClick) {
  EXPECT_EQ(Run("command 32828\n"
                "click 1000 1000\n"
                "click 3000 1100 shift\n"
                "move 3500 3000\n"
                "dblclick 4000 3000\n"
                "command 32857\n"
                "click 1000 5000\n"
                "click 2000 6000\n"
                "click 3000 5000\n"
                "dblclick 4000 6000\n"
                "command 32848\n"
                "click 1000 8000\n"
                "click 2000 9500\n"
                "click 3000 9500\n"
                "dblclick 4000 8000\n"
                "tool\n"),
            "");
  EXPECT_EQ(output, "tool 30 step 1 of 2\n");
  ASSERT_EQ(Page().size(), 3u);
  ASSERT_NE(dynamic_cast<GmPolyline*>(Page()[0]), nullptr);
  EXPECT_EQ(PointsOf(Page()[0]), (Points{{1000, 1000}, {3002, 1000}, {4000, 3000}}));
  auto* spline = dynamic_cast<GmSplineCurve*>(Page()[1]);
  auto* bezier = dynamic_cast<GmSplineCurve*>(Page()[2]);
  ASSERT_TRUE(spline != nullptr && bezier != nullptr);
  EXPECT_EQ(PointsOf(spline), (Points{{1000, 5000}, {2000, 6000}, {3000, 5000}, {4000, 6000}}));
  EXPECT_EQ(spline->GetCurveKind(), GmSplineCurve::kNaturalSpline);
  EXPECT_EQ(PointsOf(bezier), (Points{{1000, 8000}, {2000, 9500}, {3000, 9500}, {4000, 8000}}));
  EXPECT_EQ(bezier->GetCurveKind(), GmSplineCurve::kBezier);
}

TEST_F(LineToolScriptTest, DrawnLinesAreSavedReopenedAndDumpedTheSame) {
  const std::string file = PathOf("lines.qgd");
  EXPECT_EQ(Run("command 32775\n"
                "drag 1000 1000 6000 4000\n"
                "command 32858\n"
                "drag 2000 12000 7000 12000\n"
                "click 2000 8000\n"
                "command 32828\n"
                "click 9000 1000\n"
                "click 12000 3000\n"
                "dblclick 15000 1000\n"
                "command 32857\n"
                "click 9000 6000\n"
                "click 11000 8000\n"
                "dblclick 14000 6000\n"
                "command 32848\n"
                "click 9000 10000\n"
                "click 10000 12000\n"
                "click 12000 12000\n"
                "click 13000 10000\n"
                "click 14000 8000\n"
                "dblclick 16000 10000\n"
                "command 32777\n"
                "dump " + PathOf("before.json") + "\n"
                "save " + file + "\n"
                "new\n"
                "open " + file + "\n"
                "dump " + PathOf("after.json") + "\n"),
            "");
  const std::string before = Read(PathOf("before.json"));
  EXPECT_EQ(Page().size(), 6u);
  EXPECT_NE(before.find("\"points\":[[2000,12000],[2000,8000]]"), std::string::npos) << before;
  EXPECT_EQ(Read(PathOf("after.json")), before);
  // The reopened curves are still of their kinds.
  ASSERT_EQ(Page().size(), 6u);
  EXPECT_EQ(dynamic_cast<GmSplineCurve*>(Page()[4])->GetCurveKind(), GmSplineCurve::kNaturalSpline);
  EXPECT_EQ(dynamic_cast<GmSplineCurve*>(Page()[5])->GetCurveKind(), GmSplineCurve::kBezier);
}

TEST_F(LineToolScriptTest, RubberBandsLeaveNothingBehindAndSurviveRepaints) {
  // A polyline and an angle under way show their rubber bands; whatever was
  // drawn and erased between, the window looks as a fresh paint draws it.
  EXPECT_EQ(Run("zoom 100\n"
                "command 32775\n"
                "drag 1000 1000 6000 4000\n"
                "command 32828\n"
                "click 1000 6000\n"
                "move 3000 9000\n"
                "click 5000 6000\n"
                "move 6000 9000\n"),
            "");
  auto [shown, repainted] = ShownAndRepainted();
  ASSERT_FALSE(shown.isNull());
  EXPECT_EQ(shown, repainted);
  EXPECT_EQ(Run("dblclick 7000 7000\n"
                "command 32858\n"
                "drag 8000 5000 12000 5000\n"
                "move 10000 2000\n"
                "click 10000 2000\n"
                "move 11000 8000\n"),
            "");
  std::tie(shown, repainted) = ShownAndRepainted();
  EXPECT_EQ(shown, repainted);
  const QImage underWay = shown;
  // Leaving the tool takes its rubber band and the angle away.
  EXPECT_EQ(Run("command 32777\n"), "");
  std::tie(shown, repainted) = ShownAndRepainted();
  EXPECT_EQ(shown, repainted);
  EXPECT_NE(shown, underWay);
  EXPECT_EQ(Page().size(), 4u);
}

}  // namespace
