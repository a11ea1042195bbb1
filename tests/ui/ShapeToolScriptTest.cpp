// The polygon and ellipse-family tools end to end: scripts choose each
// tool and draw on the real window through the view's input path; the
// page, the undo, the files and the picture on screen are checked
// afterwards.

#include <gtest/gtest.h>

#include "ScriptTestKit.h"
#include "figures/GmBaseEllipse.h"
#include "figures/GmPolygon.h"
#include "model/GmObjectKind.h"

namespace {

using Points = std::vector<GkPoint>;

class ShapeToolScriptTest : public DrawingScriptTest {
 protected:
  /// A polygon's vertices, or the defining points of the ellipse family.
  static Points PointsOf(GmObject* object) {
    // Figures whose type derives from GmBaseEllipse answer with their defining points; every other
    // figure fills a vertex list through GetVertices, so the expected point count in each table
    // row depends on which branch the drawn figure takes.
    if (auto* ellipse = dynamic_cast<GmBaseEllipse*>(object)) return ellipse->GetDefiningPoints();
    Points points;
    object->GetVertices(points);
    return points;
  }
};

/// A tool, the gestures that draw one figure with it, and that figure.
struct ToolGesture {
  // The id sent on a "command" line to choose the tool before its gestures are played.
  UINT command;
  std::string gestures;
  std::string state;  // what the tool verb prints afterwards
  // The value the drawn figure's GetKind must return.
  int kind;
  std::size_t points;  // vertices, or centre, defining point (start, end)
  // The first and last entries of PointsOf are compared exactly, with no tolerance for rounding.
  GkPoint first;
  GkPoint last;
};

// Rows are drawn on a fresh page at zoom 150 by the first test and shifted into separate cells by
// the save test, so every gesture must still work after an offset. For example, the first row
// drags from (2000, 2000) to (4000, 3000) and expects four vertices starting at (2000, 2000) and
// ending at (2000, 4000), so the dragged corner is not the last vertex.
const ToolGesture kToolGestures[] = {
    {32779, "drag 2000 2000 4000 3000\n", "tool 34 step 1 of 2", kKindPolygon, 4, {2000, 2000}, {2000, 4000}},
    {32771, "drag 2000 2000 4000 3000\n", "tool 35 step 1 of 2", kKindPolygon, 4, {2000, 2000}, {2000, 3000}},
    {32983, "drag 2000 2000 5000 2000\nmove 6000 4000\nclick 6000 4000\n", "tool 36 step 1 of 3", kKindPolygon, 4,
     {2000, 2000}, {3000, 4000}},
    {32797, "drag 5000 5000 6000 5000\n", "tool 42 step 1 of 2", kKindPolygon, 5, {5309, 5951}, {6000, 5000}},
    {32801, "click 2000 2000\nclick 5000 2000\ndblclick 3000 5000\n", "tool 43 step 1 of 2", kKindPolygon, 3,
     {2000, 2000}, {3000, 5000}},
    {33006, "drag 2000 5000 4000 5000\n", "tool 44 step 1 of 2", kKindPolygon, 3, {2000, 5000}, {2000, 3000}},
    {32773, "drag 5000 5000 5300 5100\n", "tool 45 step 1 of 2", kKindEllipse, 2, {5000, 5000}, {5300, 5300}},
    {32782, "drag 5000 5000 6000 5500\n", "tool 48 step 1 of 2", kKindEllipse, 2, {5000, 5000}, {6000, 5500}},
    {32785, "click 3000 3000\nclick 5000 3000\nclick 4000 4000\n", "tool 51 step 1 of 1", kKindEllipse, 2,
     {4000, 3000}, {5000, 4000}},
    {32780, "drag 5000 5000 6000 5000\nmove 6000 4000\nclick 6000 5000\nmove 5000 3000\nclick 5000 4000\n",
     "tool 46 step 1 of 3", kKindSector, 4, {5000, 5000}, {5000, 4000}},
    {32783, "drag 5000 5000 6000 5500\nclick 6000 5000\nclick 5000 4000\n", "tool 49 step 1 of 3", kKindSector, 4,
     {5000, 5000}, {5000, 4000}},
    {32786, "click 5000 3000\nclick 4000 2000\nclick 3000 3000\n", "tool 52 step 1 of 3", kKindSector, 4,
     {4000, 3000}, {3000, 3000}},
    {32781, "drag 5000 5000 6000 5000\nclick 6000 5000\nclick 5000 4000\n", "tool 47 step 1 of 3", kKindArc, 4,
     {5000, 5000}, {5000, 4000}},
    {32784, "drag 5000 5000 6000 5500\nclick 6000 5000\nclick 5000 4000\n", "tool 50 step 1 of 3", kKindArc, 4,
     {5000, 5000}, {5000, 4000}},
    {32787, "click 3000 3000\nclick 4000 2000\nclick 5000 3000\n", "tool 53 step 1 of 3", kKindArc, 4,
     {4000, 3000}, {3000, 3000}},
    {32861, "click 2000 2000\nmove 4000 2000\nclick 4000 2000\n", "tool 80 step 1 of 2", kKindSolidEllipse, 360,
     {4000, 2000}, {3999, 2008}},
};

// Run answers the error text of the script, so "" means every line was accepted, while output
// holds what verbs such as "tool" printed; a printed "step 1" after the figure shows the tool went
// back to its first step instead of ending.
TEST_F(ShapeToolScriptTest, EveryToolDrawsItsFigureByItsGesturesAndStaysActive) {
  for (const ToolGesture& row : kToolGestures) {
    EXPECT_EQ(Run("new\nzoom 150\ncommand " + std::to_string(row.command) + "\n" + row.gestures + "tool\n"), "")
        << row.command;
    EXPECT_EQ(output, row.state + "\n");
    // An ASSERT inside the loop returns from the whole test, so a row with the wrong figure count
    // hides the checks of every later row.
    ASSERT_EQ(Page().size(), 1u) << row.command;
    EXPECT_EQ(Page()[0]->GetKind(), row.kind) << row.command;
    const Points points = PointsOf(Page()[0]);
    // The size is asserted before front and back are read, since both are undefined on an empty
    // vector.
    ASSERT_EQ(points.size(), row.points) << row.command;
    EXPECT_EQ(points.front(), row.first) << row.command;
    EXPECT_EQ(points.back(), row.last) << row.command;
  }
}

TEST_F(ShapeToolScriptTest, UndoRemovesTheLastFigureButIsRefusedInTheMiddleOfAnArc) {
  // The first arc is finished by its drag and two clicks; the second drag and its single click
  // leave a second arc half drawn.
  EXPECT_EQ(Run("command 32781\n"
                "drag 5000 5000 6000 5000\n"
                "click 6000 5000\n"
                "click 5000 4000\n"
                "drag 9000 9000 10000 9000\n"
                "click 10000 9000\n"),
            "");
  // Undo is refused while the arc is under way, and the message names the line of the script that
  // was refused.
  EXPECT_EQ(Run("command 57643\n"), "line 1: command 57643 is disabled\n");
  // This third click finishes the second arc, so the page holds two figures and the tool is back
  // at its first step.
  EXPECT_EQ(Run("click 9000 8000\ntool\n"), "");
  EXPECT_EQ(output, "tool 47 step 1 of 3\n");
  ASSERT_EQ(Page().size(), 2u);
  // Undo is now accepted and takes the second arc, leaving the first, whose first point is the
  // start of the first drag.
  EXPECT_EQ(Run("command 57643\ntool\n"), "");
  EXPECT_EQ(output, "tool 47 step 1 of 3\n");
  ASSERT_EQ(Page().size(), 1u);
  EXPECT_EQ(PointsOf(Page()[0]).front(), (GkPoint{5000, 5000}));
}

TEST_F(ShapeToolScriptTest, APageOfEveryToolsFigureIsSavedReopenedAndDumpedTheSame) {
  // Each figure in a cell of its own, 4000 units apart.
  std::string script = "zoom 150\n";
  int cell = 0;
  for (const ToolGesture& row : kToolGestures) {
    script += "command " + std::to_string(row.command) + "\n";
    // Four cells per row, 4000 units apart: cell 0 gets dx -1000 and dy 0, and cell 5 gets dx 3000
    // and dy 6000.
    const int dx = (cell % 4) * 4000 - 1000;
    const int dy = (cell / 4) * 6000;
    ++cell;
    std::istringstream lines(row.gestures);
    std::string line;
    while (std::getline(lines, line)) {
      std::istringstream words(line);
      std::string verb;
      words >> verb;
      script += verb;
      int value = 0;
      // Values alternate x then y, so in cell 1 "drag 2000 2000 4000 3000" becomes "drag 5000 2000
      // 7000 3000"; reading stops at the first word that is not a number.
      for (int i = 0; words >> value; ++i) script += " " + std::to_string(value + (i % 2 == 0 ? dx : dy));
      script += "\n";
    }
  }
  const std::string file = PathOf("shapes.qgd");
  script += "command 32777\n"
            "dump " + PathOf("before.json") + "\n"
            "save " + file + "\n"
            "new\n"
            "open " + file + "\n"
            "dump " + PathOf("after.json") + "\n";
  EXPECT_EQ(Run(script), "");
  // The kinds on the page must follow the table in order, so each row drew exactly one figure, in
  // drawing order.
  ASSERT_EQ(Page().size(), std::size(kToolGestures));
  for (std::size_t i = 0; i < Page().size(); ++i) EXPECT_EQ(Page()[i]->GetKind(), kToolGestures[i].kind) << i;
  const std::string before = Read(PathOf("before.json"));
  // Up to 2000 characters of the dump are printed on failure to show where the radii went.
  EXPECT_NE(before.find("\"radii\":[300,300]"), std::string::npos) << before.substr(0, 2000);
  // The dump after save, "new" and open must match the first one byte for byte.
  EXPECT_EQ(Read(PathOf("after.json")), before);
}

TEST_F(ShapeToolScriptTest, RubberBandsOfArcsAndParallelogramsLeaveNothingBehind) {
  EXPECT_EQ(Run("zoom 100\n"
                "command 32780\n"
                "drag 5000 5000 7000 6000\n"
                "move 3000 3000\n"
                "click 7000 5000\n"
                "move 5000 2000\n"),
            "");
  // ShownAndRepainted pairs the picture on screen with a fresh repaint; if they are equal, the
  // moving feedback left no stray pixels behind.
  auto [shown, repainted] = ShownAndRepainted();
  ASSERT_FALSE(shown.isNull());
  EXPECT_EQ(shown, repainted);
  EXPECT_EQ(Run("command 32983\n"
                "drag 2000 12000 6000 12000\n"
                "move 8000 15000\n"),
            "");
  std::tie(shown, repainted) = ShownAndRepainted();
  EXPECT_EQ(shown, repainted);
  // The picture is kept while the parallelogram is under way, so the next check can show the
  // feedback is gone.
  const QImage underWay = shown;
  EXPECT_EQ(Run("command 32777\n"), "");
  std::tie(shown, repainted) = ShownAndRepainted();
  EXPECT_EQ(shown, repainted);
  // After command 32777 the page is still empty, and the screen differs from the picture taken
  // under way, so the half-drawn feedback was wiped, not merely left in place.
  EXPECT_NE(shown, underWay);
  EXPECT_TRUE(Page().empty());
}

}  // namespace
