/*
 * Implements the three-point circle, arc and sector tools on the three-click base. ToolOf picks
 * the command, guidance and prototype kind. MakeFigure turns the three points into a circle or arc
 * and commits it, and a false from it leaves nothing on the page. DrawFeedback shows the clicked
 * chain up to the pointer, with a preview circle once two points are in.
 */
#include "controllers/GcDrawThreePointController.h"

#include <optional>
#include <vector>

#include "controllers/GcEllipseFeedback.h"
#include "figures/GmArc.h"
#include "figures/GmEllipse.h"
#include "figures/GmFigurePoints.h"
#include "figures/GmThreePointCircle.h"
#include "model/GmObjectKind.h"
#include "platform/GkSurface.h"
#include "resources/PlotwiseCommands.h"
#include "resources/PlotwiseStrings.h"

namespace {

GcDrawController::Tool ToolOf(int figureKind) {
  if (figureKind == kKindEllipse) {
    return {.command = kCmdDrawThreePointCircle,
            .guidanceText = kStrGuideThreePointCircle,
            .stepCount = 1,
            .prototypeKind = kKindEllipse};
  }
  // Any kind other than kKindEllipse or kKindSector gets the arc tool.
  const bool sector = figureKind == kKindSector;
  return {.command = sector ? kCmdDrawThreePointSector : kCmdDrawThreePointArc,
          .guidanceText = static_cast<int>(sector ? kStrGuideThreePointSector : kStrGuideThreePointArc),
          .stepCount = 3,
          .prototypeKind = sector ? kKindSector : kKindArc};
}

}  // namespace

GcDrawThreePointController::GcDrawThreePointController(int figureKind)
    : GcThreeController(ToolOf(figureKind)), figureKind_(figureKind) {}

bool GcDrawThreePointController::MakeFigure(const std::array<GkPoint, 3>& points) {
  if (figureKind_ == kKindEllipse) {
    auto* ellipse = PrototypeAs<GmEllipse>();
    const std::optional<GmCircleThroughPoints> circle = CircleThroughPoints(points[0], points[1], points[2]);
    // Points on one line give no circle, and a zero radius gives no figure.
    if (ellipse == nullptr || !circle || circle->radius == 0) return false;
    // The ellipse is set from its centre and a corner of its bounding square: centre (5,5) and
    // radius 3 give (8,8).
    const GkPoint defining = AddPoints(circle->center, {circle->radius, circle->radius});
    ellipse->SetEllipse(circle->center.x, circle->center.y, defining.x, defining.y);
    return CommitPrototype();
  }
  auto* arc = PrototypeAs<GmArc>();
  const std::optional<GmArcThroughPoints> through = ArcThroughPoints(points[0], points[1], points[2]);
  // The arc needs a solution, a defining point off the centre, and a span of more than one degree.
  if (arc == nullptr || !through || through->defining == through->center ||
      GmArc::SpansNoDegree(through->center, through->start, through->end)) {
    return false;
  }
  arc->SetArc(through->center.x, through->center.y, through->defining.x, through->defining.y, through->start.x,
              through->start.y, through->end.x, through->end.y);
  return CommitPrototype();
}

void GcDrawThreePointController::DrawFeedback(GkSurface& surface) {
  std::vector<GkPoint> chain = GetPoints();
  if (chain.empty()) return;
  // The pointer ends the chain, so with two points clicked there are three chain points and the
  // preview circle passes through the pointer.
  chain.push_back(GetPointer());
  surface.Polyline(chain.data(), static_cast<int>(chain.size()));
  if (chain.size() < 3) return;
  const std::optional<GmCircleThroughPoints> circle = CircleThroughPoints(chain[0], chain[1], chain[2]);
  if (circle && circle->radius > 0) {
    GcDrawEllipseFeedback(surface, circle->center, AddPoints(circle->center, {circle->radius, circle->radius}));
  }
}
