/*
 * Tests for GkPrivateProfile, a reader and in-place editor of sectioned key=value files. They
 * cover how lookups match names, how values and integers are read, and how edits keep every other
 * byte. They also cover refusing names that cannot round-trip, and saving by replacing the file.
 * The fixture makes a fresh temporary directory per test and writes raw bytes to "science.int"
 * inside it. Every case follows the same order: construct, Load, then GetString, GetInt or
 * WriteString, then Save. A WriteString before Load is refused.
 */
#include "platform/GkPrivateProfile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

// A fresh directory per test, removed afterwards.
class GkPrivateProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::path(::testing::TempDir()) / "gkprofile.XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place, which is why the template is a mutable string copied
    // into dir_ afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    path_ = (dir_ / "science.int").string();
  }
  void TearDown() override {
    std::error_code ec;
    // The error_code overload keeps a failed cleanup from throwing out of TearDown.
    fs::remove_all(dir_, ec);
  }

  void WriteFile(const std::string& bytes) const {
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  std::string ReadFile() const {
    std::ifstream in(path_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::vector<std::string> DirectoryEntries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename().string());
    return names;
  }
  // The profile loaded from the given bytes.
  GkPrivateProfile LoadFrom(const std::string& bytes) const {
    WriteFile(bytes);
    GkPrivateProfile profile(path_);
    // EXPECT rather than ASSERT, because a function returning a value cannot use ASSERT.
    EXPECT_TRUE(profile.Load());
    return profile;
  }

  fs::path dir_;
  std::string path_;
};

// Shift-JIS text as it appears in the catalogue: "実験器具" (laboratory
// instruments) and a half-width katakana caption.
const std::string kShiftJis = "\x8E\xC0\x8C\xB1\x8A\xED\x8B\xEF";
const std::string kHalfWidth = "\xBB\xDD\xCC\xDF\xD9";

TEST_F(GkPrivateProfileTest, LooksUpLikeThePlatform) {
  struct Case {
    const char* what;
    std::string file;
    std::string section;
    std::string key;
    std::string expected;  // "<default>" when the lookup must miss
  };
  const std::vector<Case> cases = {
      {"ASCII case is ignored in both names", "[AppMode]\r\nMode=ScienceMode\r\n", "appmode", "MODE", "ScienceMode"},
      {"first of two equal keys", "[S]\nk=1\nK=2\n", "s", "k", "1"},
      {"only the first of two equal sections", "[S]\na=1\n[s]\na=2\nb=3\n", "S", "b", "<default>"},
      {"blanks around names", "  [  Page0  ]  \n\t PageName \t= x\n", "Page0", "PageName", "x"},
      {"double-byte names compare exactly", "[\x83\x41]\nk=v\n", "\x83\x61", "k", "<default>"},
      {"a double-byte name", "[\x83\x41]\nk=v\n", "\x83\x41", "k", "v"},
      {"']' as a second byte does not close the name", "[\x83\x5D\nk=v\n", "\x83", "k", "<default>"},
      {"a name ending in a character whose second byte is ']'", "[\x83\x5D]\nk=v\n", "\x83\x5D", "k", "v"},
      {"entries before any section belong to none", "k=v\n[S]\n", "S", "k", "<default>"},
      {"comment lines are not entries", "[S]\n;k=v\n", "S", ";k", "<default>"},
      {"a line without '=' is not an entry", "[S]\nk\n", "S", "k", "<default>"},
      {"byte order mark before the first section", "\xEF\xBB\xBF[S]\nk=v", "S", "k", "v"},
      {"the first '=' splits", "[S]\na=b=c\n", "S", "a", "b=c"},
      {"value blanks trimmed, inner kept", "[S]\nk =  two  words \t\r\n", "S", "k", "two  words"},
      {"present but empty is empty, not the default", "[S]\nk=\n", "S", "k", ""},
      {"matching quotes are removed", "[S]\nk=\" padded \"\n", "S", "k", " padded "},
      {"unmatched quotes stay", "[S]\nk='x\"\n", "S", "k", "'x\""},
      {"Shift-JIS value bytes unchanged", "[Page0]\nPageName=" + kShiftJis + "\n", "Page0", "PageName", kShiftJis},
      {"last line without a line break", "[S]\nk=end", "S", "k", "end"},
  };
  for (const Case& c : cases) {
    const GkPrivateProfile profile = LoadFrom(c.file);
    // Each case reloads from fresh bytes, so no state carries over between cases.
    EXPECT_EQ(profile.GetString(c.section, c.key, "<default>"), c.expected) << c.what;
  }
}

