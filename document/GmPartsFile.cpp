/*
 * Writes and reads parts files, which hold one archive of figures. Bytes serializes the magic,
 * separator, program version and object list into memory. Write hands those bytes to GkReplaceFile
 * and turns its result into a user message. Read loads the file under a size limit and passes its
 * bytes to ReadBytes. ReadBytes checks the header, reads the list under the file's own version,
 * and gives the caller either every object or none.
 */
#include "document/GmPartsFile.h"

#include <algorithm>

#include "document/GmDocument.h"
#include "document/GmFileMessages.h"
#include "model/GmObject.h"
#include "platform/GkArchive.h"
#include "platform/GkCp932.h"
#include "platform/GkFileRead.h"

namespace GmPartsFile {

namespace {

/// Parts files are a few figures; anything near this size is no parts file.
constexpr std::size_t kMaxFileSize = std::size_t{1} << 30;

// The generic message for any failed file read, whatever the status was.
std::string CannotOpen(const std::string& path) { return "ファイルを開くことができませんでした。\n" + GkCp932::ToUtf8(path); }

}  // namespace

std::vector<std::uint8_t> Bytes(const std::vector<GkObject*>& objects) {
  GkMemoryStream stream;
  GkArchive ar(stream, GkArchive::kStoring);
  // The header order written here is the order ReadBytes expects: magic, separator, version.
  ar.WriteString(kMagic);
  ar.WriteString(" ");
  ar.WriteString(GmDocument::kProgramVersion);
  ar.WriteObjectList(objects);
  return stream.Bytes();
}

std::string Write(const std::string& path, const std::vector<GkObject*>& objects) {
  std::vector<std::uint8_t> bytes;
  try {
    bytes = Bytes(objects);
  } catch (const GkArchiveException&) {
    // A serialization failure is reported before any file is touched, so an existing file stays as
    // it was.
    return GmSaveProblem(GkReplaceResult::kFailed, path);
  }
  const GkReplaceResult result = GkReplaceFile(
      path, [&bytes](std::FILE* file) { return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size(); });
  return GmSaveProblem(result, path);
}

bool ReadBytes(const std::uint8_t* data, std::size_t size, std::vector<GmObject*>& objects, std::string& problem) {
  // Cleared first so that a false result with an empty problem means the file held no figures.
  problem.clear();
  GkMemoryStream stream(std::vector<std::uint8_t>(data, data + size));
  // Objects are collected here and only appended to the caller's list at the end, so a failure
  // never leaves a partial result in objects.
  std::vector<GmObject*> read;
  try {
    GkArchive ar(stream, GkArchive::kLoading);
    // Another format is told as such even when its bytes make no strings.
    if (ar.ReadString() != kMagic) {
      problem = kGmWrongFormat;
      return false;
    }
    // The separator's content is not checked; it only has to be a readable string.
    ar.ReadString();  // the separator
    const std::string version = ar.ReadString();
    // Later reads are interpreted by the version the file was written with, not by the program's
    // version.
    ar.SetFileVersion(GmDocument::VersionNumber(version));
    // An owning list of page objects: none twice, none that is not one.
    ar.ReadObjectList(read, &GmObject::kClassInfo, true);
    const bool stray = std::find(read.begin(), read.end(), nullptr) != read.end();
    if (stray || stream.Remaining() != 0) {
      for (GmObject* object : read) {
        // Objects already read are discarded before throwing, so nothing leaks when the whole read
        // is rejected.
        if (object != nullptr) object->DeleteUnclaimed();
      }
      read.clear();
      // kBadValue falls under GmArchiveCause's default, so both cases get the general damaged-data
      // cause.
      throw GkArchiveException(GkArchiveError::kBadValue, stray ? "a null figure" : "data after the figures");
    }
  } catch (const GkArchiveException& e) {
    problem = GmDamagedMessage(GmArchiveCause(e.Cause()));
    return false;
  }
  // An empty list is not an error: false with problem left empty.
  if (read.empty()) return false;
  objects.insert(objects.end(), read.begin(), read.end());
  return true;
}

bool Read(const std::string& path, std::vector<GmObject*>& objects, std::string& problem) {
  GkFileBytes bytes;
  // Any status other than kRead, such as a file over the size limit, gives the same message.
  if (GkReadRegularFile(path, kMaxFileSize, bytes) != GkReadStatus::kRead) {
    problem = CannotOpen(path);
    return false;
  }
  return ReadBytes(bytes.Data(), bytes.Size(), objects, problem);
}

}  // namespace GmPartsFile
