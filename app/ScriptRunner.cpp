/*
 * Runs a script one line at a time against the application, stopping at the first line that fails.
 * Run swaps the application's UI for a ScriptChoices so dialogs take their answers from the
 * script, and restores the window's UI afterwards. RunLines numbers and trims lines, skips blanks
 * and comments, and calls RunLine. RunLine splits each line with SplitLine and tries the runner's
 * own verbs first, then RunScriptPageLine, then ScriptGestures. RunCommand is shared by the
 * command verb, the page verbs and the gestures, so a greyed-out command fails the same way
 * everywhere.
 */
#include "app/ScriptRunner.h"

#include <charconv>
#include <cstdio>
#include <sstream>

#include "document/DocumentDump.h"
#include "document/GmDocument.h"
#include "app/CommandRouting.h"
#include "app/PlotwiseApp.h"
#include "app/ScriptChoices.h"
#include "app/ScriptGestures.h"
#include "app/ScriptPages.h"
#include "app/ScriptWindow.h"
#include "controllers/GcControllerManager.h"
#include "controllers/GcDrawGuidanceAttribute.h"
#include "platform/GkCmdUI.h"
#include "platform/GkFileReplace.h"
#include "platform/GkSystemClipboard.h"
#include "views/GvViewManager.h"

namespace {

/// The active tool as "tool KIND", with "step N of M" when it counts steps.
std::string ActiveToolState() {
  GcControllerManager& tools = GcControllerManager::GetInstance();
  std::string state = "tool " + std::to_string(tools.GetActiveKind());
  // The step count is reported only by tools that implement the guidance attribute; any other tool
  // gives just "tool KIND".
  const auto* steps = dynamic_cast<const GcDrawGuidanceAttribute*>(tools.GetActiveController());
  if (steps != nullptr && steps->GetStepCount() > 0) {
    state += " step " + std::to_string(steps->GetCurrentStep()) + " of " + std::to_string(steps->GetStepCount());
  }
  return state;
}

// Strips blanks, tabs and carriage returns from both ends, so a line saved with CRLF endings still
// matches the verbs; an all-blank text gives an empty string.
std::string Trim(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

/// Splits a line into its verb and argument. A "#" at the start of a word
/// starts a comment; an argument in double quotes is taken as written,
/// blanks and "#" included. Empty result: success, otherwise what is wrong.
std::string SplitLine(const std::string& line, std::string& verb, std::string& argument) {
  const std::size_t space = line.find_first_of(" \t");
  verb = line.substr(0, space);
  // A line with no blank has no argument, so every verb sees an empty argument in that case.
  const std::string rest = space == std::string::npos ? std::string() : Trim(line.substr(space + 1));
  if (!rest.empty() && rest[0] == '"') {
    const std::size_t close = rest.find('"', 1);
    if (close == std::string::npos) return "a quote is not closed";
    const std::string after = Trim(rest.substr(close + 1));
    // A comment may follow a closing quote, but nothing else may.
    if (!after.empty() && after[0] != '#') return "unexpected text after the quoted argument";
    argument = rest.substr(1, close - 1);
    return {};
  }
  std::size_t comment = 0;
  // A "#" starts a comment only at the start of the rest or after a blank. For "a#b # x", the "#"
  // at 1 follows 'a' and is skipped; the one at 4 follows a blank, so the argument is "a#b". A
  // rest starting with "#" gives an empty argument.
  while ((comment = rest.find('#', comment)) != std::string::npos && comment > 0 && !IsBlank(rest[comment - 1])) {
    ++comment;
  }
  argument = Trim(rest.substr(0, comment));
  return {};
}

}  // namespace

// Dialogs raised by any line are answered by the script's answers.
int ScriptRunner::Run(const std::string& script) {
  // Dialogs ask the script's answers first; the window's face comes back after.
  PlotwiseUi* const window = app_.GetUi();
  ScriptChoices choices(window, app_.GetProgramFolders());
  // choices_ is only valid inside this call, and RunLines dereferences it, so RunLines must only
  // be reached through Run.
  choices_ = &choices;
  app_.SetUi(&choices);
  const int code = RunLines(script);
  app_.SetUi(window);
  choices_ = nullptr;
  return code;
}

int ScriptRunner::RunLines(const std::string& script) {
  std::istringstream lines(script);
  std::string line;
  // Blank and comment lines are counted too, so "line N" in a report matches the line in the
  // script file.
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    const std::string command = Trim(line);
    if (command.empty() || command[0] == '#') continue;
    std::string problem = RunLine(command);
    // TakeUnanswered runs after every line, even one that failed, but its message is used only
    // when the line itself reported no problem.
    if (std::string unanswered = choices_->TakeUnanswered(); problem.empty()) problem = std::move(unanswered);
    if (!problem.empty()) {
      err_ << "line " << number << ": " << problem << "\n";
      return 1;
    }
    // Idle runs after each successful line, which makes each line one complete user action, as
    // main.cpp does when the event queue runs dry.
    GvViewManager::GetInstance().Idle();
  }
  return 0;
}

