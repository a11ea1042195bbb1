/*
 * Builds the grid settings dialog from a live grid and writes the choices back only on OK. The
 * constructor loads the grid's line type and size into two radio buttons and a spin box. accept
 * copies them back, line type first, and then closes through QDialog::accept. Cancel goes through
 * QDialog::reject and leaves the grid as it was.
 */
#include "ui/GvDialogGridSetting.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "views/GkBackGroundGrid.h"

GvDialogGridSetting::GvDialogGridSetting(GkBackGroundGrid& grid, QWidget* parent)
    : QDialog(parent),
      grid_(grid),
      solid_(new QRadioButton(QStringLiteral("実線"), this)),
      dots_(new QRadioButton(QStringLiteral("点"), this)),
      size_(new QSpinBox(this)) {
  setWindowTitle(QStringLiteral("グリッド設定"));

  auto* types = new QHBoxLayout;
  types->addWidget(solid_);
  types->addWidget(dots_);
  (grid.GetLineType() == GkBackGroundGrid::kDots ? dots_ : solid_)->setChecked(true);

  // Only sizes the grid keeps can be entered.
  size_->setRange(GkBackGroundGrid::kMinSize, GkBackGroundGrid::kMaxSize);
  size_->setValue(grid.GetSize());
  auto* sizeRow = new QVBoxLayout;
  sizeRow->addWidget(new QLabel(QStringLiteral("ガイド幅(mm単位)"), this));
  sizeRow->addWidget(size_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("ｷｬﾝｾﾙ"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(types);
  layout->addLayout(sizeRow);
  layout->addWidget(new QLabel(QStringLiteral("Altキーを押しながら操作すると\nガイドに位置をあわせます"), this));
  layout->addWidget(buttons);
  // The fixed size constraint holds the dialog at its layout's size, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void GvDialogGridSetting::accept() {
  grid_.SetLineType(dots_->isChecked() ? GkBackGroundGrid::kDots : GkBackGroundGrid::kSolidLines);
  grid_.SetSize(size_->value());
  QDialog::accept();
}
