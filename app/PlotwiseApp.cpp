/*
 * Holds the application's document, settings and profile, and answers the main window for them.
 * Start registers controller kinds, starts the managers and applies the settings; when
 * EnableAutoSave gave a folder beforehand, it also creates the recovery folder and autosave. Exit
 * undoes this and writes the settings. Document commands pass through CanExit, which offers to
 * save. Each change ends with TellUi, so the UI's title and modified mark stay current, and idle
 * time re-checks the mark.
 */
#include "app/PlotwiseApp.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "app/AppLifecycle.h"
#include "app/AutoSave.h"
#include "app/PartsFileCommands.h"
#include "app/PictureExport.h"
#include "app/RecoveryFolder.h"
#include "document/GmDocument.h"
#include "formula/CEFormulaSettings.h"
#include "app/PlotwiseUi.h"
#include "controllers/GcControllerKinds.h"
#include "controllers/GcControllerManager.h"
#include "model/GmModelManager.h"
#include "platform/GkCmdUI.h"
#include "platform/GkCp932.h"
#include "platform/GkMessage.h"
#include "platform/GkProfile.h"
#include "views/GvViewManager.h"

namespace {

/// The text after the last "." of a path's file name.
std::string Extension(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  const std::size_t dot = path.find_last_of('.');
  // A dot inside a folder name is not an extension: "a.b/c" gives "" and "a/c.bmp" gives "bmp".
  return dot == std::string::npos || (slash != std::string::npos && dot < slash) ? std::string() : path.substr(dot + 1);
}

constexpr std::string_view kRecoveryQuestion = "前回正しく終了しなかったときの図が残っています。復元しますか？";
constexpr std::string_view kOnlyOneFile = "開くのは最初のファイルだけです。次のファイルは開きませんでした:";
constexpr std::string_view kDiscardQuestion = "残っている図を破棄します。よろしいですか？";

int Say(const std::string& utf8, UINT style) { return ShowMessage(GkCp932::FromUtf8(utf8).bytes, style); }

/// One line of the recovery question: the document's name and when its
/// copy was written.
std::string RecoveryLine(const std::string& recordedPath, std::time_t written) {
  const std::size_t slash = recordedPath.find_last_of('/');
  // Only the file name is shown; an empty recorded path gets the untitled label.
  std::string line = recordedPath.empty() ? "無題" : recordedPath.substr(slash == std::string::npos ? 0 : slash + 1);
  char when[32] = "";
  std::tm local{};
  // A zero time or a failed conversion leaves the time blank, giving "name  ()".
  if (written != 0 && localtime_r(&written, &local) != nullptr) std::strftime(when, sizeof when, "%Y/%m/%d %H:%M", &local);
  return line + "  (" + when + ")";
}

}  // namespace

PlotwiseApp::PlotwiseApp(GkProfile& profile, std::string appDirectory, std::string dataDirectory)
    : profile_(profile),
      folders_{appDirectory, dataDirectory.empty() ? appDirectory : std::move(dataDirectory)},
      document_(std::make_unique<GmDocument>()) {}

PlotwiseApp::~PlotwiseApp() {
  // The autosave is destroyed first. Its destructor stops it, which drops its idle receiver and
  // removes its copy, before this object leaves the view manager's receivers.
  autoSave_.reset();
  if (GvViewManager::HasInstance()) GvViewManager::GetInstance().RemoveWindowReceiver(this);
}

