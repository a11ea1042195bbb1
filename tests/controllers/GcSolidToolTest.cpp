// The six solid tools driven by page gestures: what each puts on the page,
// the steps, Shift, what is ignored, back one step and undo.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "DrawToolTestKit.h"
#include "controllers/GcDrawTriangleSolidController.h"
#include "figures/GmColumn.h"
#include "figures/GmSquare.h"
#include "figures/GmTriangle.h"
#include "resources/PlotwiseCommands.h"
#include "resources/PlotwiseStrings.h"

namespace {

using Points = std::vector<GkPoint>;

class SolidToolTest : public DrawToolTest {
 protected:
  template <typename Figure>
  static Figure* Only() {
    EXPECT_EQ(Page().size(), 1u);
    return Page().size() == 1 ? dynamic_cast<Figure*>(Page()[0]) : nullptr;
  }
  /// In the middle of a figure: its step, no undo, the solid shown.
  void ExpectMidFigure(int step) {
    EXPECT_EQ(Tool()->GetCurrentStep(), step);
    EXPECT_TRUE(Tool()->IsDrawing());
    EXPECT_EQ(UpdateOf(kCmdUndo), "unhandled -");
    EXPECT_FALSE(VisibleFeedback().empty());
  }
  /// Back at the first step with nothing shown.
  void ExpectIdle() {
    EXPECT_EQ(Tool()->GetCurrentStep(), 1);
    EXPECT_FALSE(Tool()->IsDrawing());
    EXPECT_EQ(VisibleFeedback(), std::vector<std::string>{});
  }
};

TEST_F(SolidToolTest, EveryToolHasItsStepsInItsGuidanceText) {
  const struct {
    UINT command;
    int guidance;
    int steps;
  } tools[] = {{kCmdDrawCone, kStrGuideCone, 3},
               {kCmdDrawCylinder, kStrGuideCylinder, 3},
               {kCmdDrawTriangularPyramid, kStrGuideTriangularPyramid, 3},
               {kCmdDrawTriangularPrism, kStrGuideTriangularPrism, 3},
               {kCmdDrawSquarePyramid, kStrGuideSquarePyramid, 4},
               {kCmdDrawSquarePrism, kStrGuideSquarePrism, 3}};
  for (const auto& t : tools) {
    Choose(t.command);
    ASSERT_NE(Tool(), nullptr) << t.command;
    EXPECT_EQ(Tool()->GetStatusPromptId(), static_cast<int>(t.command));
    EXPECT_EQ(Tool()->GetGuidanceTextId(), t.guidance);
    EXPECT_EQ(Tool()->GetStepCount(), t.steps);
    std::string text = PlotwiseStrings().Get(static_cast<UINT>(t.guidance));
    text = text.substr(0, text.find("\t\t"));
    EXPECT_EQ(std::count(text.begin(), text.end(), '\t') + 1, t.steps) << t.command;
  }
}

TEST_F(SolidToolTest, TheConeIsDraggedFromItsCentreAndClickedAtItsApex) {
  Choose(kCmdDrawCone);
  Press({5000, 5000});
  EXPECT_EQ(Tool()->GetCurrentStep(), 2);
  DragTo({6000, 5500});
  Release({6000, 5500});
  EXPECT_TRUE(Page().empty());
  ExpectMidFigure(3);
  Hover({5400, 2000});
  Click({5400, 2000});
  auto* cone = Only<GmColumn>();
  ASSERT_NE(cone, nullptr);
  EXPECT_EQ(cone->GetColumnKind(), GmColumn::kCone);
  EXPECT_EQ(cone->GetDefiningPoints(), (Points{{5000, 5000}, {6000, 5500}, {5400, 2000}}));
  ExpectIdle();
  EXPECT_EQ(UpdateOf(kCmdUndo), "handled enabled");

  // Shift: the apex straight above the centre.
  Drag({12000, 5000}, {11000, 5800});
  Click({12600, 2000}, MK_SHIFT);
  ASSERT_EQ(Page().size(), 2u);
  EXPECT_EQ(dynamic_cast<GmColumn*>(Page()[1])->GetDefiningPoints(),
            (Points{{12000, 5000}, {11000, 5800}, {12000, 2000}}));
}

TEST_F(SolidToolTest, TheCylindersTopFollowsThePointerAndAClickOnTheCentreIsIgnored) {
  Choose(kCmdDrawCylinder);
  Drag({5000, 5000}, {6000, 5500});
  Click({5000, 5000});  // no height
  EXPECT_TRUE(Page().empty());
  ExpectMidFigure(3);
  Hover({5600, 2000}, MK_SHIFT);
  Click({5600, 2000}, MK_SHIFT);
  auto* cylinder = Only<GmColumn>();
  ASSERT_NE(cylinder, nullptr);
  EXPECT_EQ(cylinder->GetColumnKind(), GmColumn::kCylinder);
  EXPECT_EQ(cylinder->GetDefiningPoints(), (Points{{5000, 5000}, {6000, 5500}, {5000, 2000}}));
  ExpectIdle();
  // A base of no height is no base: the tool stays at its first step.
  Drag({8000, 8000}, {9000, 8000});
  ExpectIdle();
  Click({9000, 5000});
  EXPECT_EQ(Page().size(), 1u);
}

TEST_F(SolidToolTest, TheTriangularBaseHasItsBackVertexOnTheUpperRow) {
  struct Case {
    const char* name;
    GkPoint s, e;
    Points base;
  };
  const Case cases[] = {
      {"dragged up and right", {1000, 5000}, {2500, 4000}, {{1000, 5000}, {2500, 4000}, {4000, 5000}, {1000, 5000}}},
      {"dragged down and right", {1000, 5000}, {2500, 6000}, {{1000, 5000}, {2500, 4000}, {4000, 5000}, {1000, 5000}}},
      {"dragged up and left", {4000, 5000}, {2500, 4000}, {{1000, 5000}, {2500, 4000}, {4000, 5000}, {1000, 5000}}},
  };
  for (const Case& c : cases) EXPECT_EQ(GcDrawTriangleSolidController::BaseOf(c.s, c.e), c.base) << c.name;
}

TEST_F(SolidToolTest, TheTriangularPyramidsApexIsClicked) {
  Choose(kCmdDrawTriangularPyramid);
  Drag({1000, 5000}, {2500, 4000});
  ExpectMidFigure(3);
  Click({2000, 1000});
  auto* pyramid = Only<GmTriangle>();
  ASSERT_NE(pyramid, nullptr);
  EXPECT_EQ(pyramid->GetSolidKind(), GmTriangle::kPyramid);
  EXPECT_EQ(pyramid->GetDefiningPoints(), (Points{{1000, 5000}, {2500, 4000}, {4000, 5000}, {2000, 1000}}));
  ExpectIdle();
  // Shift: above the base's centroid, x = (1000 + 2500 + 4000) / 3.
  Drag({1000, 9000}, {2500, 8000});
  Click({3000, 6000}, MK_SHIFT);
  ASSERT_EQ(Page().size(), 2u);
  EXPECT_EQ(dynamic_cast<GmTriangle*>(Page()[1])->GetDefiningPoints().back(), (GkPoint{2500, 6000}));
}

TEST_F(SolidToolTest, TheTriangularPrismsTopIsTheBaseMovedByThePointer) {
  Choose(kCmdDrawTriangularPrism);
  Drag({1000, 5000}, {2500, 4000});
  Click({2500, 4000});  // no height
  ExpectMidFigure(3);
  Click({2700, 2000});
  auto* prism = Only<GmTriangle>();
  ASSERT_NE(prism, nullptr);
  EXPECT_EQ(prism->GetSolidKind(), GmTriangle::kPrism);
  EXPECT_EQ(prism->GetDefiningPoints(), (Points{{1000, 5000}, {2500, 4000}, {4000, 5000}, {1200, 3000}, {2700, 2000},
                                                {4200, 3000}, {4100, 4000}}));
  // Shift: straight up.
  Drag({1000, 9000}, {2500, 8000});
  Click({2700, 6000}, MK_SHIFT);
  ASSERT_EQ(Page().size(), 2u);
  EXPECT_EQ(dynamic_cast<GmTriangle*>(Page()[1])->GetDefiningPoints()[4], (GkPoint{2500, 6000}));
}

TEST_F(SolidToolTest, TheSquarePyramidsBaseIsShapedThenItsApexClicked) {
  Choose(kCmdDrawSquarePyramid);
  Drag({1000, 5000}, {3000, 5000});
  ExpectMidFigure(3);
  Click({5000, 5000});  // along the side: no area
  EXPECT_EQ(Tool()->GetCurrentStep(), 3);
  Click({3500, 4000});
  ExpectMidFigure(4);
  EXPECT_TRUE(Page().empty());
  Click({2000, 1000});
  auto* pyramid = Only<GmSquare>();
  ASSERT_NE(pyramid, nullptr);
  EXPECT_EQ(pyramid->GetSolidKind(), GmSquare::kPyramid);
  // S, E, E + w, S + w runs counter-clockwise on screen here, so the base
  // starts from E.
  const Points points = pyramid->GetDefiningPoints();
  EXPECT_EQ(Points(points.begin(), points.begin() + 4), (Points{{3000, 5000}, {1000, 5000}, {1500, 4000}, {3500, 4000}}));
  EXPECT_EQ(points.back(), (GkPoint{2000, 1000}));
  ExpectIdle();
  // Dragged the other way the base keeps S first; Shift puts the apex over
  // the centroid.
  Drag({3000, 9000}, {1000, 9000});
  Click({1500, 8000});
  Click({4000, 6000}, MK_SHIFT);
  ASSERT_EQ(Page().size(), 2u);
  const Points second = dynamic_cast<GmSquare*>(Page()[1])->GetDefiningPoints();
  EXPECT_EQ(Points(second.begin(), second.begin() + 4), (Points{{3000, 9000}, {1000, 9000}, {1500, 8000}, {3500, 8000}}));
  EXPECT_EQ(second.back(), (GkPoint{2250, 6000}));
}

TEST_F(SolidToolTest, TheBoxsBackFaceIsTheFrontFaceMovedByThePointer) {
  Choose(kCmdDrawSquarePrism);
  Drag({2000, 3000}, {4000, 2000});
  Click({4000, 2000});  // no depth
  ExpectMidFigure(3);
  Click({5000, 1000});
  auto* box = Only<GmSquare>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetSolidKind(), GmSquare::kPrism);
  // The back face is the base face the solid hides edges of; the dragged
  // front face is the top face, wholly in front; V the back face's centre.
  EXPECT_EQ(box->GetDefiningPoints(), (Points{{3000, 1000}, {5000, 1000}, {5000, 2000}, {3000, 2000}, {2000, 2000},
                                              {4000, 2000}, {4000, 3000}, {2000, 3000}, {4000, 1500}}));
  ExpectIdle();
}

TEST_F(SolidToolTest, BackOneStepMidFigureLeavesNothingAndUndoWaitsForTheFigure) {
  for (UINT command : {kCmdDrawCone, kCmdDrawCylinder, kCmdDrawTriangularPyramid, kCmdDrawTriangularPrism,
                       kCmdDrawSquarePyramid, kCmdDrawSquarePrism}) {
    Choose(command);
    Drag({1000, 5000}, {2500, 4000});
    Hover({3000, 2000});
    ExpectMidFigure(3);
    Views().StepBack();
    ExpectIdle();
    Click({3000, 2000});
    EXPECT_TRUE(Page().empty()) << command;
    Press({1000, 5000});
    DragTo({2000, 4500});
    EXPECT_EQ(UpdateOf(kCmdUndo), "unhandled -") << "not while dragging";
    Views().StepBack();
    ExpectIdle();
  }
  // The square pyramid goes back from its fourth step too.
  Choose(kCmdDrawSquarePyramid);
  Drag({1000, 5000}, {3000, 5000});
  Click({3500, 4000});
  ExpectMidFigure(4);
  Views().StepBack();
  ExpectIdle();
  Click({2000, 1000});
  EXPECT_TRUE(Page().empty());
}

}  // namespace
