/*
 * Drags out a grid rectangle. OnBeginDrag fixes one corner, OnDrag moves the other through
 * MoveDraggedPoint, and OnEndDrag commits the grid prototype with the normalised rectangle and
 * cellSize_. GmGrid::RuledLines decides both the feedback and whether anything is committed, so a
 * rectangle too small for a whole cell shows only its outline and commits nothing.
 */
#include "controllers/GcDrawGridController.h"

#include <vector>

#include "model/GmObjectKind.h"
#include "platform/GkSurface.h"
#include "resources/PlotwiseCommands.h"
#include "resources/PlotwiseStrings.h"

GcDrawGridController::GcDrawGridController()
    : GcDrawController({.command = kCmdDrawGrid, .guidanceText = kStrGuideGrid, .stepCount = 2, .prototypeKind = kKindGrid}) {}

bool GcDrawGridController::SetCellSize(int cell) {
  // A size of zero or below is refused, and the old size is kept.
  if (cell < 1) return false;
  cellSize_ = cell;
  return true;
}

GkRect GcDrawGridController::DraggedRect() const {
  GkRect r{start_.x, start_.y, end_.x, end_.y};
  // Normalising lets the drag run in any direction; a drag from (80,60) to (20,10) gives left 20,
  // top 10, right 80, bottom 60.
  r.NormalizeRect();
  return r;
}

void GcDrawGridController::OnBeginDrag(int x, int y, UINT /*flags*/, GkSurface* surface) {
  HideFeedback(surface);
  dragging_ = true;
  start_ = end_ = {x, y};
  SetCurrentStep(2);
  ShowFeedback(surface);
}

void GcDrawGridController::OnDrag(int x, int y, UINT /*flags*/, GkSurface* surface) {
  if (dragging_) MoveDraggedPoint({x, y}, end_, {x, y}, surface);
}

void GcDrawGridController::OnEndDrag(int x, int y, UINT /*flags*/, GkSurface* surface) {
  if (!dragging_) return;
  HideFeedback(surface);
  dragging_ = false;
  end_ = {x, y};
  SetCurrentStep(1);
  const GkRect r = DraggedRect();
  auto* grid = PrototypeAs<GmGrid>();
  if (grid == nullptr || GmGrid::RuledLines(r, cellSize_).empty()) return;
  grid->SetGrid(r.left, r.top, r.right, r.bottom, cellSize_);
  CommitPrototype();
}

void GcDrawGridController::DrawFeedback(GkSurface& surface) {
  if (!dragging_) return;
  const GkRect r = DraggedRect();
  const std::vector<GkPoint> lines = GmGrid::RuledLines(r, cellSize_);
  if (lines.empty()) {
    const GkPoint outline[5] = {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}, {r.left, r.top}};
    surface.Polyline(outline, 5);
    return;
  }
  // RuledLines gives end points in pairs, and each pair is drawn as its own two-point segment; the
  // k + 1 bound skips a trailing unpaired point.
  for (std::size_t k = 0; k + 1 < lines.size(); k += 2) surface.Polyline(&lines[k], 2);
}
