/*
 * Carries the document through new, open, save, recovery and close. Opening reads the file's bytes
 * into a compound storage tree, parses "Contents" into fresh items and page objects, and only then
 * swaps them in. Saving serializes into a new storage tree that GkCompoundFile::Write writes out,
 * and a recovery copy adds a stream holding the document's path. The document listens to the page
 * database and turns add, remove and change events into the modified flag, which loading_ mutes
 * while a file is read or the page is refreshed.
 */
#include "document/GmDocument.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_set>

#include "document/GmClientItem.h"
#include "document/GmFileMessages.h"
#include "controllers/GcControllerManager.h"
#include "figures/GmFigureKinds.h"
#include "model/GmModelManager.h"
#include "platform/GkArchive.h"
#include "platform/GkCompoundFile.h"
#include "platform/GkCp932.h"
#include "platform/GkFileRead.h"
#include "platform/GkMessage.h"

namespace {

GmObjectDatabase& Page() { return GmModelManager::GetInstance().GetDatabase(); }

// Converts the UTF-8 message to CP932 for ShowMessage and returns the button pressed.
int Say(std::string_view utf8, UINT style = MB_OK) { return ShowMessage(GkCp932::FromUtf8(utf8).bytes, style); }

constexpr std::string_view kWrongFormat = kGmWrongFormat;
constexpr std::string_view kNewerVersion =
    "未対応のバージョンのデータです。このバージョンでは編集する事ができません。";
constexpr std::string_view kUntitled = "無題";

}  // namespace

int GmDocument::VersionNumber(const std::string& version) {
  // Parses with strtol from the fourth character and clamps to 0..1000000: "VER 108" parses " 108"
  // as 108, "VER x" gives 0, and three characters or fewer give 0.
  if (version.size() <= 3) return 0;
  const long n = std::strtol(version.c_str() + 3, nullptr, 10);
  return n > 1000000 ? 1000000 : n < 0 ? 0 : static_cast<int>(n);
}

