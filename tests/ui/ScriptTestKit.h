#pragma once
// Shared by the tests that drive the program with scripts: the application
// with its scripted main window in this process, and the program itself run
// on a script in a folder of its own.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <QProcess>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../common/QtApplication.h"
#include "../common/RoutingTestKit.h"
#include "../common/TestFigures.h"
#include "app/PlotwiseApp.h"
#include "app/ScriptRunner.h"
#include "platform/qt/GkQtClipboard.h"
#include "platform/testing/GkMemoryProfile.h"
#include "platform/testing/GkRecordingMessageSink.h"
#include "model/GmObjectDatabase.h"
#include "ui/GvPageWidget.h"
#include "ui/MainWindow.h"
#include "ui/ScriptMainWindow.h"

/// The application with its scripted main window and the toolkit's
/// clipboard, started in a fresh folder that is also the program's folder.
class ScriptAppTest : public RoutingTest {
 protected:
  static void SetUpTestSuite() { EnsureQtApplication<QApplication>(); }
  void SetUp() override {
    RegisterTestFigures();
    dir = std::filesystem::path(::testing::TempDir()) /
          ("script-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
    GkSystemClipboard::Install(&clipboard);
    app = std::make_unique<PlotwiseApp>(profile, dir.string());
    window = std::make_unique<ScriptMainWindow>(*app, profile);
    app->Start();
  }
  void TearDown() override {
    window.reset();
    app->Exit();
    app.reset();
    std::filesystem::remove_all(dir);
    GkSystemClipboard::Install(nullptr);
    RoutingTest::TearDown();
  }
  /// Runs a script; "" when it succeeded, else what it reported.
  std::string Run(const std::string& script) {
    std::ostringstream out, err;
    ScriptRunner runner(*app, out, err);
    runner.SetWindow(window.get());
    runner.Run(script);
    output = out.str();
    return err.str();
  }
  std::string PathOf(const std::string& name) const { return (dir / name).string(); }

  std::filesystem::path dir;
  GkMemoryProfile profile;
  GkRecordingMessageSink messages;
  GkQtClipboard clipboard;  // the toolkit's, as the program uses it
  std::unique_ptr<PlotwiseApp> app;
  std::unique_ptr<ScriptMainWindow> window;
  std::string output;  // what the last script printed
};

/// The scripted application for tests that draw with the tools and then
/// read the page, files and the window back.
class DrawingScriptTest : public ScriptAppTest {
 protected:
  static std::string Read(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static std::vector<GmObject*> Page() { return Model().GetDatabase().GetObjects(); }
  GvPageWidget& PageView() { return *window->Window().GetPageView(); }
  /// The window as shown, and as shown after its whole client area was
  /// painted afresh.
  std::pair<QImage, QImage> ShownAndRepainted() {
    const std::string shown = PathOf("shown.png");
    const std::string repainted = PathOf("repainted.png");
    EXPECT_EQ(Run("grab " + shown + "\n"), "");
    PageView().Invalidate(PageView().GetClientDeviceRect());
    EXPECT_EQ(Run("grab " + repainted + "\n"), "");
    return {QImage(QString::fromStdString(shown)), QImage(QString::fromStdString(repainted))};
  }
};

/// What a run of the program left.
struct ProgramRun {
  int exitCode;
  std::string out, err;
};

/// Starts the program (PLOTWISE_PROGRAM unless told another) on a script in
/// dir, with its own profile there; environment entries are added (an
/// empty value removes one). The caller waits for it.
inline void StartProgram(QProcess& program, const std::filesystem::path& dir, const std::string& script,
                         const std::map<std::string, std::string>& environment = {},
                         const std::string& executable = PLOTWISE_PROGRAM, const std::string& scriptName = "script.txt") {
  const std::filesystem::path file = dir / scriptName;
  std::ofstream(file) << script;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("HOME", QString::fromStdString(dir.string()));
  env.insert("XDG_CONFIG_HOME", QString::fromStdString((dir / "config").string()));
  env.insert("XDG_DATA_HOME", QString::fromStdString((dir / "data").string()));
  env.remove("QT_QPA_PLATFORM");  // the program chooses the offscreen one itself
  for (const auto& [name, value] : environment) {
    if (value.empty()) {
      env.remove(QString::fromStdString(name));
    } else {
      env.insert(QString::fromStdString(name), QString::fromStdString(value));
    }
  }
  program.setProcessEnvironment(env);
  program.start(QString::fromStdString(executable), {"--script", QString::fromStdString(file.string())});
}

inline ProgramRun RunProgram(const std::filesystem::path& dir, const std::string& script,
                             const std::map<std::string, std::string>& environment = {},
                             const std::string& executable = PLOTWISE_PROGRAM) {
  QProcess program;
  StartProgram(program, dir, script, environment, executable);
  EXPECT_TRUE(program.waitForFinished(60000));
  return {program.exitCode(), program.readAllStandardOutput().toStdString(),
          program.readAllStandardError().toStdString()};
}

/// A private X server for one test, on a display of its choosing; none
/// when the machine has no Xvfb.
class XServer {
 public:
  XServer() {
    server_.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x1024x24"});
    if (!server_.waitForStarted(10000)) return;
    // The server writes its display number once it takes connections.
    QByteArray number;
    while (!number.contains('\n') && server_.waitForReadyRead(20000)) number += server_.readAllStandardOutput();
    if (number.contains('\n')) display_ = ":" + number.trimmed().toStdString();
  }
  ~XServer() {
    server_.terminate();
    if (!server_.waitForFinished(10000)) server_.kill();
  }
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;
  const std::string& Display() const { return display_; }

 private:
  QProcess server_;
  std::string display_;
};

/// What puts the program on the X server: its display, the toolkit's X
/// platform, and the leak check told that the desktop bus library the
/// toolkit loads on X keeps some memory to the end (a file in dir says
/// so). Empty when no server runs: the program then stays offscreen.
inline std::map<std::string, std::string> OnXServer(const XServer& x, const std::filesystem::path& dir) {
  if (x.Display().empty()) return {};
  std::ofstream(dir / "leaks.supp") << "leak:libdbus-1\n";
  return {{"DISPLAY", x.Display()},
          {"QT_QPA_PLATFORM", "xcb"},
          {"LSAN_OPTIONS", "suppressions=" + (dir / "leaks.supp").string()}};
}
