#pragma once
// The view side: the active drawing view, the selection handles and the
// listener lists of view, mouse, key, dialog, main-window and idle events.
// Each broadcast is named after the listener operation without "On".

#include <string>

#include "platform/GkGeometry.h"
#include "platform/GkTypes.h"
#include "support/GkEventReceiverList.h"
#include "support/GkSingleton.h"
#include "support/GkWindowEventReceiver.h"
#include "views/GvFunctionDlgEventReceiver.h"
#include "views/GvGuidanceStepDlgEventReceiver.h"
#include "views/GvKeyEventReceiver.h"
#include "views/GvMainFrameEventReceiver.h"
#include "views/GvMouseEventReceiver.h"
#include "views/GvNumStringDlgEventReceiver.h"
#include "views/GvTrackerManager.h"
#include "views/GvViewEventReceiver.h"

class GkSurface;
class GmObject;
class GvToolPolicy;
class GvView;

class GvViewManager : public GkSingleton<GvViewManager> {
 public:
  ~GvViewManager();

  /// The view that shows the page; it also serves the figures' hit tests.
  void SetActiveView(GvView* view);
  GvView* GetActiveView() const { return activeView_; }
  GvTrackerManager& GetTrackerManager() { return trackers_; }
  /// The last point given to SnapPoint, before snapping.
  GkPoint GetLastMousePoint() const { return lastMousePoint_; }

  /// What the tools answer for the view side; the controller side installs
  /// it (null: no tool takes the right button, none has steps or prompts).
  void SetToolPolicy(GvToolPolicy* policy) { toolPolicy_ = policy; }
  GvToolPolicy* GetToolPolicy() const { return toolPolicy_; }

  void AddViewReceiver(GvViewEventReceiver* r) { viewReceivers_.Add(r); }
  void RemoveViewReceiver(GvViewEventReceiver* r) { viewReceivers_.Remove(r); }
  void AddMouseReceiver(GvMouseEventReceiver* r) { mouseReceivers_.Add(r); }
  void RemoveMouseReceiver(GvMouseEventReceiver* r) { mouseReceivers_.Remove(r); }
  void AddKeyReceiver(GvKeyEventReceiver* r) { keyReceivers_.Add(r); }
  void RemoveKeyReceiver(GvKeyEventReceiver* r) { keyReceivers_.Remove(r); }
  void AddNumStringDlgReceiver(GvNumStringDlgEventReceiver* r) { numStringReceivers_.Add(r); }
  void RemoveNumStringDlgReceiver(GvNumStringDlgEventReceiver* r) { numStringReceivers_.Remove(r); }
  void AddGuidanceStepDlgReceiver(GvGuidanceStepDlgEventReceiver* r) { guidanceStepReceivers_.Add(r); }
  void RemoveGuidanceStepDlgReceiver(GvGuidanceStepDlgEventReceiver* r) { guidanceStepReceivers_.Remove(r); }
  void AddFunctionDlgReceiver(GvFunctionDlgEventReceiver* r) { functionReceivers_.Add(r); }
  void RemoveFunctionDlgReceiver(GvFunctionDlgEventReceiver* r) { functionReceivers_.Remove(r); }
  void AddMainFrameReceiver(GvMainFrameEventReceiver* r) { mainFrameReceivers_.Add(r); }
  void RemoveMainFrameReceiver(GvMainFrameEventReceiver* r) { mainFrameReceivers_.Remove(r); }
  void AddWindowReceiver(GkWindowEventReceiver* r) { windowReceivers_.Add(r); }
  void RemoveWindowReceiver(GkWindowEventReceiver* r) { windowReceivers_.Remove(r); }

  // View listeners.
  void DrawFeedback(GkSurface* s);
  void DrawBegin(GkSurface* s);
  void DrawEnd(GkSurface* s);
  void DrawUnderlay(GkSurface* s);
  void ActivateView(bool activate, GvView* activated, GvView* deactivated, GkSurface* s);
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
  /// A listener's timer on the view ran out.
  void Timer(UINT id);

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

  /// Lets the model's factory hear idle time and the handles hear the
  /// model and, first of all, the keys. (The controller side lets the handles hear the selection when
  /// it starts; the page view hears the model while its window exists.)
  void Start();
  void Stop();

 private:
  GvView* activeView_ = nullptr;
  GvTrackerManager trackers_;
  GkEventReceiverList<GvViewEventReceiver> viewReceivers_;
  GkEventReceiverList<GvMouseEventReceiver> mouseReceivers_;
  GkEventReceiverList<GvKeyEventReceiver> keyReceivers_;
  GkEventReceiverList<GvNumStringDlgEventReceiver> numStringReceivers_;
  GkEventReceiverList<GvGuidanceStepDlgEventReceiver> guidanceStepReceivers_;
  GkEventReceiverList<GvFunctionDlgEventReceiver> functionReceivers_;
  GkEventReceiverList<GvMainFrameEventReceiver> mainFrameReceivers_;
  GkEventReceiverList<GkWindowEventReceiver> windowReceivers_;
  GkPoint lastMousePoint_;
  GvToolPolicy* toolPolicy_ = nullptr;
};