namespace {

// Only '/' separates folders: "a/b/c.qgd" gives "c.qgd".
std::string FileName(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// Registers GmClientItem and the figure kinds so ReadObject can create them, then makes this the
// model manager's document and a receiver of its page events.
GmDocument::GmDocument() {
  GkClassRegistry::Register(GmClientItem::kClassInfo);
  RegisterFigureKinds();
  GmModelManager::GetInstance().SetDocument(this);
  Page().AddReceiver(this);
}

GmDocument::~GmDocument() {
  // Once the model manager is gone, there is no database left to unregister from.
  if (!GmModelManager::HasInstance()) return;
  Page().RemoveReceiver(this);
  GmModelManager::GetInstance().SetDocument(nullptr);
}

bool GmDocument::HasDocumentExtension(const std::string& path) {
  const std::string name = FileName(path);
  const std::size_t dot = name.find_last_of('.');
  // "/x/plan.qgd" gives "qgd"; a name without a dot is compared whole, and "plan.QGD" fails
  // because the comparison is exact.
  const std::string extension = dot == std::string::npos ? name : name.substr(dot + 1);
  return extension == "qgd" || extension == "qge";
}

std::string GmDocument::WithDocumentExtension(const std::string& name) {
  // "plan" becomes "plan.qgd"; "plan.qge" is kept as it is.
  return HasDocumentExtension(name) ? name : name + ".qgd";
}

std::string GmDocument::GetTitle() const {
  return path_.empty() ? GkCp932::FromUtf8(kUntitled).bytes : FileName(path_);
}

void GmDocument::OnNewDocument() {
  GcControllerManager::GetInstance().ResetForDocument();
  GmModelManager::GetInstance().ClearModel();
  items_.clear();
  path_.clear();
  // A new document is written and reported with the program's own version.
  fileVersion_ = kProgramVersion;
  openedVersion_ = kProgramVersion;
  modified_ = false;
}

// Closing leaves the same state as a new document.
void GmDocument::OnCloseDocument() { OnNewDocument(); }

bool GmDocument::ReadStorage(const std::string& path, GkStorageEntry& file) {
  // The extension is checked before any bytes are read.
  if (!HasDocumentExtension(path)) {
    Say(kWrongFormat);
    return false;
  }
  GkFileBytes bytes;
  // A file larger than kMaxFileSize gets its own message; every other failed status gets the
  // general one.
  switch (GkReadRegularFile(path, kMaxFileSize, bytes)) {
    case GkReadStatus::kRead:
      break;
    case GkReadStatus::kTooLarge:
      Say("ファイルが大きすぎるため、開くことができません（1 GB まで）。\n" + GkCp932::ToUtf8(path));
      return false;
    default:
      Say("ファイルを開くことができませんでした。\n" + GkCp932::ToUtf8(path));
      return false;
  }
  // GmStorageProblem turns the parse result into a message, and an empty message means success.
  const std::string problem = GmStorageProblem(GkCompoundFile::Read(bytes.Data(), bytes.Size(), file));
  if (!problem.empty()) {
    Say(problem);
    return false;
  }
  return true;
}

bool GmDocument::ReadContents(GkStorageEntry& file) {
  // "Contents" must exist and be a stream; a storage of that name is refused.
  GkStorageEntry* contents = file.Find(kContentsStream);
  if (contents == nullptr || contents->isStorage) {
    Say(kWrongFormat);
    return false;
  }

  GkMemoryStream stream(std::move(contents->data));
  GkArchive ar(stream, GkArchive::kLoading);
  // Whatever leaves the read, page changes count as edits again after it.
  struct Loading {
    bool& flag;
    explicit Loading(bool& f) : flag(f) { flag = true; }
    ~Loading() { flag = false; }
  } loading(loading_);
  // The paint fills read fill once, when the page is read and refreshed.
  const GmObjectDatabase::ChangeBatch batch(Page());
  bool ok = false;
  try {
    Serialize(ar);
    ok = true;
  } catch (const HeaderRefused&) {
    // already said why
  } catch (const GkArchiveException& e) {
    Say(GmDamagedMessage(GmArchiveCause(e.Cause())));
  }
  // Serialize sets fileVersion_ only on success; it goes back to the program's version either way,
  // and openedVersion_ changes only when the read succeeded.
  const std::string readVersion = fileVersion_;
  fileVersion_ = kProgramVersion;
  if (!ok) return false;
  openedVersion_ = readVersion;

  // Each item gets a copy of the storage named for its number; an item the file has none for keeps
  // an empty one, which BuildStorage skips.
  for (const auto& item : items_) {
    if (const GkStorageEntry* storage = file.Find(item->GetStorageName())) item->SetStorage(*storage);
  }
  GcControllerManager::GetInstance().ResetForDocument();
  RefreshPage();
  return true;
}

bool GmDocument::OnOpenDocument(const std::string& path) {
  GkStorageEntry file;
  if (!ReadStorage(path, file) || !ReadContents(file)) return false;
  // The path and modified flag change only after both reads succeed.
  path_ = path;
  modified_ = false;
  return true;
}

bool GmDocument::BuildStorage(GkStorageEntry& file) {
  GkMemoryStream stream;
  try {
    GkArchive ar(stream, GkArchive::kStoring);
    Serialize(ar);
  } catch (const GkArchiveException&) {
    return false;
  }
  file.isStorage = true;
  // "Contents" comes first, then each item's storage renamed to its current "Embedding N".
  file.children.push_back({kContentsStream, false, stream.TakeBytes(), {}});
  for (const auto& item : items_) {
    if (item->GetStorage().name.empty()) continue;  // the file had none for it
    GkStorageEntry storage = item->GetStorage();
    storage.name = item->GetStorageName();
    file.children.push_back(std::move(storage));
  }
  return true;
}

bool GmDocument::OnSaveDocument(const std::string& path) {
  GkStorageEntry file;
  if (!BuildStorage(file)) {
    Say("ファイルを保存できませんでした。元のファイルはそのまま残っています。");
    return false;
  }
  const std::string problem = GmSaveProblem(GkCompoundFile::Write(path, file), path);
  if (!problem.empty()) {
    Say(problem);
    return false;
  }
  // The page is refreshed and the path and flag are set only after the write succeeded.
  RefreshPage();
  path_ = path;
  modified_ = false;
  return true;
}

GkReplaceResult GmDocument::WriteRecoveryCopy(const std::string& path) {
  GkStorageEntry file;
  if (!BuildStorage(file)) return GkReplaceResult::kFailed;
  // The path's bytes are stored with no terminator; an unsaved document stores an empty stream.
  file.children.push_back({kRecoveryStream, false, std::vector<std::uint8_t>(path_.begin(), path_.end()), {}});
  return GkCompoundFile::Write(path, file);
}

bool GmDocument::RecordedPathIn(const GkStorageEntry& file, std::string& recordedPath) {
  const GkStorageEntry* recorded = file.Find(kRecoveryStream);
  // The stream must hold at most kMaxRecordedPath bytes and no zero byte; an empty stream is
  // accepted as "no file".
  const bool plausible = recorded != nullptr && !recorded->isStorage && recorded->data.size() <= kMaxRecordedPath &&
                         std::find(recorded->data.begin(), recorded->data.end(), 0) == recorded->data.end();
  if (!plausible) {
    Say(kWrongFormat);
    return false;
  }
  recordedPath.assign(recorded->data.begin(), recorded->data.end());
  return true;
}

bool GmDocument::ReadRecordedPath(const std::string& copyPath, std::string& recordedPath) {
  GkStorageEntry file;
  return ReadStorage(copyPath, file) && RecordedPathIn(file, recordedPath);
}

bool GmDocument::OnRecoverDocument(const std::string& copyPath) {
  GkStorageEntry file;
  std::string recordedPath;
  if (!ReadStorage(copyPath, file) || !RecordedPathIn(file, recordedPath) || !ReadContents(file)) return false;
  path_ = recordedPath;
  // Marked modified so the recovered changes count as unsaved until the user saves them.
  modified_ = true;
  return true;
}

bool GmDocument::SaveModified(const std::function<std::string()>& choosePath) {
  if (!modified_) return true;
  const std::string question = GkCp932::ToUtf8(GetTitle()) + " への変更を保存しますか?";
  switch (Say(question, MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
    case IDNO:
      return true;
    case IDYES: {
      // When there is no path and choosePath is set, it is asked; an empty target, whether from no
      // callback or an empty answer, returns false like a cancel.
      const std::string target = path_.empty() && choosePath ? choosePath() : path_;
      return !target.empty() && OnSaveDocument(target);
    }
    // Cancel, or any other answer, returns false.
    default:
      return false;
  }
}

void GmDocument::Serialize(GkArchive& ar) {
  if (ar.IsStoring()) {
    // Header: magic, separator, version as three strings; then the item count, the items and the
    // page.
    ar.WriteString("QGH");
    ar.WriteString(" ");
    ar.WriteString(kProgramVersion);
    ar << static_cast<std::uint32_t>(items_.size());
    for (const auto& item : items_) ar.WriteObject(item.get());
    Page().Serialize(ar);
    return;
  }

  const std::string magic = ar.ReadString();
  ar.ReadString();  // the separator
  const std::string version = ar.ReadString();
  // A foreign file whose version is also too new gets both messages: the wrong-format one here,
  // then the newer-version one before the throw.
  const bool foreign = magic != "QGH";
  if (foreign) Say(kWrongFormat);
  if (VersionNumber(version) > kProgramVersionNumber) {
    Say(kNewerVersion, MB_OK | MB_ICONEXCLAMATION);
    throw HeaderRefused{};
  }
  // A file of another format is refused rather than opened as an empty
  // page: saving would otherwise overwrite it.
  if (foreign) throw HeaderRefused{};
  fileVersion_ = version;
  ar.SetFileVersion(VersionNumber(version));

  std::uint32_t count = 0;
  ar >> count;
  // A count above half the remaining bytes is refused before any allocation: 100 bytes left allow
  // at most 50 items.
  if (count > ar.Stream().Remaining() / 2) throw GkArchiveException(GkArchiveError::kEndOfData, "item count");
  std::vector<std::unique_ptr<GmClientItem>> items;
  std::unordered_set<const GkObject*> held;
  std::unordered_set<std::uint32_t> numbers;
  for (std::uint32_t i = 0; i < count; ++i) {
    // Null entries are skipped and not counted as items.
    GkObject* object = ar.ReadObject(&GmClientItem::kClassInfo);
    if (object == nullptr) continue;
    // An object read twice by back-reference would be owned by two unique_ptrs, so it is refused.
    if (!held.insert(object).second) throw GkArchiveException(GkArchiveError::kBadIndex, "an item listed twice");
    // Items are kept in a local vector, so a throw deletes them and leaves items_ untouched.
    items.emplace_back(static_cast<GmClientItem*>(object));
    // Each item's storage is named by its number: two alike cannot be saved.
    if (!numbers.insert(items.back()->GetItemNumber()).second) {
      throw GkArchiveException(GkArchiveError::kBadValue, "two items with one number");
    }
  }
  Page().Serialize(ar);  // replaces the page only when all of it was read
  // items_ is replaced only after the page was read in full.
  items_ = std::move(items);
}

void GmDocument::RefreshPage() {
  // loading_ is saved and restored rather than cleared, so a refresh inside ReadContents keeps it
  // set until the Loading guard ends.
  const bool wasLoading = loading_;
  loading_ = true;
  {
    const GmObjectDatabase::ChangeBatch batch(Page());
    for (GmObject* object : Page().GetObjects()) object->Update();
  }
  loading_ = wasLoading;
  // The selection is cleared after the updates, since it may hold objects from before.
  GcControllerManager::GetInstance().GetSelection().Clear();
}

void GmDocument::ContentChanged(GmObject* object) {
  // Checked in order: loading, objects outside the page's root, then changes the database reports
  // as cosmetic; only what passes all three marks the document modified.
  if (loading_) return;
  // Prototypes of the tools and hover highlights are no change of the page.
  if (object != nullptr && !Page().GetRoot().Holds(object)) return;
  if (Page().IsCosmeticChange()) return;
  modified_ = true;
}

// All three page events share ContentChanged's filters.
void GmDocument::OnObjectAdded(GmObject* object) { ContentChanged(object); }

void GmDocument::OnObjectRemoved(GmObject* object) { ContentChanged(object); }

void GmDocument::OnObjectChanged(GmObject* object) { ContentChanged(object); }
