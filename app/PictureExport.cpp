/*
 * Produces pictures of page objects. Save checks that a picture can be made and writes it by
 * replacing the file. The two dialog commands choose a path, format, resolution and scope through
 * the UI, and the word-processor command copies every page object to the clipboard. ExportFile
 * starts the managers without a window to convert one file. The image dialog's last resolution is
 * kept in the profile.
 */
#include "app/PictureExport.h"

#include <algorithm>

#include "app/AppLifecycle.h"
#include "app/PartsFileCommands.h"
#include "app/PlotwiseApp.h"
#include "app/PlotwiseUi.h"
#include "controllers/GcControllerKinds.h"
#include "controllers/GcControllerManager.h"
#include "controllers/GcObjectsPicture.h"
#include "controllers/GcPageClipboard.h"
#include "document/GmDocument.h"
#include "document/GmFileMessages.h"
#include "document/GmPartsFile.h"
#include "model/GmModelManager.h"
#include "platform/GkCmdUI.h"
#include "platform/GkCp932.h"
#include "platform/GkFileReplace.h"
#include "platform/GkMessage.h"
#include "platform/GkProfile.h"

namespace PictureExport {

namespace {

constexpr std::string_view kSection = "Export";
constexpr std::string_view kDpiKey = "Dpi";

GmObjectDatabase& Page() { return GmModelManager::GetInstance().GetDatabase(); }

void Say(std::string_view utf8) { ShowMessage(GkCp932::FromUtf8(utf8).bytes, MB_OK); }

/// The dialog's resolution from the profile: one it offers, else the default.
int RememberedDpi(const GkProfile& profile) {
  const int dpi = profile.GetInt(kSection, kDpiKey, kDpiChoices[0]);
  // A stored value the dialog does not offer, such as 200, falls back to kDpiChoices[0], which is
  // 96.
  return std::find(std::begin(kDpiChoices), std::end(kDpiChoices), dpi) != std::end(kDpiChoices) ? dpi : kDpiChoices[0];
}

/// The selected objects in their order on the page.
std::vector<GmObject*> SelectedInPageOrder() {
  const std::vector<GmObject*>& selected = GcControllerManager::GetInstance().GetSelection().GetObjects();
  std::vector<GmObject*> objects;
  // Walking the page rather than the selection keeps page order: a selection {C, A} on a page A,
  // B, C gives A, C.
  for (GmObject* object : Page().GetObjects()) {
    if (std::find(selected.begin(), selected.end(), object) != selected.end()) objects.push_back(object);
  }
  return objects;
}

void SavePicture(PlotwiseApp& app, PlotwiseUi::PictureDialog dialog) {
  PlotwiseUi* ui = app.GetUi();
  if (ui == nullptr) return;
  const bool metafile = dialog == PlotwiseUi::PictureDialog::kMetafile;
  const bool selectionPossible = !GcControllerManager::GetInstance().GetSelection().GetObjects().empty();
  const std::optional<PlotwisePictureChoice> choice =
      ui->ChoosePicturePath(dialog, selectionPossible, RememberedDpi(app.GetProfile()));
  if (!choice || choice->path.empty()) return;
  // Only the image dialog's resolution is remembered; a metafile choice leaves the stored value
  // alone.
  if (!metafile) app.GetProfile().WriteInt(kSection, kDpiKey, choice->dpi);
  // The name decides the format; a name the dialog's own format would not
  // know keeps that format.
  const GkPictureFormat format =
      GkPictureFormatOf(choice->path).value_or(metafile ? GkPictureFormat::kEmf : GkPictureFormat::kBmp);
  const std::vector<GmObject*> objects =
      choice->selectionOnly && selectionPossible ? SelectedInPageOrder() : Page().GetObjects();
  const std::string problem =
      Save(objects, choice->path, format, choice->dpi, metafile ? kMetafileFailed : kImageFailed);
  if (!problem.empty()) Say(problem);
}

/// The whole page on the clipboard as the selection tool copies figures.
void CopyPage() {
  GcPageClipboard clipboard;
  clipboard.Register();
  const std::vector<GmObject*> objects = Page().GetObjects();
  clipboard.Copy(GcObjectList(objects.begin(), objects.end()));
}

}  // namespace

std::string Save(const std::vector<GmObject*>& objects, const std::string& path, GkPictureFormat format, int dpi,
                 std::string_view failed) {
  // An empty object list, or a picture that GkCanMakePicture rejects at this frame and resolution,
  // returns failed without touching path.
  if (objects.empty() || !GkCanMakePicture(format, GcObjectsFrame(objects), dpi)) return std::string(failed);
  GkReplaceResult result = GkReplaceResult::kFailed;
  const bool made = CreateObjectsMetafile(objects, [&](const GkRect& frame, const GkPictureDraw& draw) {
    // The file is written inside the metafile callback; result keeps the replace outcome so a
    // failure can be explained by GmSaveProblem.
    result = GkReplaceFile(path, [&](std::FILE* file) { return GkWritePicture(file, format, frame, dpi, draw); });
    return result == GkReplaceResult::kReplaced;
  });
  // If CreateObjectsMetafile fails without calling back, result is still kFailed when passed to
  // GmSaveProblem.
  return made ? std::string() : GmSaveProblem(result, path);
}

bool RunCommand(PlotwiseApp& app, UINT id) {
  switch (id) {
    case kCmdSaveImage:
      SavePicture(app, PlotwiseUi::PictureDialog::kImage);
      return true;
    case kCmdSaveMetafile:
      SavePicture(app, PlotwiseUi::PictureDialog::kMetafile);
      return true;
    case kCmdCopyToWordProcessor:
      CopyPage();
      return true;
    default:
      return false;
  }
}

bool UpdateCommand(UINT id, GkCmdUI* cmdUI) {
  if (id != kCmdSaveImage && id != kCmdSaveMetafile && id != kCmdCopyToWordProcessor) return false;
  if (cmdUI != nullptr) cmdUI->Enable(!Page().GetObjects().empty());
  return true;
}

int ExportFile(const std::string& file, const std::string& out, int dpi) {
  const std::optional<GkPictureFormat> format = GkPictureFormatOf(out);
  // The extension is checked before any manager starts, so a bad OUT exits 1 at once.
  if (!format) {
    Say("出力するファイルの拡張子は bmp, emf, png, svg, pdf のどれかにしてください。\n" + out);
    return 1;
  }
  int code = 1;
  // This is the same start order as the editor: controller kinds are registered, then the managers
  // are started.
  RegisterControllerKinds(GcControllerManager::GetInstance().GetControllerTable());
  StartManagers();
  {
    GmDocument document;
    // A parts file goes straight onto the page database; any other file is opened as a document.
    const bool read = PartsFileCommands::IsPartsFile(file) ? PartsFileCommands::ReadOntoPage(file)
                                                           : document.OnOpenDocument(file);
    if (read) {
      const std::string problem =
          Save(Page().GetObjects(), out, *format, dpi, *format == GkPictureFormat::kEmf ? kMetafileFailed : kImageFailed);
      if (problem.empty()) {
        code = 0;
      } else {
        Say(problem);
      }
    }
  }
  StopManagers();
  return code;
}

}  // namespace PictureExport
