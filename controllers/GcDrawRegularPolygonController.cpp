/*
 * Runs a drag from a centre. anchor_ is set at the press, pointer_ follows the pointer, and the
 * release commits VerticesFor the drag. With Shift the pointer is snapped about the anchor to
 * ShiftDirections directions. VerticesFor and ShiftDirections are the hooks the right-angled
 * triangle subclass replaces, so the drag, feedback and commit flow serves both. vertexCount_
 * changes only through SetVertexCount and affects later drags.
 */
#include "controllers/GcDrawRegularPolygonController.h"

#include <algorithm>
#include <numbers>

#include "controllers/GcEllipseFeedback.h"
#include "model/GmObject.h"
#include "model/GmObjectKind.h"
#include "platform/GkNumeric.h"
#include "resources/PlotwiseCommands.h"
#include "resources/PlotwiseStrings.h"
#include "support/GkMath.h"

GcDrawRegularPolygonController::GcDrawRegularPolygonController()
    : GcDrawRegularPolygonController({.command = kCmdDrawRegularPolygon,
                                      .guidanceText = kStrGuideRegularPolygon,
                                      .stepCount = 2,
                                      .prototypeKind = kKindPolygon},
                                     kDefaultVertices) {}

GcDrawRegularPolygonController::GcDrawRegularPolygonController(const Tool& tool, int vertexCount)
    : GcDrawController(tool), vertexCount_(vertexCount) {}

void GcDrawRegularPolygonController::SetVertexCount(int count) {
  // e.g. 20 becomes 12 and 0 becomes 3.
  vertexCount_ = std::clamp(count, kMinVertices, kMaxVertices);
}

std::vector<GkPoint> GcDrawRegularPolygonController::RegularVertices(GkPoint centre, GkPoint last, int n) {
  std::vector<GkPoint> vertices;
  // The step is a full turn over n; for n=4 it is pi/2, giving last turned by 90, 180 and 270
  // degrees and then last itself.
  const double step = 2 * std::numbers::pi / n;
  for (int k = 1; k < n; ++k) {
    double x = 0;
    double y = 0;
    GkMath::RotatePoint(centre.x, centre.y, k * step, last.x, last.y, x, y);
    vertices.push_back({GkToInt(x), GkToInt(y)});
  }
  // The last vertex is appended as given rather than turned by a full step, so it matches the
  // pointer exactly.
  vertices.push_back(last);
  return vertices;
}

std::vector<GkPoint> GcDrawRegularPolygonController::VerticesFor(GkPoint anchor, GkPoint p) const {
  // A drag of zero length gives no vertices, and OnEndDrag then commits nothing.
  if (p == anchor) return {};
  return RegularVertices(anchor, p, vertexCount_);
}

GkPoint GcDrawRegularPolygonController::Constrain(GkPoint p, UINT flags) const {
  // With the default 5 vertices there are 20 directions, 18 degrees apart.
  return (flags & MK_SHIFT) != 0 ? GkMath::SnapDirection(ShiftDirections(), anchor_, p) : p;
}

void GcDrawRegularPolygonController::OnBeginDrag(int x, int y, UINT /*flags*/, GkSurface* surface) {
  HideFeedback(surface);
  dragging_ = true;
  anchor_ = pointer_ = {x, y};
  SetCurrentStep(2);
  ShowFeedback(surface);
}

void GcDrawRegularPolygonController::OnDrag(int x, int y, UINT flags, GkSurface* surface) {
  if (dragging_) MoveDraggedPoint({x, y}, pointer_, Constrain({x, y}, flags), surface);
}

void GcDrawRegularPolygonController::OnEndDrag(int x, int y, UINT flags, GkSurface* surface) {
  if (!dragging_) return;
  HideFeedback(surface);
  dragging_ = false;
  SetCurrentStep(1);
  // The release point is constrained again with the release flags rather than taken from pointer_.
  const std::vector<GkPoint> vertices = VerticesFor(anchor_, Constrain({x, y}, flags));
  GmObject* figure = GetPrototype();
  // With no vertices the prototype is left untouched and nothing is committed.
  if (figure == nullptr || vertices.empty()) return;
  figure->SetVertices(vertices);
  CommitPrototype();
}

void GcDrawRegularPolygonController::DrawFeedback(GkSurface& surface) {
  if (dragging_) GcDrawClosedChain(surface, VerticesFor(anchor_, pointer_));
}
