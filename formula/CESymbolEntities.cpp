/*
 * Declares one XML entity per named symbol-table row; its text is the row's single glyph byte, in
 * the row's face.
 */
#include "formula/CESymbolEntities.h"

#include <string>

#include "formula/CESymbolTable.h"
#include "formula/CGkXMLDocument.h"

void CEDeclareSymbolEntities(CGkXMLDocument& document) {
  for (const CESymbolRow& row : CESymbolTable::Rows()) {
    if (!row.name.empty()) document.DeclareEntity(row.name, std::string(1, static_cast<char>(row.glyph)), row.face);
  }
}
