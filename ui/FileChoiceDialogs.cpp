/*
 * Builds the file dialogs for saving pictures and for opening or saving parts files, using Qt's
 * QFileDialog. SetFilters installs a dialog's filters and keeps its default suffix in step with
 * the filter the user picks. Chosen runs the dialog modally and returns the first chosen path, or
 * an empty string. RunPictureFileDialog adds a resolution list (images only) and a check box
 * limiting the export to the selection. It returns the path, the resolution and that choice
 * together. RunPartsFileDialog sets up either an open dialog for an existing file or a save dialog
 * with a proposed name.
 */
#include "ui/FileChoiceDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QStringList>

#include "app/PictureExport.h"

namespace {

/// The filters of a dialog with the extension each one adds.
struct Filter {
  const char* text;
  const char* suffix;
};

// Each entry's suffix is added to a typed name that has no extension. The last, catch-all filter
// still adds the first format's extension.
constexpr Filter kImageFilters[] = {
    {"ﾋﾞｯﾄﾏｯﾌﾟﾌｧｲﾙ (*.bmp)", "bmp"}, {"PNG ﾌｧｲﾙ (*.png)", "png"}, {"SVG ﾌｧｲﾙ (*.svg)", "svg"},
    {"PDF ﾌｧｲﾙ (*.pdf)", "pdf"},       {"全てのﾌｧｲﾙ (*.*)", "bmp"},
};
constexpr Filter kMetafileFilters[] = {{"拡張ﾒﾀﾌｧｲﾙ (*.emf)", "emf"}, {"全てのﾌｧｲﾙ (*.*)", "emf"}};
constexpr Filter kPartsFilters[] = {{"Zelvo 図形ノート 部品ﾌｧｲﾙ (*.qgt)", "qgt"}, {"すべてのファイル (*.*)", "qgt"}};

/// A save dialog whose added extension follows the chosen filter.
template <std::size_t N>
void SetFilters(QFileDialog& dialog, const Filter (&filters)[N]) {
  QStringList names;
  for (const Filter& filter : filters) names << QString::fromUtf8(filter.text);
  dialog.setNameFilters(names);
  dialog.setDefaultSuffix(QString::fromUtf8(filters[0].suffix));
  // filters refers to one of the arrays above and names is copied in, so both outlive the
  // connection. The lambda finds the chosen filter's position in names. A name not found gives -1
  // and leaves the suffix unchanged.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &filters, names](const QString& name) {
    const qsizetype index = names.indexOf(name);
    if (index >= 0) dialog.setDefaultSuffix(QString::fromUtf8(filters[index].suffix));
  });
}

std::string Chosen(QFileDialog& dialog) {
  // A cancelled dialog, or one accepted with nothing chosen, returns the empty string that callers
  // read as cancellation.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front().toStdString();
}

}  // namespace

std::optional<PlotwisePictureChoice> RunPictureFileDialog(QWidget* parent, PlotwiseUi::PictureDialog which,
                                                          bool selectionPossible, int dpi) {
  const bool image = which == PlotwiseUi::PictureDialog::kImage;
  QFileDialog dialog(parent, QString::fromUtf8(image ? "画像ﾌｧｲﾙの保存" : "拡張ﾒﾀﾌｧｲﾙの保存"));
  // The toolkit's own dialog, so the choices below can sit inside it.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  if (image) {
    SetFilters(dialog, kImageFilters);
  } else {
    SetFilters(dialog, kMetafileFilters);
  }
  // The cast gives null when the dialog's layout is not a grid. The widgets are then still
  // created, but they are placed nowhere.
  auto* layout = qobject_cast<QGridLayout*>(dialog.layout());
  auto* resolution = new QComboBox(&dialog);
  resolution->setObjectName(QStringLiteral("dpi"));
  for (const int choice : PictureExport::kDpiChoices) {
    resolution->addItem(QStringLiteral("%1 dpi").arg(choice), choice);
    // The caller's dpi becomes the current item only if it is one of the choices. Otherwise the
    // first item, made current when it was added, stays.
    if (choice == dpi) resolution->setCurrentIndex(resolution->count() - 1);
  }
  auto* selection = new QCheckBox(QString::fromUtf8("選択した図形だけ"), &dialog);
  selection->setObjectName(QStringLiteral("selection"));
  if (layout != nullptr) {
    // rowCount is the first free row. The check box goes one row lower even when the resolution
    // row stays empty.
    const int row = layout->rowCount();
    if (image) {
      layout->addWidget(new QLabel(QString::fromUtf8("解像度:"), &dialog), row, 0);
      layout->addWidget(resolution, row, 1);
    }
    if (selectionPossible) layout->addWidget(selection, row + 1, 1);
  }
  resolution->setVisible(image);
  selection->setVisible(selectionPossible);
  const std::string path = Chosen(dialog);
  if (path.empty()) return std::nullopt;
  // A metafile returns the dpi it was given unchanged. The selection flag is true only when a
  // selection was possible and the box was ticked.
  return PlotwisePictureChoice{path, image ? resolution->currentData().toInt() : dpi,
                               selectionPossible && selection->isChecked()};
}

std::string RunPartsFileDialog(QWidget* parent, bool open) {
  QFileDialog dialog(parent, QString::fromUtf8(open ? "ﾌｧｲﾙから貼り付け" : "ﾌｧｲﾙへｺﾋﾟｰ"));
  SetFilters(dialog, kPartsFilters);
  if (open) {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // In open mode the default suffix is cleared, so nothing is added to the name of the existing
    // file chosen.
    dialog.setDefaultSuffix(QString());
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(QString::fromUtf8("無題"));
  }
  return Chosen(dialog);
}
