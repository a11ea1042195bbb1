/*
 * Builds the figures of triangle centres and of triangle circles from three points collected by
 * GcThreeController. MakeFigure runs the triangle check, asks the subclass's Compose to fill the
 * GmTangent prototype, and commits it only when Compose succeeds. Compose picks the centre and the
 * circle: the centroid, incentre and circumcentre each get a labelled centre point and no circle,
 * while the incircle and circumcircle tools get a circle. The anonymous helpers build each tool's
 * settings, map a kind to its command, and turn a centre and radius into the figure's centre and
 * defining point.
 */
#include "controllers/GcTangentController.h"

#include <optional>
#include <vector>

#include "controllers/GcConstructionController.h"
#include "controllers/GcConstructionGeometry.h"
#include "controllers/GcEllipseFeedback.h"
#include "figures/GmFigurePoints.h"
#include "figures/GmTangent.h"
#include "figures/GmThreePointCircle.h"
#include "model/GmObjectKind.h"
#include "platform/GkSurface.h"
#include "resources/PlotwiseCommands.h"
#include "resources/PlotwiseStrings.h"
#include "support/GkMath.h"

namespace {

// Every tool here has a single guidance step and a GmTangent prototype; only the command and the
// guidance text differ.
GcDrawController::Tool TriangleTool(UINT command, int guidance) {
  return {.command = command, .guidanceText = guidance, .stepCount = 1, .prototypeKind = kKindTangent};
}

// Any kind other than 0 or 1 falls through to the circumcentre command.
UINT CentreCommand(int kind) {
  switch (kind) {
    case 0: return kCmdDrawCentroid;
    case 1: return kCmdDrawIncentre;
    default: return kCmdDrawCircumcentre;
  }
}

/// The circle as the figure's centre and defining point, labelled.
void SetCircle(GmTangent& figure, const std::array<GkPoint, 3>& points, GkPoint centre, int radius, int circleKind,
               int triangleShown, const char* label) {
  // The defining point lies diagonally from the centre, offset by the radius on both axes: for
  // centre (10, 20) and radius 5 it is (15, 25).
  const GkPoint defining = AddPoints(centre, {radius, radius});
  figure.SetTriangleCircle(centre.x, centre.y, defining.x, defining.y, points, circleKind, triangleShown, 0);
  figure.SetLabel(label);
}

std::optional<GcCircle> Circumcircle(const std::array<GkPoint, 3>& points) {
  const std::optional<GmCircleThroughPoints> circle = CircleThroughPoints(points[0], points[1], points[2]);
  // When no circle passes through the points, which the points on one line of the header describe,
  // there is no circumcircle.
  if (!circle) return std::nullopt;
  return GcCircle{circle->center, circle->radius};
}

}  // namespace

GcTangentController::GcTangentController(const Tool& tool) : GcThreeController(tool) {}

bool GcTangentController::MakeFigure(const std::array<GkPoint, 3>& points) {
  auto* figure = PrototypeAs<GmTangent>();
  // Returning false leaves the third point untaken, so the user can click another one. The
  // prototype is committed only after Compose has filled it.
  if (figure == nullptr || !GcIsTriangle(points) || !Compose(points, triangleShown_ ? 1 : 0, *figure)) return false;
  return CommitPrototype();
}

void GcTangentController::DrawFeedback(GkSurface& surface) {
  std::vector<GkPoint> chain = GetPoints();
  // With no point taken there is nothing to draw, not even the pointer.
  if (chain.empty()) return;
  for (const GkPoint& p : chain) GcConstructionController::DrawCross(surface, p);
  // Adding the pointer as the last vertex makes the polyline run through the taken points and end
  // at the pointer.
  chain.push_back(GetPointer());
  surface.Polyline(chain.data(), static_cast<int>(chain.size()));
}

GcDrawTriangleController::GcDrawTriangleController(int kind)
    : GcTangentController(TriangleTool(CentreCommand(kind), kStrGuideTriangleCentre)), kind_(kind) {}

bool GcDrawTriangleController::Compose(const std::array<GkPoint, 3>& points, int triangleShown, GmTangent& figure) {
  // For the centroid, the centre and the defining point are the same point and no circle is drawn.
  if (kind_ == 0) {
    const GkPoint g = GkMath::GetCenterOfGravity(points.data(), 3);
    figure.SetTriangleCircle(g.x, g.y, g.x, g.y, points, GmTangent::kNoCircle, triangleShown, 1);
    figure.SetLabel("G");
    figure.SetLabelShown(1);
    return true;
  }
  // Kind 1 uses the incircle's centre and any other kind the circumcircle's; both are labelled
  // with a letter and show their centre dot.
  const std::optional<GcCircle> circle = kind_ == 1 ? GcIncircle(points) : Circumcircle(points);
  if (!circle) return false;
  SetCircle(figure, points, circle->center, circle->radius, GmTangent::kNoCircle, triangleShown, kind_ == 1 ? "I" : "O");
  figure.SetCenterShown(1);
  figure.SetLabelShown(1);
  return true;
}

GcDrawInCircleController::GcDrawInCircleController()
    : GcTangentController(TriangleTool(kCmdDrawInCircle, kStrGuideTriangleCentre)) {}

bool GcDrawInCircleController::Compose(const std::array<GkPoint, 3>& points, int triangleShown, GmTangent& figure) {
  const std::optional<GcCircle> circle = GcIncircle(points);
  // A circle whose radius is below 1 is refused, the same as no circle at all.
  if (!circle || circle->radius < 1) return false;
  SetCircle(figure, points, circle->center, circle->radius, GmTangent::kInscribed, triangleShown, "I");
  return true;
}

GcDrawCircumCircleController::GcDrawCircumCircleController()
    : GcTangentController(TriangleTool(kCmdDrawCircumCircle, kStrGuideCircumCircle)) {}

bool GcDrawCircumCircleController::Compose(const std::array<GkPoint, 3>& points, int triangleShown,
                                           GmTangent& figure) {
  const std::optional<GcCircle> circle = Circumcircle(points);
  if (!circle || circle->radius < 1) return false;
  SetCircle(figure, points, circle->center, circle->radius, GmTangent::kCircumscribed, triangleShown, "O");
  return true;
}

void GcDrawCircumCircleController::DrawFeedback(GkSurface& surface) {
  GcTangentController::DrawFeedback(surface);
  const std::vector<GkPoint>& points = GetPoints();
  // The circle can only be previewed once two points are taken: it passes through those two and
  // the pointer.
  if (points.size() != 2) return;
  const std::optional<GcCircle> circle = Circumcircle({points[0], points[1], GetPointer()});
  // A zero radius draws no preview circle.
  if (circle && circle->radius > 0) {
    GcDrawEllipseFeedback(surface, circle->center, AddPoints(circle->center, {circle->radius, circle->radius}));
  }
}
