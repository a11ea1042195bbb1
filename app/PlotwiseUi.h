#pragma once
// What the application asks of its user interface: file choices, the about
// box, ending the program, showing the document's name and the recent
// files, and other editor windows. The window provides it; scripted runs have none.

#include <optional>
#include <string>
#include <vector>

/// Where and how to save a picture, as the picture dialogs answer.
struct PlotwisePictureChoice {
  std::string path;  // UTF-8
  int dpi = 96;
  bool selectionOnly = false;
};

class PlotwiseUi {
 public:
  /// Which picture dialog: 33019 (images) or 33022 (metafiles).
  enum class PictureDialog { kImage, kMetafile };

  virtual ~PlotwiseUi() = default;
  /// A document file to open; empty when the user cancelled.
  virtual std::string ChooseOpenPath() = 0;
  /// Where to save the document; empty when the user cancelled.
  virtual std::string ChooseSavePath(const std::string& suggestedName) = 0;
  /// Where to save a picture of the page (or of the selection, offered
  /// only when selectionPossible), starting from dpi; none: cancelled.
  virtual std::optional<PlotwisePictureChoice> ChoosePicturePath(PictureDialog /*dialog*/, bool /*selectionPossible*/,
                                                                 int /*dpi*/) {
    return std::nullopt;
  }
  /// A parts file to paste from (open) or copy to; empty when cancelled.
  virtual std::string PromptPartsFileName(bool /*open*/) { return {}; }
  /// The parts file of the catalogue item the user picks; empty when
  /// cancelled.
  virtual std::string ChooseTemplate() { return {}; }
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