std::string ScriptRunner::RunLine(const std::string& line) {
  std::string verb, argument;
  if (std::string problem = SplitLine(line, verb, argument); !problem.empty()) return problem;
  GmDocument& document = app_.GetDocument();

  if (verb == "new") {
    if (!argument.empty()) return "new takes no argument";
    document.OnNewDocument();
    return {};
  }
  if (verb == "tool") {
    if (!argument.empty()) return "tool takes no argument";
    out_ << ActiveToolState() << "\n";
    return {};
  }
  if (verb == "open" || verb == "save") {
    if (argument.empty()) return verb + " needs a file";
    if (verb == "open") return app_.OpenDocument(argument) ? std::string() : "cannot open " + argument;
    // As Save As does: a name without the extension could not be opened again.
    const std::string path = GmDocument::WithDocumentExtension(argument);
    return document.OnSaveDocument(path) ? std::string() : "cannot save " + path;
  }
  if (verb == "command") {
    unsigned id = 0;
    // from_chars rejects a sign, a blank or text after the digits: "57" gives 57, while "57x" and
    // "-3" fail the line.
    const auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), id);
    if (argument.empty() || error != std::errc() || end != argument.data() + argument.size()) {
      return "command needs a command number";
    }
    return RunCommand(id);
  }
  if (verb == "dump") {
    // With no path the JSON goes to the runner's output stream; with a path it goes through the
    // file-replacement helper and counts only if the file was replaced.
    if (argument.empty()) return WriteDocumentJson(document, out_) ? std::string() : "cannot write the standard output";
    return WriteDocumentJsonFile(document, argument) == GkReplaceResult::kReplaced ? std::string()
                                                                                    : "cannot write " + argument;
  }
  if (verb == "clipboard") return ClipboardLine(argument);
  if (verb == "recover") {
    // A script never asks: the answer is written in the line.
    static const std::pair<const char*, RecoveryAnswer> kAnswers[] = {
        {"yes", RecoveryAnswer::kYes}, {"no", RecoveryAnswer::kNo}, {"discard", RecoveryAnswer::kDiscard}};
    for (const auto& [word, answer] : kAnswers) {
      if (argument == word) return app_.OfferRecovery(answer) ? std::string() : "nothing to recover";
    }
    return "recover needs yes, no or discard";
  }
  if (verb == "choose") {
    // Its own words: a quoted path may be followed by a flag.
    const std::size_t blank = line.find_first_of(" \t");
    std::string rest = blank == std::string::npos ? std::string() : Trim(line.substr(blank));
    // A " #" comment is cut only when the rest does not start with a quote; a quoted rest is
    // passed to Choose as it stands.
    if (const std::size_t comment = rest.find(" #"); comment != std::string::npos && rest.front() != '"') {
      rest = Trim(rest.substr(0, comment));
    }
    return choices_->Choose(rest);
  }
  // Page verbs are tried before gestures, and a verb that neither one claims is reported as
  // unknown.
  const ScriptGestures::CommandRunner runCommand = [this](UINT id) { return RunCommand(id); };
  if (const std::optional<std::string> problem = RunScriptPageLine(verb, argument, runCommand)) return *problem;
  ScriptGestures gestures(window_, runCommand);
  if (const std::optional<std::string> problem = gestures.Run(verb, argument)) return *problem;
  return "unknown command \"" + verb + "\"";
}

std::string ScriptRunner::ClipboardLine(const std::string& argument) {
  const GkSystemClipboard* clipboard = GkSystemClipboard::Installed();
  if (clipboard == nullptr) return "clipboard needs the system clipboard";
  if (argument.empty()) {
    for (const std::string& format : clipboard->GetFormats()) out_ << format << "\n";
    return {};
  }
  const std::size_t space = argument.find_first_of(" \t");
  // The format and path are split at the first blank, so a format name cannot hold a blank, but
  // the path can.
  if (space == std::string::npos) return "clipboard takes FORMAT PATH, or nothing";
  const std::string format = argument.substr(0, space);
  const std::string path = Trim(argument.substr(space + 1));
  const std::optional<std::vector<std::uint8_t>> data = clipboard->GetData(format);
  if (!data) return "the clipboard holds no " + format;
  // Through the same safe replacement as every other output: a failed
  // write leaves no partial file and is never reported as done.
  const GkReplaceResult written = GkReplaceFile(
      path, [&data](std::FILE* file) { return std::fwrite(data->data(), 1, data->size(), file) == data->size(); });
  return written == GkReplaceResult::kReplaced ? std::string() : "cannot write " + path;
}

std::string ScriptRunner::RunCommand(UINT id) {
  GkCmdUIState state;
  // Uses the window's routing when a window is set, otherwise the application's routing alone. The
  // update pass runs before the command itself, so a command the menu would grey out never runs.
  const bool answered = window_ ? window_->RouteUpdateCommand(id, &state) : RouteUpdateAppCommand(app_, id, &state);
  if (!state.Settle(answered)) return "command " + std::to_string(id) + " is disabled";
  const bool done = window_ ? window_->RouteCommand(id) : RouteAppCommand(app_, id);
  return done ? std::string() : "command " + std::to_string(id) + " is not available";
}
