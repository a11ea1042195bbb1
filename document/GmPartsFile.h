#pragma once
// Parts files (".qgt"): figures kept outside any document, to be pasted
// again. A plain file holding one archive: "QGT", " ", the version ("VER
// 108" when written), then one object list, and nothing after it. It is
// read by its own version; the document's version stays the program's.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/GkFileReplace.h"

class GkObject;
class GmObject;

namespace GmPartsFile {

inline constexpr std::string_view kExtension = "qgt";
inline constexpr std::string_view kMagic = "QGT";

/// The bytes of a parts file holding the objects (not taken over).
/// Throws GkArchiveException when an object cannot be written.
std::vector<std::uint8_t> Bytes(const std::vector<GkObject*>& objects);

/// Writes the objects to path, replacing any file there only once all of
/// it reached the disk. Empty when written, otherwise what to tell the
/// user (UTF-8, with the path).
std::string Write(const std::string& path, const std::vector<GkObject*>& objects);

/// Reads the page objects a parts file holds, new and owned by the caller,
/// appended to objects; all or nothing. False when nothing was read;
/// problem then says why (UTF-8), or is empty when the file holds no
/// figure.
bool Read(const std::string& path, std::vector<GmObject*>& objects, std::string& problem);

/// Read for the bytes of a file already in memory.
bool ReadBytes(const std::uint8_t* data, std::size_t size, std::vector<GmObject*>& objects, std::string& problem);

}  // namespace GmPartsFile
