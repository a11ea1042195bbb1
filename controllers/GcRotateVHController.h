#pragma once
// Vertical and horizontal rotation: a click on a side of a selected figure
// turns the whole selection so that this side stands upright (90 - θ) or
// lies level (180 - θ), θ being the side's direction from its first end
// to its second. While the pointer rests, only selected figures light up
// (a line whole, another figure the side under the pointer). Any click
// returns to the selection tool; one that finds no such side turns
// nothing.

#include "controllers/GcBaseRotateController.h"
#include "controllers/GcDrawGuidanceAttribute.h"
#include "views/GvGuidanceStepDlgEventReceiver.h"
#include "views/GvMouseEventReceiver.h"
#include "views/GvViewEventReceiver.h"

class GcRotateVHController : public GcBaseRotateController,
                             public GvViewEventReceiver,
                             public GvMouseEventReceiver,
                             public GcDrawGuidanceAttribute,
                             public GvGuidanceStepDlgEventReceiver {
 public:
  enum class Direction { kVertical, kHorizontal };
  explicit GcRotateVHController(Direction direction) : direction_(direction) {}

  void Activate() override;
  void Deactivate() override;
  bool RemembersPageObjects() const override { return true; }

  /// The angle that turns a side of direction theta degrees upright or level.
  static float TurnFor(Direction direction, double theta);

  void OnClick(int x, int y, UINT flags, GkSurface* surface) override;
  void OnHoverTimer(int x, int y, UINT flags, GkSurface* surface) override;
  void HighlightFigure(GmObject* figure, int x, int y) override;

 private:
  Direction direction_;
};
