#include "app/PlotwiseApp.h"

#include <algorithm>

#include "app/AppLifecycle.h"
#include "document/GmDocument.h"
#include "formula/CEFormulaSettings.h"
#include "app/PlotwiseUi.h"
#include "controllers/GcControllerKinds.h"
#include "controllers/GcControllerManager.h"
#include "model/GmModelManager.h"
#include "platform/GkCmdUI.h"
#include "platform/GkProfile.h"

namespace {

/// The text after the last "." of a path's file name.
std::string Extension(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  const std::size_t dot = path.find_last_of('.');
  return dot == std::string::npos || (slash != std::string::npos && dot < slash) ? std::string() : path.substr(dot + 1);
}

}  // namespace

PlotwiseApp::PlotwiseApp(GkProfile& profile, std::string appDirectory)
    : profile_(profile), appDirectory_(std::move(appDirectory)), document_(std::make_unique<GmDocument>()) {}

PlotwiseApp::~PlotwiseApp() = default;

void PlotwiseApp::Start() {
  RegisterControllerKinds(GcControllerManager::GetInstance().GetControllerTable());
  StartManagers();
  settings_ = PlotwiseSettings::Read(profile_, appDirectory_);
  CEFormulaSettings::Program().linesMargin = settings_.formula.linesMargin;
  ApplySchoolType();
  TellUi();
}

bool PlotwiseApp::ProcessCommandLine(const std::vector<std::string>& files) {
  if (files.size() == 1 && files[0] == "/REGSERVER") return false;
  if (files.empty()) return true;
  const std::string& file = files[0];
  if (Extension(file) == "bmp") {
    backgroundPicture_ = file;
    return true;
  }
  OpenDocument(file);
  return true;
}

void PlotwiseApp::Exit() {
  settings_.mode.Write(appDirectory_);
  settings_.app.Write(profile_);
  settings_.recentFiles.Write(profile_);
  profile_.Flush();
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
  return path.empty() ? path : GmDocument::WithDocumentExtension(path);
}

bool PlotwiseApp::CanExit() {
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
      const std::size_t recent = id - kCmdRecentFile1;
      if (id < kCmdRecentFile1 || recent >= GetRecentFiles().size()) return false;
      OpenFile(std::string(GetRecentFiles()[recent]));
      break;
    }
  }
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
      if (id < kCmdRecentFile1 || id >= kCmdRecentFile1 + PlotwiseRecentFiles::kMaxFiles) return false;
      if (cmdUI != nullptr) cmdUI->Enable(id - kCmdRecentFile1 < GetRecentFiles().size());
      return true;
  }
}

void PlotwiseApp::RememberRecentFile(const std::string& path) {
  std::vector<std::string>& files = settings_.recentFiles.files;
  files.erase(std::remove(files.begin(), files.end(), path), files.end());
  files.insert(files.begin(), path);
  if (files.size() > PlotwiseRecentFiles::kMaxFiles) files.resize(PlotwiseRecentFiles::kMaxFiles);
  if (ui_ != nullptr) ui_->RecentFilesChanged(files);
}

void PlotwiseApp::TellUi() {
  if (ui_ == nullptr) return;
  ui_->DocumentChanged(document_->GetTitle());
}
