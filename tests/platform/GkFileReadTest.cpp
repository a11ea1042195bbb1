/*
 * Tests GkReadRegularFile, which reads a whole regular file into a GkFileBytes when it fits the
 * given byte limit. Otherwise it reports kTooLarge, kMissing or kNotRegular. The limit is
 * inclusive, a refused read keeps the buffer's earlier contents, and a file that reports a size of
 * 0 is still read up to its real end.
 */
#include "platform/GkFileRead.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string TextOf(const GkFileBytes& bytes) { return std::string(reinterpret_cast<const char*>(bytes.Data()), bytes.Size()); }

TEST(GkFileReadTest, ReadsUpToTheLimitAndNoFurther) {
  const fs::path path = fs::path(::testing::TempDir()) / ("gkfileread-" + std::to_string(::getpid()));
  std::ofstream(path, std::ios::binary) << "0123456789";
  GkFileBytes bytes;
  // A limit equal to the file's ten bytes still reads it.
  ASSERT_EQ(GkReadRegularFile(path.string(), 10, bytes), GkReadStatus::kRead);
  EXPECT_EQ(TextOf(bytes), "0123456789");
  EXPECT_EQ(GkReadRegularFile(path.string(), 9, bytes), GkReadStatus::kTooLarge);
  EXPECT_EQ(TextOf(bytes), "0123456789");  // a refused read leaves the bytes as they were
  // Opening with trunc empties the file, so this checks that a regular file of zero length is read
  // successfully rather than refused.
  std::ofstream(path, std::ios::binary | std::ios::trunc);
  ASSERT_EQ(GkReadRegularFile(path.string(), 10, bytes), GkReadStatus::kRead);
  EXPECT_EQ(bytes.Size(), 0u);
  fs::remove(path);
  EXPECT_EQ(GkReadRegularFile(path.string(), 10, bytes), GkReadStatus::kMissing);
  // The temporary directory exists but is not a regular file.
  EXPECT_EQ(GkReadRegularFile(::testing::TempDir(), 10, bytes), GkReadStatus::kNotRegular);
}

TEST(GkFileReadTest, AFileThatReportsNoSizeIsReadToItsEndWithinTheLimit) {
  // Such files report a size of 0 and still hold text.
  GkFileBytes bytes;
  ASSERT_EQ(GkReadRegularFile("/proc/self/status", 1 << 20, bytes), GkReadStatus::kRead);
  EXPECT_EQ(TextOf(bytes).rfind("Name:", 0), 0u);
  // The status text is longer than 16 bytes, so a read that streams past the reported size of 0
  // must stop at the limit and refuse the file.
  EXPECT_EQ(GkReadRegularFile("/proc/self/status", 16, bytes), GkReadStatus::kTooLarge);
}

}  // namespace
