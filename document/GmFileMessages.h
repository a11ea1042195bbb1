#pragma once
// What the user is told when a file cannot be read or written (UTF-8): the
// same words for documents, parts files and exported pictures.

#include <string>
#include <string_view>

#include "platform/GkArchive.h"
#include "platform/GkCompoundFile.h"
#include "platform/GkFileReplace.h"

inline constexpr std::string_view kGmWrongFormat = "このﾌｧｲﾙはﾌｫｰﾏｯﾄが異なります";

/// The damaged-file message, naming what is wrong.
std::string GmDamagedMessage(std::string_view cause);
/// What a failed read of an archive says about the cause.
std::string_view GmArchiveCause(GkArchiveError cause);
/// Why a file could not be taken apart into its storages and streams, or
/// nothing when it could.
std::string GmStorageProblem(GkCompoundFile::ReadStatus status);
/// Why a save to path did not happen, with the path; nothing when it did.
std::string GmSaveProblem(GkReplaceResult result, const std::string& path);
