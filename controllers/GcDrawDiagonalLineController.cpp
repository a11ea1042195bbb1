/*
 * Four clicks on figure sides: the first two sides cross at the start corner, and the last two
 * cross at the end corner. sides_ holds the sides picked so far, and its size is also the phase.
 * From the second side on, a line from the start follows the pointer, and the fourth side commits
 * the diagonal.
 */
#include "controllers/GcDrawDiagonalLineController.h"

#include <optional>

#include "model/GmObjectKind.h"
#include "resources/PlotwiseCommands.h"
#include "resources/PlotwiseStrings.h"

GcDrawDiagonalLineController::GcDrawDiagonalLineController()
    : GcConstructionController(
          {.command = kCmdDrawDiagonal, .guidanceText = kStrGuideDiagonal, .stepCount = 4, .prototypeKind = kKindLine}) {}

void GcDrawDiagonalLineController::OnClick(int x, int y, UINT /*flags*/, GkSurface* surface) {
  GcSide side{};
  GmObject* figure = FindSide(x, y, side);
  if (figure == nullptr) return;
  std::optional<GkPoint> corner;
  // An odd count means this side pairs with the one before; when the two lines have no crossing,
  // the click is ignored with nothing changed.
  if (sides_.size() % 2 == 1) {
    corner = GcLineCrossing(sides_.back(), side);
    if (!corner) return;
  }
  HideFeedback(surface);
  // The fourth side is neither picked nor stored; it only supplies the end corner for the commit.
  if (sides_.size() == 3) {
    CommitLine(start_, *corner);
    return;
  }
  Pick(figure);
  sides_.push_back(side);
  // pointer_ also starts at the corner, so the rubber band begins as a zero-length line.
  if (sides_.size() == 2) start_ = pointer_ = *corner;
  const int count = static_cast<int>(sides_.size());
  // The phase equals the number of sides picked, and the step is one more.
  SetPhase(count, count + 1);
  ShowFeedback(surface);
}

void GcDrawDiagonalLineController::TrackFeedback(int x, int y, UINT /*flags*/, GkSurface* surface) {
  // Before the start corner exists there is nothing to track.
  if (sides_.size() < 2) return;
  HideFeedback(surface);
  pointer_ = {x, y};
  ShowFeedback(surface);
}

void GcDrawDiagonalLineController::OnStepBack() {
  // With no sides picked there is nothing to step back from.
  if (sides_.empty()) return;
  HideFeedback(nullptr);
  sides_.pop_back();
  DropLastPick();
  const int count = static_cast<int>(sides_.size());
  SetPhase(count, count + 1);
  ShowFeedback(nullptr);
}

void GcDrawDiagonalLineController::DrawFeedback(GkSurface& surface) {
  if (sides_.size() >= 2) DrawLine(surface, start_, pointer_);
}
