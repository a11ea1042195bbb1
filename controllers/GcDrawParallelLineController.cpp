/*
 * Drives the side-based line tools through phases. Phase 0 picks a side, phase 2 waits for the
 * start click, and in phase 3 the end follows the pointer from start_ until a click commits the
 * line. The bisector skips phase 2 by starting at the side's midpoint. GcFollowAlong gives the end
 * both on hover and on commit.
 */
#include "controllers/GcDrawParallelLineController.h"

#include "model/GmObjectKind.h"
#include "resources/PlotwiseCommands.h"
#include "resources/PlotwiseStrings.h"
#include "support/GkMath.h"

GcSideLineController::GcSideLineController(const Tool& tool, bool perpendicular, bool throughMidpoint)
    : GcConstructionController(tool), perpendicular_(perpendicular), throughMidpoint_(throughMidpoint) {}

void GcSideLineController::OnClick(int x, int y, UINT /*flags*/, GkSurface* surface) {
  switch (GetPhase()) {
    case 0:
      if (!PickSide(x, y, side_)) return;
      if (!throughMidpoint_) {
        SetPhase(2, 2);
        return;
      }
      // Division 1 : 1 gives the midpoint; ends (0,0) and (10,4) give (5,2).
      start_ = end_ = GkMath::GetInnerDivisionPoint(side_[0], side_[1], 1, 1);
      SetPhase(3, 2);
      ShowFeedback(surface);
      return;
    case 2:
      start_ = end_ = {x, y};
      SetPhase(3, 3);
      ShowFeedback(surface);
      return;
    default: {
      HideFeedback(surface);
      // The end is recomputed from the click rather than taken from end_, so a click with no hover
      // before it still yields a line along the wanted direction.
      end_ = GcFollowAlong(start_, {x, y}, side_[0], side_[1], perpendicular_);
      CommitLine(start_, end_);
    }
  }
}

void GcSideLineController::TrackFeedback(int x, int y, UINT /*flags*/, GkSurface* surface) {
  if (GetPhase() != 3) return;
  HideFeedback(surface);
  end_ = GcFollowAlong(start_, {x, y}, side_[0], side_[1], perpendicular_);
  ShowFeedback(surface);
}

void GcSideLineController::OnStepBack() {
  // Only the two-click tools fall back from the start to the side; the bisector has no start click
  // to undo, so it resets like any other nonzero phase.
  if (GetPhase() == 3 && !throughMidpoint_) {
    HideFeedback(nullptr);
    SetPhase(2, 2);
  } else if (GetPhase() != 0) {
    Reset();
  }
}

void GcSideLineController::DrawFeedback(GkSurface& surface) {
  if (GetPhase() == 3) DrawLine(surface, start_, end_);
}

GcDrawParallelLineController::GcDrawParallelLineController()
    : GcSideLineController(
          {.command = kCmdDrawParallel, .guidanceText = kStrGuideParallel, .stepCount = 3, .prototypeKind = kKindLine},
          false, false) {}

GcDrawPerpendicularLineController::GcDrawPerpendicularLineController()
    : GcSideLineController({.command = kCmdDrawPerpendicular,
                            .guidanceText = kStrGuidePerpendicular,
                            .stepCount = 3,
                            .prototypeKind = kKindLine},
                           true, false) {}

GcDrawPerpendBisectorController::GcDrawPerpendBisectorController()
    : GcSideLineController({.command = kCmdDrawPerpendicularBisector,
                            .guidanceText = kStrGuidePerpendBisector,
                            .stepCount = 2,
                            .prototypeKind = kKindLine},
                           true, true) {}
