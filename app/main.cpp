// plotwise: the figure editor, or its command-line face.

#include <QApplication>
#include <QAbstractEventDispatcher>
#include <iostream>

#include "app/AppLifecycle.h"
#include "app/CommandLine.h"
#include "app/DocumentDump.h"
#include "app/ScriptRunner.h"
#include "app/MainWindow.h"
#include "platform/GkMessage.h"
#include "platform/qt/GkQtKeyState.h"
#include "resources/PlotwiseStrings.h"
#include "views/GvViewManager.h"

namespace {

// Runs the interactive editor until its event loop ends and returns the loop's exit code.
int RunEditor(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Plotwise"));
  QApplication::setOrganizationName(QStringLiteral("Vonnik"));

  GkSetStringTable(&PlotwiseStrings());
  // keyState lives on this stack frame, so it is unregistered at the end before it is destroyed.
  GkQtKeyState keyState;
  GkSetKeyState(&keyState);

  int result = 0;
  {
    MainWindow window;
    StartManagers();
    // When the event queue runs dry the window listeners hear idle time
    // (the factory then deletes what was discarded meanwhile).
    const QMetaObject::Connection idle = QObject::connect(
        QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
        [] { GvViewManager::GetInstance().Idle(); });
    window.show();
    result = QApplication::exec();
    // Disconnects before StopManagers, so idle time cannot reach stopped managers.
    QObject::disconnect(idle);
    StopManagers();
  }
  GkSetKeyState(nullptr);
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  // Gets the arguments without the program name. The checks below run in order: a finished parse,
  // then a dump, then a script, then the editor.
  const LaunchRequest request = ParseCommandLine({argv + 1, argv + argc}, std::cout, std::cerr);
  if (request.done) return request.exitCode;
  if (!request.dumpPath.empty()) return DumpDocumentFile(request.dumpPath, std::cout);
  if (!request.scriptPath.empty()) return RunScriptFile(request.scriptPath);
  return RunEditor(argc, argv);
}
