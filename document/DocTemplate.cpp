/*
 * Cuts one field out of the program's newline-separated template string by its index; the title
 * helper joins a document name with the first field.
 */
#include "document/DocTemplate.h"

#include "platform/GkCp932.h"
#include "resources/PlotwiseStrings.h"

std::string GetDocTemplateField(DocTemplateField field) {
  const std::string text = PlotwiseStrings().Get(kStrMainFrame);
  std::size_t start = 0;
  // Each pass moves start past one newline, so in "a\nb\nc" field 2 starts at 4 and gives "c"; too
  // few newlines give an empty string.
  for (int i = 0; i < field; ++i) {
    start = text.find('\n', start);
    if (start == std::string::npos) return {};
    ++start;
  }
  const std::size_t end = text.find('\n', start);
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::string MakeMainWindowTitle(const std::string& documentName) {
  const std::string name = documentName.empty() ? GkCp932::FromUtf8("無題").bytes : documentName;
  return name + " - " + GetDocTemplateField(kWindowTitle);
}
