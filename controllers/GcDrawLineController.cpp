/*
 * Draws straight lines by dragging or, once a line exists, by a click shaped by the fix-start and
 * fix-length settings. Each committed line goes through Commit, which records it as the last line
 * that LineForClick builds from; ForgetInput clears that record. ConstrainDirection applies the
 * flags to dragged ends and to fix-start clicks.
 */
#include "controllers/GcDrawLineController.h"

#include "figures/GmLine.h"
#include "model/GmObjectKind.h"
#include "platform/GkNumeric.h"
#include "platform/GkSurface.h"
#include "resources/PlotwiseCommands.h"
#include "resources/PlotwiseStrings.h"
#include "support/GkMath.h"

GcDrawLineController::GcDrawLineController()
    : GcDrawController({.command = kCmdDrawFreeLine,
                        .guidanceText = kStrGuideFreeLine,
                        .stepCount = 2,
                        .prototypeKind = kKindLine,
                        .offersFixStart = true,
                        .offersFixLength = true}) {}

void GcDrawLineController::OnBeginDrag(int x, int y, UINT /*flags*/, GkSurface* surface) {
  HideFeedback(surface);
  dragging_ = true;
  dragStart_ = dragEnd_ = {x, y};
  SetCurrentStep(2);
  ShowFeedback(surface);
}

void GcDrawLineController::OnDrag(int x, int y, UINT flags, GkSurface* surface) {
  if (dragging_) MoveDraggedPoint({x, y}, dragEnd_, ConstrainDirection(dragStart_, {x, y}, flags), surface);
}

void GcDrawLineController::OnEndDrag(int x, int y, UINT flags, GkSurface* surface) {
  if (!dragging_) return;
  HideFeedback(surface);
  dragging_ = false;
  SetCurrentStep(1);
  // The release point is constrained again instead of reusing dragEnd_, so the committed end
  // follows the flags held at release.
  Commit(dragStart_, ConstrainDirection(dragStart_, {x, y}, flags));
}

void GcDrawLineController::OnClick(int x, int y, UINT flags, GkSurface* /*surface*/) {
  GkPoint start;
  GkPoint end;
  if (!dragging_ && LineForClick({x, y}, flags, start, end)) Commit(start, end);
}

bool GcDrawLineController::LineForClick(GkPoint click, UINT flags, GkPoint& start, GkPoint& end) {
  // Clicks draw nothing until a line has been committed since the last ForgetInput.
  if (!hasLast_) return false;
  const bool fixStart = GetFixStart();
  const bool fixLength = GetFixLength();
  if (fixStart) {
    start = lastStart_;
    end = ConstrainDirection(lastStart_, click, flags);
    if (!fixLength) return true;
    // As long as the last line, toward the click; a click on the start
    // gives no direction, and no line.
    const double dx = static_cast<double>(end.x) - start.x;
    const double dy = static_cast<double>(end.y) - start.y;
    const double toClick = GkMath::GetDistance(start.x, start.y, end.x, end.y);
    if (toClick == 0) return false;
    const double length = GkMath::GetDistance(lastStart_.x, lastStart_.y, lastEnd_.x, lastEnd_.y);
    // The unit direction to the click is scaled by the last line's length; with start (0,0), a
    // last length of 10 and a click at (3,4), toClick is 5 and the end becomes (6,8).
    end = {GkToInt(start.x + length * (dx / toClick)), GkToInt(start.y + length * (dy / toClick))};
    return true;
  }
  if (!fixLength) return false;
  start = click;
  // The last line's offset is copied onto the click; a last line (10,10)–(30,20) and a click at
  // (0,0) give (0,0)–(20,10).
  end = {click.x + (lastEnd_.x - lastStart_.x), click.y + (lastEnd_.y - lastStart_.y)};
  return true;
}

void GcDrawLineController::Commit(GkPoint start, GkPoint end) {
  auto* line = PrototypeAs<GmLine>();
  // A zero-length line is dropped and does not become the last line.
  if (line == nullptr || start == end) return;
  line->SetPoints(start.x, start.y, end.x, end.y);
  CommitPrototype();
  hasLast_ = true;
  lastStart_ = start;
  lastEnd_ = end;
}

void GcDrawLineController::DrawFeedback(GkSurface& surface) {
  if (!dragging_) return;
  surface.MoveTo(dragStart_);
  surface.LineTo(dragEnd_);
}

void GcDrawLineController::ForgetInput() {
  dragging_ = false;
  hasLast_ = false;
}
