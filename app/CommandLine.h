#pragma once
// The command-line face of the program: what to do before (or instead of)
// opening the window.

#include <iosfwd>
#include <string>
#include <vector>

struct LaunchRequest {
  /// Exit right away with exitCode (the command line was handled).
  bool done = false;
  int exitCode = 0;
  /// Files named on the command line, for the window to open.
  std::vector<std::string> files;
  /// --dump: write this document as JSON and exit.
  std::string dumpPath;
  /// --script: run this script headless and exit.
  std::string scriptPath;
  /// --recover: open this recovery copy in the editor instead of a file.
  std::string recoverPath;
  /// --export FILE OUT [--dpi N]: write the page of FILE as the picture OUT.
  std::string exportFile;
  std::string exportOut;
  int exportDpi = 96;
};

/// Reads the arguments (without the program name). Prints the version,
/// the usage or an error to out/err as asked. Single-dash options other
/// than -h belong to the window toolkit and are passed over, so this runs
/// both before the toolkit starts (no display needed to answer --version)
/// and after it has taken its own options out.
LaunchRequest ParseCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
