#pragma once
// What the application asks of its user interface: file choices, the about
// box, ending the program, showing the document's name and the recent
// files, and other editor windows. The window provides it; scripted runs have none.

#include <string>
#include <vector>

class PlotwiseUi {
 public:
  virtual ~PlotwiseUi() = default;
  /// A document file to open; empty when the user cancelled.
  virtual std::string ChooseOpenPath() = 0;
  /// Where to save the document; empty when the user cancelled.
  virtual std::string ChooseSavePath(const std::string& suggestedName) = 0;
  virtual void ShowAbout() = 0;
  virtual void Quit() = 0;
  /// The document's title (CP932) or modified state may have changed.
  virtual void DocumentChanged(const std::string& title) = 0;
  /// The recent files, most recent first (UTF-8 paths).
  virtual void RecentFilesChanged(const std::vector<std::string>& files) = 0;
  /// Starts another editor with these arguments (a window of its own);
  /// false when it could not be started.
  virtual bool StartEditor(const std::vector<std::string>& arguments) = 0;
};
