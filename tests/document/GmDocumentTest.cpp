#include "document/GmDocument.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../common/RoutingTestKit.h"
#include "../common/TestFigures.h"
#include "document/DocumentDump.h"
#include "platform/GkCompoundFile.h"
#include "platform/GkCp932.h"
#include "platform/testing/GkRecordingMessageSink.h"

namespace {

namespace fs = std::filesystem;

const std::vector<std::uint8_t> kHeader = {0x03, 'Q', 'G', 'H', 0x01, ' ', 0x07, 'V', 'E', 'R', ' ', '1', '0', '8'};

class DocumentTest : public RoutingTest {
 protected:
  void SetUp() override {
    RegisterTestFigures();
    dir = fs::path(::testing::TempDir()) / ("doc-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
  }
  void TearDown() override {
    document.reset();
    fs::remove_all(dir);
    RoutingTest::TearDown();
  }
  std::string PathOf(const std::string& name) const { return (dir / name).string(); }
  GmObjectDatabase& Page() { return Model().GetDatabase(); }
  TestBox* Box(const std::string& name, GkRect r = {0, 0, 1000, 1000}) {
    auto* box = new TestBox(name, r);
    box->Update();
    return box;
  }
  std::vector<std::uint8_t> Contents() {
    GkMemoryStream stream;
    GkArchive ar(stream, GkArchive::kStoring);
    document->Serialize(ar);
    return stream.Bytes();
  }
  /// Writes a structured storage file with the given Contents stream.
  void WriteFile(const std::string& path, const std::vector<std::uint8_t>& contents,
                 const char* streamName = GmDocument::kContentsStream) {
    GkStorageEntry root;
    root.isStorage = true;
    root.children.push_back({streamName, false, contents, {}});
    std::string error;
    ASSERT_TRUE(GkCompoundFile::Write(path, root, error)) << error;
  }
  std::string PageNames() {
    std::string names;
    for (GmObject* o : Page().GetFigures()) names += static_cast<TestBox*>(o)->name;
    return names;
  }

  fs::path dir;
  GkRecordingMessageSink messages;
  std::unique_ptr<GmDocument> document = std::make_unique<GmDocument>();
};

TEST_F(DocumentTest, EmptyDocumentContentsAreHeaderNoItemsAndAnEmptyRoot) {
  const std::vector<std::uint8_t> bytes = Contents();
  ASSERT_EQ(bytes.size(), kHeader.size() + 4 + 92 + 2);
  EXPECT_TRUE(std::equal(kHeader.begin(), kHeader.end(), bytes.begin()));
  EXPECT_EQ(bytes[14], 0);  // item count
  EXPECT_EQ(bytes[bytes.size() - 2], 0);  // empty member list
  EXPECT_EQ(bytes[bytes.size() - 1], 0);
}

TEST_F(DocumentTest, SavedPageReadsBackTheSameAndWritesEachClassRecordOnce) {
  auto* a = Box("a", {100, 200, 1100, 700});
  a->SetFillColor(GkRgb(1, 2, 3));
  a->SetLineStyle(4);
  a->Rotate(600, 450, 30.0f);
  Page().AddObject(a, false);
  GmGroup* inner = Model().GetFactory().CreateGroup(0);
  inner->AddMember(Box("b"));
  inner->AddMember(Box("c", {5000, 5000, 6000, 7000}));
  inner->Update();
  GmGroup* outer = Model().GetFactory().CreateGroup(0);
  outer->AddMember(inner);
  outer->AddMember(Box("d"));
  outer->Update();
  Page().AddObject(outer, false);
  const std::vector<std::uint8_t> bytes = Contents();
  const std::string text(bytes.begin(), bytes.end());
  EXPECT_EQ(text.find("TestBox"), text.rfind("TestBox"));
  EXPECT_EQ(text.find("GmGroup"), text.rfind("GmGroup"));

  std::ostringstream before;
  WriteDocumentJson(*document, before);
  ASSERT_TRUE(document->OnSaveDocument(PathOf("page.qgd")));
  EXPECT_FALSE(document->IsModified());
  document->OnNewDocument();
  EXPECT_TRUE(Page().GetObjects().empty());
  ASSERT_TRUE(document->OnOpenDocument(PathOf("page.qgd")));
  std::ostringstream after;
  WriteDocumentJson(*document, after);
  EXPECT_EQ(after.str(), before.str());
  EXPECT_EQ(PageNames(), "abcd");
  EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(DocumentTest, ExtensionsAreComparedExactly) {
  WriteFile(PathOf("a.QGD"), Contents());
  EXPECT_FALSE(document->OnOpenDocument(PathOf("a.QGD")));
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text, "このﾌｧｲﾙはﾌｫｰﾏｯﾄが異なります");
  WriteFile(PathOf("a.qge"), Contents());
  EXPECT_TRUE(document->OnOpenDocument(PathOf("a.qge")));
  EXPECT_TRUE(GmDocument::HasDocumentExtension("dir.qgd/qgd"));  // no dot: the whole name
  EXPECT_FALSE(GmDocument::HasDocumentExtension("dir.qgd/file"));
}

TEST_F(DocumentTest, NewerVersionsAreRefusedWithTheWarning) {
  Page().AddObject(Box("kept"), false);
  std::vector<std::uint8_t> bytes = Contents();
  bytes[13] = '9';  // VER 109
  WriteFile(PathOf("new.qgd"), bytes);
  EXPECT_FALSE(document->OnOpenDocument(PathOf("new.qgd")));
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text,
            "未対応のバージョンのデータです。このバージョンでは編集する事ができません。");
  EXPECT_EQ(messages.Messages()[0].style, MB_OK | MB_ICONEXCLAMATION);
  EXPECT_EQ(PageNames(), "kept");
}

TEST_F(DocumentTest, Version104FiguresHaveFourAttributeIntegers) {
  auto* box = Box("old");
  box->SetFillPattern(560);
  box->SetLineWidth(50);
  Page().AddObject(box, false);
  std::vector<std::uint8_t> bytes = Contents();
  bytes[13] = '4';  // VER 104
  // Header 14, item count 4, root part 92, list count 2, then the box's
  // tag, schema, name length and name; its object part, four integers,
  // then the pattern, which a version-104 file does not have.
  const std::size_t pattern = 14 + 4 + 92 + 2 + 2 + 2 + 2 + 7 + 92 + 16;
  bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(pattern), bytes.begin() + static_cast<std::ptrdiff_t>(pattern) + 4);
  WriteFile(PathOf("old.qgd"), bytes);
  document->OnNewDocument();
  ASSERT_TRUE(document->OnOpenDocument(PathOf("old.qgd")));
  auto* read = dynamic_cast<TestBox*>(Page().GetObjects().at(0));
  ASSERT_NE(read, nullptr);
  int p = -1, w = 0;
  read->GetFillPattern(&p);
  read->GetLineWidth(&w);
  EXPECT_EQ(p, 0);
  EXPECT_EQ(w, 50);
  EXPECT_EQ(read->name, "old");
  EXPECT_EQ(document->GetOpenedVersion(), "VER 104");
  EXPECT_EQ(document->GetFileVersion(), "VER 108");
}

