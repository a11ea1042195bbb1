/*
 * Tests how GmDocument writes a page of figures into the "Contents" stream of a structured storage
 * file, reads it back, and refuses files it cannot use. DocumentTest gives each test its own
 * temporary folder and registers the test figures. It builds Contents bytes by serializing the
 * document in memory, so a test can patch those bytes and wrap them in a file with WriteFile
 * before opening it. Refusals are checked through the recording message sink: most tests expect
 * one message, an unchanged page and an unchanged modified flag. FileTargetTest adds one
 * file-system object of each kind a user may name, and the last tests damage the storage file's
 * own directory entries.
 */
#include "document/GmDocument.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <ctime>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include "../common/RoutingTestKit.h"
#include "../common/TestFigures.h"
#include "document/DocumentDump.h"
#include "platform/GkCompoundFile.h"
#include "platform/GkCp932.h"
#include "platform/testing/GkRecordingMessageSink.h"

namespace {

namespace fs = std::filesystem;

// Every Contents stream written here starts with these 14 bytes. Byte 13 is the last digit of the
// version, which the tests overwrite to fake other versions.
const std::vector<std::uint8_t> kHeader = {0x03, 'Q', 'G', 'H', 0x01, ' ', 0x07, 'V', 'E', 'R', ' ', '1', '0', '8'};

// Each test's folder is named after the process id and the test's name, so concurrent runs and
// different tests never share files. TearDown destroys the document before the folder is removed
// and before the routing fixture's own TearDown.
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
  // The box is returned raw after Update; each test hands it on to the page or to a group.
  TestBox* Box(const std::string& name, GkRect r = {0, 0, 1000, 1000}) {
    auto* box = new TestBox(name, r);
    box->Update();
    return box;
  }
  // Serializes the document into memory with no file involved, so a test can read or patch exactly
  // the bytes Serialize produces.
  std::vector<std::uint8_t> Contents() {
    GkMemoryStream stream;
    GkArchive ar(stream, GkArchive::kStoring);
    document->Serialize(ar);
    return stream.Bytes();
  }
  /// Writes a structured storage file with the given Contents stream.
  void WriteFile(const std::string& path, const std::vector<std::uint8_t>& contents,
                 const char* streamName = GmDocument::kContentsStream) {
    // The root holds a single stream child. It is named Contents unless a test passes another name
    // to fake a file that lacks it.
    GkStorageEntry root;
    root.isStorage = true;
    root.children.push_back({streamName, false, contents, {}});
    ASSERT_EQ(GkCompoundFile::Write(path, root), GkReplaceResult::kReplaced);
  }
  // Joins the names of the page's figures in order. The round-trip test gets "abcd" from one box
  // and nested groups, so GetFigures yields the boxes inside groups as well. The cast assumes that
  // every figure is a TestBox.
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
  // The sizes add up to 14 header + 4 item count + 92 root object part + 2 list count = 112 bytes
  // for an empty page.
  ASSERT_EQ(bytes.size(), kHeader.size() + 4 + 92 + 2);
  EXPECT_TRUE(std::equal(kHeader.begin(), kHeader.end(), bytes.begin()));
  EXPECT_EQ(bytes[14], 0);  // item count
  EXPECT_EQ(bytes[bytes.size() - 2], 0);  // empty member list
  EXPECT_EQ(bytes[bytes.size() - 1], 0);
}

// Builds a styled, rotated box and a group nested in a group, checks how class records are
// written, then saves, clears, reopens and compares the JSON dumps.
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
  // find and rfind agree only when the name occurs once. The later boxes and the inner group must
  // therefore refer back to the first record of their class.
  EXPECT_EQ(text.find("TestBox"), text.rfind("TestBox"));
  EXPECT_EQ(text.find("GmGroup"), text.rfind("GmGroup"));

  std::ostringstream before;
  WriteDocumentJson(*document, before);
  ASSERT_TRUE(document->OnSaveDocument(PathOf("page.qgd")));
  EXPECT_FALSE(document->IsModified());
  // The page is emptied, so the JSON after opening can only come from the file.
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
  // The contents are valid; only the upper-case extension makes this open fail, with the format
  // message.
  EXPECT_FALSE(document->OnOpenDocument(PathOf("a.QGD")));
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text, "このﾌｧｲﾙはﾌｫｰﾏｯﾄが異なります");
  WriteFile(PathOf("a.qge"), Contents());
  EXPECT_TRUE(document->OnOpenDocument(PathOf("a.qge")));
  EXPECT_TRUE(GmDocument::HasDocumentExtension("dir.qgd/qgd"));  // no dot: the whole name
  EXPECT_FALSE(GmDocument::HasDocumentExtension("dir.qgd/file"));
}

