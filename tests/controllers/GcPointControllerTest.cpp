/*
 * Tests the point-drawing tools through command routing and page clicks. Each point command
 * activates its controller with one step and a selected prototype. Every click then adds a point
 * figure of the matching kind at the click, and the tool stays active. Further cases cover the
 * point size, undo between points, and leaving the tool by its own command, which selects the last
 * point and discards the prototype. A last case covers the rotation-sign tool, which places an
 * axis centred on each click.
 */
#include "controllers/GcPointController.h"

#include <gtest/gtest.h>

#include "DrawToolTestKit.h"
#include "controllers/GcDrawRotationAxisController.h"
#include "controllers/GcSelection.h"
#include "figures/GmBlackPoint.h"
#include "figures/GmRotationAxis.h"
#include "figures/GmWhitePoint.h"
#include "figures/GmXPoint.h"
#include "model/GmObjectKind.h"

namespace {

class GcPointControllerTest : public DrawToolTest {
 protected:
  GcSelection& Selected() { return Controllers().GetSelection(); }
};

TEST_F(GcPointControllerTest, EachPointToolPlacesItsPointAtEveryClickAndStays) {
  // Each entry ties a command to the controller kind it must activate, the figure kind it must
  // draw and the guidance text id it must report.
  struct Case {
    UINT command;
    int controllerKind, figureKind, guidance;
  };
  const Case cases[] = {
      {kCmdDrawBlackPoint, kControllerDrawBlackPoint, kKindBlackPoint, 32917},
      {kCmdDrawWhitePoint, kControllerDrawWhitePoint, kKindWhitePoint, 32918},
      {kCmdDrawCrossPoint, kControllerDrawXPoint, kKindXPoint, 32919},
  };
  for (const Case& c : cases) {
    // Points from earlier cases stay on the page, so this case's points are indexed from before.
    const std::size_t before = Page().size();
    Choose(c.command);
    ASSERT_EQ(Controllers().GetActiveKind(), c.controllerKind);
    EXPECT_EQ(Tool()->GetStepCount(), 1);
    EXPECT_EQ(Tool()->GetGuidanceTextId(), c.guidance);
    // The prototype is selected, so the palettes edit the next point.
    ASSERT_NE(Tool()->GetPrototype(), nullptr);
    EXPECT_EQ(Tool()->GetPrototype()->GetKind(), c.figureKind);
    EXPECT_TRUE(Selected().Contains(Tool()->GetPrototype()));

    Click({1000, 2000});
    Click({3000, 4000});
    ASSERT_EQ(Page().size(), before + 2) << c.command;
    auto* first = dynamic_cast<GmPointFigure*>(Page()[before]);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetKind(), c.figureKind);
    EXPECT_EQ(first->GetPagePosition(), (GkPoint{1000, 2000}));
    EXPECT_EQ(first->GetRadius(), GcPointController::kDefaultPointSize);
    // The bounds reach 80 units each way from the click: 1000 ± 80 by 2000 ± 80.
    EXPECT_EQ(first->GetBounds(), (GkRect{920, 1920, 1080, 2080}));
    EXPECT_EQ(Controllers().GetActiveKind(), c.controllerKind);
    EXPECT_FALSE(Selected().Contains(Page().back())) << "the point just drawn waits until the tool is left";
    EXPECT_TRUE(VisibleFeedback().empty());
  }
}

TEST_F(GcPointControllerTest, ThePointSizeAndUndoBetweenPoints) {
  Choose(kCmdDrawBlackPoint);
  auto* tool = dynamic_cast<GcPointController*>(Tool());
  ASSERT_NE(tool, nullptr);
  // The radius comes from the tool's point size at the time of the click, so this first point gets
  // radius 300.
  tool->SetPointSize(300);
  Click({5000, 5000});
  ASSERT_EQ(Page().size(), 1u);
  EXPECT_EQ(dynamic_cast<GmPointFigure*>(Page()[0])->GetRadius(), 300);

  FakeCmdUI undo;
  // A true result means the controllers handled the update. It is enabled because a point exists
  // to undo.
  ASSERT_TRUE(Controllers().OnUpdateCommand(kCmdUndo, &undo));
  EXPECT_EQ(undo.enabled, 1);
  Choose(kCmdUndo);
  EXPECT_TRUE(Page().empty());
  // Undo removes the point but leaves the point tool active.
  EXPECT_EQ(Controllers().GetActiveKind(), kControllerDrawBlackPoint);
}

TEST_F(GcPointControllerTest, ItsOwnCommandTogglesTheToolOffAndTheLastPointIsSelected) {
  Choose(kCmdDrawCrossPoint);
  FakeCmdUI item;
  ASSERT_TRUE(Controllers().OnUpdateCommand(kCmdDrawCrossPoint, &item));
  // The menu item is checked while its own tool is active.
  EXPECT_EQ(item.checked, 1);
  Click({1000, 1000});
  Click({2000, 1000});
  // The prototype is read before leaving the tool, since Tool() will then refer to the neutral
  // controller.
  GmObject* prototype = Tool()->GetPrototype();
  Choose(kCmdDrawCrossPoint);
  EXPECT_EQ(Controllers().GetActiveKind(), kControllerNeutral);
  ASSERT_EQ(Page().size(), 2u);
  EXPECT_EQ(Selected().GetObjects(), (std::vector<GmObject*>{Page()[1]}));
  // The prototype goes back to the factory as discarded and is not placed on the page.
  EXPECT_TRUE(Model().GetFactory().IsDiscarded(prototype));
}

TEST_F(GcPointControllerTest, TheRotationSignIsCentredOnTheClick) {
  Choose(kCmdDrawRotationSign);
  ASSERT_EQ(Controllers().GetActiveKind(), kControllerDrawRotationAxis);
  EXPECT_EQ(Tool()->GetStepCount(), 1);
  EXPECT_EQ(Tool()->GetGuidanceTextId(), 101);
  Click({4000, 6000});
  // Each click draws a whole axis, so the second click adds a second figure.
  Click({8000, 6000});
  ASSERT_EQ(Page().size(), 2u);
  auto* axis = dynamic_cast<GmRotationAxis*>(Page()[0]);
  ASSERT_NE(axis, nullptr);
  // The first defining point is the click, and the second is offset from it by (500, 200): (4000 +
  // 500, 6000 + 200).
  EXPECT_EQ(axis->GetDefiningPoints(), (std::vector<GkPoint>{{4000, 6000}, {4500, 6200}}));
  EXPECT_EQ(axis->GetOutline().size(), 360u);
  EXPECT_EQ(axis->GetArrowHeadType(1), 4);
  EXPECT_EQ(Controllers().GetActiveKind(), kControllerDrawRotationAxis);
  Choose(kCmdUndo);
  // Undo removes only the most recent axis.
  EXPECT_EQ(Page().size(), 1u);
}

}  // namespace