/// An item list of two embedded items that both claim number 1, then an
/// empty page.
std::vector<std::uint8_t> TwoItemsNumberedOne() {
  std::vector<std::uint8_t> bytes = {2, 0, 0, 0, 0xFF, 0xFF, 0, 0, 12, 0};
  for (char c : std::string("GmClientItem")) bytes.push_back(static_cast<std::uint8_t>(c));
  const std::vector<std::uint8_t> record = {0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0,
                                            10, 0, 0, 0, 10, 0, 0, 0, 210, 0, 0, 0, 210, 0, 0, 0};
  bytes.insert(bytes.end(), record.begin(), record.end());
  bytes.push_back(0x01);  // the class written before (index 1), with its bit
  bytes.push_back(0x80);
  bytes.insert(bytes.end(), record.begin(), record.end());
  bytes.insert(bytes.end(), 92 + 2, 0);  // an empty page: it is only the items that are wrong
  return bytes;
}

TEST_F(DocumentTest, HostileFilesEndInAMessageAndAnUntouchedPage) {
  Page().AddObject(Box("kept"), false);
  document->SetModifiedFlag(false);
  const std::vector<std::uint8_t> good = Contents();
  auto withTail = [&](std::vector<std::uint8_t> tail) {
    std::vector<std::uint8_t> bytes(good.begin(), good.begin() + 14);
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    return bytes;
  };
  const std::vector<std::uint8_t> root(92, 0);
  auto page = [&](std::vector<std::uint8_t> list) {
    std::vector<std::uint8_t> tail = {0, 0, 0, 0};
    tail.insert(tail.end(), root.begin(), root.end());
    tail.insert(tail.end(), list.begin(), list.end());
    return withTail(tail);
  };
  struct Case {
    const char* name;
    std::vector<std::uint8_t> contents;
    const char* stream;
  };
  const Case cases[] = {
      {"truncated", std::vector<std::uint8_t>(good.begin(), good.end() - 30), "Contents"},
      {"no Contents stream", good, "Other"},
      {"unknown class", page({1, 0, 0xFF, 0xFF, 100, 0, 4, 0, 'N', 'o', 'p', 'e'}), "Contents"},
      {"bad schema", page({1, 0, 0xFF, 0xFF, 99, 0, 7, 0, 'T', 'e', 's', 't', 'B', 'o', 'x'}), "Contents"},
      {"huge item count", withTail({0xFF, 0xFF, 0xFF, 0x7F}), "Contents"},
      {"huge member count", page({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}), "Contents"},
      {"an item that is no item", withTail({1, 0, 0, 0, 0xFF, 0xFF, 100, 0, 7, 0, 'G', 'm', 'G', 'r', 'o', 'u', 'p'}),
       "Contents"},
      {"two items with one number", withTail(TwoItemsNumberedOne()), "Contents"},
  };
  for (const Case& c : cases) {
    WriteFile(PathOf("bad.qgd"), c.contents, c.stream);
    const std::size_t before = messages.Messages().size();
    EXPECT_FALSE(document->OnOpenDocument(PathOf("bad.qgd"))) << c.name;
    EXPECT_EQ(messages.Messages().size(), before + 1) << c.name;
    EXPECT_EQ(PageNames(), "kept") << c.name;
    EXPECT_FALSE(document->IsModified()) << c.name;
  }
  std::ofstream(PathOf("text.qgd")) << "just some text";
  EXPECT_FALSE(document->OnOpenDocument(PathOf("text.qgd")));
  EXPECT_FALSE(document->OnOpenDocument(PathOf("missing.qgd")));
  EXPECT_EQ(messages.Messages().back().text, "ファイルを開くことができませんでした。\n" + PathOf("missing.qgd"));
  EXPECT_EQ(PageNames(), "kept");
}

