#pragma once
// Scripted runs (`plotwise --script FILE`): one command per line, for bug
// reports, batch work and end-to-end tests.
//
//   # a comment           blank lines and comments are skipped
//   new                   an empty page
//   open PATH             open a document
//   save PATH             save the document as PATH (".qgd" added when missing)
//   command ID            a menu, tool-bar or palette command, as if chosen
//   dump [PATH]           the page as JSON (as --dump), to PATH or standard output
//
// A "#" after a blank starts a comment at the end of any line. A PATH in
// double quotes may hold blanks and " #": open "a #1.qgd".

#include <iosfwd>
#include <string>

class PlotwiseApp;

class ScriptRunner {
 public:
  ScriptRunner(PlotwiseApp& app, std::ostream& out, std::ostream& err) : app_(app), out_(out), err_(err) {}

  /// Runs the script text; stops at the first failing line, reporting
  /// "line N: message". Returns the exit code: 0 or 1.
  int Run(const std::string& script);

 private:
  /// Runs one line; empty result: success, otherwise what went wrong.
  std::string RunLine(const std::string& line);

  PlotwiseApp& app_;
  std::ostream& out_;
  std::ostream& err_;
};

/// Runs a script file headless, with the same start-up and exit as the
/// window; returns the exit code.
int RunScriptFile(const std::string& path);
