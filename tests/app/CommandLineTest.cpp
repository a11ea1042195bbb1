/*
 * Runs the command-line parser on argument lists and checks what it decides and prints. Version
 * and help finish the request with exit code 0, while unknown options and malformed export
 * arguments finish it with exit code 2 and an error. Other words are kept as files to open. A
 * window-title check for the document template sits here too.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <sstream>

#include "document/DocTemplate.h"
#include "app/Version.h"
#include "platform/GkCp932.h"

namespace {

struct Parsed {
  LaunchRequest request;
  std::string out;
  std::string err;
};

// Captures both streams the parser writes to, so each test can check that text went to the right
// one. The request is built first, then the captured text is copied in.
Parsed Parse(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  Parsed p{ParseCommandLine(args, out, err), {}, {}};
  p.out = out.str();
  p.err = err.str();
  return p;
}

TEST(CommandLine, VersionAndHelpAnswerAndExit) {
  const Parsed version = Parse({"--version"});
  EXPECT_TRUE(version.request.done);
  EXPECT_EQ(version.request.exitCode, 0);
  EXPECT_EQ(version.out, std::string("plotwise ") + kPlotwiseVersion + "\n");

  // Help still finishes the request when it follows a file name.
  for (const char* help : {"--help", "-h"}) {
    const Parsed p = Parse({"figure.qgd", help});
    EXPECT_TRUE(p.request.done) << help;
    EXPECT_EQ(p.request.exitCode, 0);
    EXPECT_NE(p.out.find("Usage: plotwise"), std::string::npos);
  }
}

TEST(CommandLine, UnknownOptionIsAnErrorWithUsage) {
  const Parsed p = Parse({"--frobnicate"});
  EXPECT_TRUE(p.request.done);
  EXPECT_EQ(p.request.exitCode, 2);
  EXPECT_NE(p.err.find("unknown option --frobnicate"), std::string::npos);
  EXPECT_TRUE(p.out.empty());
}

TEST(CommandLine, FilesAreKeptAndToolkitOptionsPassedOver) {
  // A single-dash toolkit option is not refused as unknown: it is passed over and only the two
  // file names are kept.
  const Parsed p = Parse({"-reverse", "a.qgd", "背景.bmp"});
  EXPECT_FALSE(p.request.done);
  EXPECT_EQ(p.request.files, (std::vector<std::string>{"a.qgd", "背景.bmp"}));
}

TEST(DocTemplate, WindowTitleNamesTheDocumentAndTheProduct) {
  EXPECT_EQ(GkCp932::ToUtf8(MakeMainWindowTitle({})), "無題 - Zelvo 図形ﾉｰﾄ");
  EXPECT_EQ(GkCp932::ToUtf8(MakeMainWindowTitle(GkCp932::FromUtf8("三角形.qgd").bytes)), "三角形.qgd - Zelvo 図形ﾉｰﾄ");
  EXPECT_EQ(GetDocTemplateField(kFilterExtension), ".qgd");
  EXPECT_EQ(GetDocTemplateField(kRegFileTypeId), "Plotwise.Document");
}

}  // namespace

namespace {

TEST(CommandLine, ExportTakesAFileAPictureAndAResolution) {
  const Parsed plain = Parse({"--export", "a.qgd", "a.png"});
  EXPECT_FALSE(plain.request.done);
  EXPECT_EQ(plain.request.exportFile, "a.qgd");
  EXPECT_EQ(plain.request.exportOut, "a.png");
  EXPECT_EQ(plain.request.exportDpi, 96);
  // The resolution may come before or after the export arguments. 1 and 1200 are accepted, 0 and
  // 1201 refused below, and 96 is the default when none is given.
  EXPECT_EQ(Parse({"--dpi", "1200", "--export", "a.qgt", "b.bmp"}).request.exportDpi, 1200);
  EXPECT_EQ(Parse({"--export", "a.qgd", "b.bmp", "--dpi", "1"}).request.exportDpi, 1);

  for (const std::vector<std::string>& wrong :
       {std::vector<std::string>{"--export", "a.qgd"}, {"--export", "a.qgd", "b.png", "--dpi"},
        {"--export", "a.qgd", "b.png", "--dpi", "0"}, {"--export", "a.qgd", "b.png", "--dpi", "1201"},
        {"--export", "a.qgd", "b.png", "--dpi", "300dpi"}, {"--export", "a.qgd", "b.png", "--dpi", "-5"}}) {
    const Parsed p = Parse(wrong);
    EXPECT_TRUE(p.request.done) << wrong.back();
    EXPECT_EQ(p.request.exitCode, 2) << wrong.back();
    EXPECT_FALSE(p.err.empty());
  }
}

}  // namespace
