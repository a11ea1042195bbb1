/*
 * Lays out and draws a cone or cylinder on an elliptical base. SetColumn stores the base ellipse,
 * the defining point relative to the centre, and the top point in the page frame.
 * SideLinesInSetFrame finds the side lines in that frame. DrawingOf moves them into the local
 * frame, places them with the preview, finds the outline indices i and j nearest their base
 * points, and SplitRuns cuts the 360 placed outline points into visible and hidden runs. Render,
 * GetDrawing and GetSegmentAt all go through DrawingOf, so drawing, layout queries and hit tests
 * agree.
 */
#include "figures/GmColumn.h"

#include <cstdint>

#include "figures/GmFigurePoints.h"
#include "figures/GmPointRecords.h"
#include "figures/GmSegmentSearch.h"
#include "model/GmModelManager.h"
#include "model/GmObjectFactory.h"
#include "model/GmObjectKind.h"
#include "platform/GkArchive.h"
#include "platform/GkNumeric.h"
#include "platform/GkSurface.h"
#include "support/GkThreeD.h"

// Registers the class by name with GmBaseEllipse as parent and a factory that makes an empty
// column.
const GkClassInfo GmColumn::kClassInfo{"GmColumn", 100, &GmBaseEllipse::kClassInfo,
                                       []() -> GkObject* { return new GmColumn; }};

namespace {

GkPoint Truncated(const GkPointD& p) { return {GkToInt(p.x), GkToInt(p.y)}; }

// Only screen and export count as normal drawing; every other mode takes the plain-stroke and
// polygon path in Render.
bool IsNormalDrawing(GmRenderMode mode) { return mode == kRenderScreen || mode == kRenderExport; }

/// The runs of a cone or a cylinder split at outline points i (first side
/// line) and j (second side line), apex or top A and centre O placed.
std::vector<GmColumn::Run> SplitRuns(bool cone, int i, int j, GkPoint a, GkPoint o, GkPoint f1) {
  using Run = GmColumn::Run;
  // Index of the last outline point; runs that end here are continued from 0 by a second run.
  constexpr int kLast = GmColumn::kOutlineCount - 1;
  if (cone) {
    // Only the cone goes on from point 359 to point 0, and beyond to i - 1.
    const Run visibleRound{j, GmColumn::kOutlineCount + (i > 0 ? i - 1 : 0), false};
    // Apex left of the placed centre, or i <= j: the arc from i to j is hidden. If i > j, only the
    // wrapping visible run is returned.
    if (a.x < o.x || i <= j) {
      if (i > j) return {visibleRound};
      return {{i, j, true}, visibleRound};
    }
    // Apex not left of the centre and i > j: the hidden arc wraps past 359, e.g. i = 300, j = 60
    // gives hidden 300..359 and 0..59, visible 60..299.
    return {{i, kLast, true}, {0, j - 1, true}, {j, i - 1, false}};
  }
  // Cylinder with the top left of the centre: j..i-1 is hidden only when i > j, and the arc from i
  // round to j-1 is visible.
  if (a.x < o.x) {
    std::vector<Run> runs;
    if (i > j) runs.push_back({j, i - 1, true});
    runs.push_back({i, kLast, false});
    runs.push_back({0, j - 1, false});
    return runs;
  }
  // Top not left of the centre: which arc is hidden depends on the order of i and j and, for i <=
  // j, on whether the first side's base point lies at or below the top.
  if (i > j) return {{i, kLast, true}, {0, j - 1, true}, {j, i - 1, false}};
  if (f1.y >= a.y) return {{i, j - 1, true}, {j, kLast, false}};
  // The top below the base: the arc facing it, from j round to i, is hidden.
  return {{j, kLast, true}, {0, i - 1, true}, {i, j - 1, false}};
}

}  // namespace

GmColumn::GmColumn() { SetKind(kKindColumn); }

void GmColumn::SetColumn(int cx, int cy, int dx, int dy, int tx, int ty, int kind) {
  const GkPoint c{cx, cy};
  SetCircleGeometry(c, {dx, dy});
  MakeArcPoints(0, 360);
  // The defining point is kept as D - C, so GetDefiningPoints can place it directly in the local
  // frame, where (0, 0) is the centre.
  SetDefiningPoint(SubtractPoints({dx, dy}, c));
  top_ = {tx, ty};
  columnKind_ = kind;
  // Updated only after the outline, top and kind are all set, so the update sees the complete
  // column.
  Update();
}

std::vector<GkPoint> GmColumn::GetDefiningPoints() const {
  const GkPoint d = GetDefiningPoint();
  const GkPoint t = LocalTop();
  // Local (0, 0) is the centre, so the three results are C, C + D and T as placed now.
  return {PlacePoint(0, 0), PlacePoint(d.x, d.y), PlacePoint(t.x, t.y)};
}

