#include "ui/MainStatusBar.h"

#include <QLabel>

#include "resources/PlotwiseStrings.h"
#include "ui/MainMenus.h"

MainStatusBar::MainStatusBar(QWidget* parent) : QStatusBar(parent), message_(new QLabel(this)) {
  setObjectName(QStringLiteral("PlotwiseBar%1").arg(kCmdStatusBar));
  addWidget(message_, 1);
  SetMessage(CommandStatusText(kStrIdleMessage));
  for (const char* caption : {"ｶﾅ", "CAP", "NUM", "SCRL"}) {
    auto* pane = new QLabel(QString::fromUtf8(caption), this);
    pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pane->setAlignment(Qt::AlignCenter);
    pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(QStringLiteral("SCRL")) + 8);
    // The toolkit does not tell the lock states on every platform; the
    // panes keep their places greyed rather than show a state we may not know.
    pane->setEnabled(false);
    addPermanentWidget(pane);
    indicators_.push_back(pane);
  }
}

void MainStatusBar::SetMessage(const QString& text) {
  clearMessage();
  message_->setText(text);
}

QString MainStatusBar::Message() const { return currentMessage().isEmpty() ? message_->text() : currentMessage(); }

QStringList MainStatusBar::IndicatorCaptions() const {
  QStringList captions;
  for (const QLabel* pane : indicators_) captions.push_back(pane->text());
  return captions;
}
