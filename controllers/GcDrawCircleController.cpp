/*
 * OnBeginDrag records the centre, each OnDrag moves pointer_ through MoveDraggedPoint so the
 * outline follows the pointer, and OnEndDrag commits the figure. With fix start, a click outside a
 * drag commits a figure about the last committed centre. Commit gives the shared prototype its
 * geometry and remembers the centre for the next fix-start click.
 */
#include "controllers/GcDrawCircleController.h"

#include "controllers/GcEllipseFeedback.h"
#include "figures/GmEllipse.h"
#include "model/GmObjectKind.h"
#include "resources/PlotwiseCommands.h"
#include "resources/PlotwiseStrings.h"

namespace {

// Both tools offer fix start and draw an ellipse-kind prototype; the circle differs only in how
// GcDraggedDefiningPoint derives the radius point.
GcDrawController::Tool ToolOf(bool elliptic) {
  return {.command = elliptic ? kCmdDrawEllipse : kCmdDrawCircle,
          .guidanceText = static_cast<int>(elliptic ? kStrGuideEllipse : kStrGuideCircle),
          .stepCount = 2,
          .prototypeKind = kKindEllipse,
          .offersFixStart = true};
}

}  // namespace

GcDrawCircleController::GcDrawCircleController(bool elliptic) : GcDrawController(ToolOf(elliptic)), elliptic_(elliptic) {}

void GcDrawCircleController::OnBeginDrag(int x, int y, UINT /*flags*/, GkSurface* surface) {
  HideFeedback(surface);
  dragging_ = true;
  // centre_ and pointer_ start equal, so the figure begins with both radii 0.
  centre_ = pointer_ = {x, y};
}

void GcDrawCircleController::OnDrag(int x, int y, UINT /*flags*/, GkSurface* surface) {
  if (!dragging_) return;
  // Step 2 is shown only once the pointer actually moves during the drag.
  SetCurrentStep(2);
  MoveDraggedPoint({x, y}, pointer_, {x, y}, surface);
}

void GcDrawCircleController::OnEndDrag(int x, int y, UINT /*flags*/, GkSurface* surface) {
  if (!dragging_) return;
  HideFeedback(surface);
  dragging_ = false;
  SetCurrentStep(1);
  Commit(centre_, {x, y});
}

void GcDrawCircleController::OnClick(int x, int y, UINT /*flags*/, GkSurface* /*surface*/) {
  // A fix-start click is taken only between drags and only after a figure has been committed.
  if (!dragging_ && hasLast_ && GetFixStart()) Commit(lastCentre_, {x, y});
}

void GcDrawCircleController::Commit(GkPoint centre, GkPoint p) {
  auto* ellipse = PrototypeAs<GmEllipse>();
  const GkPoint defining = GcDraggedDefiningPoint(centre, p, elliptic_);
  // A radius point equal to the centre means both radii are 0; nothing is drawn, and the last
  // centre stays as it was.
  if (ellipse == nullptr || defining == centre) return;
  ellipse->SetEllipse(centre.x, centre.y, defining.x, defining.y);
  CommitPrototype();
  hasLast_ = true;
  // The last centre changes only on a successful commit.
  lastCentre_ = centre;
}

void GcDrawCircleController::DrawFeedback(GkSurface& surface) {
  if (dragging_) GcDrawEllipseFeedback(surface, centre_, GcDraggedDefiningPoint(centre_, pointer_, elliptic_));
}

void GcDrawCircleController::ForgetInput() {
  dragging_ = false;
  hasLast_ = false;
}