TEST_F(DocumentTest, AGroupContainingItselfIsRefused) {
  // The root's list holds a group whose list refers back to the group.
  const std::vector<std::uint8_t> empty = Contents();
  std::vector<std::uint8_t> bytes(empty.begin(), empty.begin() + 14 + 4 + 92);
  const std::vector<std::uint8_t> list = {1, 0, 0xFF, 0xFF, 100, 0, 7, 0, 'G', 'm', 'G', 'r', 'o', 'u', 'p'};
  bytes.insert(bytes.end(), list.begin(), list.end());
  bytes.insert(bytes.end(), 92, 0);                  // the group's object part
  for (std::uint8_t b : {1, 0, 2, 0}) bytes.push_back(b);  // one member: back to the group (index 2)
  WriteFile(PathOf("loop.qgd"), bytes);
  EXPECT_FALSE(document->OnOpenDocument(PathOf("loop.qgd")));
  EXPECT_TRUE(Page().GetObjects().empty());
}

TEST_F(DocumentTest, SavingLeavesNothingSelectedAndAFailedSaveKeepsTheOldFile) {
  auto* a = Box("a");
  Page().AddObject(a, false);
  Controllers().GetSelection().Select(a);
  ASSERT_TRUE(document->OnSaveDocument(PathOf("keep.qgd")));
  EXPECT_EQ(Controllers().GetSelection().GetCount(), 0);
  std::ifstream in(PathOf("keep.qgd"), std::ios::binary);
  const std::string original((std::istreambuf_iterator<char>(in)), {});

  auto* broken = Box("broken");
  broken->failsToWrite = true;
  Page().AddObject(broken, false);
  EXPECT_FALSE(document->OnSaveDocument(PathOf("keep.qgd")));
  std::ifstream again(PathOf("keep.qgd"), std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), {}), original);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
  EXPECT_TRUE(document->IsModified());
}

