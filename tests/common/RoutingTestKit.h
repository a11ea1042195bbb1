#pragma once
// Stand-ins shared by the routing tests: controllers that write what they
// hear into a log, and a fixture that gives every test fresh managers.

#include <memory>
#include <string>
#include <vector>

#include "../common/ViewTestKit.h"
#include "controllers/GcController.h"
#include "controllers/GcControllerEventReceiver.h"
#include "controllers/GcControllerManager.h"
#include "controllers/GcDrawGuidanceAttribute.h"
#include "controllers/GcGeneralController.h"
#include "platform/GkCmdUI.h"

/// A tool that logs its activation and, while active, the mouse events.
class LoggingController : public GcController, public GcDrawGuidanceAttribute, public MouseLog {
 public:
  LoggingController(std::string name, EventLog& log) : MouseLog(log), name_(std::move(name)), log_(log) {}
  void Initialize(int) override { log_.push_back(name_ + ".Initialize"); }
  void Terminate(int) override { log_.push_back(name_ + ".Terminate"); }
  void Activate() override {
    log_.push_back(name_ + ".Activate");
    GvViewManager::GetInstance().AddMouseReceiver(this);
  }
  void Deactivate() override {
    const GcController* pending = GcControllerManager::GetInstance().GetPendingController();
    log_.push_back(name_ + ".Deactivate pending=" + NameOf(pending));
    GvViewManager::GetInstance().RemoveMouseReceiver(this);
  }
  bool OnCommand(UINT id) override {
    log_.push_back(name_ + ".OnCommand " + std::to_string(id));
    return true;
  }
  bool HandlesRightButton() override { return handlesRightButton; }
  void SetStep(int step) { SetCurrentStep(step); }
  void SetPrompt(int id) { SetStatusPromptId(id); }

  static std::string NameOf(const GcController* c) {
    const auto* logging = dynamic_cast<const LoggingController*>(c);
    return logging ? logging->name_ : "null";
  }

  bool handlesRightButton = false;

 private:
  std::string name_;
  EventLog& log_;
};

/// Logs controller switches as Changing(name) / Changed(name).
class ControllerLog : public GcControllerEventReceiver {
 public:
  explicit ControllerLog(EventLog& log) : log_(log) {}
  void OnControllerChanging(GcController* c) override {
    log_.push_back("Changing(" + LoggingController::NameOf(c) + ")");
  }
  void OnControllerChanged(GcController* c) override { log_.push_back("Changed(" + LoggingController::NameOf(c) + ")"); }
  void OnGuidanceChanged(GcController* c) override { log_.push_back("Guidance(" + LoggingController::NameOf(c) + ")"); }

 private:
  EventLog& log_;
};

/// Records what a controller answered for one command; -1 is untouched.
class FakeCmdUI : public GkCmdUI {
 public:
  void Enable(bool on) override { enabled = on ? 1 : 0; }
  void SetCheck(int state) override { checked = state; }
  int enabled = -1;
  int checked = -1;
};

/// How a LoggingTool behaves.
struct ToolOptions {
  bool enabled = true;                   // IsEnabled
  bool oneShot = false;                  // returns to the selection tool from Activate
  bool offersSelectionCommands = false;  // a selection tool or one derived from it
};

/// A general controller that logs its creation and activation.
class LoggingTool : public GcGeneralController {
 public:
  LoggingTool(std::string name, EventLog& log, ToolOptions options)
      : options(options), name_(std::move(name)), log_(log) {}
  bool IsEnabled() override { return options.enabled; }
  void Initialize(int) override { log_.push_back(name_ + ".Initialize"); }
  void Activate() override {
    GcGeneralController::Activate();
    if (options.offersSelectionCommands) RegisterToolCommands(GcCommandScope::kSelectionTools);
    log_.push_back(name_ + ".Activate");
    if (options.oneShot) GcControllerManager::GetInstance().SelectNeutral();
  }
  void Deactivate() override { log_.push_back(name_ + ".Deactivate"); }

  /// The tool's name, or the logging controller's.
  static std::string NameOf(const GcController* c) {
    const auto* tool = dynamic_cast<const LoggingTool*>(c);
    return tool ? tool->name_ : LoggingController::NameOf(c);
  }

  ToolOptions options;

 private:
  std::string name_;
  EventLog& log_;
};

/// Logs switches as Changing(name) / Changed(name), marking an announced
/// controller that is not the active one.
class ToolSwitchLog : public GcControllerEventReceiver {
 public:
  explicit ToolSwitchLog(EventLog& log) : log_(log) {}
  void OnControllerChanging(GcController* c) override { log_.push_back("Changing(" + LoggingTool::NameOf(c) + ")"); }
  void OnControllerChanged(GcController* c) override {
    const bool active = GcControllerManager::GetInstance().GetActiveController() == c;
    log_.push_back("Changed(" + LoggingTool::NameOf(c) + ")" + (active ? "" : " but not active"));
  }

 private:
  EventLog& log_;
};

/// Fresh managers for every test; the controller table knows the kinds the
/// test registers with AddController.
class RoutingTest : public ViewTest {
 protected:
  void TearDown() override {
    GcControllerManager::DestroyInstance();
    ViewTest::TearDown();
  }

  /// Registers a logging controller for kind under name.
  void AddController(int kind, const std::string& name) {
    Controllers().GetControllerTable().SetCreator(
        kind, [this, name] { return std::make_unique<LoggingController>(name, log); });
  }
  /// Registers a logging general controller for kind under name.
  void AddTool(int kind, const std::string& name, ToolOptions options = {}) {
    Controllers().GetControllerTable().SetCreator(
        kind, [this, name, options] { return std::make_unique<LoggingTool>(name, log, options); });
  }
  LoggingTool* ToolOf(int kind) {
    return static_cast<LoggingTool*>(Controllers().GetControllerTable().GetController(kind));
  }
  /// What the active controller answers for a command, as
  /// "handled|unhandled enabled|disabled|- [checked]".
  static std::string UpdateOf(UINT id) {
    FakeCmdUI ui;
    const bool handled = Controllers().OnUpdateCommand(id, &ui);
    std::string text = handled ? "handled " : "unhandled ";
    text += ui.enabled < 0 ? "-" : ui.enabled ? "enabled" : "disabled";
    if (ui.checked > 0) text += " checked";
    return text;
  }

  LoggingController* ControllerOf(int kind) {
    return static_cast<LoggingController*>(Controllers().GetControllerTable().GetController(kind));
  }

  static GcControllerManager& Controllers() { return GcControllerManager::GetInstance(); }
};
