/*
 * Runs a drag-based rectangle tool. start_ is fixed at the press, corner_ follows FreeCorner of
 * the pointer, and the release commits the axis-aligned rectangle through Commit. Commit remembers
 * each rectangle's start, so with fix start a later click commits from that remembered corner to
 * the click. FreeCorner is the hook a subclass changes; the drag, feedback and commit flow is
 * shared. ForgetInput drops both the drag and the remembered start.
 */
#include "controllers/GcDrawRectangleController.h"

#include <algorithm>

#include "controllers/GcEllipseFeedback.h"
#include "figures/GmPolygon.h"
#include "model/GmObjectKind.h"
#include "resources/PlotwiseCommands.h"
#include "resources/PlotwiseStrings.h"

GcDrawRectangleController::GcDrawRectangleController()
    : GcDrawRectangleController({.command = kCmdDrawRectangle,
                                 .guidanceText = kStrGuideRectangle,
                                 .stepCount = 2,
                                 .prototypeKind = kKindPolygon,
                                 .offersFixStart = true}) {}

GcDrawRectangleController::GcDrawRectangleController(const Tool& tool) : GcDrawController(tool) {}

// Sorting the coordinates gives the same corner order whichever way the drag ran; e.g. a=(10,5),
// b=(2,8) gives (2,5), (10,5), (10,8), (2,8).
std::vector<GkPoint> GcDrawRectangleController::Corners(GkPoint a, GkPoint b) {
  const int left = std::min(a.x, b.x);
  const int right = std::max(a.x, b.x);
  const int top = std::min(a.y, b.y);
  const int bottom = std::max(a.y, b.y);
  return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

void GcDrawRectangleController::OnBeginDrag(int x, int y, UINT /*flags*/, GkSurface* surface) {
  // A press is taken in any state, so any feedback still shown is erased before start_ moves.
  HideFeedback(surface);
  dragging_ = true;
  start_ = corner_ = {x, y};
  SetCurrentStep(2);
  ShowFeedback(surface);
}

void GcDrawRectangleController::OnDrag(int x, int y, UINT /*flags*/, GkSurface* surface) {
  if (dragging_) MoveDraggedPoint({x, y}, corner_, FreeCorner(start_, {x, y}), surface);
}

void GcDrawRectangleController::OnEndDrag(int x, int y, UINT /*flags*/, GkSurface* surface) {
  if (!dragging_) return;
  HideFeedback(surface);
  dragging_ = false;
  SetCurrentStep(1);
  // The drag ends and the step resets before Commit, so a rejected rectangle still leaves the tool
  // ready for a new drag.
  Commit(start_, FreeCorner(start_, {x, y}));
}

void GcDrawRectangleController::OnClick(int x, int y, UINT /*flags*/, GkSurface* /*surface*/) {
  // A click needs a rectangle already drawn since the last ForgetInput, and it uses that
  // rectangle's start, not start_.
  if (!dragging_ && hasLast_ && GetFixStart()) Commit(lastStart_, FreeCorner(lastStart_, {x, y}));
}

void GcDrawRectangleController::Commit(GkPoint start, GkPoint corner) {
  GmObject* figure = GetPrototype();
  if (figure == nullptr || start == corner) return;
  figure->SetVertices(Corners(start, corner));
  CommitPrototype();
  // The start is remembered after CommitPrototype whatever that returns.
  hasLast_ = true;
  lastStart_ = start;
}

void GcDrawRectangleController::DrawFeedback(GkSurface& surface) {
  if (dragging_) GcDrawClosedChain(surface, Corners(start_, corner_));
}

void GcDrawRectangleController::ForgetInput() {
  dragging_ = false;
  hasLast_ = false;
}