TEST_F(GkPrivateProfileTest, ValuesAreCutTo1023BytesBetweenCharacters) {
  // The first of the two bytes is a lead byte, so the pair has to be kept or dropped together.
  const std::string kanji = "\x88\x9F";  // one double-byte character
  struct Case {
    std::string value;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {std::string(1023, 'x'), std::string(1023, 'x')},
      {std::string(5000, 'x'), std::string(1023, 'x')},
      {std::string(1021, 'x') + kanji, std::string(1021, 'x') + kanji},
      {std::string(1022, 'x') + kanji, std::string(1022, 'x')},  // never half a character
  };
  for (const Case& c : cases) {
    const GkPrivateProfile profile = LoadFrom("[S]\nk=" + c.value + "\n");
    EXPECT_EQ(profile.GetString("S", "k"), c.expected) << c.value.size();
    // The default passed in is cut by the same rule when the key is missing.
    EXPECT_EQ(profile.GetString("S", "missing", c.value), c.expected) << "defaults are cut alike";
  }
}

TEST_F(GkPrivateProfileTest, IntegersReadWithThePlatformRule) {
  struct Case {
    const char* line;
    int expected;
  };
  const std::vector<Case> cases = {
      {"k=42", 42},        {"k= -7 ", -7},   {"k=+8", 8},         {"k=12abc", 12},   {"k=abc", 0},
      {"k=- 3", 0},        {"k=0x1F", 31},   {"k=0b101", 5},      {"k=0o17", 15},    {"k=\"5\"", 5},
      {"k=4294967295", -1}, {"k=4294967297", 1}, {"k=", 99},      {"other=1", 99},
  };
  for (const Case& c : cases) {
    const GkPrivateProfile profile = LoadFrom(std::string("[S]\n") + c.line + "\n");
    EXPECT_EQ(profile.GetInt("S", "k", 99), c.expected) << c.line;
  }
}

TEST_F(GkPrivateProfileTest, WritingAnEntryChangesOnlyItsValue) {
  const std::string before = "; parts catalogue\r\n[Page0]\r\nPageName=" + kShiftJis + "\r\nString0=" + kHalfWidth +
                             "\r\nstray line\r\n\r\n[AppMode]\r\n  mode = ScienceMode  \r\n[Page1]\r\nPageName=\r\n";
  const std::string after = "; parts catalogue\r\n[Page0]\r\nPageName=" + kShiftJis + "\r\nString0=" + kHalfWidth +
                            "\r\nstray line\r\n\r\n[AppMode]\r\n  mode = PlotwiseMode  \r\n[Page1]\r\nPageName=\r\n";
  GkPrivateProfile profile = LoadFrom(before);
  // Section and key match regardless of ASCII case. Only the value text changes; the blanks around
  // the key, the CRLF endings and the Shift-JIS lines stay byte for byte.
  ASSERT_TRUE(profile.WriteString("APPMODE", "Mode", "PlotwiseMode"));
  ASSERT_TRUE(profile.Save());
  EXPECT_EQ(ReadFile(), after);

  // Writing what is already there changes nothing.
  GkPrivateProfile again(path_);
  ASSERT_TRUE(again.Load());
  EXPECT_TRUE(again.WriteString("AppMode", "Mode", "PlotwiseMode"));
  // Writing an equal value still reports success but leaves the profile unmodified, so Save would
  // have nothing to write.
  EXPECT_FALSE(again.IsModified());
}

TEST_F(GkPrivateProfileTest, NewEntriesJoinTheirSectionAndNewSectionsTheEnd) {
  struct Case {
    const char* what;
    std::string before;
    const char* section;
    const char* key;
    std::string after;
  };
  const std::vector<Case> cases = {
      {"after the section's last entry, before the next section's comment", "[A]\r\na=1\r\n\r\n; about B\r\n[B]\r\nb=2\r\n",
       "A", "c", "[A]\r\na=1\r\nc=3\r\n\r\n; about B\r\n[B]\r\nb=2\r\n"},
      {"right after an empty section's header", "[A]\n[B]\n", "a", "c", "[A]\nc=3\n[B]\n"},
      {"a last line without a line break gets one", "[A]\nx=1", "A", "c", "[A]\nx=1\nc=3\n"},
      {"a new section after a blank line", "[A]\nx=1\n", "B", "c", "[A]\nx=1\n\n[B]\nc=3\n"},
      {"no second blank line", "[A]\r\n\r\n", "B", "c", "[A]\r\n\r\n[B]\r\nc=3\r\n"},
      {"an empty file", "", "B", "c", "[B]\r\nc=3\r\n"},
      {"only the first of equal sections", "[A]\nx=1\n[a]\ny=2\n", "A", "c", "[A]\nx=1\nc=3\n[a]\ny=2\n"},
      {"binary bytes and NULs elsewhere are kept", "\x00\xFF\x81\n[A]\nx=\x00\x01\n"s, "B", "c",
       "\x00\xFF\x81\n[A]\nx=\x00\x01\n\n[B]\nc=3\n"s},
  };
  for (const Case& c : cases) {
    GkPrivateProfile profile = LoadFrom(c.before);
    ASSERT_TRUE(profile.WriteString(c.section, c.key, "3")) << c.what;
    ASSERT_TRUE(profile.Save()) << c.what;
    EXPECT_EQ(ReadFile(), c.after) << c.what;
    GkPrivateProfile reread(path_);
    ASSERT_TRUE(reread.Load());
    // Reloading from disk proves the inserted line parses back as the written value.
    EXPECT_EQ(reread.GetInt(c.section, c.key, 0), 3) << c.what;
  }
}

