#pragma once
// Scripted runs (`plotwise --script FILE`): one command per line, for bug
// reports, batch work and end-to-end tests.
//
//   # a comment           blank lines and comments are skipped
//   new                   an empty page
//   tool                  prints the active tool: "tool KIND", and "step N of M"
//                         for a tool that counts its steps
//   open PATH             open a document
//   save PATH             save the document as PATH (".qgd" added when missing)
//   command ID            a menu, tool-bar or palette command, as if chosen;
//                         a command the menu would grey out fails the line
//   dump [PATH]           the page as JSON (as --dump), to PATH or standard output
//   clipboard [FORMAT PATH]  the formats on the system clipboard, one a line to
//                         standard output; or one format's bytes saved as PATH
//   choose ...            answers the next dialog (ScriptChoices.h)
//
// and the verbs that act on the page through the window (ScriptGestures.h).
// A "#" after a blank starts a comment at the end of any line. A PATH in
// double quotes may hold blanks and " #": open "a #1.qgd".
// Each line is one user action: the application is idle after it.

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "platform/GkTypes.h"

class PlotwiseApp;
class ScriptChoices;
class ScriptWindow;

class ScriptRunner {
 public:
  ScriptRunner(PlotwiseApp& app, std::ostream& out, std::ostream& err) : app_(app), out_(out), err_(err) {}

  /// Runs the script text; stops at the first failing line, reporting
  /// "line N: message". Returns the exit code: 0 or 1.
  int Run(const std::string& script);
  /// The main window the page verbs act through (null: none).
  void SetWindow(ScriptWindow* window) { window_ = window; }

 private:
  int RunLines(const std::string& script);
  /// Runs one line; empty result: success, otherwise what went wrong.
  std::string RunLine(const std::string& line);
  /// Runs a command if the menu would offer it; empty on success.
  std::string RunCommand(UINT id);
  /// The clipboard line; empty on success.
  std::string ClipboardLine(const std::string& argument);

  PlotwiseApp& app_;
  std::ostream& out_;
  std::ostream& err_;
  ScriptWindow* window_ = nullptr;
  ScriptChoices* choices_ = nullptr;  // while Run runs
};

class GkProfile;

/// Makes the main window for a scripted run, hidden, once the application
/// object exists, and gives its face for the page verbs.
using ScriptWindowMaker = std::function<std::unique_ptr<ScriptWindow>(PlotwiseApp&, GkProfile&)>;

/// Runs a script file with the same start-up and exit as the editor, the
/// window made by makeWindow; returns the exit code. The toolkit must exist.
int RunScriptFile(const std::string& path, const ScriptWindowMaker& makeWindow);
