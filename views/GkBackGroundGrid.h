#pragma once
// The view's background grid: shown or not, its spacing in millimetres and
// its look (solid lines or dots). While it is shown, holding Alt aligns
// points to it. A change redraws the view that shows the page.

#include <optional>

#include "platform/GkGeometry.h"

class GkSurface;

class GkBackGroundGrid {
 public:
  enum LineType : int { kSolidLines = 0, kDots = 1 };
  /// The spacing kept, in millimetres: never zero (the grid steps by it),
  /// and no wider than the page is long (wider grids draw the same lines).
  static constexpr int kMinSize = 1;
  static constexpr int kMaxSize = 300;
  /// The colour of solid grid lines.
  static constexpr COLORREF kLineColour = 0xC0C0C0;

  bool IsVisible() const { return visible_; }
  void SetVisible(bool visible);
  int GetSize() const { return size_; }
  /// Spacing in millimetres, brought into kMinSize..kMaxSize.
  void SetSize(int millimetres);
  int GetLineType() const { return lineType_; }
  /// Anything but dots draws lines.
  void SetLineType(int type);

  /// Shown and Alt held.
  bool IsSnapActive() const;
  /// The grid point at or before (x, y) toward zero while snapping is
  /// active; otherwise the point itself.
  GkPoint Snap(int x, int y) const;
  /// Draws the grid (when shown) over the page: lines from the top-left
  /// corner every size millimetres, or a black dot where they would cross.
  /// With an area (page units), only what lies in it is drawn.
  void Draw(GkSurface& surface, std::optional<GkRect> area = std::nullopt) const;

 private:
  bool visible_ = false;
  int size_ = 10;
  int lineType_ = kSolidLines;
};
