#pragma once
// The polyline tool: click the vertices, double click on the last one.
// Shift turns each vertex about the one before to 45-degree steps.

#include "controllers/GcDrawVerticesController.h"

class GcDrawChartLineController : public GcDrawVerticesController {
 public:
  GcDrawChartLineController();
};
