/*
 * Relays each incoming window event to one listener list per event family, calling every
 * listener's matching On-operation with the same arguments. Mouse points first pass through
 * SnapPoint, which records the raw point and, with Alt held, snaps it to the model's database or
 * the active view's grid. Drags are offered to the selection handles first and reach the mouse
 * listeners only when the handles decline them. Start registers the model's factory for idle time
 * and the handles for model and key events, and Stop removes them again. The active view doubles
 * as the installed hit-test view.
 */
#include "views/GvViewManager.h"

#include <algorithm>

#include "model/GmModelManager.h"
#include "platform/GkInput.h"
#include "views/GkBackGroundGrid.h"
#include "views/GvView.h"

GvViewManager::~GvViewManager() {
  // Clears the hit-test view only if it is still this manager's active view, so a view installed
  // by other code stays in place.
  if (GmHitTestView::Installed() == activeView_) GmHitTestView::Install(nullptr);
}

void GvViewManager::SetActiveView(GvView* view) {
  activeView_ = view;
  // Keeps hit tests following the active view; passing null leaves no view for hit tests.
  GmHitTestView::Install(view);
}

void GvViewManager::DrawFeedback(GkSurface* s) { viewReceivers_.Broadcast(&GvViewEventReceiver::OnDrawFeedback, s); }
void GvViewManager::DrawBegin(GkSurface* s) { viewReceivers_.Broadcast(&GvViewEventReceiver::OnDrawBegin, s); }
void GvViewManager::DrawEnd(GkSurface* s) { viewReceivers_.Broadcast(&GvViewEventReceiver::OnDrawEnd, s); }
void GvViewManager::DrawUnderlay(GkSurface* s) { viewReceivers_.Broadcast(&GvViewEventReceiver::OnDrawUnderlay, s); }
void GvViewManager::ActivateView(bool activate, GvView* activated, GvView* deactivated, GkSurface* s) {
  viewReceivers_.Broadcast(&GvViewEventReceiver::OnActivateView, activate, activated, deactivated, s);
}
void GvViewManager::SetCursor(const GkPoint* pagePoint, GkSurface* s) {
  viewReceivers_.Broadcast(&GvViewEventReceiver::OnSetCursor, pagePoint, s);
}
void GvViewManager::EraseFeedback(GkSurface* s) { viewReceivers_.Broadcast(&GvViewEventReceiver::OnEraseFeedback, s); }

namespace {

// Clamps each coordinate at 0 on its own: (-5, 12) becomes (0, 12), and (7, 3) passes unchanged.
GkPoint RaiseToPage(GkPoint p) { return {std::max(p.x, 0), std::max(p.y, 0)}; }

}  // namespace