TEST_F(DocumentTest, NewerVersionsAreRefusedWithTheWarning) {
  // The box is on the page before the refused open, to show that the open leaves the page alone.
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
  // The offset works out as 14+4+92+2+2+2+2+7+92+16 = 233. Bytes 233 to 236 go, so a reader told
  // "version 104" must not look for a pattern there. The pattern then reads as 0, while the width
  // written before it keeps its value 50.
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
  // The opened version records the file's header, while the file version stays VER 108.
  EXPECT_EQ(document->GetOpenedVersion(), "VER 104");
  EXPECT_EQ(document->GetFileVersion(), "VER 108");
}

/// An item list of two embedded items that both claim number 1, then an
/// empty page.
std::vector<std::uint8_t> TwoItemsNumberedOne() {
  // The first 10 bytes are the 4-byte item count 2, the tag 0xFF 0xFF, two schema bytes and the
  // name length 12. The 12-character class name follows them.
  std::vector<std::uint8_t> bytes = {2, 0, 0, 0, 0xFF, 0xFF, 0, 0, 12, 0};
  for (char c : std::string("GmClientItem")) bytes.push_back(static_cast<std::uint8_t>(c));
  const std::vector<std::uint8_t> record = {0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0,
                                            10, 0, 0, 0, 10, 0, 0, 0, 210, 0, 0, 0, 210, 0, 0, 0};
  // Each item is the same 34-byte record, so the second item repeats the first one's number.
  bytes.insert(bytes.end(), record.begin(), record.end());
  bytes.push_back(0x01);  // the class written before (index 1), with its bit
  bytes.push_back(0x80);
  bytes.insert(bytes.end(), record.begin(), record.end());
  bytes.insert(bytes.end(), 92 + 2, 0);  // an empty page: it is only the items that are wrong
  return bytes;
}

TEST_F(DocumentTest, HostileFilesEndInAMessageAndAnUntouchedPage) {
  Page().AddObject(Box("kept"), false);
  // The flag is cleared so that each case can show a failed open does not set it.
  document->SetModifiedFlag(false);
  const std::vector<std::uint8_t> good = Contents();
  // Keeps the good file's 14 header bytes and appends a hand-made rest of the stream.
  auto withTail = [&](std::vector<std::uint8_t> tail) {
    std::vector<std::uint8_t> bytes(good.begin(), good.begin() + 14);
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    return bytes;
  };
  const std::vector<std::uint8_t> root(92, 0);
  // Builds an item count of 0 and a zeroed 92-byte root part, then appends the given member list.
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
  // Each case breaks one layer: the file's length, the stream's name, a class record, a count, or
  // the item list.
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
  // WriteFile replaces bad.qgd on each pass. Every case must add exactly one message, keep "kept"
  // on the page and leave the flag clear.
  for (const Case& c : cases) {
    WriteFile(PathOf("bad.qgd"), c.contents, c.stream);
    const std::size_t before = messages.Messages().size();
    EXPECT_FALSE(document->OnOpenDocument(PathOf("bad.qgd"))) << c.name;
    EXPECT_EQ(messages.Messages().size(), before + 1) << c.name;
    EXPECT_EQ(PageNames(), "kept") << c.name;
    EXPECT_FALSE(document->IsModified()) << c.name;
  }
  // Plain text is not a structured storage file. A missing path gets the open-failure message,
  // with the path on a second line.
  std::ofstream(PathOf("text.qgd")) << "just some text";
  EXPECT_FALSE(document->OnOpenDocument(PathOf("text.qgd")));
  EXPECT_FALSE(document->OnOpenDocument(PathOf("missing.qgd")));
  EXPECT_EQ(messages.Messages().back().text, "ファイルを開くことができませんでした。\n" + PathOf("missing.qgd"));
  EXPECT_EQ(PageNames(), "kept");
}

