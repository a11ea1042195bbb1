/*
 * Base for construction tools that pick figures already on the page before drawing. While active
 * it registers as a receiver of the page database, so removals and page restores can restart a
 * construction whose picked figures are gone; listening_ records that registration for the
 * destructor. A figure is highlighted as it enters picked_ and unhighlighted as it leaves, one at
 * a time from the back. The static helpers find the side under the pointer and draw the
 * rubber-band lines and crosses.
 */
#include "controllers/GcConstructionController.h"

#include <algorithm>

#include "figures/GmArc.h"
#include "figures/GmEllipse.h"
#include "figures/GmLine.h"
#include "model/GmFigure.h"
#include "model/GmGroup.h"
#include "model/GmModelManager.h"
#include "model/GmObject.h"
#include "platform/GkCp932.h"
#include "platform/GkMessage.h"
#include "platform/GkNumeric.h"
#include "platform/GkSurface.h"
#include "views/GvView.h"
#include "views/GvViewManager.h"

namespace {

GmModelManager& Model() { return GmModelManager::GetInstance(); }

}  // namespace

GcConstructionController::GcConstructionController(const Tool& tool) : GcDrawController(tool) {}

GcConstructionController::~GcConstructionController() {
  // Unregisters only when Deactivate has not already done so, so a tool destroyed while active
  // leaves no receiver behind.
  if (listening_) Model().GetDatabase().RemoveReceiver(this);
}

void GcConstructionController::Activate() {
  GcDrawController::Activate();
  Model().GetDatabase().AddReceiver(this);
  listening_ = true;
}

void GcConstructionController::Deactivate() {
  GcDrawController::Deactivate();
  Model().GetDatabase().RemoveReceiver(this);
  listening_ = false;
}

// Removing a group that holds a picked member counts as removing that pick, so the whole
// construction restarts.
void GcConstructionController::OnObjectRemoved(GmObject* object) {
  if (object == nullptr) return;
  const GmGroup* group = GmGroup::Of(object);
  const bool leaves = std::any_of(picked_.begin(), picked_.end(), [&](const GmObject* picked) {
    return picked == object || (group != nullptr && group->Holds(picked));
  });
  if (leaves) Reset();
}

void GcConstructionController::OnPageRestored(const GkRect&, const GkRect&) {
  // The picked figures went with the page they were on.
  picked_.clear();
  Reset();
}

// The text is converted from UTF-8 to CP932 bytes before it is shown.
void GcConstructionController::Refuse(std::string_view utf8) { ShowMessage(GkCp932::FromUtf8(utf8).bytes, MB_OK); }

// Picks are dropped before the phase resets, then the subclass forgets its own input.
void GcConstructionController::ForgetInput() {
  DropPicks();
  phase_ = 0;
  ForgetConstruction();
}

GmObject* GcConstructionController::FindSide(int x, int y, GcSide& side) {
  // A copy walked from the last figure to the first, so the topmost figure under the point wins.
  const std::vector<GmObject*> figures = Model().GetDatabase().GetFigures();
  for (auto it = figures.rbegin(); it != figures.rend(); ++it) {
    auto* figure = dynamic_cast<GmFigure*>(*it);
    std::vector<GkPoint> ends;
    // Figures that miss the point, have no segment there or report fewer than two ends are passed
    // over, so they do not hide a side beneath them.
    if (figure == nullptr || !figure->HitTestLoose(x, y) || !figure->GetSegmentAt(x, y, ends) || ends.size() < 2) {
      continue;
    }
    // Only the first two reported ends form the side.
    side = {ends[0], ends[1]};
    return figure;
  }
  return nullptr;
}

bool GcConstructionController::PickSide(int x, int y, GcSide& side) {
  GmObject* figure = FindSide(x, y, side);
  if (figure == nullptr) return false;
  Pick(figure);
  return true;
}

GmBaseEllipse* GcConstructionController::PlainEllipseFamily(GmObject* figure) {
  if (auto* ellipse = dynamic_cast<GmEllipse*>(figure)) return ellipse;
  return dynamic_cast<GmArc*>(figure);  // sectors too
}

void GcConstructionController::Pick(GmObject* figure) {
  figure->SetHighlight(1);
  picked_.push_back(figure);
}

void GcConstructionController::DropLastPick() {
  if (picked_.empty()) return;
  // Only the last pick leaves, so repeated calls drop picks in reverse order.
  GmObject* figure = picked_.back();
  picked_.pop_back();
  // A figure picked twice keeps its highlight for the other pick.
  if (std::find(picked_.begin(), picked_.end(), figure) != picked_.end()) return;
  // A page read over it leaves it in the discard set until idle time.
  if (!Model().GetFactory().IsDiscarded(figure)) figure->SetHighlight(0);
}

void GcConstructionController::DropPicks() {
  while (!picked_.empty()) DropLastPick();
}

// Without a line prototype nothing is committed, but Reset still runs.
void GcConstructionController::CommitLine(GkPoint from, GkPoint to) {
  if (auto* line = PrototypeAs<GmLine>()) {
    line->SetPoints(from.x, from.y, to.x, to.y);
    CommitPrototype();
  }
  Reset();
}

void GcConstructionController::SetPhase(int phase, int step) {
  phase_ = phase;
  SetCurrentStep(step);
  // Phase 0 means nothing is half drawn; any positive phase puts the controller in its drawing
  // state.
  SetDrawing(phase > 0);
}

void GcConstructionController::DrawCross(GkSurface& surface, GkPoint at) {
  const GvView* view = GvViewManager::GetInstance().GetActiveView();
  // Falls back to zoom 1 without an active view or with a non-positive zoom. Zoom 2 gives arms of
  // 75 units, zoom 0.3 gives 500, and max keeps at least 1 at very large zooms.
  const float zoom = view != nullptr && view->GetZoom() > 0 ? view->GetZoom() : 1.0f;
  const int arm = std::max(1, GkToInt(150.0 / zoom));
  DrawLine(surface, {at.x - arm, at.y}, {at.x + arm, at.y});
  DrawLine(surface, {at.x, at.y - arm}, {at.x, at.y + arm});
}

void GcConstructionController::DrawLine(GkSurface& surface, GkPoint from, GkPoint to) {
  surface.MoveTo(from);
  surface.LineTo(to);
}
