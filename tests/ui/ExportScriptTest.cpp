// Pictures and parts files end to end: lines drawn on the real window by
// scripts, saved as pictures by 33019 and 33022 and by `--export`, copied
// to a parts file, pasted back and undone, and a catalogue of parts in the
// program's folder.

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <fstream>

#include "ScriptTestKit.h"
#include "app/PartsCatalogue.h"
#include "controllers/GcObjectsPicture.h"
#include "document/GmDocument.h"
#include "document/GmPartsFile.h"
#include "figures/GmLine.h"
#include "model/GmObjectDatabase.h"
#include "platform/GkCp932.h"
#include "platform/GkMessage.h"
#include "platform/GkPicture.h"
#include "ui/GvPasteTemplateDialog.h"

namespace {

// Reads the whole file; a file that cannot be opened gives an empty vector.
std::vector<std::uint8_t> Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Little-endian 32-bit value at the given offset; for example, the bytes 01 00 00 00 give 1. at()
// throws when the data is too short.
std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::uint32_t>(b.at(at)) | static_cast<std::uint32_t>(b.at(at + 1)) << 8 |
         static_cast<std::uint32_t>(b.at(at + 2)) << 16 | static_cast<std::uint32_t>(b.at(at + 3)) << 24;
}

// True when the bytes begin with magic, compared byte for byte; false for shorter data.
bool StartsWith(const std::vector<std::uint8_t>& bytes, std::string_view magic) {
  return bytes.size() >= magic.size() &&
         std::equal(magic.begin(), magic.end(), bytes.begin(),
                    [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
}

/// Two lines drawn with the free line tool, which stays active.
constexpr const char* kTwoLines =
    "command 32775\n"
    "drag 2000 3000 8000 6000\n"
    "drag 1000 1000 4000 1000\n";

// Drives the real window with scripts and collects messages in the fixture's sink.
class ExportScriptTest : public ScriptAppTest {
 protected:
  void SetUp() override {
    ScriptAppTest::SetUp();
    GkSetMessageSink(&messages);  // the scripted window prints them otherwise
    // Scripts name their files relative to the folder they run in.
    previousFolder = std::filesystem::current_path();
    std::filesystem::current_path(dir);
  }
  void TearDown() override {
    std::filesystem::current_path(previousFolder);
    ScriptAppTest::TearDown();
  }
  static std::vector<GmObject*> Page() { return Model().GetDatabase().GetObjects(); }
  // The frame of every object on the page, from which the expected picture sizes are computed.
  static GkRect Frame() { return GcObjectsFrame(Page()); }
  // Formats "x1,y1-x2,y2"; the object must be a GmLine.
  static std::string LinePoints(GmObject* object) {
    GkPoint a, b;
    dynamic_cast<GmLine*>(object)->GetPoints(a, b);
    return std::to_string(a.x) + "," + std::to_string(a.y) + "-" + std::to_string(b.x) + "," + std::to_string(b.y);
  }
  // The line is made by the factory but is not put on the page, so the caller owns it.
  GmLine* NewLine(int x1, int y1, int x2, int y2) {
    auto* line = dynamic_cast<GmLine*>(Model().GetFactory().CreateObject(kKindLine));
    line->SetPoints(x1, y1, x2, y2);
    return line;
  }
  std::filesystem::path previousFolder;

  // Counts pixels whose colour bits are all zero; the top byte (alpha) is masked off.
  static int BlackPixels(const QImage& image) {
    int black = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) black += (image.pixel(x, y) & 0xFFFFFFu) == 0;
    }
    return black;
  }
};

