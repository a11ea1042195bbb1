#pragma once
// The centre-point tool (32984): a click on a circle, ellipse, arc or
// sector shows its centre mark (one undoable step).

#include "controllers/GcConstructionController.h"

class GcDrawCenterPointController : public GcConstructionController {
 public:
  GcDrawCenterPointController();

  void OnClick(int x, int y, UINT flags, GkSurface* surface) override;

 protected:
  void DrawFeedback(GkSurface& /*surface*/) override {}
};
