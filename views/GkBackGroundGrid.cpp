/*
 * Keeps the background grid's visibility, spacing and line style, asks the active view to redraw
 * when one of them changes, snaps points to the grid while it is visible and Alt is down, and
 * draws it within a fixed area from the page origin. Spacing is held in millimetres and times 100
 * gives the step in page units, the same for Snap and Draw.
 */
#include "views/GkBackGroundGrid.h"

#include <algorithm>

#include "platform/GkInput.h"
#include "platform/GkSurface.h"
#include "views/GvView.h"
#include "views/GvViewManager.h"

namespace {

// The grid runs over the page's width and a little beyond its length.
constexpr int kGridWidth = 21000;
constexpr int kGridLength = 30000;

/// Something the grid shows changed: the view that shows the page redraws.
void RedrawView() {
  // Setters may run before any view manager exists; then nothing is redrawn.
  if (!GvViewManager::HasInstance()) return;
  if (GvView* view = GvViewManager::GetInstance().GetActiveView()) view->Invalidate(view->GetClientDeviceRect());
}

/// The first multiple of step at or after from (from >= 0).
int FirstStepFrom(int from, int step) { return (std::max(0, from) + step - 1) / step * step; }

}  // namespace

void GkBackGroundGrid::SetVisible(bool visible) {
  // Setting the value already held asks for no redraw.
  if (visible != visible_) RedrawView();
  visible_ = visible;
}

void GkBackGroundGrid::SetSize(int millimetres) {
  // Out-of-range sizes are clamped, so a size below kMinSize is stored as kMinSize.
  const int size = std::clamp(millimetres, kMinSize, kMaxSize);
  if (size != size_) RedrawView();
  size_ = size;
}

void GkBackGroundGrid::SetLineType(int type) {
  // Any value other than kDots becomes kSolidLines.
  const int lineType = type == kDots ? kDots : kSolidLines;
  if (lineType != lineType_) RedrawView();
  lineType_ = lineType;
}

// VK_MENU is the Alt key: snapping needs the grid shown and Alt held at the moment of the query.
bool GkBackGroundGrid::IsSnapActive() const { return visible_ && GkIsKeyDown(VK_MENU); }

GkPoint GkBackGroundGrid::Snap(int x, int y) const {
  if (!IsSnapActive()) return {x, y};
  // With size 5 the step is 500, so x = 1234 snaps down to 1000.
  const int step = size_ * 100;
  return {x - x % step, y - y % step};
}

void GkBackGroundGrid::Draw(GkSurface& surface, std::optional<GkRect> area) const {
  if (!visible_) return;
  const int step = size_ * 100;
  GkRect shown{0, 0, kGridWidth, kGridLength};
  if (area) {
    GkRect wanted = *area;
    wanted.NormalizeRect();
    wanted.InflateRect(1, 1);  // lines on the area's edge
    // An area that misses the grid's extent draws nothing.
    if (!shown.IntersectRect(shown, wanted)) return;
  }
  // Lines start at the first multiple of step in the area, keeping them on the page-origin grid:
  // left 1234 with step 500 gives 1500.
  const int firstX = FirstStepFrom(shown.left, step);
  const int firstY = FirstStepFrom(shown.top, step);
  GkSurfaceStateGuard guard(surface);
  if (lineType_ == kDots) {
    for (int x = firstX; x < shown.right; x += step) {
      for (int y = firstY; y < shown.bottom; y += step) surface.SetPixel({x, y}, GkRgb(0, 0, 0));
    }
    return;
  }
  surface.SelectPen(GkPen::Solid(1, kLineColour));
  for (int x = firstX; x < shown.right; x += step) {
    // Lines span the whole grid even for a small area; the area only limits which lines are drawn.
    surface.MoveTo({x, 0});
    surface.LineTo({x, kGridLength});
  }
  for (int y = firstY; y < shown.bottom; y += step) {
    surface.MoveTo({0, y});
    surface.LineTo({kGridWidth, y});
  }
}
