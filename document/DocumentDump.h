#pragma once
// `plotwise --dump FILE`: the document as JSON, for batch work, bug
// reports and tests.

#include <iosfwd>
#include <string>

class GmDocument;

/// Writes the open document as JSON.
void WriteDocumentJson(const GmDocument& document, std::ostream& out);

/// Opens path and writes it as JSON to out; returns the exit code: 0, or 1
/// when the file cannot be read (the reason goes to the message sink,
/// which on the command line is standard error).
int DumpDocumentFile(const std::string& path, std::ostream& out);
