#pragma once
// The polygon tool: click the vertices, double click on the last one; at
// least three different points make a polygon. Shift turns each vertex
// about the one before to 45-degree steps. When the view loses the focus
// the last vertex goes, as "back one step" takes it.

#include "controllers/GcDrawVerticesController.h"

class GcDrawPolygonController : public GcDrawVerticesController {
 public:
  GcDrawPolygonController();

  void OnEraseFeedback(GkSurface* surface) override;
};