// Expands to a method that snaps the point and broadcasts it to the mouse listeners' On-operation
// of the same name; the macro is undefined after its seven uses.
#define GV_SNAPPED_MOUSE_BROADCAST(Name)                                       \
  void GvViewManager::Name(int x, int y, UINT flags, GkSurface* s) {           \
    const GkPoint p = SnapPoint(x, y);                                         \
    mouseReceivers_.Broadcast(&GvMouseEventReceiver::On##Name, p.x, p.y, flags, s); \
  }

GV_SNAPPED_MOUSE_BROADCAST(MouseMove)
GV_SNAPPED_MOUSE_BROADCAST(LButtonDown)
GV_SNAPPED_MOUSE_BROADCAST(LButtonUp)
GV_SNAPPED_MOUSE_BROADCAST(Click)
GV_SNAPPED_MOUSE_BROADCAST(LButtonDblClk)
GV_SNAPPED_MOUSE_BROADCAST(Hover)
GV_SNAPPED_MOUSE_BROADCAST(HoverTimer)
#undef GV_SNAPPED_MOUSE_BROADCAST

void GvViewManager::Timer(UINT id) { mouseReceivers_.Broadcast(&GvMouseEventReceiver::OnTimer, id); }

// Skips SnapPoint, so a right click is never snapped and does not update the last mouse point.
void GvViewManager::RButtonDown(int x, int y, UINT flags, GkSurface* s) {
  mouseReceivers_.Broadcast(&GvMouseEventReceiver::OnRButtonDown, x, y, flags, s);
}

void GvViewManager::BeginDrag(int x, int y, UINT flags, GkSurface* s) {
  // A true result means a handle took the drag, so the listeners never hear it and the last mouse
  // point is not updated.
  if (trackers_.BeginDrag(x, y, flags, s)) return;
  // Unlike Drag and EndDrag, negative coordinates are not raised here: a begin at (-3, 4) with no
  // snap reaches the listeners as (-3, 4).
  const GkPoint p = SnapPoint(x, y);
  mouseReceivers_.Broadcast(&GvMouseEventReceiver::OnBeginDrag, p.x, p.y, flags, s);
}

void GvViewManager::Drag(int x, int y, UINT flags, GkSurface* s) {
  if (trackers_.Drag(x, y, flags, s)) return;
  // Snapping comes before clamping, so a snapped point that lands at negative x or y still reaches
  // the listeners at 0.
  const GkPoint p = RaiseToPage(SnapPoint(x, y));
  mouseReceivers_.Broadcast(&GvMouseEventReceiver::OnDrag, p.x, p.y, flags, s);
}

void GvViewManager::EndDrag(int x, int y, UINT flags, GkSurface* s) {
  if (trackers_.EndDrag(x, y, flags, s)) return;
  const GkPoint p = RaiseToPage(SnapPoint(x, y));
  mouseReceivers_.Broadcast(&GvMouseEventReceiver::OnEndDrag, p.x, p.y, flags, s);
}

void GvViewManager::Char(UINT code, UINT repeat, UINT flags, GkSurface* s) {
  keyReceivers_.Broadcast(&GvKeyEventReceiver::OnChar, code, repeat, flags, s);
}
void GvViewManager::DeadChar(UINT code, UINT repeat, UINT flags, GkSurface* s) {
  keyReceivers_.Broadcast(&GvKeyEventReceiver::OnDeadChar, code, repeat, flags, s);
}
void GvViewManager::KeyDown(UINT code, UINT repeat, UINT flags, GkSurface* s) {
  keyReceivers_.Broadcast(&GvKeyEventReceiver::OnKeyDown, code, repeat, flags, s);
}
void GvViewManager::KeyUp(UINT code, UINT repeat, UINT flags, GkSurface* s) {
  keyReceivers_.Broadcast(&GvKeyEventReceiver::OnKeyUp, code, repeat, flags, s);
}

void GvViewManager::NumStringCommand(int id) {
  numStringReceivers_.Broadcast(&GvNumStringDlgEventReceiver::OnNumStringCommand, id);
}
void GvViewManager::NumStringText(int controlId, const std::string& text) {
  numStringReceivers_.Broadcast(&GvNumStringDlgEventReceiver::OnNumStringText, controlId, text);
}
void GvViewManager::NumStringValue(int controlId, int value) {
  numStringReceivers_.Broadcast(&GvNumStringDlgEventReceiver::OnNumStringValue, controlId, value);
}
void GvViewManager::NumStringSelect(int controlId, int value) {
  numStringReceivers_.Broadcast(&GvNumStringDlgEventReceiver::OnNumStringSelect, controlId, value);
}
void GvViewManager::StepBack() { guidanceStepReceivers_.Broadcast(&GvGuidanceStepDlgEventReceiver::OnStepBack); }
void GvViewManager::CancelDrawing() {
  guidanceStepReceivers_.Broadcast(&GvGuidanceStepDlgEventReceiver::OnCancelDrawing);
}
void GvViewManager::FunctionCommand(int id) {
  functionReceivers_.Broadcast(&GvFunctionDlgEventReceiver::OnFunctionCommand, id);
}
void GvViewManager::FunctionFocus(void* target) {
  functionReceivers_.Broadcast(&GvFunctionDlgEventReceiver::OnFunctionFocus, target);
}
void GvViewManager::FunctionChanged(GmObject* function) {
  functionReceivers_.Broadcast(&GvFunctionDlgEventReceiver::OnFunctionChanged, function);
}

void GvViewManager::ToolPageChanged(int page) {
  mainFrameReceivers_.Broadcast(&GvMainFrameEventReceiver::OnToolPageChanged, page);
}
void GvViewManager::ShortcutAdd(int commandId, int iconNumber) {
  mainFrameReceivers_.Broadcast(&GvMainFrameEventReceiver::OnShortcutAdd, commandId, iconNumber);
}
void GvViewManager::ShortcutRemove(int commandId, int iconNumber) {
  mainFrameReceivers_.Broadcast(&GvMainFrameEventReceiver::OnShortcutRemove, commandId, iconNumber);
}
void GvViewManager::Idle() { windowReceivers_.Broadcast(&GkWindowEventReceiver::OnIdle); }

// The raw point is stored before any snapping, so the last mouse point never shows the snapped
// result.
GkPoint GvViewManager::SnapPoint(int x, int y) {
  lastMousePoint_ = {x, y};
  const GkPoint raw{x, y};
  if (!GkIsKeyDown(VK_MENU)) return raw;
  // Snapping to the database's objects wins; the grid is tried only when the database returns the
  // point unchanged.
  const GkPoint snapped = GmModelManager::GetInstance().GetDatabase().SnapPoint(raw);
  if (snapped != raw) return snapped;
  // With no active view, or a view without a grid or with grid snapping off, the raw point is
  // returned.
  GkBackGroundGrid* grid = activeView_ != nullptr ? activeView_->GetGrid() : nullptr;
  if (grid != nullptr && grid->IsSnapActive()) return grid->Snap(x, y);
  return raw;
}

void GvViewManager::Start() {
  GmModelManager& model = GmModelManager::GetInstance();
  AddWindowReceiver(&model.GetFactory());
  // The handles hear the model's database from here until Stop.
  model.GetDatabase().AddReceiver(&trackers_);
  // The handles hear Shift before any tool, so a tool redrawing its
  // previews on Shift sees the constraint already switched.
  AddKeyReceiver(&trackers_);
}

// Removes exactly the three registrations that Start made, on the same lists.
void GvViewManager::Stop() {
  GmModelManager& model = GmModelManager::GetInstance();
  RemoveWindowReceiver(&model.GetFactory());
  model.GetDatabase().RemoveReceiver(&trackers_);
  RemoveKeyReceiver(&trackers_);
}
