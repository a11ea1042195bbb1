/*
 * Builds the about box and the clickable label it uses for the support address. The icon, the text
 * column and a vertical OK button sit side by side at a fixed size. The link label opens its own
 * text as an address on a left press.
 */
#include "ui/MainAboutBox.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

#include "app/Version.h"

MainLinkLabel::MainLinkLabel(const QString& address, QWidget* parent) : QLabel(address, parent) {
  QFont underlined = font();
  underlined.setUnderline(true);
  setFont(underlined);
  QPalette colours = palette();
  colours.setColor(QPalette::WindowText, QColor(0, 0, 255));
  // The label's background takes the button face colour, and automatic fill paints it, so the link
  // sits on a button-coloured background.
  colours.setColor(QPalette::Window, colours.color(QPalette::Button));
  setPalette(colours);
  setAutoFillBackground(true);
  setCursor(Qt::PointingHandCursor);
}

void MainLinkLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    // The label's own text is the address, so changing the text changes where the click goes.
    QDesktopServices::openUrl(QUrl(text()));
    event->accept();
    return;
  }
  // Presses of other buttons fall through to QLabel.
  QLabel::mousePressEvent(event);
}

MainAboutBox::MainAboutBox(QWidget* parent)
    : QDialog(parent), link_(new MainLinkLabel(QString::fromUtf8(kPlotwiseSupportAddress), this)) {
  setWindowTitle(QStringLiteral("Zelvo 図形ノート のﾊﾞｰｼﾞｮﾝ情報"));

  auto* icon = new QLabel(this);
  // The icon is the dialog's window icon, which Qt takes from the parent or the application when
  // none is set.
  icon->setPixmap(windowIcon().pixmap(32, 32));
  icon->setAlignment(Qt::AlignTop);

  auto* texts = new QVBoxLayout;
  texts->addWidget(new QLabel(QStringLiteral("Zelvo 図形ノート  ﾊﾞｰｼﾞｮﾝ %1").arg(QString::fromUtf8(kPlotwiseVersion)), this));
  texts->addWidget(new QLabel(QStringLiteral("発売元: Vonnik"), this));
  texts->addWidget(new QLabel(QStringLiteral("開発元: Plotwise development team"), this));
  texts->addWidget(link_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, Qt::Vertical, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* layout = new QHBoxLayout(this);
  layout->addWidget(icon);
  layout->addLayout(texts, 1);
  layout->addWidget(buttons, 0, Qt::AlignTop);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}
