/*
 * Mirrors or half-turns the objects that were selected when a symmetry tool became active.
 * Activate copies the selection into objects_ and hides the tracker handles. Each tool's gesture
 * then passes a per-object change to ChangeAll: the flips at once, the line tool on drag release
 * and the point tool on click. ChangeAll takes one undo snapshot and applies the change inside one
 * change batch, skipping objects no longer on the page. Deactivate shows the handles again,
 * reselects the remembered objects still on the page and empties the list.
 */
#include "controllers/GcBaseSymmetricMove.h"

#include <algorithm>

#include "controllers/GcControllerManager.h"
#include "controllers/GcKeepCopy.h"
#include "figures/GmPointFigure.h"
#include "model/GmGroup.h"
#include "model/GmModelManager.h"
#include "platform/GkSurface.h"
#include "resources/PlotwiseCommands.h"
#include "resources/PlotwiseStrings.h"
#include "views/GvTrackerManager.h"
#include "views/GvViewManager.h"

namespace {

// Shorthands for the singletons, looked up afresh on every call rather than cached.
GcControllerManager& Manager() { return GcControllerManager::GetInstance(); }
GmObjectDatabase& Page() { return GmModelManager::GetInstance().GetDatabase(); }
GvTrackerManager& Trackers() { return GvViewManager::GetInstance().GetTrackerManager(); }

// False on an empty selection, since all_of alone would answer true for no objects; otherwise true
// only when can holds for each selected object.
bool EverySelected(bool (*can)(GmObject&)) {
  const std::vector<GmObject*>& objects = Manager().GetSelection().GetObjects();
  return !objects.empty() && std::all_of(objects.begin(), objects.end(), [can](GmObject* o) { return can(*o); });
}

/// Whether half a turn takes the object to its image in a point: a point
/// moves there although it never turns otherwise.
bool TakesPointSymmetry(GmObject& object) {
  // A group qualifies only when each member does, checked recursively; an empty group passes
  // because all_of is true for no members.
  if (const GmGroup* group = GmGroup::Of(&object)) {
    const std::vector<GmObject*>& members = group->GetMembers();
    return std::all_of(members.begin(), members.end(), [](GmObject* m) { return TakesPointSymmetry(*m); });
  }
  // A point figure counts as turning even when CanRotate says no, but CanPointReflect must still
  // hold.
  const bool turns = object.CanRotate() || dynamic_cast<GmPointFigure*>(&object) != nullptr;
  return turns && object.CanPointReflect();
}

/// The line through the centre of the object's bounds, vertical or
/// horizontal.
void FlipInOwnCentre(GmObject& object, bool vertical) {
  GkRect r = object.GetBounds();
  // Normalised so left/top are the smaller edges; e.g. bounds left 10, right 30, top 0, bottom 20
  // give centre (20, 10) and a vertical axis from (20, 0) to (20, 20).
  r.NormalizeRect();
  const GkPoint centre = r.CenterPoint();
  const GkPoint p1 = vertical ? GkPoint{centre.x, r.top} : GkPoint{r.left, centre.y};
  const GkPoint p2 = vertical ? GkPoint{centre.x, r.bottom} : GkPoint{r.right, centre.y};
  object.Reflect(&p1, &p2);
}

}  // namespace

// The base rule for every symmetric move, that each selected object answers CanReflect; the point
// tool overrides it.
bool GcBaseSymmetricMove::IsEnabled() {
  return EverySelected([](GmObject& o) { return o.CanReflect(); });
}

void GcBaseSymmetricMove::Activate() {
  // Taken before the base Activate, from the selection as it stands now; later changes to the
  // selection do not change which objects the tool moves.
  objects_ = Manager().GetSelection().GetObjects();
  GcDrawController::Activate();
  Trackers().SetHidden(true);
}

void GcBaseSymmetricMove::Deactivate() {
  GcDrawController::Deactivate();
  Trackers().SetHidden(false);
  // Rebuilds the selection from objects_, leaving out any object an undo or delete took off the
  // page meanwhile, so the moved figures end up selected.
  GcSelection& selection = Manager().GetSelection();
  selection.Clear();
  for (GmObject* object : objects_) {
    if (Page().Contains(object)) selection.Add(object);
  }
  // Emptied so a later activation starts from its own selection and keeps no pointers from this
  // one.
  objects_.clear();
}

