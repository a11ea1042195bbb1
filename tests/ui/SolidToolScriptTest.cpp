// The six solid tools end to end: scripts draw each solid, with and
// without Shift, on the real window; the page is saved, reopened and
// dumped the same, undo waits for a figure to be finished, and the window
// shows the hidden edges in grey.

#include <gtest/gtest.h>

#include <QImage>
#include <fstream>

#include "ScriptTestKit.h"
#include "figures/GmColumn.h"
#include "figures/GmSquare.h"
#include "figures/GmTriangle.h"
#include "model/GmObjectDatabase.h"

namespace {

using Points = std::vector<GkPoint>;

// Derives from ScriptAppTest directly, so it declares its own Read and Page helpers.
class SolidToolScriptTest : public ScriptAppTest {
 protected:
  static std::string Read(const std::string& path) {
    std::ifstream in(path);
    // The whole file is read; a file that cannot be opened gives an empty string, which then fails
    // the comparisons.
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The database's objects in the order they were added, so indexes follow the order of
  // kSolidsScript.
  static std::vector<GmObject*> Page() { return Model().GetDatabase().GetObjects(); }
  static Points PointsOf(GmObject* object) {
    if (auto* column = dynamic_cast<GmColumn*>(object)) return column->GetDefiningPoints();
    if (auto* square = dynamic_cast<GmSquare*>(object)) return square->GetDefiningPoints();
    if (auto* triangle = dynamic_cast<GmTriangle*>(object)) return triangle->GetDefiningPoints();
    // Any other figure type gives an empty list, which fails every comparison against expected
    // points.
    return {};
  }
};

/// Each solid twice: without Shift, then with it.
constexpr const char* kSolidsScript =
    "zoom 100\n"
    "command 32833\n"
    "drag 2000 4000 3000 4500\n"
    "move 2500 1500\n"
    "click 2500 1500\n"
    "drag 2000 9000 3000 9500\n"
    "click 2600 6500 shift\n"
    "command 32834\n"
    "drag 6000 4000 7000 4500\n"
    "click 6500 2000\n"
    "drag 6000 9000 7000 9500\n"
    "click 6600 7000 shift\n"
    "command 32835\n"
    "drag 9000 4500 10500 3800\n"
    "click 10000 1500\n"
    "drag 9000 9500 10500 8800\n"
    "click 11000 6500 shift\n"
    "command 32836\n"
    "drag 13000 4500 14500 3800\n"
    "click 14700 2300\n"
    "drag 13000 9500 14500 8800\n"
    "click 14700 7300 shift\n"
    "command 32837\n"
    "drag 2000 14000 4000 14000\n"
    "move 4600 13000\n"
    "click 4600 13000\n"
    "click 3000 11000\n"
    "drag 7000 14000 9000 14000\n"
    "click 9600 13000\n"
    "click 9900 11000 shift\n"
    "command 32838\n"
    "drag 12000 15000 14000 13500\n"
    "click 15000 12500\n";

TEST_F(SolidToolScriptTest, EachSolidIsDrawnWithAndWithoutShiftSavedReopenedAndDumpedTheSame) {
  const std::string file = PathOf("solids.qgd");
  EXPECT_EQ(Run(std::string(kSolidsScript) + "tool\n"), "");
  EXPECT_EQ(output, "tool 79 step 1 of 3\n");
  // Eleven figures: the first five tools each drew two, and the last drew one.
  ASSERT_EQ(Page().size(), 11u);
  // Without Shift, the click becomes the third defining point as given.
  EXPECT_EQ(PointsOf(Page()[0]), (Points{{2000, 4000}, {3000, 4500}, {2500, 1500}}));
  // With Shift, the click at (2600, 6500) is stored as (2000, 6500): its x is moved while its y is
  // kept.
  EXPECT_EQ(PointsOf(Page()[1]), (Points{{2000, 9000}, {3000, 9500}, {2000, 6500}})) << "apex above the centre";
  EXPECT_EQ(dynamic_cast<GmColumn*>(Page()[1])->GetColumnKind(), GmColumn::kCone);
  EXPECT_EQ(PointsOf(Page()[3]), (Points{{6000, 9000}, {7000, 9500}, {6000, 7000}}));
  EXPECT_EQ(dynamic_cast<GmColumn*>(Page()[3])->GetColumnKind(), GmColumn::kCylinder);
  // The third base point mirrors the first across the second's x: 2 * 10500 - 9000 = 12000, at the
  // first point's y of 4500.
  EXPECT_EQ(PointsOf(Page()[4]), (Points{{9000, 4500}, {10500, 3800}, {12000, 4500}, {10000, 1500}}));
  EXPECT_EQ(PointsOf(Page()[5]).back(), (GkPoint{10500, 6500})) << "apex above the base's centroid";
  // The top face is the base moved by the click's offset from the second base point, (200, -1500):
  // (13000, 4500) becomes (13200, 3000).
  EXPECT_EQ(PointsOf(Page()[6]), (Points{{13000, 4500}, {14500, 3800}, {16000, 4500}, {13200, 3000}, {14700, 2300},
                                         {16200, 3000}, {16100, 3750}}));
  // With Shift, the top point keeps the click's y of 7300 but takes the second base point's x of
  // 14500.
  EXPECT_EQ(PointsOf(Page()[7])[4], (GkPoint{14500, 7300})) << "top straight above";
  EXPECT_EQ(PointsOf(Page()[8]).back(), (GkPoint{3000, 11000}));
  EXPECT_EQ(PointsOf(Page()[9]).back(), (GkPoint{8300, 11000})) << "apex above the base's centroid";
  // The four corners of the dragged rectangle from (12000, 13500) to (14000, 15000) are listed
  // second, and the first four are those corners moved by (1000, -1000), which brings (14000,
  // 13500) onto the click at (15000, 12500).
  EXPECT_EQ(PointsOf(Page()[10]), (Points{{13000, 12500}, {15000, 12500}, {15000, 14000}, {13000, 14000}, {12000, 13500},
                                          {14000, 13500}, {14000, 15000}, {12000, 15000}, {14000, 13250}}));

  EXPECT_EQ(Run("command 32777\n"
                "dump " + PathOf("before.json") + "\n"
                "save " + file + "\n"
                "new\n"
                "open " + file + "\n"
                "dump " + PathOf("after.json") + "\n"),
            "");
  const std::string before = Read(PathOf("before.json"));
  EXPECT_NE(before.find("\"column_kind\":1,\"outline_count\":360"), std::string::npos) << before;
  // The dump must hold both these fragments; which figures they belong to is not checked.
  EXPECT_NE(before.find("\"solid_kind\":0,\"hidden\":[["), std::string::npos) << before;
  EXPECT_EQ(Read(PathOf("after.json")), before);
}

TEST_F(SolidToolScriptTest, UndoWaitsUntilTheSolidIsFinished) {
  // A drag and one click leave this tool at its last step, with the pyramid not yet finished.
  EXPECT_EQ(Run("zoom 100\ncommand 32837\ndrag 2000 14000 4000 14000\nclick 4600 13000\ntool\n"), "");
  EXPECT_EQ(output, "tool 78 step 4 of 4\n");
  // Undo is refused while the pyramid is unfinished.
  EXPECT_EQ(Run("command 57643\n"), "line 1: command 57643 is disabled\n");
  // The final click finishes the pyramid, so the undo after it is accepted and takes the whole
  // figure.
  EXPECT_EQ(Run("click 3000 11000\ncommand 57643\ntool\n"), "");
  EXPECT_TRUE(Page().empty()) << "the finished pyramid was undone";
  EXPECT_EQ(output, "tool 78 step 1 of 4\n");
}

TEST_F(SolidToolScriptTest, TheWindowShowsHiddenEdgesInGrey) {
  EXPECT_EQ(Run(std::string(kSolidsScript) + "command 32777\n"), "");
  const std::string picture = PathOf("solids.png");
  EXPECT_EQ(Run("grab " + picture + "\n"), "");
  const QImage image(QString::fromStdString(picture));
  ASSERT_FALSE(image.isNull());
  int grey = 0;
  for (int y = 0; y < image.height(); ++y) {
    // Only pixels of exactly (128, 128, 128) are counted; blended edge pixels of other shades do
    // not add to the total.
    for (int x = 0; x < image.width(); ++x) grey += image.pixelColor(x, y) == QColor(128, 128, 128) ? 1 : 0;
  }
  // More than 200 such pixels are required, a threshold rather than an exact count.
  EXPECT_GT(grey, 200);
}

}  // namespace
