#pragma once
// The lines drawn against a picked side: the parallel and the
// perpendicular through a clicked start, and the perpendicular bisector
// through the side's midpoint. The end follows the pointer along the
// wanted line (GcFollowAlong); a click commits the line.

#include "controllers/GcConstructionController.h"

class GcSideLineController : public GcConstructionController {
 public:
  /// Phase 0: picks the side under the click. Phase 2: the start. Phase
  /// 3: commits the line.
  void OnClick(int x, int y, UINT flags, GkSurface* surface) override;
  void OnHover(int x, int y, UINT flags, GkSurface* surface) override { TrackFeedback(x, y, flags, surface); }
  /// In phase 3 the end follows the pointer.
  void TrackFeedback(int x, int y, UINT flags, GkSurface* surface) override;
  /// From the start back to the side, from the side back to nothing.
  void OnStepBack() override;

  /// The line under way: start and end (phase 3).
  GkPoint GetStart() const { return start_; }
  GkPoint GetEnd() const { return end_; }

 protected:
  GcSideLineController(const Tool& tool, bool perpendicular, bool throughMidpoint);

  void DrawFeedback(GkSurface& surface) override;
  void ForgetConstruction() override {}

 private:
  bool perpendicular_;
  bool throughMidpoint_;
  GcSide side_{};
  GkPoint start_;
  GkPoint end_;
};

/// The parallel line tool (32827).
class GcDrawParallelLineController : public GcSideLineController {
 public:
  GcDrawParallelLineController();
};

/// The perpendicular line tool (32792).
class GcDrawPerpendicularLineController : public GcSideLineController {
 public:
  GcDrawPerpendicularLineController();
};

/// The perpendicular bisector tool (32832): the start is the side's
/// midpoint (division 1 : 1), so the pick leads straight to phase 3.
class GcDrawPerpendBisectorController : public GcSideLineController {
 public:
  GcDrawPerpendBisectorController();
};
