#pragma once
// The view's background grid: shown or not, its spacing in millimetres and
// its look. While it is shown, holding Alt aligns points to it.

#include "platform/GkGeometry.h"

class GkBackGroundGrid {
 public:
  enum LineType : int { kSolidLines = 0, kDots = 1 };

  bool IsVisible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }
  int GetSize() const { return size_; }
  /// Spacing in millimetres; anything below 1 becomes 1, so the grid never
  /// steps by zero.
  void SetSize(int millimetres) { size_ = millimetres < 1 ? 1 : millimetres; }
  int GetLineType() const { return lineType_; }
  void SetLineType(int type) { lineType_ = type == kDots ? kDots : kSolidLines; }

  /// Shown and Alt held.
  bool IsSnapActive() const;
  /// The grid point at or before (x, y) toward zero while snapping is
  /// active; otherwise the point itself.
  GkPoint Snap(int x, int y) const;

 private:
  bool visible_ = false;
  int size_ = 10;
  int lineType_ = kSolidLines;
};