TEST_F(DocumentTest, OnlyChangesOfThePageMarkTheDocumentModified) {
  TestBox prototype("tool", {});
  prototype.Update();  // a tool's prototype is not on the page
  EXPECT_FALSE(document->IsModified());
  auto* a = Box("a");
  Page().AddObject(a, false);
  EXPECT_TRUE(document->IsModified());
  document->SetModifiedFlag(false);
  a->SetHighlight(1);  // hovering
  EXPECT_FALSE(document->IsModified());
  a->Move(10, 0);
  EXPECT_TRUE(document->IsModified());
}

TEST_F(DocumentTest, UnsavedChangesAreSavedDroppedOrKeptAsTheUserSays) {
  Page().AddObject(Box("a"), false);
  messages.QueueAnswer(IDCANCEL);
  EXPECT_FALSE(document->SaveModified([] { return std::string(); }));
  EXPECT_EQ(messages.Messages().back().text, "無題 への変更を保存しますか?");
  messages.QueueAnswer(IDNO);
  EXPECT_TRUE(document->SaveModified(nullptr));
  messages.QueueAnswer(IDYES);
  EXPECT_FALSE(document->SaveModified([] { return std::string(); }));  // no name chosen
  messages.QueueAnswer(IDYES);
  EXPECT_TRUE(document->SaveModified([this] { return PathOf("chosen.qgd"); }));
  EXPECT_TRUE(fs::exists(PathOf("chosen.qgd")));
  EXPECT_FALSE(document->IsModified());
  EXPECT_TRUE(document->SaveModified(nullptr));  // nothing to ask
}

TEST_F(DocumentTest, DumpPrintsJsonOrFailsWithAMessage) {
  auto* box = Box("a", {0, 0, 100, 100});
  Page().AddObject(box, false);
  ASSERT_TRUE(document->OnSaveDocument(PathOf("dump.qgd")));
  document.reset();
  std::ostringstream out;
  EXPECT_EQ(DumpDocumentFile(PathOf("dump.qgd"), out), 0);
  EXPECT_EQ(out.str(),
            "{\"version\":\"VER 108\",\"items\":0,\"objects\":[{\"class\":\"TestBox\",\"kind\":200,"
            "\"matrix\":[1,0,0,0,1,0,0,0,1],\"bounds\":[-25,-25,125,125],"
            "\"attributes\":{\"fill\":4278190080,\"style\":1,\"width\":25,\"color\":0,\"pattern\":0}}]}\n");
  std::ostringstream none;
  EXPECT_EQ(DumpDocumentFile(PathOf("nothing.qgd"), none), 1);
  EXPECT_TRUE(none.str().empty());
}

}  // namespace
