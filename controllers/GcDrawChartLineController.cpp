/*
 * Sets up the vertex-clicking base as the polyline tool: at least two vertices, Shift constraint
 * on, and repeated clicks on one spot are still taken.
 */
#include "controllers/GcDrawChartLineController.h"

#include "model/GmObjectKind.h"
#include "resources/PlotwiseCommands.h"
#include "resources/PlotwiseStrings.h"

GcDrawChartLineController::GcDrawChartLineController()
    : GcDrawVerticesController(
          {.command = kCmdDrawPolyline, .guidanceText = kStrGuidePolyline, .stepCount = 2, .prototypeKind = kKindPolyline},
          {.minimumVertices = 2, .constrained = true, .skipsRepeatedClick = false}) {}
