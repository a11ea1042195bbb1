#pragma once
// The application as the editor runs it, without its windows: managers
// started, the document listening to the page, in a folder of its own.

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/PlotwiseApp.h"
#include "platform/testing/GkMemoryProfile.h"

class Editor {
 public:
  Editor()
      : folder_(std::filesystem::temp_directory_path() / ("plotwise-bench-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(folder_);
    app_ = std::make_unique<PlotwiseApp>(profile_, folder_.string());
    app_->Start();
  }
  ~Editor() {
    app_->Exit();
    app_.reset();
    std::filesystem::remove_all(folder_);
  }
  Editor(const Editor&) = delete;
  Editor& operator=(const Editor&) = delete;

  PlotwiseApp& App() { return *app_; }
  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

 private:
  std::filesystem::path folder_;
  GkMemoryProfile profile_;
  std::unique_ptr<PlotwiseApp> app_;
};
