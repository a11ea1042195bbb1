// Where a portable and an installed program find "science.int" and the
// files its catalogue names, and that an installed one keeps the user's
// mode in its own copy, never in the shared data.
#include "app/ProgramDirectory.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "../common/RoutingTestKit.h"
#include "app/PartsCatalogue.h"
#include "app/PlotwiseApp.h"
#include "platform/testing/GkMemoryProfile.h"

namespace fs = std::filesystem;

namespace {

// The shipped data file: science mode plus one catalogue page whose part file and picture are
// given as backslash paths relative to the data folder.
const std::string kShipped =
    "[AppMode]\r\nMode=ScienceMode\r\n[Page0]\r\nPageName=lab\r\nString0=beaker\r\nBitmap0=parts\\beaker.bmp\r\n"
    "FileName0=parts\\beaker.qgt\r\n";

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  // Creates missing parent folders first, so tests can write straight into data or config.
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

/// A prefix as an installer lays it out: prefix/bin and prefix/share/plotwise.
class ProgramFoldersTest : public RoutingTest {
 protected:
  // Lays out bin, share/plotwise and the user's config folder under one temporary root. Only bin
  // is created, so each test decides whether the data folder exists.
  void SetUp() override {
    std::string pattern = (fs::path(::testing::TempDir()) / "plotwise-folders.XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root = pattern;
    bin = root / "prefix" / "bin";
    data = root / "prefix" / "share" / "plotwise";
    config = root / "home" / ".config" / "Vonnik" / "Plotwise";
    fs::create_directories(bin);
  }
  void TearDown() override {
    std::error_code error;
    fs::remove_all(root, error);
    RoutingTest::TearDown();
  }
  // Passes bin as the program's folder and config as the user's settings folder.
  ProgramFolders Locate() const { return LocateProgramFolders(bin.string(), config.string()); }

  fs::path root, bin, data, config;
};

TEST_F(ProgramFoldersTest, APortableProgramKeepsEverythingBesideItself) {
  // Without a data folder, both the settings folder and the data folder are bin.
  const ProgramFolders beside{bin.string(), bin.string()};
  EXPECT_EQ(Locate(), beside) << "no data folder, as in the build tree";
  WriteFile(data / "science.int", kShipped);
  WriteFile(bin / "science.int", "[AppMode]\r\nMode=PlotwiseMode\r\n");
  EXPECT_EQ(Locate(), beside) << "the file beside the program wins";
  EXPECT_FALSE(fs::exists(config)) << "nothing copied for a portable program";
}

TEST_F(ProgramFoldersTest, AnInstalledProgramCopiesTheShippedFileOnceAndResolvesNamesInTheData) {
  WriteFile(data / "science.int", kShipped);
  // The shipped file is made read-only to show that the user's copy still ends up writable.
  fs::permissions(data / "science.int", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // The data path is compared in lexically normalized form.
  const ProgramFolders installed{config.string(), data.lexically_normal().string()};
  ASSERT_EQ(Locate(), installed);
  EXPECT_EQ(ReadFile(config / "science.int"), kShipped);
  EXPECT_FALSE(fs::exists(config / "science.int.new"));
  EXPECT_NE(fs::status(config / "science.int").permissions() & fs::perms::owner_write, fs::perms::none)
      << "the user's copy can take the mode";

  // Relative catalogue names resolve against the data folder, not the settings folder holding the
  // copy.
  const std::vector<PartsCataloguePage> pages = PartsCatalogue::Read(installed.settings, installed.data);
  ASSERT_EQ(pages.size(), 1u);
  ASSERT_EQ(pages[0].items.size(), 1u);
  EXPECT_EQ(pages[0].items[0].file, (data / "parts" / "beaker.qgt").string());
  EXPECT_EQ(pages[0].items[0].picture, (data / "parts" / "beaker.bmp").string());

  // Once the user has a copy, Locate keeps it rather than copying the shipped file over it.
  WriteFile(config / "science.int", "[AppMode]\r\nMode=PlotwiseMode\r\n");
  EXPECT_EQ(Locate(), installed);
  EXPECT_EQ(ReadFile(config / "science.int"), "[AppMode]\r\nMode=PlotwiseMode\r\n") << "the user's own file stays";
}

TEST_F(ProgramFoldersTest, TheModeIsKeptInTheUsersCopyAndTheSharedDataIsNeverWritten) {
  WriteFile(data / "science.int", kShipped);
  const ProgramFolders folders = Locate();
  GkMemoryProfile profile;
  // The app reads the mode from the user's copy, which was made by Locate. GetAppMode returns 2
  // for the shipped ScienceMode.
  auto app = std::make_unique<PlotwiseApp>(profile, folders.settings, folders.data);
  app->Start();
  EXPECT_TRUE(app->HasModeEntry());
  EXPECT_EQ(app->GetAppMode(), 2);
  app->SetAppMode(1);
  // The mode switched to 1 is written at Exit as PlotwiseMode into the user's copy only.
  app->Exit();
  app.reset();
  EXPECT_EQ(ReadFile(data / "science.int"), kShipped);
  EXPECT_NE(ReadFile(config / "science.int").find("Mode=PlotwiseMode\r\n"), std::string::npos);
}

TEST_F(ProgramFoldersTest, AUserFolderThatCannotBeMadeLeavesNoFileAndTheSharedOneAlone) {
  WriteFile(data / "science.int", kShipped);
  // A regular file where .config should be makes the user folder impossible to create.
  WriteFile(root / "home" / ".config", "a file where the folder should be");
  const ProgramFolders folders = Locate();
  // Locate still names the config folder for settings, but no copy exists there, so the catalogue
  // reads as empty.
  EXPECT_EQ(folders.settings, config.string());
  EXPECT_FALSE(fs::exists(config / "science.int"));
  EXPECT_TRUE(PartsCatalogue::Read(folders.settings, folders.data).empty());
}

}  // namespace
