/*
 * Turns a document and the page held by the model manager into one JSON object: the opened
 * version, the number of embedded items, then every page object with its class, kind, matrix,
 * bounds and drawing attributes. Each object then gets the fields of whichever figure types it is,
 * found one dynamic_cast at a time, and groups recurse through WriteObjects, so the JSON mirrors
 * the group tree. WriteDocumentJson writes to any stream, and the file variant builds the whole
 * text in memory before handing it to GkReplaceFile. DumpDocumentFile opens a file into a
 * short-lived document, writes it, then destroys the three singleton managers.
 */
#include "document/DocumentDump.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <sstream>

#include "document/GmDocument.h"
#include "document/JsonText.h"
#include "document/SolidDump.h"
#include "document/TextDump.h"
#include "controllers/GcControllerManager.h"
#include "figures/GmAngle.h"
#include "figures/GmArrowHeadBase.h"
#include "figures/GmBaseEllipse.h"
#include "figures/GmGrid.h"
#include "figures/GmLine.h"
#include "figures/GmMark.h"
#include "figures/GmPointFigure.h"
#include "figures/GmNumberLine.h"
#include "figures/GmPaint.h"
#include "figures/GmRectangle.h"
#include "figures/GmRotationAxis.h"
#include "figures/GmTangent.h"
#include "model/GmFigure.h"
#include "model/GmGroup.h"
#include "model/GmModelManager.h"
#include "platform/GkCp932.h"
#include "platform/GkMessage.h"
#include "views/GvViewManager.h"