void GcBaseSymmetricMove::ChangeAll(const std::function<void(GmObject&)>& change) {
  GmObjectDatabase& page = Page();
  // The snapshot precedes the batch and every change, so one undo restores all objects and removes
  // the kept copies together.
  page.TakeSnapshot();
  // The batch lives to the end of the method, so every change in the loop falls inside it.
  const GmObjectDatabase::ChangeBatch batch(page);
  for (GmObject* object : objects_) {
    if (!page.Contains(object)) continue;
    // The copy is left before change runs, so it keeps the object's unmirrored shape.
    GcLeaveCopyIfKept(GcKeepCopy::kSymmetry, object);
    change(*object);
  }
}

// --- Flips ------------------------------------------------------------------------------

GcFlipController::GcFlipController(UINT command, bool vertical)
    : GcBaseSymmetricMove({.command = command, .guidanceText = kStrGuideNone, .stepCount = 0, .prototypeKind = 0}),
      verticalAxis_(vertical) {}

void GcFlipController::Activate() {
  GcBaseSymmetricMove::Activate();
  // Acts inside Activate and then hands control back to the selection tool; verticalAxis_ chooses
  // the axis for every object.
  ChangeAll([this](GmObject& o) { FlipInOwnCentre(o, verticalAxis_); });
  Manager().SelectNeutral();
}

// --- Line symmetry ---------------------------------------------------------------------

GcLineMoveController::GcLineMoveController()
    : GcBaseSymmetricMove(
          {.command = kCmdLineSymmetry, .guidanceText = kStrGuideLineSymmetry, .stepCount = 2, .prototypeKind = 0}) {}

void GcLineMoveController::DrawFeedback(GkSurface& surface) {
  // Nothing is drawn before a drag starts or after it ends.
  if (!dragging_) return;
  surface.MoveTo(start_);
  surface.LineTo(end_);
}

void GcLineMoveController::OnBeginDrag(int x, int y, UINT, GkSurface* surface) {
  HideFeedback(surface);
  // Both ends start at the press point, so the feedback begins as a line of no length.
  start_ = end_ = {x, y};
  dragging_ = true;
  // Guidance step 2 while the axis is drawn; OnEndDrag goes back to step 1.
  SetCurrentStep(2);
  SetDrawing(true);
  ShowFeedback(surface);
}

void GcLineMoveController::OnDrag(int x, int y, UINT, GkSurface* surface) {
  // Moves that arrive without a drag begun here are ignored.
  if (!dragging_) return;
  MoveDraggedPoint({x, y}, end_, {x, y}, surface);
}

void GcLineMoveController::OnEndDrag(int x, int y, UINT, GkSurface* surface) {
  if (!dragging_) return;
  // The feedback is hidden before end_ changes, so the erased line is the one last drawn.
  HideFeedback(surface);
  end_ = {x, y};
  dragging_ = false;
  SetCurrentStep(1);
  SetDrawing(false);
  // An axis of no length has no direction to mirror in.
  if (start_ == end_) return;
  // Copied into locals that the lambda captures by reference; ChangeAll runs it before they go out
  // of scope.
  const GkPoint p1 = start_;
  const GkPoint p2 = end_;
  ChangeAll([&](GmObject& o) { o.Reflect(&p1, &p2); });
  // Reached only after an axis with length; a zero-length drag leaves the tool active for another
  // try.
  Manager().SelectNeutral();
}

// --- Point symmetry --------------------------------------------------------------------

GcPointMoveController::GcPointMoveController()
    : GcBaseSymmetricMove(
          {.command = kCmdPointSymmetry, .guidanceText = kStrGuidePointSymmetry, .stepCount = 1, .prototypeKind = 0}) {}

bool GcPointMoveController::IsEnabled() { return EverySelected(TakesPointSymmetry); }

void GcPointMoveController::OnClick(int x, int y, UINT, GkSurface*) {
  // Points move only while this switch is on.
  GmPointFigure::SetPointSymmetryRunning(true);
  // A half turn about the click maps each point to its mirror through it: a click at (100, 100)
  // moves (130, 90) to (70, 110).
  ChangeAll([x, y](GmObject& o) { o.Rotate(x, y, 180.0f); });
  // Switched off right after the turn, so rotations outside this click leave points in place.
  GmPointFigure::SetPointSymmetryRunning(false);
  Manager().SelectNeutral();
}
