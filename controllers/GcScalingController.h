#pragma once
// Scaling by percentages ("拡大･縮小" of the scaling page): every selected
// object is stretched horizontally about the middle of its left side,
// then vertically about the middle of its new top side, so the top-left
// corner of its bounds stays where it was; coordinate axes scale about
// that corner at once. One undo step, each object leaving a copy first
// while "元の図形を残す" of the scaling page is ticked. Afterwards the
// controller behaves as the selection tool.

#include "controllers/GcNeutralController.h"

class GcScalingController : public GcNeutralController {
 public:
  /// Something is selected.
  bool IsEnabled() override;
  /// The selection tool's activation, then the scaling.
  void Activate() override;

  /// The percentages the next scaling uses, as the scaling page sets them.
  void SetPercentages(unsigned horizontal, unsigned vertical) {
    horizontal_ = horizontal;
    vertical_ = vertical;
  }
  unsigned GetHorizontal() const { return horizontal_; }
  unsigned GetVertical() const { return vertical_; }

  /// Scales one object by (sx, sy) as the controller does.
  static void ScaleObject(GmObject& object, float sx, float sy);

 private:
  unsigned horizontal_ = 100;
  unsigned vertical_ = 100;
};