void PlotwiseApp::Start() {
  RegisterControllerKinds(GcControllerManager::GetInstance().GetControllerTable());
  StartManagers();
  // Settings are read only after the managers exist, since the undo limits and the school type go
  // into the model database.
  settings_ = PlotwiseSettings::Read(profile_, folders_.settings);
  CEFormulaSettings::Program().linesMargin = settings_.formula.linesMargin;
  GmModelManager::GetInstance().GetDatabase().SetUndoLimits(
      settings_.edit.undoLevels, static_cast<std::size_t>(settings_.edit.undoMemoryMB) << 20);
  ApplySchoolType();
  GvViewManager::GetInstance().AddWindowReceiver(this);
  // Autosave exists only when EnableAutoSave named a folder before Start. If timers_ is null, no
  // timer is set, but idle events are still listened for.
  if (!recoveryFolder_.empty()) {
    recovery_ = std::make_unique<RecoveryFolder>(recoveryFolder_);
    autoSave_ = std::make_unique<AutoSave>(*document_, *recovery_);
    autoSave_->Start(timers_, settings_.edit.autoSaveSeconds);
  }
  TellUi();
}

void PlotwiseApp::EnableAutoSave(std::string folder, GkTimerHost* timers) {
  recoveryFolder_ = std::move(folder);
  timers_ = timers;
}

void PlotwiseApp::OnTimer(UINT id) {
  if (autoSave_ != nullptr && id == AutoSave::kTimerId) autoSave_->OnTimer();
}

std::string PlotwiseApp::WriteAutoSave() {
  return autoSave_ != nullptr && autoSave_->Write() ? autoSave_->GetCopy() : std::string();
}

bool PlotwiseApp::OfferRecovery(RecoveryAnswer answer) {
  if (recovery_ == nullptr) return false;
  std::vector<std::string> copies;
  std::string lines;
  for (const std::string& copy : recovery_->Orphans()) {
    std::string recordedPath;
    // A copy whose recorded path cannot be read is moved aside and left out of both the question
    // and any discarding.
    if (!GmDocument::ReadRecordedPath(copy, recordedPath)) {
      RecoveryFolder::SetAside(copy);  // said why; kept for whoever can read it
      continue;
    }
    copies.push_back(copy);
    lines += "\n" + RecoveryLine(recordedPath, RecoveryFolder::WrittenAt(copy));
  }
  if (copies.empty()) return false;
  // A caller's answer other than kAsk skips the dialogs. Discard needs a second confirmation, and
  // refusing it counts as No.
  if (answer == RecoveryAnswer::kAsk) {
    switch (Say(std::string(kRecoveryQuestion) + "\n" + lines, MB_YESNODISCARD | MB_ICONQUESTION)) {
      case IDYES:
        answer = RecoveryAnswer::kYes;
        break;
      case IDDISCARD:
        answer = Say(std::string(kDiscardQuestion), MB_YESNO | MB_ICONEXCLAMATION) == IDYES ? RecoveryAnswer::kDiscard
                                                                                           : RecoveryAnswer::kNo;
        break;
      default:
        answer = RecoveryAnswer::kNo;
        break;
    }
  }
  switch (answer) {
    case RecoveryAnswer::kYes:
      RecoverDocument(copies.front());
      // The first copy is recovered here, and each further one in a new editor started with
      // --recover.
      for (std::size_t i = 1; i < copies.size() && ui_ != nullptr; ++i) ui_->StartEditor({"--recover", copies[i]});
      break;
    case RecoveryAnswer::kDiscard:
      for (const std::string& copy : copies) std::remove(copy.c_str());
      break;
    default:
      break;
  }
  // True whenever there were readable copies, whatever the answer.
  return true;
}

bool PlotwiseApp::RecoverDocument(const std::string& copy) {
  // The current document's unsaved changes are offered for saving first; a cancelled save leaves
  // everything untouched.
  if (!CanExit()) return false;
  const bool recovered = document_->OnRecoverDocument(copy);
  const bool ours = recovery_ != nullptr && recovery_->Holds(copy);
  if (!recovered) {
    // A failed recovery sets aside only copies held in this editor's recovery folder, not a file
    // named elsewhere.
    if (ours) RecoveryFolder::SetAside(copy);
  } else if (ours && autoSave_ != nullptr) {
    // Ours from now on: replaced by the next autosave, removed with the changes.
    const std::string adopted = recovery_->Adopt(copy, document_->GetPathName());
    if (!adopted.empty()) autoSave_->Adopt(adopted);
  }
  // The school type and the UI are refreshed even after a failed recovery.
  ApplySchoolType();
  TellUi();
  return recovered;
}

