#pragma once
// `plotwise --dump FILE`: the document as JSON, for batch work, bug
// reports and tests.

#include <iosfwd>
#include <string>

#include "platform/GkFileReplace.h"

class GmDocument;

/// Writes the open document as JSON and flushes out; false when out did
/// not take all of it (a full disk, a closed pipe).
bool WriteDocumentJson(const GmDocument& document, std::ostream& out);

/// Writes the open document as JSON into the file at path, which is
/// replaced only once all of it reached the disk (GkReplaceFile).
GkReplaceResult WriteDocumentJsonFile(const GmDocument& document, const std::string& path);

/// Opens path and writes it as JSON to out; returns the exit code: 0, or 1
/// when the file cannot be read or out cannot be written (the reason goes
/// to the message sink, which on the command line is standard error).
int DumpDocumentFile(const std::string& path, std::ostream& out);
