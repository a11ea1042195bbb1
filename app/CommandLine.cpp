/*
 * Turns the argument list into a LaunchRequest. File options take the arguments after them,
 * --version and --help print and end with code 0, and a malformed or unknown double-dash option
 * ends with code 2. Plain arguments collect as files to open, and Done builds the early-exit
 * requests.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <ostream>

#include "app/Version.h"

namespace {

void PrintUsage(std::ostream& out) {
  out << "Usage: plotwise [options] [file]\n"
         "  Opens the editor, with the file if one is given.\n"
         "\n"
         "Options:\n"
         "  --dump FILE   print the document FILE as JSON and exit (1 if it cannot be read)\n"
         "  --script FILE run the commands in FILE without a window (see the README)\n"
         "  --recover FILE open the page another editor left in FILE for recovery\n"
         "  --export FILE OUT [--dpi N]\n"
         "                write the page of the document or parts file FILE as the picture OUT\n"
         "                (.bmp, .emf, .png, .svg or .pdf; N dots per inch, 1-1200, default 96)\n"
         "  --version     print the version and exit\n"
         "  --help        print this help and exit\n";
}

/// The command line was handled: exit with code.
LaunchRequest Done(int code) {
  LaunchRequest request;
  request.done = true;
  request.exitCode = code;
  return request;
}

bool IsHelp(const std::string& arg) { return arg == "--help" || arg == "-h"; }

/// A whole decimal number within [low, high].
bool ParseBounded(const std::string& text, int low, int high, int& value) {
  // The whole text must be digits: for "12x" end stops short of the text, and "" is rejected
  // outright. For example, "300" with [1, 1200] passes and sets value to 300.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && error == std::errc() && end == text.data() + text.size() && value >= low && value <= high;
}

}  // namespace

LaunchRequest ParseCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  LaunchRequest request;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--dump" || arg == "--script" || arg == "--recover") {
      // An option given last with no file after it ends the run with code 2.
      if (i + 1 >= args.size()) {
        err << "plotwise: " << arg << " needs a file\n";
        return Done(2);
      }
      (arg == "--dump" ? request.dumpPath : arg == "--script" ? request.scriptPath : request.recoverPath) = args[++i];
      continue;
    }
    if (arg == "--export") {
      // Two more arguments are needed: for {"--export", "a"}, i is 0 and the size is 2, so 0 + 2
      // >= 2 reports the error.
      if (i + 2 >= args.size()) {
        err << "plotwise: --export needs a file and a picture to write\n";
        return Done(2);
      }
      request.exportFile = args[++i];
      request.exportOut = args[++i];
      continue;
    }
    if (arg == "--dpi") {
      if (i + 1 >= args.size() || !ParseBounded(args[i + 1], 1, 1200, request.exportDpi)) {
        err << "plotwise: --dpi needs a number from 1 to 1200\n";
        return Done(2);
      }
      ++i;
      continue;
    }
    if (arg == "--version") {
      out << "plotwise " << kPlotwiseVersion << "\n";
      return Done(0);
    }
    if (IsHelp(arg)) {
      PrintUsage(out);
      return Done(0);
    }
    // Any other argument starting with "--" is unknown; the usage goes to err so the error and the
    // help appear together.
    if (arg.rfind("--", 0) == 0) {
      err << "plotwise: unknown option " << arg << "\n";
      PrintUsage(err);
      return Done(2);
    }
    // A lone "-" falls through and is taken as a file name.
    if (arg.size() > 1 && arg[0] == '-') continue;  // the window toolkit's own options
    request.files.push_back(arg);
  }
  return request;
}
