#pragma once
// The view side: the active drawing view, the selection handles and the
// listener lists of view, mouse, key, dialog, main-window and idle events.
// Each broadcast is named after the listener operation without "On".

#include <string>

#include "platform/GkGeometry.h"
#include "platform/GkTypes.h"
#include "support/GkEventReceiverList.h"
#include "support/GkSingleton.h"
#include "views/GvTrackerManager.h"

class GkSurface;
class GkWindowEventReceiver;
class GmObject;
class GvFunctionDlgEventReceiver;
class GvGuidanceStepDlgEventReceiver;
class GvKeyEventReceiver;
class GvMainFrameEventReceiver;
class GvMouseEventReceiver;
class GvNumStringDlgEventReceiver;
class GvView;
class GvViewEventReceiver;

class GvViewManager : public GkSingleton<GvViewManager> {
 public:
  void SetActiveView(GvView* view) { activeView_ = view; }
  GvView* GetActiveView() const { return activeView_; }
  GvTrackerManager& GetTrackerManager() { return trackers_; }
  /// The last point given to SnapPoint, before snapping.
  GkPoint GetLastMousePoint() const { return lastMousePoint_; }

  void AddViewReceiver(GvViewEventReceiver* r);
  void RemoveViewReceiver(GvViewEventReceiver* r);
  void AddMouseReceiver(GvMouseEventReceiver* r);
  void RemoveMouseReceiver(GvMouseEventReceiver* r);
  void AddKeyReceiver(GvKeyEventReceiver* r);
  void RemoveKeyReceiver(GvKeyEventReceiver* r);
  void AddNumStringDlgReceiver(GvNumStringDlgEventReceiver* r);
  void RemoveNumStringDlgReceiver(GvNumStringDlgEventReceiver* r);
  void AddGuidanceStepDlgReceiver(GvGuidanceStepDlgEventReceiver* r);
  void RemoveGuidanceStepDlgReceiver(GvGuidanceStepDlgEventReceiver* r);
  void AddFunctionDlgReceiver(GvFunctionDlgEventReceiver* r);
  void RemoveFunctionDlgReceiver(GvFunctionDlgEventReceiver* r);
  void AddMainFrameReceiver(GvMainFrameEventReceiver* r);
  void RemoveMainFrameReceiver(GvMainFrameEventReceiver* r);
  void AddWindowReceiver(GkWindowEventReceiver* r);
  void RemoveWindowReceiver(GkWindowEventReceiver* r);

  // View listeners.
  void DrawFeedback(GkSurface* s);
  void DrawBegin(GkSurface* s);
  void DrawEnd(GkSurface* s);
  void DrawUnderlay(GkSurface* s);
  void ActivateView(BOOL activate, GvView* activated, GvView* deactivated, GkSurface* s);
  void SetCursor(const GkPoint* pagePoint, GkSurface* s);
  void EraseFeedback(GkSurface* s);

  // Mouse listeners. Every point but the right button's passes through
  // SnapPoint first; drags go to the selection handles first, and reach
  // the listeners with negative coordinates raised to 0.
  void MouseMove(int x, int y, UINT flags, GkSurface* s);
  void LButtonDown(int x, int y, UINT flags, GkSurface* s);
  void LButtonUp(int x, int y, UINT flags, GkSurface* s);
  void RButtonDown(int x, int y, UINT flags, GkSurface* s);
  void Click(int x, int y, UINT flags, GkSurface* s);
  void LButtonDblClk(int x, int y, UINT flags, GkSurface* s);
  void Hover(int x, int y, UINT flags, GkSurface* s);
  void HoverTimer(int x, int y, UINT flags, GkSurface* s);
  void BeginDrag(int x, int y, UINT flags, GkSurface* s);
  void Drag(int x, int y, UINT flags, GkSurface* s);
  void EndDrag(int x, int y, UINT flags, GkSurface* s);

  // Key listeners.
  void Char(UINT code, UINT repeat, UINT flags, GkSurface* s);
  void DeadChar(UINT code, UINT repeat, UINT flags, GkSurface* s);
  void KeyDown(UINT code, UINT repeat, UINT flags, GkSurface* s);
  void KeyUp(UINT code, UINT repeat, UINT flags, GkSurface* s);

  // Dialog listeners.
  void NumStringCommand(int id);
  void NumStringText(int controlId, const std::string& text);
  void NumStringValue(int controlId, int value);
  void NumStringSelect(int controlId, int value);
  void StepBack();
  void CancelDrawing();
  void FunctionCommand(int id);
  void FunctionFocus(void* target);
  void FunctionChanged(GmObject* function);

  // Main-window and idle listeners.
  void ToolPageChanged(int page);
  void ShortcutAdd(int commandId, int iconNumber);
  void ShortcutRemove(int commandId, int iconNumber);
  void Idle();

  /// Records the point as the last mouse point; with Alt held, lets the
  /// page's objects snap it and, if none did, the view's grid.
  GkPoint SnapPoint(int x, int y);

  /// Lets the handles hear the selection and the model.
  void Start();
  void Stop();

 private:
  GvView* activeView_ = nullptr;
  GvTrackerManager trackers_;
  GkEventReceiverList viewReceivers_;
  GkEventReceiverList mouseReceivers_;
  GkEventReceiverList keyReceivers_;
  GkEventReceiverList numStringReceivers_;
  GkEventReceiverList guidanceStepReceivers_;
  GkEventReceiverList functionReceivers_;
  GkEventReceiverList mainFrameReceivers_;
  GkEventReceiverList windowReceivers_;
  GkPoint lastMousePoint_;
};
