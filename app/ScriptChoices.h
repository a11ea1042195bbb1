#pragma once
// The answers a script gives the dialogs a command opens (`choose`):
//
//   choose PATH [selection]   a file dialog picks PATH ("selection": the
//                             picture dialogs' "選択した図形だけ")
//   choose cancel             the next dialog is cancelled
//   choose item PAGE ITEM     the catalogue dialog picks item ITEM of page
//                             PAGE (the numbers in "science.int")
//
// An answer waits for the next dialog. A picture, parts-file or catalogue
// dialog that finds no fitting answer is cancelled and fails the line; the
// document's own open and save dialogs take a waiting PATH, and otherwise
// answer as cancelled as before. Everything else goes to the window.

#include <optional>
#include <string>

#include "app/PlotwiseUi.h"
#include "app/ProgramDirectory.h"

class ScriptChoices : public PlotwiseUi {
 public:
  /// window: the window's face (may be null); folders: where the
  /// catalogue and its files live.
  ScriptChoices(PlotwiseUi* window, ProgramFolders folders) : window_(window), folders_(std::move(folders)) {}

  /// Takes the argument of a choose line; empty when understood,
  /// otherwise what is wrong with it.
  std::string Choose(const std::string& argument);
  /// What went unanswered since the last call (empty: nothing), forgotten.
  std::string TakeUnanswered();

  std::string ChooseOpenPath() override;
  std::string ChooseSavePath(const std::string& suggestedName) override;
  std::optional<PlotwisePictureChoice> ChoosePicturePath(PictureDialog dialog, bool selectionPossible, int dpi) override;
  std::string PromptPartsFileName(bool open) override;
  std::string ChooseTemplate() override;
  void ShowAbout() override;
  void Quit() override;
  void DocumentChanged(const std::string& title) override;
  void RecentFilesChanged(const std::vector<std::string>& files) override;
  bool StartEditor(const std::vector<std::string>& arguments) override;

 private:
  struct Answer {
    enum Kind { kPath, kCancel, kItem } kind = kCancel;
    std::string path;
    bool selection = false;
    int page = 0;
    int item = 0;
  };

  /// The waiting answer, taken; none when there is none.
  std::optional<Answer> Take();
  /// Records that the dialog found no fitting answer.
  void Unanswered(const std::string& dialog);

  PlotwiseUi* window_;
  ProgramFolders folders_;
  std::optional<Answer> answer_;
  std::string unanswered_;
};
