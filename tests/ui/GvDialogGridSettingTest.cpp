/*
 * Checks that the grid-setting dialog opens showing a grid's current line type and size with its
 * labels, and that closing it writes edits back or discards them. Each test starts from a dotted
 * grid of size 25 on a fake view that is made the active view.
 */
#include "ui/GvDialogGridSetting.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

#include "../common/QtApplication.h"
#include "../common/ViewTestKit.h"

namespace {

class GridDialogTest : public ViewTest {
 protected:
  static void SetUpTestSuite() { EnsureQtApplication<QApplication>(); }
  void SetUp() override {
    Views().SetActiveView(&view);
    view.grid.SetLineType(GkBackGroundGrid::kDots);
    view.grid.SetSize(25);
    // The log is cleared after the grid is set up, so only invalidations made by the dialog are
    // counted.
    view.invalidated.clear();
  }

  FakeView view;
};

TEST_F(GridDialogTest, StartsFromTheGridAndSaysHowAltAligns) {
  GvDialogGridSetting dialog(view.grid, nullptr);
  EXPECT_EQ(dialog.windowTitle(), "グリッド設定");
  EXPECT_TRUE(dialog.DotsButton()->isChecked());
  EXPECT_FALSE(dialog.SolidButton()->isChecked());
  EXPECT_EQ(dialog.SolidButton()->text(), "実線");
  EXPECT_EQ(dialog.DotsButton()->text(), "点");
  EXPECT_EQ(dialog.SizeBox()->value(), 25);
  EXPECT_EQ(dialog.SizeBox()->minimum(), 1);  // nothing below 1 mm can be entered
  EXPECT_EQ(dialog.SizeBox()->maximum(), 300);
  QStringList texts;
  for (const QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text();
  EXPECT_TRUE(texts.contains("ガイド幅(mm単位)"));
  EXPECT_TRUE(texts.contains("Altキーを押しながら操作すると\nガイドに位置をあわせます"));
}

TEST_F(GridDialogTest, OkWritesBackAndRedrawsOnlyWhatChangedCancelKeepsAll) {
  {
    GvDialogGridSetting dialog(view.grid, nullptr);
    dialog.SizeBox()->setValue(12);
    dialog.SolidButton()->setChecked(true);
    // Rejecting after editing both controls must leave the grid as it was.
    dialog.reject();
  }
  EXPECT_EQ(view.grid.GetLineType(), GkBackGroundGrid::kDots);
  EXPECT_EQ(view.grid.GetSize(), 25);
  {
    GvDialogGridSetting dialog(view.grid, nullptr);
    dialog.accept();  // nothing changed: no redraw
  }
  EXPECT_TRUE(view.invalidated.empty());
  {
    GvDialogGridSetting dialog(view.grid, nullptr);
    dialog.SizeBox()->setValue(12);
    dialog.SolidButton()->setChecked(true);
    dialog.accept();
  }
  EXPECT_EQ(view.grid.GetLineType(), GkBackGroundGrid::kSolidLines);
  EXPECT_EQ(view.grid.GetSize(), 12);
  // With both the line type and the size changed, two invalidations are recorded; with neither
  // changed, none are.
  EXPECT_EQ(view.invalidated.size(), 2u);
}

}  // namespace
