#pragma once
// The application with its scripted main window, as `--script` makes them,
// with its own profile and folder; Run feeds script lines through the
// window's real input path.

#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "../common/QtApplication.h"
#include "../common/RoutingTestKit.h"
#include "app/PlotwiseApp.h"
#include "app/ScriptRunner.h"
#include "platform/testing/GkMemoryProfile.h"
#include "platform/testing/GkRecordingMessageSink.h"
#include "ui/GvPageWidget.h"
#include "ui/MainWindow.h"
#include "ui/ScriptMainWindow.h"

class ScriptedWindowTest : public RoutingTest {
 protected:
  static void SetUpTestSuite() { EnsureQtApplication<QApplication>(); }
  void SetUp() override {
    dir = std::filesystem::path(::testing::TempDir()) / ("scripted-window-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    app = std::make_unique<PlotwiseApp>(profile, dir.string());
    window = std::make_unique<ScriptMainWindow>(*app, profile);
    app->Start();
  }
  void TearDown() override {
    window.reset();
    app->Exit();
    app.reset();
    std::filesystem::remove_all(dir);
    RoutingTest::TearDown();
  }
  /// Runs a script; "" when it succeeded, else what it reported. What it
  /// printed is kept in printed.
  std::string Run(const std::string& script) {
    std::ostringstream out, err;
    ScriptRunner runner(*app, out, err);
    runner.SetWindow(window.get());
    runner.Run(script);
    printed = out.str();
    return err.str();
  }
  /// A file in the test's folder.
  std::string PathOf(const std::string& name) const { return (dir / name).string(); }
  GvPageWidget& PageView() { return *window->Window().GetPageView(); }

  std::filesystem::path dir;
  GkMemoryProfile profile;
  GkRecordingMessageSink messages;
  std::unique_ptr<PlotwiseApp> app;
  std::unique_ptr<ScriptMainWindow> window;
  std::string printed;
};
