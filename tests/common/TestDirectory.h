#pragma once
// A fresh folder for the running test, named after it and the process,
// removed with everything in it when the test is done.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

class TestDirectory {
 public:
  explicit TestDirectory(const std::string& prefix)
      : dir_(std::filesystem::path(::testing::TempDir()) /
             (prefix + "-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    std::filesystem::create_directories(dir_);
  }
  ~TestDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  TestDirectory(const TestDirectory&) = delete;
  TestDirectory& operator=(const TestDirectory&) = delete;

  /// A file name inside the folder.
  std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

 private:
  std::filesystem::path dir_;
};
