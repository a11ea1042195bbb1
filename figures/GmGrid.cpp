/*
 * Defines a grid of square cells kept as a rectangle around its midpoint. SetGrid stores the
 * midpoint as the origin and the rectangle relative to it, and places the figure there. RuledArea
 * trims the rectangle to whole cells. RuledLines turns that into pairs of line end points: rows
 * first, then columns. Render and GetSegmentAt both use those pairs, so a hit index maps straight
 * back to a drawn line.
 */
#include "figures/GmGrid.h"

#include <cstdlib>
#include <memory>

#include "figures/GmCentredRect.h"
#include "figures/GmFigurePoints.h"
#include "figures/GmSegmentSearch.h"
#include "model/GmObjectKind.h"
#include "platform/GkArchive.h"
#include "platform/GkSurface.h"

const GkClassInfo GmGrid::kClassInfo{"GmGrid", 100, &GmFigure::kClassInfo, []() -> GkObject* { return new GmGrid; }};

GmGrid::GmGrid() { SetKind(kKindGrid); }

void GmGrid::SetGrid(int left, int top, int right, int bottom, int cellSize) {
  const GmCentredRect centred = CentreRect(left, top, right, bottom);
  origin_ = centred.origin;
  rect_ = centred.local;
  cellSize_ = cellSize;
  // The placement is a pure translation to the midpoint; the local rectangle is centred on (0, 0).
  SetMatrix(TranslationTo(origin_));
  Update();
}

GkRect GmGrid::GetRect() const {
  // Rebuilds the page rectangle from local corners plus origin, saturating; CloneFigure relies on
  // this.
  const GkPoint a = AddPoints(rect_.TopLeft(), origin_);
  const GkPoint b = AddPoints(rect_.BottomRight(), origin_);
  return {a.x, a.y, b.x, b.y};
}

void GmGrid::Serialize(GkArchive& ar) {
  GmFigure::Serialize(ar);
  if (ar.IsStoring()) {
    ar << static_cast<std::int32_t>(rect_.left) << static_cast<std::int32_t>(rect_.top)
       << static_cast<std::int32_t>(rect_.right) << static_cast<std::int32_t>(rect_.bottom)
       << static_cast<std::int32_t>(origin_.x) << static_cast<std::int32_t>(origin_.y)
       << static_cast<std::int32_t>(cellSize_);
    return;
  }
  std::int32_t v[7] = {};
  for (std::int32_t& value : v) ar >> value;
  rect_ = {v[0], v[1], v[2], v[3]};  // kept as stored, normalised or not
  origin_ = {v[4], v[5]};
  cellSize_ = v[6];
}

// Counts the whole cells along each axis and snaps the far corner to them, starting from left/top.
// Example: rect (-50, -30, 55, 30) with cell 20 gives 5 columns and 3 rows, and area (-50, -30,
// 50, 30).
bool GmGrid::RuledArea(const GkRect& rect, int cell, GkRect& area, long long& columns, long long& rows) {
  // A cell size below 1 would mean a division by zero or a negative step.
  if (cell < 1) return false;
  columns = std::llabs((static_cast<long long>(rect.right) - rect.left) / cell);
  rows = std::llabs((static_cast<long long>(rect.bottom) - rect.top) / cell);
  // Less than one whole cell on either axis rules nothing.
  if (columns == 0 || rows == 0) return false;
  // A stored rectangle may run either way: the step follows its extent.
  const long long stepX = rect.right >= rect.left ? cell : -static_cast<long long>(cell);
  const long long stepY = rect.bottom >= rect.top ? cell : -static_cast<long long>(cell);
  // Whole cells lie within the rectangle, so these fit in an int.
  area = {rect.left, rect.top, static_cast<int>(rect.left + columns * stepX), static_cast<int>(rect.top + rows * stepY)};
  return true;
}

