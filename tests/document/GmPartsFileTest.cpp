// Parts files: the figures written with the three header strings and one
// object list, read back all or nothing by the file's own version.

#include "document/GmPartsFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "FigureDocumentTestKit.h"
#include "figures/GmLine.h"
#include "platform/GkArchive.h"

namespace {

// Files go into the kit's "parts" folder. Lines come from the factory as raw pointers, so each
// test wraps them in unique_ptr.
class PartsFileTest : public FigureDocumentTest {
 protected:
  PartsFileTest() : FigureDocumentTest("parts") {}

  GmLine* Line(int x1, int y1, int x2, int y2) {
    auto* line = Make<GmLine>(kKindLine);
    line->SetPoints(x1, y1, x2, y2);
    return line;
  }
  std::vector<std::uint8_t> FileBytes(const std::string& name) {
    std::ifstream in(PathOf(name), std::ios::binary);
    // The whole file as bytes; a missing file gives none.
    return {std::istreambuf_iterator<char>(in), {}};
  }
  void WriteBytes(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(PathOf(name), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                        static_cast<std::streamsize>(bytes.size()));
  }
  // Formats a line's two points as "x1,y1-x2,y2", for example "1000,1000-3000,1000". The object
  // must be a GmLine.
  static std::string Points(GmObject* object) {
    GkPoint a, b;
    dynamic_cast<GmLine*>(object)->GetPoints(a, b);
    return std::to_string(a.x) + "," + std::to_string(a.y) + "-" + std::to_string(b.x) + "," + std::to_string(b.y);
  }
  /// Reads a file: the objects read (owned here) and the problem.
  std::vector<std::unique_ptr<GmObject>> Read(const std::string& name, std::string& problem) {
    std::vector<GmObject*> objects;
    GmPartsFile::Read(PathOf(name), objects, problem);
    // GmPartsFile::Read fills raw pointers; moving them into unique_ptrs frees them along with the
    // result.
    return {objects.begin(), objects.end()};
  }
};

TEST_F(PartsFileTest, TwoFiguresAreTheThreeHeaderStringsAndAListOfTwo) {
  std::unique_ptr<GmLine> a(Line(1000, 1000, 3000, 1000));
  std::unique_ptr<GmLine> b(Line(2000, 500, 2500, 4000));
  b->SetArrowHeadType(1, 7);
  // Write returns the problem text, which is empty on success.
  ASSERT_EQ(GmPartsFile::Write(PathOf("two.qgt"), {a.get(), b.get()}), "");

  // The file is read by hand with GkArchive to show its layout: three strings, then the list
  // count.
  GkMemoryStream stream(FileBytes("two.qgt"));
  GkArchive ar(stream, GkArchive::kLoading);
  EXPECT_EQ(ar.ReadString(), "QGT");
  EXPECT_EQ(ar.ReadString(), " ");
  EXPECT_EQ(ar.ReadString(), "VER 108");
  EXPECT_EQ(ar.ReadCount(), 2u);

  std::string problem;
  const auto read = Read("two.qgt", problem);
  EXPECT_EQ(problem, "");
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(Points(read[0].get()), "1000,1000-3000,1000");
  EXPECT_EQ(Points(read[1].get()), "2000,500-2500,4000");
  EXPECT_EQ(dynamic_cast<GmLine*>(read[1].get())->GetArrowHead(1)->GetType(), 7);
  // Reading parts files leaves the document's file version as it was.
  EXPECT_EQ(document->GetFileVersion(), "VER 108");
}

TEST_F(PartsFileTest, AnOlderFileIsReadByItsOwnVersion) {
  std::unique_ptr<GmLine> line(Line(1000, 1000, 3000, 2000));
  line->SetArrowHeadType(0, 7);
  ASSERT_EQ(GmPartsFile::Write(PathOf("new.qgt"), {line.get()}), "");
  // Version 104 had no fill pattern and no arrow heads: the 14 bytes before
  // the line's six coordinates go, and the header says so.
  std::vector<std::uint8_t> bytes = FileBytes("new.qgt");
  // The last 24 bytes are the six 4-byte coordinates, 6 × 4 = 24.
  bytes.erase(bytes.end() - 24 - 14, bytes.end() - 24);
  const std::string v108 = "VER 108";
  const auto at = std::search(bytes.begin(), bytes.end(), v108.begin(), v108.end());
  ASSERT_NE(at, bytes.end());
  // at[6] is the '8' of "VER 108", so the header now reads VER 104.
  at[6] = '4';
  WriteBytes("old.qgt", bytes);

  std::string problem;
  const auto read = Read("old.qgt", problem);
  EXPECT_EQ(problem, "");
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(Points(read[0].get()), "1000,1000-3000,2000");
  // An arrow head is not in the older layout, so it reads back as kNone.
  EXPECT_EQ(dynamic_cast<GmLine*>(read[0].get())->GetArrowHead(0)->GetType(), GmArrowHead::kNone);
  EXPECT_EQ(document->GetFileVersion(), "VER 108");
}

TEST_F(PartsFileTest, WhatIsNotAWholePartsFileGivesNothingAndSaysWhy) {
  std::unique_ptr<GmLine> a(Line(1000, 1000, 3000, 1000));
  std::unique_ptr<GmLine> b(Line(1000, 2000, 3000, 2000));
  ASSERT_EQ(GmPartsFile::Write(PathOf("good.qgt"), {a.get(), b.get()}), "");
  const std::vector<std::uint8_t> good = FileBytes("good.qgt");
  ASSERT_EQ(GmPartsFile::Write(PathOf("empty.qgt"), {}), "");

  std::vector<std::uint8_t> foreign = good;
  foreign[1] = 'X';  // "XGT"
  std::vector<std::uint8_t> trailing = good;
  trailing.push_back(0);
  std::vector<std::uint8_t> hugeCount = good;
  // The file is cut to its first 20 bytes, so the two figures its list announces cannot be there.
  hugeCount.resize(20);
  const std::string damaged = "ファイルの内容が壊れているため、開くことができません。";
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    std::string problem;  // how the message starts; empty: no message
  } const cases[] = {
      {"foreign.qgt", foreign, "このﾌｧｲﾙはﾌｫｰﾏｯﾄが異なります"},
      {"short.qgt", {good.begin(), good.end() - 3}, damaged},
      {"trailing.qgt", trailing, damaged},
      {"count.qgt", hugeCount, damaged},
      {"nothing.qgt", {}, damaged},
      {"empty-list.qgt", FileBytes("empty.qgt"), ""},
  };
  for (const Case& c : cases) {
    WriteBytes(c.name, c.bytes);
    // Read must overwrite "untouched", either with the problem or with an empty string when the
    // file is fine.
    std::string problem = "untouched";
    // No case gives objects, whether the file is refused or its list is empty.
    EXPECT_TRUE(Read(c.name, problem).empty()) << c.name;
    EXPECT_EQ(problem.substr(0, c.problem.size()), c.problem) << c.name;
    if (c.problem.empty()) {
      EXPECT_EQ(problem, "") << c.name;
    }
  }
  std::string problem;
  EXPECT_TRUE(Read("missing.qgt", problem).empty());
  // rfind at position 0 tests the prefix; the message goes on with the path.
  EXPECT_EQ(problem.rfind("ファイルを開くことができませんでした。", 0), 0u);
  EXPECT_EQ(document->GetFileVersion(), "VER 108");
}

TEST_F(PartsFileTest, AFailedWriteLeavesTheOlderFileAndSaysSo) {
  std::unique_ptr<GmLine> a(Line(1000, 1000, 3000, 1000));
  WriteBytes("kept.qgt", {'o', 'l', 'd'});
  // Only the owner may read the file, so replacing it fails. The three old bytes must survive, and
  // the problem names the path.
  std::filesystem::permissions(PathOf("kept.qgt"), std::filesystem::perms::owner_read);
  const std::string problem = GmPartsFile::Write(PathOf("kept.qgt"), {a.get()});
  EXPECT_NE(problem.find(PathOf("kept.qgt")), std::string::npos);
  EXPECT_EQ(FileBytes("kept.qgt"), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
  // A save into a missing folder fails with the message that the original file is left as it was.
  EXPECT_NE(GmPartsFile::Write(PathOf("no/such/folder/x.qgt"), {a.get()}).find(
                "ファイルを保存できませんでした。元のファイルはそのまま残っています。"),
            std::string::npos);
}

}  // namespace
