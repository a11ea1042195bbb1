/*
 * Repaints the active view where an undo changed the page, through that view's page mapping; with
 * no active view nothing is repainted.
 */
#include "views/GvPageInvalidator.h"

#include "views/GvView.h"
#include "views/GvViewManager.h"

namespace {

constexpr int kUndoRepaintMargin = 200;

GkRect ToDevice(const GkMapping& mapping, const GkRect& page) {
  const GkPoint topLeft = mapping.LPtoDP(page.TopLeft());
  const GkPoint bottomRight = mapping.LPtoDP(page.BottomRight());
  GkRect device{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
  // The mapped corners may come out in either order, so the rectangle is normalized before it is
  // used.
  device.NormalizeRect();
  return device;
}

}  // namespace

void GvPageInvalidator::OnPageRestored(const GkRect& before, const GkRect& after) {
  GvView* view = GvViewManager::GetInstance().GetActiveView();
  if (view == nullptr) return;
  const GkMapping mapping = view->GetPageMapping();
  GkRect restored = ToDevice(mapping, before);
  // The margin is added in device pixels here but in page units to the replaced rectangle, before
  // its conversion.
  restored.InflateRect(kUndoRepaintMargin, kUndoRepaintMargin);
  GkRect replaced = after;
  replaced.InflateRect(kUndoRepaintMargin, kUndoRepaintMargin);
  view->Invalidate(restored);
  view->Invalidate(ToDevice(mapping, replaced));
}
