/*
 * Implements the arc and sector tools, circular and elliptic, as a three-step tool. A drag sets
 * the centre, and its end becomes the defining point. Two more points give the start and end, and
 * MakeFigure commits all four to the prototype. When fixed start is on, a lone click reuses the
 * last arc's centre, start and end with a new defining point.
 */
#include "controllers/GcDrawArcController.h"

#include "controllers/GcControllerKind.h"
#include "controllers/GcEllipseFeedback.h"
#include "figures/GmArc.h"
#include "model/GmObjectKind.h"
#include "resources/PlotwiseCommands.h"
#include "resources/PlotwiseStrings.h"

namespace {

bool IsElliptic(int controllerKind) {
  return controllerKind == kControllerDrawEllipseArc || controllerKind == kControllerDrawEllipseSector;
}

// Example: kControllerDrawEllipseSector maps to kCmdDrawEllipseSector, kStrGuideEllipseSector and
// kKindSector, with no fixed-start option.
GcDrawController::Tool ToolOf(int controllerKind) {
  const bool sector = controllerKind == kControllerDrawSector || controllerKind == kControllerDrawEllipseSector;
  const bool elliptic = IsElliptic(controllerKind);
  UINT command = sector ? kCmdDrawSector : kCmdDrawArc;
  int guidance = sector ? kStrGuideSector : kStrGuideArc;
  if (elliptic) {
    command = sector ? kCmdDrawEllipseSector : kCmdDrawEllipseArc;
    guidance = sector ? kStrGuideEllipseSector : kStrGuideEllipseArc;
  }
  return {.command = command,
          .guidanceText = guidance,
          .stepCount = 3,
          .prototypeKind = sector ? kKindSector : kKindArc,
          .offersFixStart = !elliptic};
}

}  // namespace

GcDrawArcController::GcDrawArcController(int controllerKind)
    : GcThreeController(ToolOf(controllerKind)), elliptic_(IsElliptic(controllerKind)) {}

void GcDrawArcController::OnBeginDrag(int x, int y, UINT /*flags*/, GkSurface* surface) {
  // A drag defines the centre only before any point has been collected.
  if (!GetPoints().empty()) return;
  HideFeedback(surface);
  dragging_ = true;
  centre_ = dragged_ = {x, y};
  SetCurrentStep(2);
}

void GcDrawArcController::OnDrag(int x, int y, UINT /*flags*/, GkSurface* surface) {
  if (dragging_) MoveDraggedPoint({x, y}, dragged_, {x, y}, surface);
}

void GcDrawArcController::OnEndDrag(int x, int y, UINT /*flags*/, GkSurface* surface) {
  if (!dragging_) return;
  HideFeedback(surface);
  dragging_ = false;
  // A drag that yields no defining point apart from the centre cancels and returns to step 1.
  if (GcDraggedDefiningPoint(centre_, {x, y}, elliptic_) == centre_) {
    SetCurrentStep(1);  // no circle to cut an arc from
    return;
  }
  // The drag's end becomes points[0], which MakeFigure turns into the defining point.
  AddPoint({x, y}, surface);
}

void GcDrawArcController::OnClick(int x, int y, UINT flags, GkSurface* surface) {
  // A lone click with no input under way and a previous arc repeats that arc around its centre;
  // the click sets the new defining point.
  if (GetPoints().empty() && !dragging_ && hasLast_ && GetFixStart()) {
    Commit(lastCentre_, GcDraggedDefiningPoint(lastCentre_, {x, y}, elliptic_), lastStart_, lastEnd_);
    return;
  }
  GcThreeController::OnClick(x, y, flags, surface);
}

void GcDrawArcController::OnEraseFeedback(GkSurface* surface) {
  GcThreeController::OnEraseFeedback(surface);
  // Erasing the feedback also drops the points collected so far.
  Reset();
}

bool GcDrawArcController::MakeFigure(const std::array<GkPoint, 3>& points) {
  return Commit(centre_, GcDraggedDefiningPoint(centre_, points[0], elliptic_), points[1], points[2]);
}

bool GcDrawArcController::Commit(GkPoint centre, GkPoint defining, GkPoint start, GkPoint end) {
  auto* arc = PrototypeAs<GmArc>();
  // A degenerate arc returns false; nothing is committed and the remembered arc is unchanged.
  if (arc == nullptr || GmArc::SpansNoDegree(centre, start, end)) return false;
  arc->SetArc(centre.x, centre.y, defining.x, defining.y, start.x, start.y, end.x, end.y);
  CommitPrototype();
  // The arc is remembered for the fixed-start repeat in OnClick.
  hasLast_ = true;
  lastCentre_ = centre;
  lastStart_ = start;
  lastEnd_ = end;
  return true;
}

void GcDrawArcController::DrawFeedback(GkSurface& surface) {
  const std::vector<GkPoint>& points = GetPoints();
  if (dragging_) {
    GcDrawEllipseFeedback(surface, centre_, GcDraggedDefiningPoint(centre_, dragged_, elliptic_));
    return;
  }
  if (points.empty()) return;
  const GkPoint defining = GcDraggedDefiningPoint(centre_, points[0], elliptic_);
  GcDrawEllipseFeedback(surface, centre_, defining);
  // Once the start point exists, a ray to it is drawn, and a ray always follows the pointer.
  if (points.size() == 2) GcDrawEllipseRay(surface, centre_, defining, points[1]);
  GcDrawEllipseRay(surface, centre_, defining, GetPointer());
}

void GcDrawArcController::ForgetInput() {
  GcThreeController::ForgetInput();
  dragging_ = false;
  // Forgetting input also forgets the last arc, so a fixed-start repeat needs a new arc first.
  hasLast_ = false;
}
