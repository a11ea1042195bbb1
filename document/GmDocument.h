#pragma once
// The one document: it ties the page (held by the model manager's
// database) to a file. A document file is a structured storage file whose
// stream "Contents" holds the header, the embedded items and the page; each
// embedded item keeps its own data in a storage "Embedding N" beside it.
//
// Opening never loses the page on screen: a file is read completely into
// fresh objects and only then replaces the page. Saving writes a new file
// and only then replaces the old one.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/GmModelEventReceiver.h"
#include "platform/GkFileReplace.h"

class GkArchive;
class GmClientItem;
struct GkStorageEntry;

class GmDocument : public GmModelEventReceiver {
 public:
  /// The version every file is written with.
  static constexpr std::string_view kProgramVersion = "VER 108";
  static constexpr int kProgramVersionNumber = 108;
  /// The stream that holds the document's own data.
  static constexpr const char* kContentsStream = "Contents";
  /// Larger files are refused rather than read into memory.
  static constexpr std::size_t kMaxFileSize = std::size_t{1} << 30;
  /// The stream of a recovery copy that names the document's own file.
  static constexpr const char* kRecoveryStream = "PlotwiseRecovery";
  /// A longer recorded path is no path the program wrote.
  static constexpr std::size_t kMaxRecordedPath = 4096;

  GmDocument();
  ~GmDocument() override;
  GmDocument(const GmDocument&) = delete;
  GmDocument& operator=(const GmDocument&) = delete;

  /// An empty page, no file.
  void OnNewDocument();
  /// Reads a file into the page; on failure says why (message box) and
  /// leaves the page and the document as they were.
  bool OnOpenDocument(const std::string& path);
  /// Writes the page to path; on failure says why and leaves any file at
  /// path as it was.
  bool OnSaveDocument(const std::string& path);
  /// Empties the page and forgets the file.
  void OnCloseDocument();

  /// Writes a recovery copy of the page to path: the document as saving
  /// writes it, with the path of its own file beside it. Says nothing and
  /// changes nothing: neither the document's file nor its modified state.
  GkReplaceResult WriteRecoveryCopy(const std::string& path);
  /// Reads the file path of the document a recovery copy was written for
  /// (empty: the document had none); on failure says why, as opening does.
  static bool ReadRecordedPath(const std::string& copyPath, std::string& recordedPath);
  /// Opens a recovery copy as the document it was written for: its file
  /// (if any) and unsaved changes, so the user decides where to save. On
  /// failure says why and leaves the page and the document as they were.
  bool OnRecoverDocument(const std::string& copyPath);

  /// Asks whether to save unsaved changes (yes / no / cancel) and saves
  /// when told to; choosePath is asked for a file name when the document
  /// has none (an empty answer cancels). False: the user cancelled or the
  /// save failed, so whatever was about to replace the page must not.
  bool SaveModified(const std::function<std::string()>& choosePath);

  bool IsModified() const { return modified_; }
  void SetModifiedFlag(bool modified = true) { modified_ = modified; }
  const std::string& GetPathName() const { return path_; }
  /// The file name without folders, or "無題" (CP932) when there is none.
  std::string GetTitle() const;
  const std::string& GetFileVersion() const { return fileVersion_; }
  /// The version string of the file last opened (the program's own for a
  /// new document).
  const std::string& GetOpenedVersion() const { return openedVersion_; }
  const std::vector<std::unique_ptr<GmClientItem>>& GetItems() const { return items_; }

  /// Thrown by reading when the header refuses the file (another format,
  /// a newer version); the user has been told why.
  class HeaderRefused {};

  /// The "Contents" stream: header, items, page. Reading checks the
  /// header (HeaderRefused), throws GkArchiveException for damaged data,
  /// and changes nothing unless everything was read.
  void Serialize(GkArchive& ar);

  /// Whether a file name has one of the document extensions ("qgd", or
  /// "qge" for opening), compared exactly.
  static bool HasDocumentExtension(const std::string& path);
  /// The path a document chosen to be saved as name is written to: ".qgd"
  /// is added when name lacks a document extension, so that it opens again.
  static std::string WithDocumentExtension(const std::string& name);
  /// The number of a version string: the decimal value after its first
  /// three characters ("VER 108" is 108).
  static int VersionNumber(const std::string& version);

  // Page changes mark the document modified.
  void OnObjectAdded(GmObject* object) override;
  void OnObjectRemoved(GmObject* object) override;
  void OnObjectChanged(GmObject* object) override;

 private:
  /// Reads a document file's storages; on failure says why.
  static bool ReadStorage(const std::string& path, GkStorageEntry& file);
  /// Reads the document from a file's storages into the page; on failure
  /// says why and changes nothing.
  bool ReadContents(GkStorageEntry& file);
  /// The file saving writes: "Contents" and the embedded items' storages;
  /// false when the page cannot be written.
  bool BuildStorage(GkStorageEntry& file);
  /// The path a recovery copy's storages record; on failure says why.
  static bool RecordedPathIn(const GkStorageEntry& file, std::string& recordedPath);
  void ContentChanged(GmObject* object);
  /// After reading or writing: every object brought up to date, nothing selected.
  void RefreshPage();

  std::string path_;
  std::string fileVersion_{kProgramVersion};
  std::string openedVersion_{kProgramVersion};
  bool modified_ = false;
  bool loading_ = false;
  std::vector<std::unique_ptr<GmClientItem>> items_;
};