void PlotwiseApp::OnIdle() {
  // TellUi runs only when the modified state differs from the one last shown, so idle time costs
  // just a comparison.
  if (document_ != nullptr && document_->IsModified() != toldModified_) TellUi();
}

bool PlotwiseApp::ProcessCommandLine(const std::vector<std::string>& files) {
  // A lone "/REGSERVER" argument returns false, and nothing is opened.
  if (files.size() == 1 && files[0] == "/REGSERVER") return false;
  if (files.empty()) return true;
  const std::string& file = files[0];
  // A .bmp file is not opened but kept as backgroundPicture_.
  if (Extension(file) == "bmp") {
    backgroundPicture_ = file;
  } else if (PartsFileCommands::IsPartsFile(file)) {
    // A parts file opened from the file manager starts an untitled page
    // holding its figures, to be saved as a document of its own.
    PartsFileCommands::ReadOntoPage(file);
    ApplySchoolType();
    TellUi();
  } else {
    OpenDocument(file);
  }
  // A file manager hands over every file chosen; one window holds one page.
  if (files.size() > 1) {
    std::string others(kOnlyOneFile);
    for (std::size_t i = 1; i < files.size(); ++i) others += "\n" + files[i];
    Say(others, MB_OK | MB_ICONINFORMATION);
  }
  return true;
}

void PlotwiseApp::Exit() {
  if (autoSave_ != nullptr) autoSave_->Stop();  // a normal exit leaves no copy
  autoSave_.reset();
  recovery_.reset();
  if (GvViewManager::HasInstance()) GvViewManager::GetInstance().RemoveWindowReceiver(this);
  // The four settings groups are written before the document and managers go, then the profile is
  // flushed once.
  settings_.mode.Write(folders_.settings);
  settings_.app.Write(profile_);
  settings_.edit.Write(profile_);
  settings_.recentFiles.Write(profile_);
  profile_.Flush();
  // The document goes before StopManagers destroys the model manager.
  document_.reset();
  StopManagers();
}

void PlotwiseApp::SetSchoolType(int type) { settings_.app.schoolType = type; }

void PlotwiseApp::SetAppMode(int mode) {
  settings_.mode.appMode = mode == 2 ? PlotwiseAppMode::kScience : PlotwiseAppMode::kMathematics;
}

void PlotwiseApp::ApplySchoolType() {
  // Bringing a page to the school type in force is no edit of the user's.
  const bool modified = document_->IsModified();
  // Figures with school-type fonts (number lines) read it from here.
  CEFormulaSettings::Program().schoolType = settings_.app.schoolType;
  GmModelManager::GetInstance().GetDatabase().SetSchoolType(settings_.app.schoolType);
  document_->SetModifiedFlag(modified);
}

std::string PlotwiseApp::ChooseSavePath() {
  const std::string path = ui_ ? ui_->ChooseSavePath(document_->GetTitle()) : std::string();
  // A cancelled dialog gives an empty path, which is passed through; a chosen path goes through
  // WithDocumentExtension.
  return path.empty() ? path : GmDocument::WithDocumentExtension(path);
}

bool PlotwiseApp::CanExit() {
  // SaveModified is given the save dialog as a callback for when it needs a path. After success, a
  // named document goes to the top of the recent files.
  const bool done = document_->SaveModified([this] { return ChooseSavePath(); });
  if (done && !document_->GetPathName().empty()) RememberRecentFile(document_->GetPathName());
  return done;
}

bool PlotwiseApp::OpenFile(const std::string& path) { return CanExit() && OpenDocument(path); }

bool PlotwiseApp::OpenDocument(const std::string& path) {
  const bool opened = document_->OnOpenDocument(path);
  if (opened) RememberRecentFile(path);
  ApplySchoolType();
  TellUi();
  return opened;
}

