#pragma once
// The rotation sign tool: a click puts a rotation sign centred on it (one
// undoable step), 500 wide and 200 high each way; the tool stays active.

#include "controllers/GcDrawController.h"

class GcDrawRotationAxisController : public GcDrawController {
 public:
  /// The radii of the signs the tool places.
  static constexpr int kRadiusX = 500;
  static constexpr int kRadiusY = 200;

  GcDrawRotationAxisController();

  void OnClick(int x, int y, UINT flags, GkSurface* surface) override;

 protected:
  /// One click makes the sign: no rubber band and nothing under way.
  void DrawFeedback(GkSurface& /*surface*/) override {}
  void ForgetInput() override {}
};
