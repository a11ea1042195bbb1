/*
 * Sets up the vertex-clicking base for polygons of at least three vertices, with the Shift
 * constraint on and repeated clicks not skipped, and makes a loss of the feedback also take back
 * one vertex.
 */
#include "controllers/GcDrawPolygonController.h"

#include "model/GmObjectKind.h"
#include "resources/PlotwiseCommands.h"
#include "resources/PlotwiseStrings.h"

GcDrawPolygonController::GcDrawPolygonController()
    : GcDrawVerticesController(
          {.command = kCmdDrawPolygon, .guidanceText = kStrGuidePolygon, .stepCount = 2, .prototypeKind = kKindPolygon},
          {.minimumVertices = 3, .constrained = true, .skipsRepeatedClick = false}) {}

void GcDrawPolygonController::OnEraseFeedback(GkSurface* surface) {
  // The vertex is taken back before the base class erases the feedback.
  OnStepBack();
  GcDrawVerticesController::OnEraseFeedback(surface);
}
