#pragma once
// The fields of the document template string (resource 128), separated by
// newlines: window title, document name, new-file name, file filter,
// default extension, registration name, registration title.

#include <string>

enum DocTemplateField : int {
  kWindowTitle = 0,
  kDocName = 1,
  kFileNewName = 2,
  kFilterName = 3,
  kFilterExtension = 4,
  kRegFileTypeId = 5,
  kRegFileTypeName = 6,
};

/// One field of the template string, as CP932; empty when absent.
std::string GetDocTemplateField(DocTemplateField field);

/// The main window's title for a document name (CP932): "name - title".
/// An unnamed document is "無題".
std::string MakeMainWindowTitle(const std::string& documentName);