TEST_F(ExportScriptTest, LinesLeaveAsEveryKindOfPictureAndTheLineToolGivesWay) {
  // Saving first makes the later checks show that exporting leaves the document unmodified.
  ASSERT_EQ(Run(std::string(kTwoLines) + "save lines.qgd\n"), "");
  EXPECT_FALSE(app->GetDocument().IsModified());
  ASSERT_EQ(Run("choose a.bmp\ncommand 33019\n"), "");
  EXPECT_FALSE(app->GetDocument().IsModified());
  // The picture made the selection tool active: a drag now selects.
  EXPECT_EQ(Run("drag 500 500 9000 9000\ntool\n"), "");
  EXPECT_FALSE(app->GetDocument().IsModified());
  // The export switched to tool 1, and the drag selected rather than drew.
  EXPECT_EQ(output, "tool 1\n");
  ASSERT_EQ(Page().size(), 2u);
  // (Select all marks the page changed; saved again, the pictures must not.)
  ASSERT_EQ(Run("command 57642\nchoose a.png selection\ncommand 33019\nsave lines.qgd\n"), "");
  for (const char* line : {"choose \"b c.svg\"\ncommand 33019\n",
                           "choose a.pdf\ncommand 33019\n", "choose a.emf\ncommand 33022\n", "choose noname\ncommand 33022\n"}) {
    EXPECT_EQ(Run(line), "");
    EXPECT_FALSE(app->GetDocument().IsModified()) << line;
  }
  EXPECT_FALSE(app->GetDocument().IsModified());
  EXPECT_TRUE(messages.Messages().empty());

  // The expected size of the whole-page picture at 96 dpi, computed from the frame.
  const GkSize pixels = GkPicturePixels(Frame(), 96);
  const std::vector<std::uint8_t> bmp = Bytes(PathOf("a.bmp"));
  ASSERT_TRUE(StartsWith(bmp, "BM"));
  // Offsets 18 and 22 of a BMP header hold the width and the height.
  EXPECT_EQ(U32(bmp, 18), static_cast<std::uint32_t>(pixels.cx));
  EXPECT_EQ(U32(bmp, 22), static_cast<std::uint32_t>(pixels.cy));
  QImage png(QString::fromStdString(PathOf("a.png")));
  ASSERT_FALSE(png.isNull());
  EXPECT_EQ(png.size(), QSize(pixels.cx, pixels.cy));
  EXPECT_GT(BlackPixels(png), 200);  // two lines of 100 and more pixels
  EXPECT_TRUE(StartsWith(Bytes(PathOf("b c.svg")), "<?xml"));
  EXPECT_TRUE(StartsWith(Bytes(PathOf("a.pdf")), "%PDF"));
  const std::vector<std::uint8_t> emf = Bytes(PathOf("a.emf"));
  ASSERT_GE(emf.size(), 108u);
  EXPECT_EQ(U32(emf, 40), 0x464D4520u);
  // EMF header fields at offsets 24 and 36 must equal the frame's left and bottom.
  EXPECT_EQ(static_cast<std::int32_t>(U32(emf, 24)), Frame().left);
  EXPECT_EQ(static_cast<std::int32_t>(U32(emf, 36)), Frame().bottom);
  EXPECT_TRUE(StartsWith(Bytes(PathOf("noname.emf")), std::string("\x01\0\0\0", 4)));
}

TEST_F(ExportScriptTest, TheRememberedResolutionSizesTheImageAndOnlyTheSelectionCanBeAsked) {
  // The profile's remembered resolution replaces the default 96 dpi.
  profile.WriteInt("Export", "Dpi", 300);
  ASSERT_EQ(Run(std::string(kTwoLines) + "choose big.png\ncommand 33019\n"), "");
  const GkSize pixels = GkPicturePixels(Frame(), 300);
  EXPECT_EQ(QImage(QString::fromStdString(PathOf("big.png"))).size(), QSize(pixels.cx, pixels.cy));
  // Nothing is selected now, so the dialog has no selection box to tick.
  EXPECT_EQ(Run("choose sel.png selection\ncommand 33019\n"),
            "line 2: the picture dialog found no fitting answer (choose) and was cancelled\n");
  EXPECT_FALSE(std::filesystem::exists(PathOf("sel.png")));
  // One line selected: the picture is that line's alone.
  ASSERT_EQ(Run("click 2500 1000\nchoose sel.png selection\ncommand 33019\n"), "");
  const GkSize one = GkPicturePixels(Page()[1]->GetBounds(), 300);
  EXPECT_EQ(QImage(QString::fromStdString(PathOf("sel.png"))).size(), QSize(one.cx, one.cy));
}