TEST_F(DocumentTest, AGroupContainingItselfIsRefused) {
  // The root's list holds a group whose list refers back to the group.
  const std::vector<std::uint8_t> empty = Contents();
  // The first 110 bytes (header 14, item count 4, root part 92) come from an empty document. The
  // hand-made root list follows them.
  std::vector<std::uint8_t> bytes(empty.begin(), empty.begin() + 14 + 4 + 92);
  const std::vector<std::uint8_t> list = {1, 0, 0xFF, 0xFF, 100, 0, 7, 0, 'G', 'm', 'G', 'r', 'o', 'u', 'p'};
  bytes.insert(bytes.end(), list.begin(), list.end());
  bytes.insert(bytes.end(), 92, 0);                  // the group's object part
  for (std::uint8_t b : {1, 0, 2, 0}) bytes.push_back(b);  // one member: back to the group (index 2)
  WriteFile(PathOf("loop.qgd"), bytes);
  EXPECT_FALSE(document->OnOpenDocument(PathOf("loop.qgd")));
  // Nothing from the looping file reaches the page, not even the group.
  EXPECT_TRUE(Page().GetObjects().empty());
}

TEST_F(DocumentTest, SavingLeavesNothingSelectedAndAFailedSaveKeepsTheOldFile) {
  auto* a = Box("a");
  Page().AddObject(a, false);
  Controllers().GetSelection().Select(a);
  ASSERT_TRUE(document->OnSaveDocument(PathOf("keep.qgd")));
  // Saving clears the selection.
  EXPECT_EQ(Controllers().GetSelection().GetCount(), 0);
  std::ifstream in(PathOf("keep.qgd"), std::ios::binary);
  const std::string original((std::istreambuf_iterator<char>(in)), {});

  auto* broken = Box("broken");
  // Makes this box fail when it is written, so the whole save fails.
  broken->failsToWrite = true;
  Page().AddObject(broken, false);
  EXPECT_FALSE(document->OnSaveDocument(PathOf("keep.qgd")));
  std::ifstream again(PathOf("keep.qgd"), std::ios::binary);
  // The earlier file's bytes are untouched. The folder holding a single entry shows that no
  // temporary was left behind.
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), {}), original);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
  // The failed save leaves the changes unsaved.
  EXPECT_TRUE(document->IsModified());
}

TEST_F(DocumentTest, OnlyChangesOfThePageMarkTheDocumentModified) {
  TestBox prototype("tool", {});
  // A figure that is not on the page can update without marking the document modified.
  prototype.Update();  // a tool's prototype is not on the page
  EXPECT_FALSE(document->IsModified());
  auto* a = Box("a");
  Page().AddObject(a, false);
  EXPECT_TRUE(document->IsModified());
  document->SetModifiedFlag(false);
  // A highlight change is not a change of the page.
  a->SetHighlight(1);  // hovering
  EXPECT_FALSE(document->IsModified());
  a->Move(10, 0);
  EXPECT_TRUE(document->IsModified());
}

