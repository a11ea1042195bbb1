/*
 * Builds the main window: a scroll area painted in the desk colour centres the page widget, with a
 * file menu holding exit, a status message and a title. Program messages go to a Qt message box
 * for the window's lifetime.
 */
#include "app/MainWindow.h"

#include <QApplication>
#include <QMenuBar>
#include <QScrollArea>
#include <QStatusBar>

#include "app/DocTemplate.h"
#include "app/GvPageWidget.h"
#include "platform/GkCp932.h"
#include "app/GkQtMessageBox.h"

namespace {

QString FromCp932(const std::string& text) { return QString::fromStdString(GkCp932::ToUtf8(text)); }

}  // namespace

MainWindow::MainWindow() : messageBox_(std::make_unique<GkQtMessageBox>(this)) {
  // The sink is registered before anything else can show a message; the destructor clears it so
  // nothing reaches a deleted box.
  GkSetMessageSink(messageBox_.get());
  auto* scroll = new QScrollArea(this);
  QPalette desk = scroll->palette();
  desk.setColor(QPalette::Window, GvPageWidget::DeskColour());
  scroll->setPalette(desk);
  pageView_ = new GvPageWidget(scroll);
  scroll->setWidget(pageView_);
  scroll->setAlignment(Qt::AlignHCenter);
  setCentralWidget(scroll);
  BuildMenus();
  statusBar()->showMessage(QStringLiteral("レディ"));
  UpdateTitle({});
  resize(1024, 768);
}

MainWindow::~MainWindow() { GkSetMessageSink(nullptr); }

void MainWindow::UpdateTitle(const std::string& documentName) {
  setWindowTitle(FromCp932(MakeMainWindowTitle(documentName)));
}

void MainWindow::BuildMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
  file->addAction(QStringLiteral("アプリケーションの終了(&X)"), qApp, &QApplication::closeAllWindows);
}