TEST_F(GkPrivateProfileTest, RefusesWhatCannotBeStoredAsOneLine) {
  struct Case {
    std::string section;
    std::string key;
    std::string value;
  };
  const std::vector<Case> cases = {
      {"", "k", "v"},         {" S", "k", "v"},   {"S\n", "k", "v"}, {"\x83", "k", "v"},
      {"S", "", "v"},         {"S", "a=b", "v"},  {"S", ";k", "v"},  {"S", "[k", "v"},
      {"S", "k ", "v"},       {"S", "k", "x\ny"}, {"S", "k", "x\r"},
  };
  const std::string before = "[S]\nk=old\n";
  for (const Case& c : cases) {
    GkPrivateProfile profile = LoadFrom(before);
    EXPECT_FALSE(profile.WriteString(c.section, c.key, c.value)) << c.section << "/" << c.key << "=" << c.value;
    // A refused write leaves both the modified flag and the loaded value untouched.
    EXPECT_FALSE(profile.IsModified());
    EXPECT_EQ(profile.GetString("S", "k"), "old");
  }
}

TEST_F(GkPrivateProfileTest, AMissingFileIsCreatedOnlyWhenSomethingIsSaved) {
  GkPrivateProfile profile(path_);
  // Writing is refused until Load has at least checked whether the file exists.
  EXPECT_FALSE(profile.WriteString("S", "k", "v")) << "nothing is written before the file was looked at";
  EXPECT_FALSE(profile.Load());
  EXPECT_EQ(profile.GetState(), GkPrivateProfile::State::kMissing);
  EXPECT_EQ(profile.GetString("AppMode", "Mode", "def"), "def");
  EXPECT_EQ(profile.GetInt("AppMode", "Mode", 5), 5);
  // Saving with nothing changed succeeds without creating the file.
  EXPECT_TRUE(profile.Save());
  EXPECT_TRUE(DirectoryEntries().empty());

  ASSERT_TRUE(profile.WriteString("AppMode", "Mode", "PlotwiseMode"));
  ASSERT_TRUE(profile.Save());
  // A file created from scratch uses CRLF line endings.
  EXPECT_EQ(ReadFile(), "[AppMode]\r\nMode=PlotwiseMode\r\n");
  EXPECT_EQ(DirectoryEntries(), std::vector<std::string>{"science.int"}) << "no temporary file left behind";

  GkPrivateProfile nowhere((dir_ / "no-such-dir" / "science.int").string());
  EXPECT_FALSE(nowhere.Load());
  EXPECT_TRUE(nowhere.WriteString("S", "k", "v"));
  // Writes are accepted in memory even when the directory is missing; only Save reports the
  // failure.
  EXPECT_FALSE(nowhere.Save());
}

