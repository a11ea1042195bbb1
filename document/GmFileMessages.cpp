/*
 * Builds the UTF-8 messages shown when a file cannot be read or saved. GmDamagedMessage puts the
 * fixed damaged-file line above a parenthesised cause. GmArchiveCause and GmStorageProblem map
 * archive errors and storage read statuses to those causes. GmSaveProblem maps a replace result to
 * a sentence followed by the path.
 */
#include "document/GmFileMessages.h"

#include "platform/GkCp932.h"

namespace {

// Shared by archive end-of-data errors and truncated storage files, so both say the same thing.
constexpr std::string_view kCauseEndOfData = "（データが途中で終わっています）";

}  // namespace

// The cause goes on its own line under the fixed sentence; an empty cause leaves only the sentence
// and a trailing newline.
std::string GmDamagedMessage(std::string_view cause) {
  return "ファイルの内容が壊れているため、開くことができません。\n" + std::string(cause);
}

std::string_view GmArchiveCause(GkArchiveError cause) {
  switch (cause) {
    case GkArchiveError::kEndOfData:
      return kCauseEndOfData;
    case GkArchiveError::kBadSchema:
      return "（図形のデータの版が合いません）";
    case GkArchiveError::kBadClass:
      return "（知らない種類のデータが含まれています）";
    case GkArchiveError::kIo:
      return "（読み込み中にエラーが発生しました）";
    // Every other archive error, including kBadValue, gets this general cause.
    default:
      return "（データのつながりが正しくありません）";
  }
}

std::string GmStorageProblem(GkCompoundFile::ReadStatus status) {
  switch (status) {
    case GkCompoundFile::ReadStatus::kRead:
      // An empty string means there is no problem; callers test for emptiness.
      return {};
    case GkCompoundFile::ReadStatus::kNotStorageFile:
      return std::string(kGmWrongFormat);
    case GkCompoundFile::ReadStatus::kTruncated:
      return GmDamagedMessage(kCauseEndOfData);
    case GkCompoundFile::ReadStatus::kDamaged:
      break;
  }
  // Reached by kDamaged and by any value outside the listed statuses.
  return GmDamagedMessage("（ファイルの構造が壊れています）");
}

std::string GmSaveProblem(GkReplaceResult result, const std::string& path) {
  std::string message;
  switch (result) {
    case GkReplaceResult::kReplaced:
      // Returned empty on success, before the newline and path are added.
      return message;
    case GkReplaceResult::kNotRegular:
      message = "保存先が通常のファイルではないため保存できません。";
      break;
    case GkReplaceResult::kReadOnly:
      message = "読み取り専用のため保存できません。";
      break;
    case GkReplaceResult::kBrokenLink:
      message = "リンク先のファイルが見つからないため保存できません。";
      break;
    case GkReplaceResult::kFailed:
      message = "ファイルを保存できませんでした。元のファイルはそのまま残っています。";
      break;
  }
  message += '\n';
  // The path is converted from CP932 so the whole message is UTF-8.
  message += GkCp932::ToUtf8(path);
  return message;
}
