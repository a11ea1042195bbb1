#pragma once
// The main window's status bar: the message pane, then the kana, caps,
// num and scroll lock indicators. The message pane shows the text last
// set; a hovered menu item's status text covers it while the menu is open.

#include <QStatusBar>
#include <QStringList>

class QLabel;

class MainStatusBar final : public QStatusBar {
 public:
  explicit MainStatusBar(QWidget* parent);

  void SetMessage(const QString& text);
  /// What the message pane shows now.
  QString Message() const;
  QStringList IndicatorCaptions() const;

 private:
  QLabel* message_;
  QList<QLabel*> indicators_;
};