namespace {

// to_chars without a format gives the shortest text that reads back to the same double, so 0.1 is
// written as "0.1", and 32 bytes hold any such text.
void WriteNumber(std::ostream& out, double v) {
  if (!std::isfinite(v)) {  // JSON has no NaN or infinity
    out << "null";
    return;
  }
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
  out.write(buffer, result.ptr - buffer);
}

// Takes UTF-8 only, so callers convert CP932 fields with GkCp932::ToUtf8 first.
void WriteString(std::ostream& out, std::string_view utf8) { WriteJsonString(out, utf8); }

// Declared ahead because WriteObjects and WriteObject call each other for groups.
void WriteObject(std::ostream& out, GmObject& object);

/// A list of points under a key, as [[x,y],...].
void WritePointList(std::ostream& out, const char* key, const std::vector<GkPoint>& points) {
  // The key starts with a comma because a point list always follows a field already written in the
  // object, the class name being first.
  out << ",\"" << key << "\":[";
  for (std::size_t i = 0; i < points.size(); ++i) out << (i > 0 ? "," : "") << '[' << points[i].x << ',' << points[i].y << ']';
  out << ']';
}

/// The points that define a figure on the page (line ends, vertices,
/// control points, a mark's vertex and rays).
void WritePoints(std::ostream& out, const std::vector<GkPoint>& points) { WritePointList(out, "points", points); }

/// Radii and the outline as stored (relative to the centre).
void WriteRadiiAndOutline(std::ostream& out, unsigned rx, unsigned ry, const std::vector<GkPoint>& outline) {
  out << ",\"radii\":[" << rx << ',' << ry << ']';
  WritePointList(out, "outline", outline);
}

/// The ellipse family's stored geometry: radii, the outline as stored
/// (relative to the centre), the centre mark [shown, dot radius, label
/// shown] and the label; the triangle figure adds its circle kind and
/// flags.
void WriteEllipseFields(std::ostream& out, GmBaseEllipse& ellipse) {
  // Extra fields follow only for objects that are also a GmTangent or a GmAngle; any other ellipse
  // writes just the shared ones.
  WriteRadiiAndOutline(out, ellipse.GetRadiusX(), ellipse.GetRadiusY(), ellipse.GetOutline());
  out << ",\"center\":[" << ellipse.GetCenterShown() << ',' << ellipse.GetCenterDotSize() << ','
      << ellipse.GetLabelShown() << "],\"label\":";
  WriteString(out, GkCp932::ToUtf8(ellipse.GetLabel()));
  if (const auto* tangent = dynamic_cast<const GmTangent*>(&ellipse)) {
    out << ",\"circle\":" << tangent->GetCircleKind() << ",\"triangle\":" << tangent->GetTriangleShown()
        << ",\"centroid\":" << tangent->GetCentroidShown();
  }
  if (const auto* angle = dynamic_cast<const GmAngle*>(&ellipse)) {
    WritePointList(out, "arc2", angle->GetSecondArc());
    out << ",\"size\":" << angle->GetAngleSize() << ",\"style\":" << angle->GetAngleStyle()
        << ",\"sides\":" << angle->GetSidesFlag();
  }
}

/// A grid's rectangle on the page and its cell size.
void WriteGridFields(std::ostream& out, const GmGrid& grid) {
  const GkRect r = grid.GetRect();
  out << ",\"grid\":{\"rect\":[" << r.left << ',' << r.top << ',' << r.right << ',' << r.bottom
      << "],\"cell\":" << grid.GetCellSize() << '}';
}

/// A number line's left end, scale, colours, flags, name and range rows
/// [shown, start, end, start kind, end kind, shorten at start, at end].
void WriteNumberLineFields(std::ostream& out, const GmNumberLine& line) {
  const GmNumberLineValues& v = line.GetValues();
  out << ",\"numberLine\":{\"left\":[" << line.GetLeftEnd().x << ',' << line.GetLeftEnd().y << "],\"min\":" << v.minimum
      << ",\"max\":" << v.maximum << ",\"unit\":";
  // Unit and tick go through WriteNumber so a non-finite value becomes null, while min and max are
  // streamed as they are.
  WriteNumber(out, v.unitLength);
  out << ",\"tick\":";
  WriteNumber(out, v.tickStep);
  out << ",\"axisColor\":" << v.axisColor << ",\"rangeColor\":" << v.rangeColor
      << ",\"rangeLabels\":" << v.rangeLabelsShown << ",\"arrowHeads\":" << v.arrowHeadsShown
      << ",\"zeroAndName\":" << v.zeroAndNameShown << ",\"ticks\":" << v.ticksShown << ",\"name\":";
  WriteString(out, GkCp932::ToUtf8(v.name));
  out << ",\"domains\":[";
  // Puts a comma before every range row except the first.
  bool first = true;
  for (const GmNumberLineDomain& d : line.GetDomains()) {
    out << (first ? "" : ",") << '[' << d.shown << ',' << d.start << ',' << d.end << ',' << d.startKind << ','
        << d.endKind << ',' << d.shortenStart << ',' << d.shortenEnd << ']';
    first = false;
  }
  out << "]}";
}

/// A paint fill's rectangle and clicked point on the page, and the box and
/// area of what it paints.
void WritePaintFields(std::ostream& out, const GmPaint& paint) {
  // The rectangle is the min/max box of the four corners, so a turned rectangle with corners
  // (5,1), (1,5), (5,9), (9,5) is written as [1,1,9,9].
  GkPoint corners[4];
  paint.GetCorners(corners);
  GkRect rect{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (const GkPoint& p : corners) {
    rect.left = std::min(rect.left, p.x);
    rect.top = std::min(rect.top, p.y);
    rect.right = std::max(rect.right, p.x);
    rect.bottom = std::max(rect.bottom, p.y);
  }
  const GkPoint clicked = paint.GetClickedPoint();
  const GkRegion& region = paint.GetRegion();
  const GkRect box = region.GetBoundingBox();
  long long area = 0;
  // The area sums width times height over the region's rectangles in long long, so rectangles of
  // 10×20 and 5×4 give 220 and large regions cannot overflow an int.
  for (const GkRect& r : region.GetRects()) area += static_cast<long long>(r.Width()) * r.Height();
  out << ",\"paint\":{\"rect\":[" << rect.left << ',' << rect.top << ',' << rect.right << ',' << rect.bottom
      << "],\"clicked\":[" << clicked.x << ',' << clicked.y << "],\"region\":[" << box.left << ',' << box.top << ','
      << box.right << ',' << box.bottom << "],\"area\":" << area << '}';
}

void WriteObjects(std::ostream& out, const std::vector<GmObject*>& objects) {
  out << '[';
  // Puts a comma before every element except the first; an empty list writes [].
  for (std::size_t i = 0; i < objects.size(); ++i) {
    if (i > 0) out << ',';
    WriteObject(out, *objects[i]);
  }
  out << ']';
}

void WriteObject(std::ostream& out, GmObject& object) {
  // The class name comes first so every later field can begin with a comma.
  out << "{\"class\":";
  WriteString(out, object.GetClassInfo().name);
  out << ",\"kind\":" << object.GetKind() << ",\"matrix\":[";
  // All nine matrix entries go through WriteNumber, so a non-finite entry becomes null.
  for (int i = 0; i < 9; ++i) {
    if (i > 0) out << ',';
    WriteNumber(out, object.GetMatrix().m[i]);
  }
  const GkRect b = object.GetBounds();
  out << "],\"transformed\":" << (object.IsTransformed() ? 1 : 0);
  out << ",\"bounds\":[" << b.left << ',' << b.top << ',' << b.right << ',' << b.bottom << ']';
  auto* attributes = dynamic_cast<GmFigure*>(&object);
  // Attributes are written only when the figure reports having them; the locals start at 0 before
  // the getters fill them.
  if (attributes != nullptr && attributes->HasFigureAttributes()) {
    COLORREF fill = 0, color = 0;
    int style = 0, width = 0, pattern = 0;
    attributes->GetFillColor(&fill);
    attributes->GetLineStyle(&style);
    attributes->GetLineWidth(&width);
    attributes->GetLineColor(&color);
    attributes->GetFillPattern(&pattern);
    out << ",\"attributes\":{\"fill\":" << fill << ",\"style\":" << style << ",\"width\":" << width
        << ",\"color\":" << color << ",\"pattern\":" << pattern << '}';
  }
  std::vector<GkPoint> points;
  // Cast once here because the result chooses both the points below and whether WriteEllipseFields
  // runs.
  auto* ellipse = dynamic_cast<GmBaseEllipse*>(&object);
  // Only the first matching branch supplies the points, so the order of the casts decides for a
  // type that matches several; when GetSolidDumpPoints returns false, the object's own vertices
  // are used.
  if (auto* line = dynamic_cast<GmLine*>(&object)) {
    GkPoint p1, p2;
    line->GetPoints(p1, p2);
    points = {p1, p2};
  } else if (const auto* rectangle = dynamic_cast<const GmRectangle*>(&object)) {
    const auto corners = rectangle->GetCorners();
    points.assign(corners.begin(), corners.end());
  } else if (ellipse != nullptr) {
    points = ellipse->GetDefiningPoints();
  } else if (const auto* axis = dynamic_cast<const GmRotationAxis*>(&object)) {
    points = axis->GetDefiningPoints();
  } else if (const auto* point = dynamic_cast<const GmPointFigure*>(&object)) {
    points = {point->GetPagePosition()};
  } else if (!GetSolidDumpPoints(object, points)) {
    object.GetVertices(points);
  }
  // An object with no points writes no "points" key at all, rather than an empty list.
  if (!points.empty()) WritePoints(out, points);
  // Because the mark branch comes first, a GmMark that is also a GmBaseEllipse never reaches
  // WriteEllipseFields.
  if (const auto* mark = dynamic_cast<const GmMark*>(&object)) {
    // A mark stores none of the ellipse's fields.
    out << ",\"size\":" << mark->GetAngleSize() << ",\"style\":" << mark->GetAngleStyle();
  } else if (ellipse != nullptr) {
    WriteEllipseFields(out, *ellipse);
  }
  // Called for every object; what they add is decided inside those functions.
  WriteSolidDumpFields(out, object);
  WriteTextDumpFields(out, object);
  if (const auto* axis = dynamic_cast<const GmRotationAxis*>(&object)) {
    WriteRadiiAndOutline(out, axis->GetRadiusX(), axis->GetRadiusY(), axis->GetOutline());
  }
  if (auto* point = dynamic_cast<GmPointFigure*>(&object)) out << ",\"radius\":" << point->GetRadius();
  if (const auto* grid = dynamic_cast<const GmGrid*>(&object)) WriteGridFields(out, *grid);
  if (const auto* numberLine = dynamic_cast<const GmNumberLine*>(&object)) WriteNumberLineFields(out, *numberLine);
  if (const auto* paint = dynamic_cast<const GmPaint*>(&object)) WritePaintFields(out, *paint);
  // Head types are listed by index from 0 to GetArrowHeadCount() − 1.
  if (auto* heads = dynamic_cast<GmArrowHeadBase*>(&object)) {
    out << ",\"heads\":[";
    for (int i = 0; i < heads->GetArrowHeadCount(); ++i) out << (i > 0 ? "," : "") << heads->GetArrowHeadType(i);
    out << ']';
  }
  // Members nest as an array of full objects, so groups within groups recurse to any depth.
  if (const auto* group = dynamic_cast<const GmGroup*>(&object)) {
    out << ",\"members\":";
    WriteObjects(out, group->GetMembers());
  }
  out << '}';
}

}  // namespace

// The document supplies only the version and the item count; the objects come from the model
// manager's database.
bool WriteDocumentJson(const GmDocument& document, std::ostream& out) {
  out << "{\"version\":";
  WriteString(out, GkCp932::ToUtf8(document.GetOpenedVersion()));
  out << ",\"items\":" << document.GetItems().size() << ",\"objects\":";
  WriteObjects(out, GmModelManager::GetInstance().GetDatabase().GetObjects());
  out << "}\n";
  // A write error may show only once the buffered text is handed on.
  out.flush();
  // The stream converts to false once a write or the flush has set failbit or badbit.
  return static_cast<bool>(out);
}

// The JSON is built completely in memory first, so the callback only writes a ready buffer; it
// reports success only when fwrite took every byte.
GkReplaceResult WriteDocumentJsonFile(const GmDocument& document, const std::string& path) {
  std::ostringstream json;
  WriteDocumentJson(document, json);
  const std::string text = json.str();
  return GkReplaceFile(path, [&](std::FILE* file) { return std::fwrite(text.data(), 1, text.size(), file) == text.size(); });
}

int DumpDocumentFile(const std::string& path, std::ostream& out) {
  // Stays 1 unless the file opened and the JSON was written in full; OnOpenDocument has already
  // reported its own failures.
  int code = 1;
  {
    GmDocument document;
    if (document.OnOpenDocument(path)) {
      if (WriteDocumentJson(document, out)) {
        code = 0;
      } else {
        ShowMessage(GkCp932::FromUtf8("出力を書き込めませんでした。").bytes);
      }
    }
  }
  // The managers are torn down on every path, failure included.
  GcControllerManager::DestroyInstance();
  GvViewManager::DestroyInstance();
  GmModelManager::DestroyInstance();
  return code;
}