TEST_F(GkPrivateProfileTest, SaveReplacesTheFileKeepingItsPermissionsAndLinks) {
  WriteFile("[S]\nk=1\n");
  ASSERT_EQ(::chmod(path_.c_str(), 0640), 0);
  const fs::path link = dir_ / "link.int";
  fs::create_symlink(path_, link);

  GkPrivateProfile profile(link.string());
  ASSERT_TRUE(profile.Load());
  ASSERT_TRUE(profile.WriteString("S", "k", "2"));
  // The profile is opened through the symlink. Save must replace the target file while leaving the
  // link a link, and must keep the target's 0640 mode.
  ASSERT_TRUE(profile.Save());

  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadFile(), "[S]\nk=2\n");
  struct stat st {};
  ASSERT_EQ(::stat(path_.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  // Only the file and the link remain, so no temporary file is left behind.
  EXPECT_EQ(DirectoryEntries().size(), 2u);
}

TEST_F(GkPrivateProfileTest, SurvivesHostileFiles) {
  std::string noise;
  std::uint32_t seed = 12345;
  for (int i = 0; i < 200000; ++i) {
    // A fixed-seed linear congruential generator makes the noise the same on every run. The top
    // byte of each step is used.
    seed = seed * 1103515245u + 12345u;
    noise.push_back(static_cast<char>(seed >> 24));
  }
  const std::vector<std::string> files = {
      noise,
      std::string(3 << 20, 'k') + "=" + std::string(1000, 'v'),  // one huge line without a line break
      std::string(100000, '\n'),
      std::string(100000, '['),
      "[S]\n\0\0=\0\n"s,
      "[S]\n=only value\n[\n]\n[]\n=\n\r\r\r\n\x83",
  };
  for (const std::string& file : files) {
    GkPrivateProfile profile = LoadFrom(file);
    (void)profile.GetString("S", "k", "");
    (void)profile.GetInt("S", "", 0);
    ASSERT_TRUE(profile.WriteString("Plotwise-Hostile", "k", "v"));
    ASSERT_TRUE(profile.Save());
    const std::string written = ReadFile();
    // The new section is appended after the original bytes, and the original bytes stay unchanged
    // in front of it.
    EXPECT_EQ(written.compare(0, file.size(), file), 0) << "the original bytes come first, unchanged";
    GkPrivateProfile reread(path_);
    ASSERT_TRUE(reread.Load());
    EXPECT_EQ(reread.GetString("Plotwise-Hostile", "k"), "v");
  }
}

TEST_F(GkPrivateProfileTest, AnUnreadableFileIsNeverWritten) {
  // A file over the limit: treated as unreadable, and a previous load's
  // content does not linger.
  GkPrivateProfile profile = LoadFrom("[S]\nk=small\n");
  // The filler alone is kMaxFileSize bytes, so with the header the file is over the limit.
  const std::string huge = "[S]\nk=big\n" + std::string(GkPrivateProfile::kMaxFileSize, ';');
  WriteFile(huge);
  // The failed reload clears the earlier content and leaves the profile in the unreadable state.
  // In that state reads return defaults and writes and saves are refused, so the file on disk
  // stays as it was.
  EXPECT_FALSE(profile.Load());
  EXPECT_EQ(profile.GetState(), GkPrivateProfile::State::kUnreadable);
  EXPECT_EQ(profile.GetString("S", "k", "def"), "def");
  EXPECT_FALSE(profile.WriteString("S", "k", "v"));
  EXPECT_FALSE(profile.Save());
  EXPECT_EQ(ReadFile(), huge);

  // A directory in the file's place.
  fs::remove(path_);
  fs::create_directory(path_);
  GkPrivateProfile directory(path_);
  EXPECT_FALSE(directory.Load());
  EXPECT_EQ(directory.GetState(), GkPrivateProfile::State::kUnreadable);
  EXPECT_FALSE(directory.WriteString("S", "k", "v"));

  // A FIFO nobody writes to: refused at once rather than waited on.
  fs::remove(path_);
  ASSERT_EQ(::mkfifo(path_.c_str(), 0644), 0);
  GkPrivateProfile fifo(path_);
  // Load has to return at once here; a blocking open on a FIFO with no writer would hang the test.
  EXPECT_FALSE(fifo.Load());
  EXPECT_EQ(fifo.GetState(), GkPrivateProfile::State::kUnreadable);
  EXPECT_FALSE(fifo.Save());
}

TEST_F(GkPrivateProfileTest, TheFileCannotOutgrowTheLimit) {
  // The file is kMaxFileSize - 13 bytes, so adding a 100-byte entry would push it over the limit.
  GkPrivateProfile profile = LoadFrom("[S]\nk=" + std::string(GkPrivateProfile::kMaxFileSize - 20, 'x') + "\n");
  EXPECT_FALSE(profile.WriteString("S", "long", std::string(100, 'y')));
  EXPECT_FALSE(profile.WriteString("S", "k", std::string(GkPrivateProfile::kMaxFileSize, 'y')));
  // Replacing the long value with a short one shrinks the file, so it is allowed.
  EXPECT_TRUE(profile.WriteString("S", "k", "short"));
  EXPECT_TRUE(profile.Save());
  EXPECT_EQ(ReadFile(), "[S]\nk=short\n");
}

}  // namespace
