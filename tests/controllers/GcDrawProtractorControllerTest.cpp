#include "controllers/GcDrawProtractorController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "DrawToolTestKit.h"
#include "figures/GmLine.h"
#include "platform/GkNumeric.h"

namespace {

class GcDrawProtractorControllerTest : public DrawToolTest {
 protected:
  void SetUp() override {
    DrawToolTest::SetUp();
    Choose(kCmdDrawAngleLine);
  }
  /// Every line on the page as "(x,y)-(x,y)", bottom first.
  static std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (GmObject* object : Page()) {
      GkPoint a, b;
      if (auto* line = dynamic_cast<GmLine*>(object)) line->GetPoints(a, b);
      lines.push_back("(" + std::to_string(a.x) + "," + std::to_string(a.y) + ")-(" + std::to_string(b.x) + "," +
                      std::to_string(b.y) + ")");
    }
    return lines;
  }
};

TEST_F(GcDrawProtractorControllerTest, TheBaseSideIsDraggedAndEachClickAddsASideShowingItsAngle) {
  Press({1000, 5000});
  EXPECT_EQ(Tool()->GetCurrentStep(), 2);
  DragTo({5000, 5000});
  Release({5000, 5000});
  EXPECT_EQ(Lines(), std::vector<std::string>{"(1000,5000)-(5000,5000)"});
  EXPECT_EQ(Tool()->GetCurrentStep(), 3);
  EXPECT_TRUE(Tool()->IsDrawing());
  EXPECT_EQ(UpdateOf(kCmdUndo), "unhandled -");  // not in the middle of a figure

  // The side follows the pointer with its angle 12 pixels below right of it.
  Hover({1000, 1000});
  EXPECT_EQ(VisibleFeedback(), (std::vector<std::string>{"line (1000,5000)-(1000,1000)", "text ' 90\xDF' at (1120,1120)"}));
  Click({1000, 1000});
  Hover({3000, 2900}, MK_SHIFT);  // 46 degrees: turned to 45, 2900 long
  EXPECT_EQ(VisibleFeedback(), (std::vector<std::string>{"line (1000,5000)-(3050,2949)", "text ' 45\xDF' at (3170,3069)"}));
  Click({3000, 2900}, MK_SHIFT);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"(1000,5000)-(5000,5000)", "(1000,5000)-(1000,1000)",
                                               "(1000,5000)-(3050,2949)"}));
  EXPECT_EQ(Tool()->GetCurrentStep(), 3);

  // Back one step starts over with a new base side.
  Views().StepBack();
  EXPECT_EQ(VisibleFeedback(), std::vector<std::string>{});
  EXPECT_EQ(Tool()->GetCurrentStep(), 1);
  EXPECT_FALSE(Tool()->IsDrawing());
  EXPECT_EQ(UpdateOf(kCmdUndo), "handled enabled");
  Click({8000, 8000});  // no base side yet: a click draws nothing
  EXPECT_EQ(Lines().size(), 3u);
}

TEST_F(GcDrawProtractorControllerTest, PointsOnTheCornerMakeNoSide) {
  Press({1000, 5000});
  DragTo({3000, 5000});
  Release({1000, 5000});  // back on the corner: no base side
  EXPECT_TRUE(Page().empty());
  EXPECT_EQ(Tool()->GetCurrentStep(), 1);
  Drag({1000, 5000}, {3000, 5000});
  Click({1000, 5000});
  EXPECT_EQ(Lines().size(), 1u);
  EXPECT_EQ(Tool()->GetCurrentStep(), 3);
}

TEST(GcDrawProtractorAngle, WholeDegreesToTheBaseSideAndMultiplesOf45WithinADegree) {
  const GkPoint corner{10000, 10000};
  const GkPoint base{20000, 10000};
  // A point in a direction given in degrees, counter-clockwise on screen.
  const auto toward = [&](double degrees) {
    const double r = degrees * 3.14159265358979323846 / 180;
    return GkPoint{corner.x + GkToInt(10000 * std::cos(r)), corner.y - GkToInt(10000 * std::sin(r))};
  };
  const struct {
    double direction;
    int shown;
  } rows[] = {{0.5, 0}, {1.7, 1}, {43.9, 43}, {44.2, 45}, {45.8, 45}, {60.3, 60}, {90, 90}, {134.5, 135}, {179.5, 180},
              {180, 180}, {199.5, 160}, {270, 90}, {359, 0}};
  for (const auto& row : rows) {
    EXPECT_EQ(GcDrawProtractorController::ShownAngle(corner, base, toward(row.direction)), row.shown) << row.direction;
  }
  EXPECT_EQ(GcDrawProtractorController::AngleText(5), "  5\xDF");
  EXPECT_EQ(GcDrawProtractorController::AngleText(180), "180\xDF");
}

}  // namespace
