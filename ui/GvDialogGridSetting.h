#pragma once
// The grid settings dialog (564, "グリッド設定"): solid lines or dots, the
// spacing in millimetres, and a note that Alt aligns to the grid. It starts
// from the grid's settings; OK writes the line type and then the size back
// through the grid's setters (so the view redraws only when something
// changed); Cancel changes nothing.

#include <QDialog>

class GkBackGroundGrid;
class QRadioButton;
class QSpinBox;

class GvDialogGridSetting final : public QDialog {
 public:
  static constexpr int kResourceId = 564;

  GvDialogGridSetting(GkBackGroundGrid& grid, QWidget* parent);

  QRadioButton* SolidButton() const { return solid_; }
  QRadioButton* DotsButton() const { return dots_; }
  QSpinBox* SizeBox() const { return size_; }

  void accept() override;

 private:
  GkBackGroundGrid& grid_;
  QRadioButton* solid_;
  QRadioButton* dots_;
  QSpinBox* size_;
};
