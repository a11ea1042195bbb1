/*
 * Carries out the parts-file commands through the active tool, which must be a GcEditOperation.
 * RunCommand asks the UI for a path, then either writes the tool's figures or reads a file and
 * hands its figures to the tool. UpdateCommand enables each command by asking the tool.
 * ReadOntoPage puts a file's figures straight into the page database, bypassing the tools.
 */
#include "app/PartsFileCommands.h"

#include "app/PlotwiseApp.h"
#include "app/PlotwiseUi.h"
#include "controllers/GcControllerManager.h"
#include "controllers/GcEditOperation.h"
#include "document/GmPartsFile.h"
#include "model/GmModelManager.h"
#include "model/GmObject.h"
#include "platform/GkCmdUI.h"
#include "platform/GkCp932.h"
#include "platform/GkMessage.h"

namespace PartsFileCommands {

namespace {

void Say(std::string_view utf8) { ShowMessage(GkCp932::FromUtf8(utf8).bytes, MB_OK); }

GcEditOperation* ActiveTool() {
  // dynamic_cast yields null when the active controller is not an editing tool; every caller then
  // does nothing or disables the command.
  return dynamic_cast<GcEditOperation*>(GcControllerManager::GetInstance().GetActiveController());
}

/// The page objects of a parts file, or none (the reason told).
bool ReadParts(const std::string& path, std::vector<GmObject*>& objects) {
  std::string problem;
  if (GmPartsFile::Read(path, objects, problem)) return true;
  // A read that fails with an empty problem stays silent.
  if (!problem.empty()) Say(problem);
  return false;
}

void CopyToFile(PlotwiseApp& app) {
  GcEditOperation* tool = ActiveTool();
  GcObjectList objects;
  // Nothing is asked for unless the tool reports figures to write and a UI exists to prompt.
  if (tool == nullptr || !tool->GetFileObjects(objects) || objects.empty() || app.GetUi() == nullptr) return;
  const std::string path = app.GetUi()->PromptPartsFileName(false);
  if (path.empty()) return;
  if (const std::string problem = GmPartsFile::Write(path, objects); !problem.empty()) Say(problem);
}

/// Reads the chosen file and hands its figures to the tool that ran the
/// command, the selection tool being made active first.
void Paste(const std::string& path, bool instrument) {
  GcEditOperation* tool = ActiveTool();
  if (path.empty() || tool == nullptr) return;
  std::vector<GmObject*> read;
  if (!ReadParts(path, read)) return;
  // The file is read before the tools are switched, so a failed read leaves the active tool
  // unchanged.
  GcControllerManager::GetInstance().SelectNeutral();
  GcObjectList objects(read.begin(), read.end());
  if (instrument) {
    tool->InsertInstrumentObjects(objects);
  } else {
    tool->InsertFileObjects(objects);
  }
}

}  // namespace

bool IsPartsFile(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  const std::size_t dot = path.find_last_of('.');
  // The dot must come after the last slash: "dir.v/file" has no extension, while "a/b.qgt"
  // matches. The comparison is exact, so case counts.
  return dot != std::string::npos && (slash == std::string::npos || dot > slash) &&
         path.compare(dot + 1, std::string::npos, GmPartsFile::kExtension) == 0;
}

bool ReadOntoPage(const std::string& path) {
  std::vector<GmObject*> objects;
  if (!ReadParts(path, objects)) return false;
  GmObjectDatabase& page = GmModelManager::GetInstance().GetDatabase();
  for (GmObject* object : objects) {
    // Objects join the page in file order, and each is updated once it is in the page.
    page.AddObject(object, false);
    object->Update();
  }
  return true;
}

bool RunCommand(PlotwiseApp& app, UINT id) {
  PlotwiseUi* ui = app.GetUi();
  switch (id) {
    case kCmdCopyToFile:
      CopyToFile(app);
      return true;
    case kCmdPasteFromFile:
      // Without a UI the command is still reported as handled, so routing stops here.
      if (ui != nullptr) Paste(ui->PromptPartsFileName(true), false);
      return true;
    case kCmdPasteInstrument:
      if (ui != nullptr) Paste(ui->ChooseTemplate(), true);
      return true;
    default:
      return false;
  }
}

bool UpdateCommand(UINT id, GkCmdUI* cmdUI) {
  // A member-function pointer picks the tool query for each id, so the null check and the Enable
  // call are written only once.
  bool (GcEditOperation::*query)() = nullptr;
  switch (id) {
    case kCmdCopyToFile:
      query = &GcEditOperation::CanCopyToFile;
      break;
    case kCmdPasteFromFile:
      query = &GcEditOperation::CanPasteFromFile;
      break;
    case kCmdPasteInstrument:
      query = &GcEditOperation::CanPasteInstrument;
      break;
    default:
      return false;
  }
  GcEditOperation* tool = ActiveTool();
  if (cmdUI != nullptr) cmdUI->Enable(tool != nullptr && (tool->*query)());
  return true;
}

}  // namespace PartsFileCommands