// top_ is a page point in the SetColumn frame; subtracting C puts it in the local frame the
// placement works on.
GkPoint GmColumn::LocalTop() const { return SubtractPoints(top_, GetCenter()); }

// Works in the page frame of SetColumn, not the placed frame. A cone takes the tangents from the
// apex to the ellipse. A cylinder takes the end pairs from GetCylinderSidePoints. Either gives
// nothing when GkThreeD reports no solution.
std::optional<std::array<GmSolidEdge, 2>> GmColumn::SideLinesInSetFrame() const {
  const GkPoint c = GetCenter();
  const double rx = GetRadiusX();
  const double ry = GetRadiusY();
  if (columnKind_ == kCone) {
    GkPointD first, second;
    if (!GkThreeD::GetEllipseTangentPoints(c.x, c.y, rx, ry, top_.x, top_.y, first, second)) return std::nullopt;
    return std::array<GmSolidEdge, 2>{GmSolidEdge{Truncated(first), top_}, GmSolidEdge{Truncated(second), top_}};
  }
  GkPointD ends[4];
  if (!GkThreeD::GetCylinderSidePoints(c.x, c.y, rx, ry, top_.x, top_.y, ends)) return std::nullopt;
  return std::array<GmSolidEdge, 2>{GmSolidEdge{Truncated(ends[0]), Truncated(ends[1])},
                                    GmSolidEdge{Truncated(ends[2]), Truncated(ends[3])}};
}

GmColumn::Drawing GmColumn::GetDrawing(const GmPreview& preview) const {
  // Anything other than exactly 360 outline points gives an empty Drawing: no sides and no runs.
  if (GetOutline().size() != kOutlineCount) return {};
  return DrawingOf(PlacePoints(GetOutline(), preview), preview);
}

GmColumn::Drawing GmColumn::DrawingOf(const std::vector<GkPoint>& s, const GmPreview& preview) const {
  Drawing drawing;
  const auto inSetFrame = SideLinesInSetFrame();
  if (!inSetFrame) {
    // No side lines to split the base at: all of it shows, closed.
    drawing.runs = {{0, kOutlineCount, false}};
    return drawing;
  }
  const GkPoint c = GetCenter();
  std::array<GmSolidEdge, 2> sides{};
  for (std::size_t k = 0; k < 2; ++k) {
    // The side ends are made relative to C so that PlacePoint applies both the placement and the
    // preview to them.
    const GkPoint from = SubtractPoints((*inSetFrame)[k].from, c);
    const GkPoint to = SubtractPoints((*inSetFrame)[k].to, c);
    sides[k] = {PlacePoint(from.x, from.y, preview), PlacePoint(to.x, to.y, preview)};
  }
  drawing.sides = sides;
  GkPoint nearest;
  int i = 0;
  int j = 0;
  // i and j are the indices of the placed outline points nearest each side's base point; the
  // nearest point itself is not used.
  GetNearestOutlinePoint(s.data(), static_cast<int>(s.size()), sides[0].from.x, sides[0].from.y, nearest, i);
  GetNearestOutlinePoint(s.data(), static_cast<int>(s.size()), sides[1].from.x, sides[1].from.y, nearest, j);
  const GkPoint t = LocalTop();
  const GkPoint a = PlacePoint(t.x, t.y, preview);
  const GkPoint o = PlacePoint(0, 0, preview);
  // SplitRuns gets the placed apex and centre, so the hidden arc follows the figure as it is
  // shown, including a preview.
  for (const Run& run : SplitRuns(columnKind_ == kCone, i, j, a, o, sides[0].from)) {
    if (run.last > run.first) drawing.runs.push_back(run);  // a run of one point draws nothing
  }
  return drawing;
}

