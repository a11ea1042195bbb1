#pragma once
// The diameter and radius tools (32985, 32986): a click on a circle,
// ellipse, arc or sector, then the line from its centre (radius) or
// across it through the centre (diameter) turns toward the pointer; a
// click commits it.

#include "controllers/GcConstructionController.h"

class GcDrawDiameterLineController : public GcConstructionController {
 public:
  /// kind 0: diameter, 1: radius.
  explicit GcDrawDiameterLineController(int kind);

  void OnClick(int x, int y, UINT flags, GkSurface* surface) override;
  void OnHover(int x, int y, UINT flags, GkSurface* surface) override { TrackFeedback(x, y, flags, surface); }
  void TrackFeedback(int x, int y, UINT flags, GkSurface* surface) override;
  void OnStepBack() override { Reset(); }

  /// The line toward the pointer, as it would be committed now.
  void GetLine(GkPoint& from, GkPoint& to) const;

 protected:
  void DrawFeedback(GkSurface& surface) override;

 private:
  bool radius_;
  GkRect rect_;  // the picked ellipse's rectangle
  GkPoint pointer_;
};
