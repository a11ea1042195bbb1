/*
 * Puts a small square mark on a page point and draws, hit-tests and repaints it, sizing the square
 * each time from the active view's current mapping with the same half-size as the selection
 * handles. SetPosition also moves the figure by a translate matrix.
 */
#include "views/GvVertexTracker.h"

#include "platform/GkHitTest.h"
#include "platform/GkSurface.h"
#include "views/GvTracker.h"
#include "views/GvView.h"
#include "views/GvViewManager.h"

namespace {

GvView* ActiveView() { return GvViewManager::HasInstance() ? GvViewManager::GetInstance().GetActiveView() : nullptr; }

GkMapping CurrentMapping() {
  const GvView* view = ActiveView();
  return view != nullptr ? view->GetPageMapping() : GkDefaultHitTestMapping();
}

}  // namespace

GvVertexTracker::GvVertexTracker() = default;

void GvVertexTracker::SetPosition(int x, int y) {
  position_ = {x, y};
  // The figure's matrix becomes a translation to the point; Update follows so the figure takes it.
  SetMatrix(SetTranslateMatrix(static_cast<float>(x), static_cast<float>(y)));
  Update();
}

GkRect GvVertexTracker::GetHandleRect() const {
  // Recomputed on every call, so the square follows zoom changes.
  const GkSize half = GvTracker::HandleSize(CurrentMapping());
  return {position_.x - half.cx, position_.y - half.cy, position_.x + half.cx, position_.y + half.cy};
}

void GvVertexTracker::Draw(GkSurface* surface) {
  // Draw goes through Render in screen mode with an empty preview.
  if (surface != nullptr) Render(kRenderScreen, {}, surface);
}

void GvVertexTracker::Render(GmRenderMode, const GmPreview&, GkSurface* surface) {
  if (surface != nullptr) surface->Rectangle(GetHandleRect());
}

bool GvVertexTracker::HitTest(int x, int y) { return GetHandleRect().PtInRect({x, y}); }

void GvVertexTracker::Invalidate() const {
  GvView* view = ActiveView();
  if (view == nullptr) return;
  GkRect device = view->ToDevice(GetHandleRect());
  // One extra pixel each way so the square's outline is repainted too.
  device.InflateRect(1, 1);
  view->Invalidate(device);
}