TEST_F(ExportScriptTest, DialogsWithoutAnAnswerAreCancelledAndFailTheLine) {
  ASSERT_EQ(Run(kTwoLines), "");
  EXPECT_EQ(Run("command 33019\n"), "line 1: the picture dialog found no fitting answer (choose) and was cancelled\n");
  EXPECT_EQ(Run("choose item 0 0\ncommand 33022\n"),
            "line 2: the picture dialog found no fitting answer (choose) and was cancelled\n");
  // Cancelling is a valid answer and produces no error.
  EXPECT_EQ(Run("choose cancel\ncommand 33019\n"), "");
  EXPECT_EQ(Run("choose\n"), "line 1: choose needs PATH [selection], cancel, or item PAGE ITEM\n");
  EXPECT_EQ(Run("choose a.png twice\n"), "line 1: choose takes PATH [selection]\n");
  EXPECT_EQ(Run("choose item 1\n"), "line 1: choose item needs a page and an item number\n");
  // An empty new document leaves nothing to picture, so the command is disabled.
  EXPECT_EQ(Run("new\ncommand 33019\n"), "line 2: command 33019 is disabled\n");  // nothing to picture
}

TEST_F(ExportScriptTest, AFailedExportSaysSoAndLeavesTheOlderFile) {
  ASSERT_EQ(Run(kTwoLines), "");
  std::ofstream(PathOf("old.png")) << "older";
  // Making the older file read-only makes the first export fail; the second fails because its
  // folder is missing.
  std::filesystem::permissions(PathOf("old.png"), std::filesystem::perms::owner_read);
  ASSERT_EQ(Run("choose old.png\ncommand 33019\nchoose missing/folder/x.emf\ncommand 33022\n"), "");
  ASSERT_EQ(messages.Messages().size(), 2u);
  EXPECT_EQ(messages.Messages()[0].text, "読み取り専用のため保存できません。\nold.png");
  // The failed export leaves the older content.
  EXPECT_EQ(Bytes(PathOf("old.png")), (std::vector<std::uint8_t>{'o', 'l', 'd', 'e', 'r'}));
  // rfind(..., 0) == 0 checks only that the message starts with this text.
  EXPECT_EQ(messages.Messages()[1].text.rfind("ファイルを保存できませんでした。元のファイルはそのまま残っています。", 0), 0u);
}

