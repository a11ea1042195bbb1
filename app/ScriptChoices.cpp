/*
 * Keeps at most one scripted answer waiting and hands it to the next dialog that asks. Choose
 * parses a choose line into that answer, replacing any earlier one. Each dialog method takes the
 * answer when it fits. The picture, parts-file and catalogue dialogs record the first misfit,
 * which TakeUnanswered reports. Calls that open no dialog pass straight to the window when there
 * is one.
 */
#include "app/ScriptChoices.h"

#include <charconv>
#include <sstream>

#include "app/PartsCatalogue.h"

namespace {

bool ParseNumber(const std::string& text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Only a whole, non-negative decimal is accepted: "-1", "3x" and "" all fail. Because negatives
  // are refused, the later casts of page and item to size_t keep their values.
  return !text.empty() && error == std::errc() && end == text.data() + text.size() && value >= 0;
}

/// A name without an extension gets the dialog's default one, as the
/// dialog adds it.
std::string WithExtension(std::string path, const std::string& extension) {
  const std::size_t slash = path.find_last_of('/');
  const std::size_t dot = path.find_last_of('.');
  // A dot before the last slash belongs to a folder name. So "dir.v2/out" becomes
  // "dir.v2/out.bmp", while "a.png" is left as it is.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) path += "." + extension;
  return path;
}

}  // namespace

std::string ScriptChoices::Choose(const std::string& argument) {
  std::istringstream words(argument);
  std::string first, second, third, more;
  // The fourth word exists only to detect extra text after "item PAGE ITEM".
  words >> first >> second >> third >> more;
  if (first.empty()) return "choose needs PATH [selection], cancel, or item PAGE ITEM";
  // With more words, "cancel" is read as a path instead, so "choose cancel x" fails with the path
  // usage message.
  if (first == "cancel" && second.empty()) {
    // A default Answer has the kind kCancel.
    answer_ = Answer{};
    return {};
  }
  if (first == "item") {
    Answer answer;
    answer.kind = Answer::kItem;
    if (!ParseNumber(second, answer.page) || !ParseNumber(third, answer.item) || !more.empty()) {
      return "choose item needs a page and an item number";
    }
    answer_ = answer;
    return {};
  }
  // A path, in double quotes when it holds blanks, then perhaps the flag.
  Answer answer;
  answer.kind = Answer::kPath;
  std::string rest;
  // A quoted path runs to the next quote and may hold blanks; an unquoted one ends at the first
  // blank or tab.
  if (argument.front() == '"') {
    const std::size_t close = argument.find('"', 1);
    if (close == std::string::npos) return "a quote is not closed";
    answer.path = argument.substr(1, close - 1);
    rest = argument.substr(close + 1);
  } else {
    const std::size_t blank = argument.find_first_of(" \t");
    answer.path = argument.substr(0, blank);
    rest = blank == std::string::npos ? std::string() : argument.substr(blank);
  }
  std::istringstream flags(rest);
  std::string flag, extra;
  flags >> flag >> extra;
  // After the path, only the single word "selection" may follow.
  if (answer.path.empty() || !extra.empty() || (!flag.empty() && flag != "selection")) {
    return "choose takes PATH [selection]";
  }
  answer.selection = flag == "selection";
  answer_ = answer;
  return {};
}

std::optional<ScriptChoices::Answer> ScriptChoices::Take() {
  // Moving out of an optional leaves it engaged, so the reset is what makes each answer usable
  // only once.
  std::optional<Answer> answer = std::move(answer_);
  answer_.reset();
  return answer;
}

void ScriptChoices::Unanswered(const std::string& dialog) {
  // Only the first miss since the last TakeUnanswered is kept; later ones are dropped.
  if (unanswered_.empty()) unanswered_ = "the " + dialog + " found no fitting answer (choose) and was cancelled";
}

std::string ScriptChoices::TakeUnanswered() {
  std::string unanswered = std::move(unanswered_);
  unanswered_.clear();
  return unanswered;
}

std::string ScriptChoices::ChooseOpenPath() {
  // An answer that does not fit is left waiting for a later dialog. The window answers instead, or
  // with no window the result is empty, as a cancel.
  if (answer_ && answer_->kind == Answer::kPath && !answer_->selection) return Take()->path;
  return window_ != nullptr ? window_->ChooseOpenPath() : std::string();
}

std::string ScriptChoices::ChooseSavePath(const std::string& suggestedName) {
  if (answer_ && answer_->kind == Answer::kPath && !answer_->selection) return Take()->path;
  return window_ != nullptr ? window_->ChooseSavePath(suggestedName) : std::string();
}

std::optional<PlotwisePictureChoice> ScriptChoices::ChoosePicturePath(PictureDialog dialog, bool selectionPossible,
                                                                       int dpi) {
  // The answer is taken before it is checked, so an unfitting one is used up along with the failed
  // dialog.
  const std::optional<Answer> answer = Take();
  if (answer && answer->kind == Answer::kCancel) return std::nullopt;
  // The selection box is offered only while something is selected.
  if (!answer || answer->kind != Answer::kPath || (answer->selection && !selectionPossible)) {
    Unanswered("picture dialog");
    return std::nullopt;
  }
  // The image dialog adds "bmp" and the metafile dialog "emf" when the path has no extension. The
  // starting dpi is returned unchanged.
  return PlotwisePictureChoice{WithExtension(answer->path, dialog == PictureDialog::kImage ? "bmp" : "emf"), dpi,
                               answer->selection};
}

std::string ScriptChoices::PromptPartsFileName(bool open) {
  const std::optional<Answer> answer = Take();
  if (answer && answer->kind == Answer::kCancel) return {};
  if (!answer || answer->kind != Answer::kPath || answer->selection) {
    Unanswered("parts file dialog");
    return {};
  }
  // Only a file to copy to gets the "qgt" extension; a file to open is used exactly as written.
  return open ? answer->path : WithExtension(answer->path, "qgt");
}

std::string ScriptChoices::ChooseTemplate() {
  const std::optional<Answer> answer = Take();
  if (answer && answer->kind == Answer::kCancel) return {};
  if (answer && answer->kind == Answer::kItem) {
    // The catalogue is read afresh for each answer. An item outside its pages, or any answer that
    // is not an item, leaves the dialog unanswered.
    const std::vector<PartsCataloguePage> pages = PartsCatalogue::Read(folders_.settings, folders_.data);
    if (static_cast<std::size_t>(answer->page) < pages.size() &&
        static_cast<std::size_t>(answer->item) < pages[static_cast<std::size_t>(answer->page)].items.size()) {
      return pages[static_cast<std::size_t>(answer->page)].items[static_cast<std::size_t>(answer->item)].file;
    }
  }
  Unanswered("catalogue dialog");
  return {};
}

void ScriptChoices::ShowAbout() {
  if (window_ != nullptr) window_->ShowAbout();
}

void ScriptChoices::Quit() {
  if (window_ != nullptr) window_->Quit();
}

void ScriptChoices::DocumentChanged(const std::string& title) {
  if (window_ != nullptr) window_->DocumentChanged(title);
}

void ScriptChoices::RecentFilesChanged(const std::vector<std::string>& files) {
  if (window_ != nullptr) window_->RecentFilesChanged(files);
}

bool ScriptChoices::StartEditor(const std::vector<std::string>& arguments) {
  return window_ != nullptr && window_->StartEditor(arguments);
}
