/*
 * Turns the selection so that a clicked side becomes upright or level. Activation sets a one-step
 * guidance and listens to the view, the mouse and the guidance dialog. A click looks up the side
 * under the pointer, turns the selection when that side belongs to a selected figure, and always
 * hands control back to the selection tool. A resting pointer lights up selected figures only.
 */
#include "controllers/GcRotateVHController.h"

#include "controllers/GcControllerManager.h"
#include "model/GmGroup.h"
#include "model/GmModelManager.h"
#include "model/GmObjectKind.h"
#include "resources/PlotwiseCommands.h"
#include "resources/PlotwiseStrings.h"
#include "support/GkMath.h"
#include "views/GvViewManager.h"

namespace {

GcSelection& Selection() { return GcControllerManager::GetInstance().GetSelection(); }

/// Whether the figure is selected itself or lies in a selected group.
bool IsSelectedFigure(const GmObject* figure) {
  // A figure counts when it is in the selection or held by a selected group. An empty selection
  // gives false.
  for (GmObject* object : Selection().GetObjects()) {
    if (object == figure) return true;
    if (const GmGroup* group = GmGroup::Of(object); group != nullptr && group->Holds(figure)) return true;
  }
  return false;
}

}  // namespace

// Example: a side at 30 degrees gives 60 for vertical and 150 for horizontal.
float GcRotateVHController::TurnFor(Direction direction, double theta) {
  return static_cast<float>((direction == Direction::kVertical ? 90.0 : 180.0) - theta);
}

void GcRotateVHController::Activate() {
  GcGeneralController::Activate();
  const bool vertical = direction_ == Direction::kVertical;
  SetStatusPromptId(static_cast<int>(vertical ? kCmdRotateVertical : kCmdRotateHorizontal));
  SetGuidanceTextId(vertical ? kStrGuideRotateVertical : kStrGuideRotateHorizontal);
  SetStepCount(1);
  SetCurrentStep(1);
  GvViewManager& views = GvViewManager::GetInstance();
  views.AddViewReceiver(this);
  views.AddMouseReceiver(this);
  views.AddGuidanceStepDlgReceiver(this);
}

void GcRotateVHController::Deactivate() {
  HighlightAt(0, 0, 0, false);
  GvViewManager& views = GvViewManager::GetInstance();
  views.RemoveViewReceiver(this);
  views.RemoveMouseReceiver(this);
  views.RemoveGuidanceStepDlgReceiver(this);
}

void GcRotateVHController::OnClick(int x, int y, UINT, GkSurface*) {
  std::vector<GkPoint> side;
  GmObject* figure = nullptr;
  // FindSegment fills side with the side's end points and figure with its owner.
  const bool found = GmModelManager::GetInstance().GetDatabase().FindSegment(x, y, side, &figure);
  // Both ends must differ: a side of zero length has no direction to measure.
  if (found && side.size() >= 2 && IsSelectedFigure(figure) && side[0] != side[1]) {
    RotateSelection(TurnFor(direction_, GkMath::GetAngleDegree(side[0].x, side[0].y, side[1].x, side[1].y)));
  }
  // This runs whether or not a turn was made.
  GcControllerManager::GetInstance().SelectNeutral();
}

void GcRotateVHController::OnHoverTimer(int x, int y, UINT flags, GkSurface*) { HighlightAt(x, y, flags, true); }

void GcRotateVHController::HighlightFigure(GmObject* figure, int x, int y) {
  if (!IsSelectedFigure(figure)) return;
  // A line lights up whole. Other kinds also get the pointer position, which picks out the side
  // under it.
  if (figure->GetKind() != kKindLine) figure->SetHighlightPoint(x, y);
  figure->SetHighlight(1);
}