std::vector<GkPoint> GmGrid::RuledLines(const GkRect& rect, int cell) {
  GkRect a;
  long long columns = 0, rows = 0;
  if (!RuledArea(rect, cell, a, columns, rows)) return {};
  // Above kMaxLines on either axis, only the four sides are returned, as four pairs in the same
  // layout.
  if (columns > kMaxLines || rows > kMaxLines) {
    // Too many lines to rule: the outline's four sides only.
    return {{a.left, a.top},     {a.right, a.top},   {a.right, a.top},    {a.right, a.bottom},
            {a.right, a.bottom}, {a.left, a.bottom}, {a.left, a.bottom}, {a.left, a.top}};
  }
  std::vector<GkPoint> ends;
  for (long long r = 0; r <= rows; ++r) {
    // The area holds whole cells, so the division is exact and each step is one cell: with top
    // -30, bottom 30 and 3 rows, y = -30, -10, 10, 30.
    const int y = static_cast<int>(a.top + (static_cast<long long>(a.bottom) - a.top) / rows * r);
    ends.push_back({a.left, y});
    ends.push_back({a.right, y});
  }
  // Vertical lines follow the horizontal ones, so a pair's index counts rows first.
  for (long long c = 0; c <= columns; ++c) {
    const int x = static_cast<int>(a.left + (static_cast<long long>(a.right) - a.left) / columns * c);
    ends.push_back({x, a.top});
    ends.push_back({x, a.bottom});
  }
  return ends;
}

void GmGrid::Render(GmRenderMode mode, const GmPreview& preview, GkSurface* surface) {
  if (surface == nullptr) return;
  // The bounds path is the trimmed area as one polygon, not the individual lines.
  if (mode == kRenderBoundsPath) {
    GkRect a;
    long long columns = 0, rows = 0;
    if (!RuledArea(rect_, cellSize_, a, columns, rows)) return;
    const GkPoint corners[4] = {PlacePoint(a.left, a.top, preview), PlacePoint(a.right, a.top, preview),
                                PlacePoint(a.right, a.bottom, preview), PlacePoint(a.left, a.bottom, preview)};
    surface->Polygon(corners, 4);
    return;
  }
  const std::vector<GkPoint> page = PlacePoints(RuledLines(rect_, cellSize_), preview);
  // Points are taken in pairs, each pair one line; styled in normal drawing, a plain two-point
  // polyline otherwise.
  for (std::size_t k = 0; k + 1 < page.size(); k += 2) {
    if (mode == kRenderScreen || mode == kRenderExport) {
      DrawStyledLine(*surface, page[k].x, page[k].y, page[k + 1].x, page[k + 1].y, RawLineStyle(), RawLineWidth());
    } else {
      surface->Polyline(&page[k], 2);
    }
  }
}

bool GmGrid::GetSegmentAt(int x, int y, std::vector<GkPoint>& out) {
  // No preview is applied, so hits are tested against the grid as placed now.
  const std::vector<GkPoint> page = PlacePoints(RuledLines(rect_, cellSize_));
  const int line = FindCoveringLine(page, x, y, RawLineWidth());
  if (line < 0) return false;
  // FindCoveringLine gives a pair index, so the line's ends are at 2·line and 2·line + 1.
  out.push_back(page[static_cast<std::size_t>(line) * 2]);
  out.push_back(page[static_cast<std::size_t>(line) * 2 + 1]);
  SetHighlightPoint(x, y);
  return true;
}

GmObject* GmGrid::CloneFigure(GmObject* source) {
  const auto* grid = dynamic_cast<const GmGrid*>(source);
  if (grid == nullptr) return nullptr;
  std::unique_ptr<GmGrid> copy = MakeFigureOfKind<GmGrid>(grid->GetKind());
  if (copy == nullptr) return nullptr;
  const GkRect r = grid->GetRect();
  // The copy goes through SetGrid from the page rectangle, so its origin and local rectangle are
  // worked out again.
  copy->SetGrid(r.left, r.top, r.right, r.bottom, grid->cellSize_);
  return copy.release();
}