TEST_F(ExportScriptTest, CopyToFilePasteAndOneUndo) {
  // Nothing is selected yet, so copying to a file is disabled.
  ASSERT_EQ(Run(std::string(kTwoLines) + "command 32969\n"), "line 4: command 32969 is disabled\n");  // none selected
  ASSERT_EQ(Run("command 32777\ncommand 57642\nchoose parts\ncommand 32969\nnew\n"), "");
  // The file name was chosen without an extension, and the dialog adds it.
  ASSERT_TRUE(std::filesystem::exists(PathOf("parts.qgt")));  // the dialog adds the extension
  ASSERT_EQ(Run("choose parts.qgt\ncommand 32968\n"), "");
  ASSERT_EQ(Page().size(), 2u);
  EXPECT_EQ(LinePoints(Page()[0]), "2000,3000-8000,6000");
  EXPECT_EQ(LinePoints(Page()[1]), "1000,1000-4000,1000");
  // The pasted objects become the selection.
  EXPECT_EQ(Controllers().GetSelection().GetObjects(), Page());
  ASSERT_EQ(Run("choose parts.qgt\ncommand 32968\ncommand 57643\n"), "");
  // After a second paste, one undo brings the page back to two lines.
  EXPECT_EQ(Page().size(), 2u);  // the second paste went in one step
  // A damaged file inserts nothing and says why.
  std::vector<std::uint8_t> damaged = Bytes(PathOf("parts.qgt"));
  // Dropping the last 5 bytes damages the file.
  damaged.resize(damaged.size() - 5);
  std::ofstream(PathOf("damaged.qgt"), std::ios::binary)
      .write(reinterpret_cast<const char*>(damaged.data()), static_cast<std::streamsize>(damaged.size()));
  ASSERT_EQ(Run("choose damaged.qgt\ncommand 32968\n"), "");
  EXPECT_EQ(Page().size(), 2u);
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text.rfind("ファイルの内容が壊れているため", 0), 0u);
  // A document is no parts file.
  ASSERT_EQ(Run("save lines.qgd\nchoose lines.qgd\ncommand 32968\n"), "");
  EXPECT_EQ(Page().size(), 2u);
  ASSERT_EQ(messages.Messages().size(), 2u);
  EXPECT_EQ(messages.Messages()[1].text, "このﾌｧｲﾙはﾌｫｰﾏｯﾄが異なります");
}

TEST_F(ExportScriptTest, TheCatalogueInTheProgramsFolderPastesTheChosenPart) {
  std::filesystem::create_directories(dir / "parts");
  std::unique_ptr<GmLine> a(NewLine(1000, 1000, 2000, 1000));
  std::unique_ptr<GmLine> b(NewLine(3000, 3000, 3000, 5000));
  std::unique_ptr<GmLine> c(NewLine(500, 500, 700, 900));
  // An empty answer from Write means success.
  ASSERT_EQ(GmPartsFile::Write(PathOf("parts/beaker.qgt"), {a.get()}), "");
  ASSERT_EQ(GmPartsFile::Write(PathOf("parts/flask.qgt"), {b.get(), c.get()}), "");
  const std::string beaker = GkCp932::FromUtf8("ビーカー").bytes;
  // The names are written in CP932 bytes; backslash paths are relative to the program's folder,
  // and Page1 has no items.
  std::ofstream(PathOf("science.int")) << "[AppMode]\nMode=2\n[Page0]\nPageName=" << GkCp932::FromUtf8("器具").bytes
                                       << "\nString0=" << beaker << "\nBitmap0=parts\\beaker.bmp\nFileName0=parts\\beaker.qgt\n"
                                       << "String1=flask\nBitmap1=parts\\missing.bmp\nFileName1=parts\\flask.qgt\n"
                                       << "[Page1]\nPageName=\n";
  // Page 0, item 1 pastes flask's two lines, and its vertical line comes first.
  ASSERT_EQ(Run("choose item 0 1\ncommand 32972\n"), "");
  ASSERT_EQ(Page().size(), 2u);
  EXPECT_EQ(LinePoints(Page()[0]), "3000,3000-3000,5000");
  // Page 1 had no items, so the catalogue shows only one page and page 1 has no item 0.
  EXPECT_EQ(Run("choose item 1 0\ncommand 32972\n"),
            "line 2: the catalogue dialog found no fitting answer (choose) and was cancelled\n");

  const std::vector<PartsCataloguePage> pages = PartsCatalogue::Read(dir.string(), dir.string());
  ASSERT_EQ(pages.size(), 1u);
  ASSERT_EQ(pages[0].items.size(), 2u);
  // File and picture paths are resolved against the folder; an item whose picture is missing is
  // still listed.
  EXPECT_EQ(pages[0].items[0].file, PathOf("parts/beaker.qgt"));
  EXPECT_EQ(pages[0].items[1].picture, PathOf("parts/missing.bmp"));
}

