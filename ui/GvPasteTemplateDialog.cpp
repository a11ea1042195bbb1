/*
 * Shows a catalogue of parts as tabs of icon lists and records the parts file of the selected
 * item. Tab changes rebuild the list through ShowPage. Selection changes pass through ItemChanged,
 * which sets chosen_ and enables OK only while chosen_ is not empty. ShowPage always ends in
 * ItemChanged, so switching pages clears the choice.
 */
#include "ui/GvPasteTemplateDialog.h"

#include <QDialogButtonBox>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include "platform/GkCp932.h"
#include "platform/CGkDIB.h"

namespace {

QString FromCp932(const std::string& text) { return QString::fromStdU16String(GkCp932::ToUtf16(text)); }

/// The item's picture fitted into the icon square on white; blank when
/// the picture cannot be read.
QIcon ItemIcon(const std::string& path) {
  constexpr int side = GvPasteTemplateDialog::kIconSide;
  QPixmap icon(side, side);
  icon.fill(Qt::white);
  CGkDIB dib;
  if (dib.Load(path)) {
    // The image wraps the DIB's pixels without copying them, using 4 bytes a pixel. It is used
    // only while dib is alive, and scaled produces a separate image.
    const QImage picture(reinterpret_cast<const uchar*>(dib.Pixels().data()), dib.Width(), dib.Height(),
                         static_cast<qsizetype>(dib.Width()) * 4, QImage::Format_RGB32);
    const QImage fitted = picture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&icon);
    // The fitted image is centred. A 128 x 64 picture scales to 64 x 32 and is drawn 16 pixels
    // down.
    painter.drawImage((side - fitted.width()) / 2, (side - fitted.height()) / 2, fitted);
  }
  return QIcon(icon);
}

}  // namespace

GvPasteTemplateDialog::GvPasteTemplateDialog(std::vector<PartsCataloguePage> pages, QWidget* parent)
    : QDialog(parent), pages_(std::move(pages)), tabs_(new QTabBar(this)), list_(new QListWidget(this)) {
  setWindowTitle(QString::fromUtf8("ﾀﾞｲｱﾛｸﾞ"));
  tabs_->setObjectName(QStringLiteral("2591"));
  list_->setObjectName(QStringLiteral("2593"));
  list_->setViewMode(QListView::IconMode);
  list_->setIconSize(QSize(kIconSide, kIconSide));
  list_->setResizeMode(QListView::Adjust);
  list_->setMovement(QListView::Static);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setMinimumSize(420, 260);

  auto* buttons = new QDialogButtonBox(this);
  ok_ = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  ok_->setObjectName(QStringLiteral("1"));
  QPushButton* cancel = buttons->addButton(QString::fromUtf8("ｷｬﾝｾﾙ"), QDialogButtonBox::RejectRole);
  cancel->setObjectName(QStringLiteral("2"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_);
  layout->addWidget(list_);
  layout->addWidget(buttons);

  for (const PartsCataloguePage& page : pages_) tabs_->addTab(FromCp932(page.name));
  tabs_->setVisible(!pages_.empty());
  // The tabs are connected only after they have been added, so adding them triggers no ShowPage.
  // The first page is shown explicitly below.
  connect(tabs_, &QTabBar::currentChanged, this, [this](int page) { ShowPage(page); });
  connect(list_, &QListWidget::itemSelectionChanged, this, [this] { ItemChanged(); });
  // With no pages, -1 shows an empty list and leaves OK disabled.
  ShowPage(pages_.empty() ? -1 : 0);
}

void GvPasteTemplateDialog::ShowPage(int page) {
  list_->clear();
  if (page >= 0 && static_cast<std::size_t>(page) < pages_.size()) {
    for (const PartsCatalogueItem& item : pages_[static_cast<std::size_t>(page)].items) {
      auto* entry = new QListWidgetItem(ItemIcon(item.picture), FromCp932(item.caption));
      // The item's parts file travels in the item's user data, and ItemChanged reads it back from
      // there.
      entry->setData(Qt::UserRole, QString::fromStdString(item.file));
      list_->addItem(entry);
    }
    // Items are sorted by their caption text.
    list_->sortItems(Qt::AscendingOrder);
  }
  ItemChanged();
}

void GvPasteTemplateDialog::ItemChanged() {
  const QList<QListWidgetItem*> selected = list_->selectedItems();
  // Only the first selected item counts, and the list allows only one.
  chosen_ = selected.isEmpty() ? std::string() : selected.front()->data(Qt::UserRole).toString().toStdString();
  ok_->setEnabled(!chosen_.empty());
}
