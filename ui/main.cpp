// plotwise: the figure editor, or its command-line face.

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QGuiApplication>
#include <QThread>
#include <iostream>

#include "app/CommandLine.h"
#include "document/DocumentDump.h"
#include "ui/MainWindow.h"
#include "app/PictureExport.h"
#include "app/PlotwiseApp.h"
#include "app/ProgramDirectory.h"
#include "app/ScriptRunner.h"
#include "formula/qt/CEQtFontMetrics.h"
#include "ui/GvPageWidget.h"
#include "ui/ScriptMainWindow.h"
#include "platform/GkMessage.h"
#include "platform/qt/GkQtClipboard.h"
#include "platform/qt/GkQtKeyState.h"
#include "platform/qt/GkQtPaths.h"
#include "platform/qt/GkQtProfile.h"
#include "platform/qt/GkQtTimerHost.h"
#include "resources/PlotwiseStrings.h"
#include "views/GvViewManager.h"

namespace {

void NameApplication() {
  QApplication::setApplicationName(QStringLiteral("Plotwise"));
  QApplication::setOrganizationName(QStringLiteral("Vonnik"));
  // Desktops match the window to its menu entry by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral("plotwise"));
}

/// The toolkit's clipboard in use while the toolkit runs.
class SystemClipboard {
 public:
  SystemClipboard() { GkSystemClipboard::Install(&clipboard_); }
  ~SystemClipboard() { GkSystemClipboard::Install(nullptr); }
  SystemClipboard(const SystemClipboard&) = delete;
  SystemClipboard& operator=(const SystemClipboard&) = delete;

 private:
  GkQtClipboard clipboard_;
};

/// A script drives the main window on the offscreen platform (unless the
/// user names another), never shown.
int RunScript(int argc, char** argv, const std::string& path) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication toolkit(argc, argv);
  NameApplication();
  const SystemClipboard clipboard;
  return RunScriptFile(path, [](PlotwiseApp& app, GkProfile& profile) {
    return std::make_unique<ScriptMainWindow>(app, profile);
  });
}

/// `--export`: needs the toolkit's fonts and painting, never a display.
int RunExport(int argc, char** argv, const LaunchRequest& request) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication toolkit(argc, argv);
  NameApplication();
  return PictureExport::ExportFile(request.exportFile, request.exportOut, request.exportDpi);
}

int RunEditor(int argc, char** argv) {
  QApplication toolkit(argc, argv);
  NameApplication();
  const SystemClipboard clipboard;
  GkSetStringTable(&PlotwiseStrings());
  GkQtKeyState keyState;
  GkSetKeyState(&keyState);

  // The toolkit has taken its own options out; what is left are our files.
  std::vector<std::string> args;
  for (const QString& arg : QApplication::arguments().mid(1)) args.push_back(arg.toStdString());
  const LaunchRequest request = ParseCommandLine(args, std::cout, std::cerr);

  GkQtProfile profile;
  // Formulas are laid out with the fonts they are drawn in.
  CEQtFontMetrics fontMetrics;
  const CEFontMetricsInstallation installed(fontMetrics);
  const ProgramFolders folders = ThisProgramFolders();
  PlotwiseApp app(profile, folders.settings, folders.data);
  GkQtTimerHost timers([&app](UINT id) { app.OnTimer(id); });
  app.EnableAutoSave(GkAppLocalDataFolder() + "/autosave", &timers);
  int result = 0;
  {
    MainWindow window(app, profile);
    app.SetUi(&window);
    app.Start();
    window.SetModeEntryPresent(app.HasModeEntry());
    window.SetRecentFiles(app.GetRecentFiles());
    window.SetCloseQuery([&app] { return app.CanExit(); });
    if (app.ProcessCommandLine(request.files)) {
      if (!app.GetBackgroundPicture().empty()) window.GetPageView()->SetBackgroundPicture(app.GetBackgroundPicture());
      // When the event queue runs dry the window listeners hear idle time
      // (the factory then deletes what was discarded meanwhile).
      // Not inside a message box or dialog: what the interrupted handler
      // discarded must live until that handler is done.
      const QMetaObject::Connection idle = QObject::connect(
          QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, [] {
            if (QThread::currentThread()->loopLevel() <= 1) GvViewManager::GetInstance().Idle();
          });
      window.show();
      // Work a crashed editor left behind is offered once, at start.
      if (request.recoverPath.empty()) {
        app.OfferRecovery(RecoveryAnswer::kAsk);
      } else {
        app.RecoverDocument(request.recoverPath);
      }
      result = QApplication::exec();
      QObject::disconnect(idle);
    }
    app.SetUi(nullptr);
  }
  app.Exit();
  GkSetKeyState(nullptr);
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  const LaunchRequest request = ParseCommandLine({argv + 1, argv + argc}, std::cout, std::cerr);
  if (request.done) return request.exitCode;
  if (!request.dumpPath.empty()) return DumpDocumentFile(request.dumpPath, std::cout);
  if (!request.scriptPath.empty()) return RunScript(argc, argv, request.scriptPath);
  if (!request.exportOut.empty()) return RunExport(argc, argv, request);
  return RunEditor(argc, argv);
}
