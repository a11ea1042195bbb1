#pragma once
// The solids' part of the JSON face of a document (--dump): their points
// and kind, and what normal drawing draws with the hidden pen, taken from
// the layout the figures draw with.

#include <iosfwd>
#include <vector>

#include "platform/GkGeometry.h"

class GmObject;

/// The points that define a pyramid or prism on the page (square: A0-A3,
/// B0-B3, V; triangle: b0-b2, a prism's t0-t2, V); false for other objects.
bool GetSolidDumpPoints(GmObject& object, std::vector<GkPoint>& out);

/// Writes a solid's own fields: a column's "column_kind", "outline_count",
/// "side_lines" ([x1, y1, x2, y2]) and "hidden_runs" ([first, last]
/// outline indices); a pyramid's or prism's "solid_kind" and "hidden"
/// ([x1, y1, x2, y2] per edge); all in drawing order. Nothing for other
/// objects.
void WriteSolidDumpFields(std::ostream& out, GmObject& object);
