/*
 * Adds the solids' fields to a JSON dump. GetSolidDumpPoints returns the defining points of edge
 * solids. WriteSolidDumpFields checks for a column first and writes its kind, outline size, side
 * lines and hidden runs. Otherwise it writes an edge solid's kind and hidden edges. Output begins
 * with a comma, so it is meant to follow fields that are already written.
 */
#include "document/SolidDump.h"

#include <ostream>

#include "figures/GmColumn.h"
#include "figures/GmEdgeSolid.h"

namespace {

void WriteSegment(std::ostream& out, GkPoint from, GkPoint to) {
  // A segment is written as a flat array: [x1,y1,x2,y2].
  out << '[' << from.x << ',' << from.y << ',' << to.x << ',' << to.y << ']';
}

void WriteHiddenEdges(std::ostream& out, const std::vector<GmSolidEdge>& edges) {
  out << ",\"hidden\":[";
  bool first = true;
  for (const GmSolidEdge& edge : edges) {
    // Visible edges are skipped, and the first flag keeps commas between the edges that are
    // written.
    if (!edge.hidden) continue;
    if (!first) out << ',';
    first = false;
    WriteSegment(out, edge.from, edge.to);
  }
  out << ']';
}

void WriteColumnFields(std::ostream& out, const GmColumn& column) {
  const GmColumn::Drawing drawing = column.GetDrawing();
  out << ",\"column_kind\":" << column.GetColumnKind() << ",\"outline_count\":" << column.GetOutline().size()
      << ",\"side_lines\":[";
  // Without sides the array stays empty; with them, exactly two segments are written.
  if (drawing.sides) {
    WriteSegment(out, (*drawing.sides)[0].from, (*drawing.sides)[0].to);
    out << ',';
    WriteSegment(out, (*drawing.sides)[1].from, (*drawing.sides)[1].to);
  }
  out << "],\"hidden_runs\":[";
  bool first = true;
  for (const GmColumn::Run& run : drawing.runs) {
    if (!run.hidden) continue;
    if (!first) out << ',';
    first = false;
    // Each hidden run is written as its first and last outline index.
    out << '[' << run.first << ',' << run.last << ']';
  }
  out << ']';
}

}  // namespace

bool GetSolidDumpPoints(GmObject& object, std::vector<GkPoint>& out) {
  const auto* solid = dynamic_cast<const GmEdgeSolid*>(&object);
  if (solid == nullptr) return false;
  // Replaces anything already in out rather than appending to it.
  out = solid->GetDefiningPoints();
  return true;
}

void WriteSolidDumpFields(std::ostream& out, GmObject& object) {
  // The column test comes first, and at most one branch writes, so an object never gets both kinds
  // of fields.
  if (const auto* column = dynamic_cast<const GmColumn*>(&object)) {
    WriteColumnFields(out, *column);
  } else if (const auto* solid = dynamic_cast<const GmEdgeSolid*>(&object)) {
    out << ",\"solid_kind\":" << solid->GetSolidKind();
    WriteHiddenEdges(out, solid->GetEdges());
  }
}