/// Runs `plotwise ARGS` with no display.
ProgramRun RunExport(const std::filesystem::path& dir, const QStringList& args) {
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // HOME points at the test folder, and the display variables are removed so the program runs
  // without a display.
  env.insert("HOME", QString::fromStdString(dir.string()));
  env.remove("DISPLAY");
  env.remove("WAYLAND_DISPLAY");
  env.remove("QT_QPA_PLATFORM");
  program.setProcessEnvironment(env);
  program.start(QStringLiteral(PLOTWISE_PROGRAM), args);
  // A run that takes more than 60 seconds fails the test, but its partial output is still
  // returned.
  EXPECT_TRUE(program.waitForFinished(60000));
  return {program.exitCode(), program.readAllStandardOutput().toStdString(),
          program.readAllStandardError().toStdString()};
}

TEST_F(ExportScriptTest, TheCommandLineExportsDocumentsAndPartsFilesInFiveFormats) {
  // Writes lines.qgd as a document and lines.qgt as a parts file of the same two lines, so both
  // should export at the same size.
  ASSERT_EQ(Run(std::string(kTwoLines) + "save lines.qgd\ncommand 32777\ncommand 57642\nchoose lines.qgt\ncommand 32969\n"), "");
  const GkSize pixels = GkPicturePixels(Frame(), 150);
  const QString doc = QString::fromStdString(PathOf("lines.qgd"));
  const QString parts = QString::fromStdString(PathOf("lines.qgt"));
  struct Case {
    QString input;
    const char* out;
    std::string_view magic;
  } const cases[] = {
      {doc, "l.bmp", "BM"}, {doc, "l.emf", std::string_view("\x01\0\0\0", 4)}, {doc, "l.png", "\x89PNG"},
      {doc, "l.svg", "<?xml"}, {doc, "l.pdf", "%PDF"}, {parts, "p.png", "\x89PNG"},
  };
  for (const Case& c : cases) {
    const ProgramRun run = RunExport(dir, {"--export", c.input, QString::fromStdString(PathOf(c.out)), "--dpi", "150"});
    EXPECT_EQ(run.exitCode, 0) << c.out << run.err;
    // Standard error must not contain the product caption.
    EXPECT_EQ(run.err.find(std::string(kGkProductCaption)), std::string::npos) << c.out << run.err;
    EXPECT_TRUE(StartsWith(Bytes(PathOf(c.out)), c.magic)) << c.out;
  }
  EXPECT_EQ(QImage(QString::fromStdString(PathOf("l.png"))).size(), QSize(pixels.cx, pixels.cy));
  EXPECT_EQ(QImage(QString::fromStdString(PathOf("p.png"))).size(), QSize(pixels.cx, pixels.cy));

  // Failures: exit 1, the reason on standard error, no picture, an older one kept.
  std::ofstream(PathOf("empty.qgt")) << "";
  // This copy must survive the failed export that targets it; the check comes at the end.
  ASSERT_TRUE(std::filesystem::copy_file(PathOf("l.bmp"), PathOf("kept.bmp")));
  const std::vector<std::uint8_t> kept = Bytes(PathOf("kept.bmp"));
  ASSERT_EQ(Run("new\nsave empty.qgd\n"), "");
  struct Failure {
    QStringList args;
    int code;
    const char* out;
  } const failures[] = {
      {{"--export", QString::fromStdString(PathOf("none.qgd")), QString::fromStdString(PathOf("x.png"))}, 1, "x.png"},
      {{"--export", QString::fromStdString(PathOf("empty.qgd")), QString::fromStdString(PathOf("kept.bmp"))}, 1, ""},
      {{"--export", QString::fromStdString(PathOf("empty.qgt")), QString::fromStdString(PathOf("y.png"))}, 1, "y.png"},
      {{"--export", doc, QString::fromStdString(PathOf("z.jpg"))}, 1, "z.jpg"},
      {{"--export", doc, QString::fromStdString(PathOf("w.png")), "--dpi", "0"}, 2, "w.png"},
      {{"--export", doc, QString::fromStdString(PathOf("w.png")), "--dpi", "1201"}, 2, "w.png"},
      {{"--export", doc}, 2, ""},
  };
  for (const Failure& f : failures) {
    const ProgramRun run = RunExport(dir, f.args);
    EXPECT_EQ(run.exitCode, f.code) << f.args.join(' ').toStdString();
    EXPECT_NE(run.err, "") << f.args.join(' ').toStdString();
    // An empty out marks cases with no file to check for absence.
    if (*f.out != '\0') {
      EXPECT_FALSE(std::filesystem::exists(PathOf(f.out))) << f.out;
    }
  }
  EXPECT_EQ(Bytes(PathOf("kept.bmp")), kept);
}