TEST_F(DocumentTest, UnsavedChangesAreSavedDroppedOrKeptAsTheUserSays) {
  Page().AddObject(Box("a"), false);
  // QueueAnswer supplies the reply to the next prompt. Cancel makes SaveModified return false
  // after asking about the untitled document.
  messages.QueueAnswer(IDCANCEL);
  EXPECT_FALSE(document->SaveModified([] { return std::string(); }));
  EXPECT_EQ(messages.Messages().back().text, "無題 への変更を保存しますか?");
  messages.QueueAnswer(IDNO);
  // No drops the changes and returns true; no name is needed, so the callback is null.
  EXPECT_TRUE(document->SaveModified(nullptr));
  messages.QueueAnswer(IDYES);
  // Yes with a callback that returns an empty name saves nothing and returns false.
  EXPECT_FALSE(document->SaveModified([] { return std::string(); }));  // no name chosen
  messages.QueueAnswer(IDYES);
  EXPECT_TRUE(document->SaveModified([this] { return PathOf("chosen.qgd"); }));
  EXPECT_TRUE(fs::exists(PathOf("chosen.qgd")));
  EXPECT_FALSE(document->IsModified());
  // After the save clears the flag, no prompt is shown and the null callback is not needed.
  EXPECT_TRUE(document->SaveModified(nullptr));  // nothing to ask
}

TEST_F(DocumentTest, DumpPrintsJsonOrFailsWithAMessage) {
  auto* box = Box("a", {0, 0, 100, 100});
  Page().AddObject(box, false);
  ASSERT_TRUE(document->OnSaveDocument(PathOf("dump.qgd")));
  // The document is destroyed, so the dump has to read the file by itself.
  document.reset();
  std::ostringstream out;
  // 0 means success, with one line of JSON ending in a newline.
  EXPECT_EQ(DumpDocumentFile(PathOf("dump.qgd"), out), 0);
  EXPECT_EQ(out.str(),
            "{\"version\":\"VER 108\",\"items\":0,\"objects\":[{\"class\":\"TestBox\",\"kind\":200,"
            "\"matrix\":[1,0,0,0,1,0,0,0,1],\"transformed\":0,\"bounds\":[-25,-25,125,125],"
            "\"attributes\":{\"fill\":4278190080,\"style\":1,\"width\":25,\"color\":0,\"pattern\":0}}]}\n");
  std::ostringstream none;
  // A missing file gives 1 and writes nothing to the output.
  EXPECT_EQ(DumpDocumentFile(PathOf("nothing.qgd"), none), 1);
  EXPECT_TRUE(none.str().empty());
}

TEST_F(DocumentTest, ADumpThatCannotBeWrittenFailsWithOneMessage) {
  // Every write to /dev/full fails, so the test needs that device.
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  Page().AddObject(Box("a"), false);
  ASSERT_TRUE(document->OnSaveDocument(PathOf("dump.qgd")));
  document.reset();
  // Earlier messages are cleared, so only those from the dump are counted.
  messages.Clear();
  std::ofstream full("/dev/full");
  EXPECT_EQ(DumpDocumentFile(PathOf("dump.qgd"), full), 1);
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text, "出力を書き込めませんでした。");
}

/// What a path is, as lstat and stat see it, so that a refused save can
/// be shown to have left it alone.
std::string KindOf(const std::string& path) {
  // lstat describes the path itself. For a link, stat then follows it, and a failure (a dangling
  // or looping link) gives "link to nothing"; link.qgd, for example, gives "link to file".
  // Character devices carry their major and minor numbers, so a different device would not compare
  // equal.
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return "absent";
  std::string kind = S_ISLNK(st.st_mode) ? "link to " : "";
  if (S_ISLNK(st.st_mode) && ::stat(path.c_str(), &st) != 0) return kind + "nothing";
  if (S_ISREG(st.st_mode)) return kind + "file";
  if (S_ISDIR(st.st_mode)) return kind + "folder";
  if (S_ISFIFO(st.st_mode)) return kind + "fifo";
  if (S_ISSOCK(st.st_mode)) return kind + "socket";
  if (S_ISCHR(st.st_mode)) return kind + "device " + std::to_string(major(st.st_rdev)) + "," + std::to_string(minor(st.st_rdev));
  return kind + "other";
}

