#pragma once
// The entities formula characters are written as in MathML: one for every
// named row of the symbol table, standing for the character the row's
// glyph shows in its face.

class CGkXMLDocument;

/// Declares in document an entity for every named symbol-table row.
void CEDeclareSymbolEntities(CGkXMLDocument& document);