// An untitled document saves through SaveAs; a named one is written in place and is not moved in
// the recent list.
bool PlotwiseApp::Save() { return document_->GetPathName().empty() ? SaveAs() : document_->OnSaveDocument(document_->GetPathName()); }

bool PlotwiseApp::SaveAs() {
  const std::string path = ChooseSavePath();
  if (path.empty()) return false;
  const bool saved = document_->OnSaveDocument(path);
  if (saved) RememberRecentFile(path);
  return saved;
}

bool PlotwiseApp::OnAppCommand(UINT id) {
  switch (id) {
    case kCmdFileNew:
      if (CanExit()) document_->OnNewDocument();
      break;
    case kCmdFileOpen:
      if (const std::string path = ui_ ? ui_->ChooseOpenPath() : std::string(); !path.empty()) OpenFile(path);
      break;
    case kCmdFileSave:
      Save();
      break;
    case kCmdFileSaveAs:
      SaveAs();
      break;
    case kCmdAppAbout:
      if (ui_ != nullptr) ui_->ShowAbout();
      break;
    case kCmdAppExit:
      if (ui_ != nullptr && CanExit()) ui_->Quit();
      break;
    default: {
      // Commands not listed go to picture export, then to parts files, then to the recent-file
      // range.
      if (PictureExport::RunCommand(*this, id) || PartsFileCommands::RunCommand(*this, id)) break;
      // Unsigned subtraction: for an id below kCmdRecentFile1, recent wraps to a huge value, but
      // the id check rejects it first. kCmdRecentFile1 + 2 opens the third recent file.
      const std::size_t recent = id - kCmdRecentFile1;
      if (id < kCmdRecentFile1 || recent >= GetRecentFiles().size()) return false;
      OpenFile(std::string(GetRecentFiles()[recent]));
      break;
    }
  }
  // Every handled command refreshes the UI, whatever its outcome.
  TellUi();
  return true;
}

bool PlotwiseApp::OnUpdateAppCommand(UINT id, GkCmdUI* cmdUI) {
  switch (id) {
    case kCmdFileNew:
    case kCmdFileOpen:
    case kCmdFileSave:
    case kCmdFileSaveAs:
    case kCmdAppAbout:
    case kCmdAppExit:
      if (cmdUI != nullptr) cmdUI->Enable(true);
      return true;
    default:
      if (PictureExport::UpdateCommand(id, cmdUI) || PartsFileCommands::UpdateCommand(id, cmdUI)) return true;
      // Ids in the recent range beyond the current list are still claimed, but are shown disabled.
      if (id < kCmdRecentFile1 || id >= kCmdRecentFile1 + PlotwiseRecentFiles::kMaxFiles) return false;
      if (cmdUI != nullptr) cmdUI->Enable(id - kCmdRecentFile1 < GetRecentFiles().size());
      return true;
  }
}

void PlotwiseApp::RememberRecentFile(const std::string& path) {
  std::vector<std::string>& files = settings_.recentFiles.files;
  // A path already in the list moves to the front instead of appearing twice, and the list is cut
  // to kMaxFiles.
  files.erase(std::remove(files.begin(), files.end(), path), files.end());
  files.insert(files.begin(), path);
  if (files.size() > PlotwiseRecentFiles::kMaxFiles) files.resize(PlotwiseRecentFiles::kMaxFiles);
  if (ui_ != nullptr) ui_->RecentFilesChanged(files);
}

void PlotwiseApp::TellUi() {
  // toldModified_ is recorded even without a UI, so OnIdle does not call again for the same state.
  toldModified_ = document_->IsModified();
  if (ui_ == nullptr) return;
  // A modified document's title gets a trailing "*": a document titled plan shows as plan*.
  ui_->DocumentChanged(document_->GetTitle() + (toldModified_ ? "*" : ""));
}
