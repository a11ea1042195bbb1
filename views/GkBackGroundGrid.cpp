#include "views/GkBackGroundGrid.h"

#include "platform/GkInput.h"

bool GkBackGroundGrid::IsSnapActive() const { return visible_ && GkIsKeyDown(VK_MENU); }

GkPoint GkBackGroundGrid::Snap(int x, int y) const {
  if (!IsSnapActive()) return {x, y};
  const int step = size_ * 100;
  return {x - x % step, y - y % step};
}