TEST_F(ExportScriptTest, TheCatalogueDialogShowsOnePagePicturesFittedAndOkOnlyWithAChoice) {
  std::filesystem::create_directories(dir / "parts");
  // A picture twice as wide as high: fitted to 64 x 32 in the middle of the icon.
  QImage wide(40, 20, QImage::Format_RGB32);
  wide.fill(Qt::blue);
  ASSERT_TRUE(wide.save(QString::fromStdString(PathOf("parts/wide.bmp")), "BMP"));
  std::vector<PartsCataloguePage> pages(1);
  pages[0].name = GkCp932::FromUtf8("器具").bytes;
  pages[0].items = {{"zeta", PathOf("parts/wide.bmp"), PathOf("parts/z.qgt")},
                    {"alpha", PathOf("parts/missing.bmp"), PathOf("parts/a.qgt")}};
  GvPasteTemplateDialog dialog(pages, nullptr);
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("ﾀﾞｲｱﾛｸﾞ"));
  EXPECT_EQ(dialog.Tabs()->count(), 1);
  EXPECT_FALSE(dialog.Tabs()->isHidden());
  EXPECT_EQ(dialog.Tabs()->tabText(0), QString::fromUtf8("器具"));
  ASSERT_EQ(dialog.Items()->count(), 2);
  // Items are sorted by caption, so zeta, the item with the picture, is item 1.
  EXPECT_EQ(dialog.Items()->item(0)->text(), "alpha");  // sorted by caption
  EXPECT_FALSE(dialog.OkButton()->isEnabled());
  const QImage icon = dialog.Items()->item(1)->icon().pixmap(64, 64).toImage();
  EXPECT_EQ(icon.pixelColor(32, 32), QColor(Qt::blue));
  EXPECT_EQ(icon.pixelColor(32, 5), QColor(Qt::white));
  // A missing picture gives a white icon.
  const QImage blank = dialog.Items()->item(0)->icon().pixmap(64, 64).toImage();
  EXPECT_EQ(blank.pixelColor(32, 32), QColor(Qt::white));
  dialog.Items()->setCurrentRow(1);
  EXPECT_TRUE(dialog.OkButton()->isEnabled());
  // Row 1 is zeta, so its parts file is chosen.
  EXPECT_EQ(dialog.GetChosenPath(), PathOf("parts/z.qgt"));
  dialog.Items()->clearSelection();
  // Clearing the selection disables OK again and empties the chosen path.
  EXPECT_FALSE(dialog.OkButton()->isEnabled());
  EXPECT_EQ(dialog.GetChosenPath(), "");
  dialog.Items()->setCurrentRow(0);
  dialog.show();
  // Saves a picture of the dialog in the test temporary folder.
  dialog.grab().save(QString::fromStdString(::testing::TempDir() + "paste-template-dialog.png"));

  GvPasteTemplateDialog none({}, nullptr);
  // With no pages, the tab bar is hidden and the list is empty.
  EXPECT_TRUE(none.Tabs()->isHidden());
  EXPECT_EQ(none.Items()->count(), 0);
  EXPECT_FALSE(none.OkButton()->isEnabled());
}

}  // namespace
