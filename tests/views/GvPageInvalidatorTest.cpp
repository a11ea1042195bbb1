/*
 * Checks GvPageInvalidator with the view manager started and stopped around each test. A FakeView
 * maps ten page units to a pixel, and undoing an added box must invalidate two areas: that of the
 * restored, empty snapshot and that of the box the undo removed.
 */
#include "views/GvPageInvalidator.h"

#include <gtest/gtest.h>

#include "../common/TestFigures.h"
#include "../common/ViewTestKit.h"
#include "model/GmObjectDatabase.h"

namespace {

class PageRepaintTest : public ViewTest {
 protected:
  void SetUp() override {
    RegisterTestFigures();
    Views().Start();
  }
  void TearDown() override {
    Views().Stop();
    ViewTest::TearDown();
  }
};

TEST_F(PageRepaintTest, UndoRepaintsWhatItChangesInTheView) {
  FakeView view;
  view.mapping = TenUnitsPerPixel();
  Views().SetActiveView(&view);
  auto* box = new TestBox("A", {1000, 1000, 2000, 2000});
  box->Update();
  Model().GetDatabase().AddObject(box, true);
  // The AddObject call passes true, so it records a history step, which this Undo takes back.
  Model().GetDatabase().Undo();
  ASSERT_EQ(view.invalidated.size(), 2u);
  // The empty snapshot has no bounds; the page had A, 200 units around it.
  EXPECT_EQ(view.invalidated[0], (GkRect{-200, -200, 200, 200}));
  EXPECT_EQ(view.invalidated[1], (GkRect{78, 78, 223, 223}));
}

}  // namespace
