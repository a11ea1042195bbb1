#include "app/CommandLine.h"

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
         "  --version     print the version and exit\n"
         "  --help        print this help and exit\n";
}

bool IsHelp(const std::string& arg) { return arg == "--help" || arg == "-h"; }

}  // namespace

LaunchRequest ParseCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  LaunchRequest request;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--dump" || arg == "--script" || arg == "--recover") {
      if (i + 1 >= args.size()) {
        err << "plotwise: " << arg << " needs a file\n";
        return {true, 2, {}, {}, {}, {}};
      }
      (arg == "--dump" ? request.dumpPath : arg == "--script" ? request.scriptPath : request.recoverPath) = args[++i];
      continue;
    }
    if (arg == "--version") {
      out << "plotwise " << kPlotwiseVersion << "\n";
      return {true, 0, {}, {}, {}, {}};
    }
    if (IsHelp(arg)) {
      PrintUsage(out);
      return {true, 0, {}, {}, {}, {}};
    }
    if (arg.rfind("--", 0) == 0) {
      err << "plotwise: unknown option " << arg << "\n";
      PrintUsage(err);
      return {true, 2, {}, {}, {}, {}};
    }
    if (arg.size() > 1 && arg[0] == '-') continue;  // the window toolkit's own options
    request.files.push_back(arg);
  }
  return request;
}
