/*
 * Turns each drawing call into a Call that copies the surface state in force and keeps only the
 * geometry a test checks: shapes and pictures as two corners, regions by their bounding box, and
 * points and polylines as given. Strokes flattens lines and polyline segments into strings, so a
 * test can compare them in one step.
 */
#include "platform/testing/GkRecordingSurface.h"

#include <cstdlib>

#include "platform/GkFaceEncoding.h"
#include "platform/GkRegion.h"

namespace {

// Example: (1,2) and (5,2) give "(1,2)-(5,2)"; std::to_string keeps the minus sign of negative
// coordinates.
std::string Segment(GkPoint a, GkPoint b) {
  return "(" + std::to_string(a.x) + "," + std::to_string(a.y) + ")-(" + std::to_string(b.x) + "," +
         std::to_string(b.y) + ")";
}

}  // namespace

void GkRecordingSurface::Record(Op op, std::vector<GkPoint> points) {
  // State() is copied at the time of the call, so later changes of pen or brush do not alter calls
  // already recorded; text, shown and pixel start empty and are filled by the callers that need
  // them.
  calls_.push_back({op, std::move(points), State(), {}, {}, 0});
}

void GkRecordingSurface::StrokeLine(GkPoint from, GkPoint to) { Record(Op::kLine, {from, to}); }

void GkRecordingSurface::Polyline(const GkPoint* points, int count) {
  // A zero or negative count records no points instead of forming an invalid range.
  Record(Op::kPolyline, std::vector<GkPoint>(points, points + (count > 0 ? count : 0)));
}

void GkRecordingSurface::Polygon(const GkPoint* points, int count) {
  Record(Op::kPolygon, std::vector<GkPoint>(points, points + (count > 0 ? count : 0)));
}

void GkRecordingSurface::Rectangle(const GkRect& r) { Record(Op::kRectangle, {r.TopLeft(), r.BottomRight()}); }

void GkRecordingSurface::Ellipse(const GkRect& r) { Record(Op::kEllipse, {r.TopLeft(), r.BottomRight()}); }

void GkRecordingSurface::PaintRegion(const GkRegion& region) {
  const GkRect box = region.GetBoundingBox();
  Record(Op::kRegion, {box.TopLeft(), box.BottomRight()});
}

void GkRecordingSurface::SetPixel(GkPoint p, COLORREF color) {
  Record(Op::kPixel, {p});
  // Record has just appended, so back() is this pixel's Call.
  calls_.back().pixel = color;
}

void GkRecordingSurface::TextOut(GkPoint p, std::string_view cp932) {
  Record(Op::kText, {p});
  calls_.back().text = std::string(cp932);
  // shown depends on the face name of the font in force when the text is drawn, not only on the
  // bytes.
  calls_.back().shown = GkFaceEncoding::ToUtf8(State().font.FaceName(), cp932);
}

void GkRecordingSurface::DrawDib(const GkRect& target, const CGkDIB&) {
  Record(Op::kPicture, {target.TopLeft(), target.BottomRight()});
}

GkSize GkRecordingSurface::GetTextExtent(std::string_view cp932) {
  // Example: an lfHeight of -12 gives a height of 12, so "abc" measures 3 * 12 / 2 = 18 by 12; the
  // integer division rounds odd products down.
  const int height = State().font.lfHeight == 0 ? 10 : std::abs(State().font.lfHeight);
  return {static_cast<int>(cp932.size()) * height / 2, height};
}

std::vector<std::string> GkRecordingSurface::Strokes() const {
  std::vector<std::string> strokes;
  for (const Call& call : calls_) {
    // Reads two points, which StrokeLine always records.
    if (call.op == Op::kLine) strokes.push_back(Segment(call.points[0], call.points[1]));
    if (call.op == Op::kPolyline) {
      // A polyline of n points gives n - 1 strokes, and one with fewer than two points gives none.
      // Polygons are not included, so their edges never appear here.
      for (std::size_t i = 1; i < call.points.size(); ++i) strokes.push_back(Segment(call.points[i - 1], call.points[i]));
    }
  }
  return strokes;
}
