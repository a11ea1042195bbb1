#pragma once
// The drawing toolkit without windows, for batch runs: text still needs
// the toolkit's fonts and images. Exists for as long as the object lives.

#include <memory>

class GkHeadlessToolkit {
 public:
  GkHeadlessToolkit();
  ~GkHeadlessToolkit();
  GkHeadlessToolkit(const GkHeadlessToolkit&) = delete;
  GkHeadlessToolkit& operator=(const GkHeadlessToolkit&) = delete;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