void GmColumn::Render(GmRenderMode mode, const GmPreview& preview, GkSurface* surface) {
  if (surface == nullptr || GetOutline().size() != kOutlineCount) return;
  const std::vector<GkPoint> s = PlacePoints(GetOutline(), preview);
  const Drawing drawing = DrawingOf(s, preview);
  const GkPoint t = LocalTop();
  const GkPoint apex = PlacePoint(t.x, t.y, preview);
  const GkPoint o = PlacePoint(0, 0, preview);
  std::vector<GkPoint> top;
  // A cylinder's top outline is the placed base moved by the placed offset from centre to top; a
  // cone has no top outline.
  if (columnKind_ == kCylinder) {
    const GkPoint offset = SubtractPoints(apex, o);
    top.reserve(s.size());
    for (const GkPoint& p : s) top.push_back(AddPoints(p, offset));
  }
  const int count = static_cast<int>(s.size());

  if (IsNormalDrawing(mode)) {
    const int style = RawLineStyle();
    const int width = RawLineWidth();
    auto drawSides = [&] {
      if (drawing.sides) {
        for (const GmSolidEdge& side : *drawing.sides) DrawSolidEdge(*surface, side, style, width);
      }
    };
    drawSides();
    std::vector<GkPoint> chain;
    for (const Run& run : drawing.runs) {
      chain.clear();
      // Run indices can pass 359, so k % count wraps them back to the start of the outline.
      for (int k = run.first; k <= run.last; ++k) chain.push_back(s[static_cast<std::size_t>(k % count)]);
      DrawSolidChain(*surface, chain.data(), static_cast<int>(chain.size()), run.hidden, style, width);
    }
    // Only a cylinder has a top outline, which is always drawn in full in the figure's style.
    if (!top.empty()) DrawStyledPolyline(*surface, top.data(), count, style, width);
    drawSides();  // the side lines lie over the outlines
    return;
  }
  // Outside normal drawing, the sides are plain strokes with no hidden styling.
  if (drawing.sides) {
    for (const GmSolidEdge& side : *drawing.sides) DrawPlainEdge(*surface, side.from, side.to);
  }
  // The apex mark is drawn for a cone only in bounds paths and hit tests.
  if (columnKind_ == kCone && (mode == kRenderBoundsPath || mode == kRenderHitTest)) DrawSolidMark(*surface, apex);
  // The scale preview and the part path stop after the side lines, with no base or top polygon.
  if (mode == kRenderScalePreview || mode == kRenderPartPath) return;
  surface->Polygon(s.data(), count);
  if (!top.empty()) surface->Polygon(top.data(), count);
}

bool GmColumn::GetSegmentAt(int x, int y, std::vector<GkPoint>& out) {
  if (GetOutline().size() != kOutlineCount) return false;
  // Hit tests use the outline with no preview, so they match the figure as placed now.
  const Drawing drawing = DrawingOf(PlacePoints(GetOutline()), {});
  if (!drawing.sides) return false;
  // Each side is tried base point first, then its far end; FindCoveringPair takes the list as
  // consecutive pairs.
  const std::vector<GkPoint> pairs{(*drawing.sides)[0].from, (*drawing.sides)[0].to, (*drawing.sides)[1].from,
                                   (*drawing.sides)[1].to};
  if (!FindCoveringPair(pairs, x, y, RawLineWidth(), out)) return false;
  SetHighlightPoint(x, y);
  return true;
}

void GmColumn::Serialize(GkArchive& ar) {
  GmFigure::Serialize(ar);
  if (ar.IsStoring()) {
    const GkPoint c = GetCenter();
    const GkPoint d = GetDefiningPoint();
    // The count comes first, because reading needs it before the points that follow the fixed
    // fields.
    WritePointCount(ar, GetOutline());
    ar << static_cast<std::int32_t>(c.x) << static_cast<std::int32_t>(c.y) << static_cast<std::int32_t>(d.x)
       << static_cast<std::int32_t>(d.y) << static_cast<std::int32_t>(top_.x) << static_cast<std::int32_t>(top_.y)
       << static_cast<std::int32_t>(columnKind_) << static_cast<std::uint32_t>(GetRadiusX())
       << static_cast<std::uint32_t>(GetRadiusY());
    WritePoints(ar, GetOutline());
    return;
  }
  const std::uint32_t count = ReadPointCount(ar);
  std::int32_t cx = 0, cy = 0, dx = 0, dy = 0, tx = 0, ty = 0, kind = 0;
  std::uint32_t rx = 0, ry = 0;
  ar >> cx >> cy >> dx >> dy >> tx >> ty >> kind >> rx >> ry;
  std::vector<GkPoint> outline = GetOutline();
  const std::vector<GkPoint> read = ReadPoints(ar, count);
  // The points read are appended to the current outline, and SetStoredGeometry receives that whole
  // list.
  outline.insert(outline.end(), read.begin(), read.end());
  SetStoredGeometry({cx, cy}, {dx, dy}, rx, ry, std::move(outline));
  top_ = {tx, ty};
  columnKind_ = kind;
}

// Returns null for a source that is not a column; otherwise the copy is built by writing and
// reading the source through the factory.
GmObject* GmColumn::CloneFigure(GmObject* source) {
  if (dynamic_cast<GmColumn*>(source) == nullptr) return nullptr;
  return GmModelManager::GetInstance().GetFactory().CloneBySerialization(source);
}
