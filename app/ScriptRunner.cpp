#include "app/ScriptRunner.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "document/DocumentDump.h"
#include "document/GmDocument.h"
#include "app/CommandRouting.h"
#include "app/PlotwiseApp.h"
#include "app/ScriptGestures.h"
#include "app/ScriptWindow.h"
#include "platform/GkCmdUI.h"
#include "views/GvViewManager.h"

namespace {

std::string Trim(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

}  // namespace

int ScriptRunner::Run(const std::string& script) {
  std::istringstream lines(script);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    const std::string command = Trim(line);
    if (command.empty() || command[0] == '#') continue;
    const std::string problem = RunLine(command);
    if (!problem.empty()) {
      err_ << "line " << number << ": " << problem << "\n";
      return 1;
    }
    GvViewManager::GetInstance().Idle();
  }
  return 0;
}

std::string ScriptRunner::RunLine(const std::string& line) {
  const std::size_t space = line.find_first_of(" \t");
  const std::string verb = line.substr(0, space);
  const std::string argument = space == std::string::npos ? std::string() : Trim(line.substr(space + 1));
  GmDocument& document = app_.GetDocument();

  if (verb == "new") {
    if (!argument.empty()) return "new takes no argument";
    document.OnNewDocument();
    return {};
  }
  if (verb == "open" || verb == "save") {
    if (argument.empty()) return verb + " needs a file";
    const bool ok = verb == "open" ? document.OnOpenDocument(argument) : document.OnSaveDocument(argument);
    return ok ? std::string() : "cannot " + verb + " " + argument;
  }
  if (verb == "command") {
    unsigned id = 0;
    const auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), id);
    if (argument.empty() || error != std::errc() || end != argument.data() + argument.size()) {
      return "command needs a command number";
    }
    return RunCommand(id);
  }
  if (verb == "dump") {
    if (argument.empty()) {
      WriteDocumentJson(document, out_);
      return {};
    }
    std::ofstream file(argument);
    if (!file) return "cannot write " + argument;
    WriteDocumentJson(document, file);
    return file ? std::string() : "cannot write " + argument;
  }
  ScriptGestures gestures(window_, [this](UINT id) { return RunCommand(id); });
  if (const std::optional<std::string> problem = gestures.Run(verb, argument)) return *problem;
  return "unknown command \"" + verb + "\"";
}

std::string ScriptRunner::RunCommand(UINT id) {
  GkCmdUIState state;
  const bool answered = window_ ? window_->RouteUpdateCommand(id, &state) : RouteUpdateAppCommand(app_, id, &state);
  if (!state.Settle(answered)) return "command " + std::to_string(id) + " is disabled";
  const bool done = window_ ? window_->RouteCommand(id) : RouteAppCommand(app_, id);
  return done ? std::string() : "command " + std::to_string(id) + " is not available";
}