std::string BytesOf(const std::string& path) {
  // Reads the whole file as a string; a path that cannot be read gives an empty one.
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

/// Every kind of thing a user may name when opening or saving, made in a
/// temporary folder: the device only when the tests may make one (as root).
class FileTargetTest : public DocumentTest {
 protected:
  // The "old" page is saved to three files first. Links, a folder, a fifo, a socket and perhaps a
  // device follow, and then the page is replaced with a "new" box, so a later open or save can be
  // told apart from the old contents.
  void SetUp() override {
    DocumentTest::SetUp();
    Page().AddObject(Box("old"), false);
    for (const char* name : {"regular.qgd", "readonly.qgd", "others.qgd"}) {
      ASSERT_TRUE(document->OnSaveDocument(PathOf(name)));
    }
    ASSERT_EQ(::chmod(PathOf("readonly.qgd").c_str(), 0444), 0);
    // chown to another user usually needs privileges. A failure only marks that row as
    // unavailable.
    othersMade = ::chown(PathOf("others.qgd").c_str(), kOtherUser, kOtherUser) == 0;
    fs::create_symlink(PathOf("regular.qgd"), PathOf("link.qgd"));
    fs::create_symlink(PathOf("nowhere.qgd"), PathOf("dangling.qgd"));
    // A link that points to itself, so resolving it never ends.
    fs::create_symlink(PathOf("loop.qgd"), PathOf("loop.qgd"));
    fs::create_directory(PathOf("folder.qgd"));
    ASSERT_EQ(::mkfifo(PathOf("fifo.qgd").c_str(), 0644), 0);
    fs::create_symlink(PathOf("fifo.qgd"), PathOf("link-to-fifo.qgd"));
    MakeSocket(PathOf("socket.qgd"));
    // mknod of a character device likewise needs privileges. The link to it is made only when the
    // device exists.
    deviceMade = ::mknod(PathOf("device.qgd").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    if (deviceMade) fs::create_symlink(PathOf("device.qgd"), PathOf("link-to-device.qgd"));
    Page().Clear();
    Page().AddObject(Box("new"), false);
    // Messages from the saves in SetUp are dropped.
    messages.Clear();
  }
  void MakeSocket(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must fit with its terminator. The zero-initialized address supplies that
    // terminator, since memcpy copies only the characters.
    ASSERT_LT(path.size(), sizeof address.sun_path);
    std::memcpy(address.sun_path, path.c_str(), path.size());
    // Binding creates the socket's node in the folder.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);  // the socket's node stays
  }
  /// Whether the row can be set up here; rows that cannot are reported.
  bool Available(const std::string& name) {
    // Rows needing a device or the other owner are skipped when SetUp could not make them. They
    // are printed in gtest's style, but the test still passes.
    if ((name.find("device") != std::string::npos && !deviceMade) || (name == "others.qgd" && !othersMade)) {
      std::cout << "[ SKIPPED  ] " << name << ": needs the superuser\n";
      return false;
    }
    return true;
  }
  /// The names in the folder besides the ones made in SetUp: what a save
  /// created or left behind.
  std::vector<std::string> Strays() {
    // The names SetUp may make, including the device ones even when no device was made.
    static const std::set<std::string> kMade = {
        "regular.qgd", "readonly.qgd", "others.qgd", "link.qgd", "dangling.qgd", "loop.qgd", "folder.qgd",
        "fifo.qgd", "link-to-fifo.qgd", "socket.qgd", "device.qgd", "link-to-device.qgd"};
    std::vector<std::string> strays;
    for (const auto& entry : fs::directory_iterator(dir)) {
      if (!kMade.count(entry.path().filename().string())) strays.push_back(entry.path().filename().string());
    }
    return strays;
  }

  static constexpr uid_t kOtherUser = 65534;
  bool othersMade = false;
  bool deviceMade = false;
};

TEST_F(FileTargetTest, OnlyRegularFilesOpen) {
  const std::string cannotOpen = "ファイルを開くことができませんでした。\n";
  struct Case {
    const char* name;
    bool opens;
  };
  const Case cases[] = {
      {"regular.qgd", true},       {"link.qgd", true},           {"dangling.qgd", false},
      {"loop.qgd", false},         {"folder.qgd", false},        {"fifo.qgd", false},
      {"link-to-fifo.qgd", false}, {"socket.qgd", false},        {"device.qgd", false},
      {"link-to-device.qgd", false}, {"readonly.qgd", true},     {"others.qgd", true},
  };
  for (const Case& c : cases) {
    if (!Available(c.name)) continue;
    // Each open starts from a new document, so an "old" page can only come from the file.
    document->OnNewDocument();
    messages.Clear();
    // Only regular files, directly or through a link, and whatever their owner or mode, open.
    EXPECT_EQ(document->OnOpenDocument(PathOf(c.name)), c.opens) << c.name;
    if (c.opens) {
      EXPECT_EQ(PageNames(), "old") << c.name;
      EXPECT_TRUE(messages.Messages().empty()) << c.name;
    } else {
      ASSERT_EQ(messages.Messages().size(), 1u) << c.name;
      EXPECT_EQ(messages.Messages()[0].text, cannotOpen + PathOf(c.name)) << c.name;
    }
  }
}

TEST_F(FileTargetTest, SavesReplaceOnlyWhatAUserCouldSaveTo) {
  const std::string notAFile = "保存先が通常のファイルではないため保存できません。\n";
  const std::string noTarget = "リンク先のファイルが見つからないため保存できません。\n";
  const std::string readOnly = "読み取り専用のため保存できません。\n";
  struct Case {
    const char* name;
    std::string refusal;  // empty: saved
  };
  const Case cases[] = {
      {"regular.qgd", ""},
      {"link.qgd", ""},
      {"dangling.qgd", noTarget},
      {"loop.qgd", noTarget},
      {"folder.qgd", notAFile},
      {"fifo.qgd", notAFile},
      {"link-to-fifo.qgd", notAFile},
      {"socket.qgd", notAFile},
      {"device.qgd", notAFile},
      {"link-to-device.qgd", notAFile},
      {"readonly.qgd", readOnly},
      {"others.qgd", ""},
  };
  for (const Case& c : cases) {
    if (!Available(c.name)) continue;
    const std::string path = PathOf(c.name);
    // The kind is recorded first. "file" matches both "file" and "link to file", so bytes are kept
    // only for those.
    const std::string kind = KindOf(path);
    const std::string bytes = kind.find("file") != std::string::npos ? BytesOf(path) : std::string();
    struct stat before {};
    ::stat(path.c_str(), &before);
    messages.Clear();
    // The flag is set, so a refusal can be shown to keep it.
    document->SetModifiedFlag(true);
    EXPECT_EQ(document->OnSaveDocument(path), c.refusal.empty()) << c.name;
    // A save must not change what the path is: a link stays a link and a fifo stays a fifo.
    EXPECT_EQ(KindOf(path), kind) << c.name;
    // No temporary or other new name may remain in the folder.
    EXPECT_TRUE(Strays().empty()) << c.name << ": " << ::testing::PrintToString(Strays());
    if (c.refusal.empty()) {
      EXPECT_TRUE(messages.Messages().empty()) << c.name;
      struct stat after {};
      ASSERT_EQ(::stat(path.c_str(), &after), 0);
      // The replaced file keeps its owner, group and mode; others.qgd, for example, stays owned by
      // kOtherUser.
      EXPECT_EQ(after.st_uid, before.st_uid) << c.name;
      EXPECT_EQ(after.st_gid, before.st_gid) << c.name;
      EXPECT_EQ(after.st_mode, before.st_mode) << c.name;
      // Reopening must give the "new" page that was just saved.
      EXPECT_TRUE(document->OnOpenDocument(path)) << c.name;
      EXPECT_EQ(PageNames(), "new") << c.name;
    } else {
      ASSERT_EQ(messages.Messages().size(), 1u) << c.name;
      EXPECT_EQ(messages.Messages()[0].text, c.refusal + path) << c.name;
      EXPECT_TRUE(document->IsModified()) << c.name;
      if (!bytes.empty()) {
        // A refused save leaves an existing file's bytes exactly as they were.
        EXPECT_EQ(BytesOf(path), bytes) << c.name;
      }
    }
  }
}

TEST_F(DocumentTest, FilesOverOneGigabyteAreRefusedUnread) {
  const std::string path = PathOf("huge.qgd");
  std::ofstream(path).put('x');
  fs::resize_file(path, GmDocument::kMaxFileSize + 1);  // sparse: nothing is written
  Page().AddObject(Box("kept"), false);
  // The file is refused by its size before any reading, so the page keeps "kept".
  EXPECT_FALSE(document->OnOpenDocument(path));
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text, "ファイルが大きすぎるため、開くことができません（1 GB まで）。\n" + path);
  EXPECT_EQ(PageNames(), "kept");
}

TEST_F(DocumentTest, TemporariesOfAKilledSaveAreRemovedOnceTheyAreStale) {
  const auto make = [&](const std::string& name, int ageHours) {
    std::ofstream(PathOf(name)) << "left by a killed save";
    // Both the access time and the modification time are set ageHours back.
    const timespec times[2] = {{std::time(nullptr) - ageHours * 3600, 0}, {std::time(nullptr) - ageHours * 3600, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, PathOf(name).c_str(), times, 0), 0);
  };
  make(".plotwise-save-aB3xY9", 25);   // ours and stale
  make(".plotwise-save-q1w2e3", 1);    // ours, perhaps a save running now
  make(".plotwise-save-toolong", 25);  // not our pattern
  make("notes.txt", 48);
  // The link stays even though its name fits the pattern and its target is 48 hours old.
  fs::create_symlink(PathOf("notes.txt"), PathOf(".plotwise-save-Link01"));  // a link is never followed
  Page().AddObject(Box("a"), false);
  ASSERT_TRUE(document->OnSaveDocument(PathOf("page.qgd")));
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
  // Only the 25-hour-old name with a six-character suffix is removed. The 1-hour-old one, the one
  // with a seven-character suffix, the link and the unrelated file all stay.
  EXPECT_EQ(names, (std::set<std::string>{".plotwise-save-q1w2e3", ".plotwise-save-toolong", "notes.txt",
                                          ".plotwise-save-Link01", "page.qgd"}));
}

/// A document file holding one embedded item (number 1) and its storage
/// "Embedding 1" with one stream: four directory entries in all.
GkStorageEntry FileWithOneItem(const std::vector<std::uint8_t>& header) {
  std::vector<std::uint8_t> contents = header;
  std::vector<std::uint8_t> items = TwoItemsNumberedOne();
  items[0] = 1;  // keep the first item only, then the empty page
  // One item is 10 bytes of count, tag, schema and length, then a 12-byte name and a 34-byte
  // record: 56 bytes.
  const std::size_t oneItem = 10 + 12 + 34;
  // Removes the second item's 2-byte class reference and its 34-byte record, leaving 56 + 94 = 150
  // of the 186 bytes.
  items.erase(items.begin() + static_cast<std::ptrdiff_t>(oneItem), items.end() - (92 + 2));
  contents.insert(contents.end(), items.begin(), items.end());
  GkStorageEntry root;
  root.isStorage = true;
  root.children.push_back({GmDocument::kContentsStream, false, contents, {}});
  GkStorageEntry storage{"Embedding 1", true, {}, {}};
  storage.children.push_back({"Native", false, {1, 2, 3, 4, 5}, {}});
  root.children.push_back(storage);
  return root;
}

/// Sets a 32-bit field of the directory entry named name in a structured
/// storage file: its left or right sibling, its child, or its size.
enum class EntryField : std::size_t { kLeft = 0x44, kRight = 0x48, kChild = 0x4C, kSize = 0x78 };
void PatchEntry(std::vector<std::uint8_t>& file, const std::string& name, EntryField field, std::uint32_t value) {
  std::vector<std::uint8_t> utf16;
  // Directory entries hold names as UTF-16LE with a terminator. Widening each ASCII character with
  // a zero byte matches them.
  for (const char c : name) utf16.insert(utf16.end(), {static_cast<std::uint8_t>(c), 0});
  utf16.insert(utf16.end(), {0, 0});
  // Header bytes 0x30 to 0x33 hold the first directory sector, little-endian.
  const std::uint32_t firstSector = file[0x30] | file[0x31] << 8 | file[0x32] << 16 | static_cast<std::uint32_t>(file[0x33]) << 24;
  // With 512-byte sectors the header fills the first 512 bytes, so sector n starts at (n+1)*512;
  // sector 1, for example, starts at 1024.
  const std::size_t directory = (firstSector + 1) * 512;
  // Only the first directory sector is searched: four 128-byte entries, enough for the root and
  // the three entries of FileWithOneItem.
  for (std::size_t entry = directory; entry + 128 <= file.size() && entry < directory + 512; entry += 128) {
    if (!std::equal(utf16.begin(), utf16.end(), file.begin() + static_cast<std::ptrdiff_t>(entry))) continue;
    const std::size_t at = entry + static_cast<std::size_t>(field);
    // The value is written little-endian, like every field in the header.
    for (int i = 0; i < 4; ++i) file[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    return;
  }
  FAIL() << "no directory entry " << name;
}

TEST_F(DocumentTest, EmbeddedItemsAndTheirStoragesAreCarriedThrough) {
  ASSERT_EQ(GkCompoundFile::Write(PathOf("item.qgd"), FileWithOneItem(kHeader)), GkReplaceResult::kReplaced);
  ASSERT_TRUE(document->OnOpenDocument(PathOf("item.qgd")));
  // The one item from the file is kept by the document.
  ASSERT_EQ(document->GetItems().size(), 1u);
  ASSERT_TRUE(document->OnSaveDocument(PathOf("again.qgd")));
  const std::string bytes = BytesOf(PathOf("again.qgd"));
  GkStorageEntry saved;
  ASSERT_EQ(GkCompoundFile::Read(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), saved),
            GkCompoundFile::ReadStatus::kRead);
  // The item's storage and its Native stream come through the save byte for byte.
  const GkStorageEntry* storage = saved.Find("Embedding 1");
  ASSERT_NE(storage, nullptr);
  ASSERT_NE(storage->Find("Native"), nullptr);
  EXPECT_EQ(storage->Find("Native")->data, (std::vector<std::uint8_t>{1, 2, 3, 4, 5}));
}

TEST_F(DocumentTest, ADamagedDirectoryIsRefusedWithOneMessageAndNothingFromTheLibrary) {
  ASSERT_EQ(GkCompoundFile::Write(PathOf("item.qgd"), FileWithOneItem(kHeader)), GkReplaceResult::kReplaced);
  const std::string sound = BytesOf(PathOf("item.qgd"));
  Page().AddObject(Box("kept"), false);
  document->SetModifiedFlag(false);
  struct Case {
    const char* name;
    const char* entry;
    EntryField field;
    std::uint32_t value;
  };
  // Entry numbers as written: 0 the root, then the streams and storages.
  const Case cases[] = {
      {"a storage its own sibling", "Embedding 1", EntryField::kRight, 2},
      {"a stream its own sibling", "Contents", EntryField::kLeft, 1},
      {"a storage holding the root", "Embedding 1", EntryField::kChild, 0},
      {"a stream larger than any file", "Contents", EntryField::kSize, 0xFFFFFFFF},
      {"a stored stream larger than any file", "Native", EntryField::kSize, 0xFFFFFFFF},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh copy of the sound file, so only one entry is damaged at a
    // time.
    std::vector<std::uint8_t> bytes(sound.begin(), sound.end());
    PatchEntry(bytes, c.entry, c.field, c.value);
    std::ofstream(PathOf("bad.qgd"), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                            static_cast<std::streamsize>(bytes.size()));
    messages.Clear();
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(document->OnOpenDocument(PathOf("bad.qgd"))) << c.name;
    // The storage library prints nothing to stderr; the only report is the message.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << c.name;
    ASSERT_EQ(messages.Messages().size(), 1u) << c.name;
    // Every kind of damage gives the same message about a broken file structure.
    EXPECT_EQ(messages.Messages()[0].text, "ファイルの内容が壊れているため、開くことができません。\n（ファイルの構造が壊れています）")
        << c.name;
    EXPECT_EQ(PageNames(), "kept") << c.name;
  }
}

}  // namespace
