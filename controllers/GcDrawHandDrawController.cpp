/*
 * Records a free-hand stroke. The press starts stroke_, each drag and the release append points
 * that are not repeats, and the release hands the stroke to the hand-draw prototype. An empty
 * stroke_ means no stroke is under way, which is what OnDrag and OnEndDrag check.
 */
#include "controllers/GcDrawHandDrawController.h"

#include "figures/GmHandDraw.h"
#include "model/GmObjectKind.h"
#include "platform/GkSurface.h"
#include "resources/PlotwiseCommands.h"
#include "resources/PlotwiseStrings.h"

GcDrawHandDrawController::GcDrawHandDrawController()
    : GcDrawController(
          {.command = kCmdDrawFreeHand, .guidanceText = kStrGuideHandDraw, .stepCount = 2, .prototypeKind = kKindHandDraw}) {}

void GcDrawHandDrawController::Append(GkPoint p) {
  if (stroke_.empty() || stroke_.back() != p) stroke_.push_back(p);
}

void GcDrawHandDrawController::OnBeginDrag(int x, int y, UINT /*flags*/, GkSurface* surface) {
  HideFeedback(surface);
  stroke_.clear();
  Append({x, y});
  SetCurrentStep(2);
  ShowFeedback(surface);
}

void GcDrawHandDrawController::OnDrag(int x, int y, UINT /*flags*/, GkSurface* surface) {
  if (stroke_.empty()) return;
  HideFeedback(surface);
  Append({x, y});
  ShowFeedback(surface);
}

void GcDrawHandDrawController::OnEndDrag(int x, int y, UINT /*flags*/, GkSurface* surface) {
  if (stroke_.empty()) return;
  HideFeedback(surface);
  Append({x, y});
  std::vector<GkPoint> stroke;
  // The swap leaves stroke_ empty before the commit, so a later drag event without a new press is
  // ignored.
  stroke.swap(stroke_);
  SetCurrentStep(1);
  auto* hand = PrototypeAs<GmHandDraw>();
  // Because repeated points are skipped, a press and release at the same spot leave a single
  // point, and nothing is committed.
  if (hand == nullptr || stroke.size() < 2) return;
  hand->SetVertices(stroke);
  CommitPrototype();
}

void GcDrawHandDrawController::DrawFeedback(GkSurface& surface) {
  if (stroke_.size() >= 2) surface.Polyline(stroke_.data(), static_cast<int>(stroke_.size()));
}
