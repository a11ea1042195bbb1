#pragma once
// What a typed text becomes in a formula: Enter (13) a line break, a tab a
// tab, a blank a space; a double-byte or half-width katakana character a
// character in "ＭＳ Ｐ明朝"; any other character one of the symbol table's
// first row ("Zelvo Roman"), a letter in the italic face where the box
// the caret is in calls for one.

#include <string_view>

class CEPart;

/// The element for bytes (one character) typed before caret at size
/// (tenths of a point); null for bytes that make none. The caller owns it.
CEPart* GcMakeTypedElement(std::string_view bytes, const CEPart* caret, int size);
