#pragma once
// The texts' and formulas' part of the JSON face of a document (--dump).
//
// A text (GmString): "text" (its characters as its face shows them),
// "font" {"face", "height" (points, as stored), "charset", "color"},
// "origin" and "box" (as last drawn, around the origin).
// A formula (GmNumericString): "position", "numericFormat" and "formula"
// {"text", "tree"}: the text as its faces show it with "\n" for line
// breaks; the tree a list per box, characters as strings and constructs
// (every element holding boxes) as {"class", "boxes": [[…], …]}.

#include <iosfwd>

class GmObject;

/// Writes a text's or formula's fields; nothing for other objects.
void WriteTextDumpFields(std::ostream& out, GmObject& object);
