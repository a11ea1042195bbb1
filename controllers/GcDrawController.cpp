/*
 * Activate joins the view, mouse and guidance listeners and makes a prototype. Deactivate undoes
 * this in reverse. CommitPrototype puts a figure on the page and makes its successor. ShowFeedback
 * and HideFeedback keep feedbackShown_ in step with the XOR picture on screen, and every erase
 * redraws the same picture through DrawFeedbackOn. MoveDraggedPoint combines hide, scroll, update
 * and show for one drag step. Undo and redo are offered only between figures.
 */
#include "controllers/GcDrawController.h"

#include "controllers/GcControllerManager.h"
#include "model/GmModelManager.h"
#include "model/GmObject.h"
#include "platform/GkSurface.h"
#include "support/GkMath.h"
#include "views/GvCursor.h"
#include "views/GvView.h"
#include "views/GvViewManager.h"

namespace {

GvViewManager& Views() { return GvViewManager::GetInstance(); }
GmModelManager& Model() { return GmModelManager::GetInstance(); }
GcSelection& Selection() { return GcControllerManager::GetInstance().GetSelection(); }

/// A surface of the active view for drawing outside an event; null
/// without a view.
std::unique_ptr<GkSurface> ActiveViewSurface() {
  GvView* view = Views().GetActiveView();
  return view == nullptr ? nullptr : view->CreateClientSurface();
}

}  // namespace

// The settings are copied from the defaults at construction, so later default changes leave an
// existing tool as it is.
GcDrawController::GcDrawController(const Tool& tool)
    : tool_(tool), fixStart_(defaultFixStart_), fixLength_(defaultFixLength_) {}

GcDrawController::~GcDrawController() { delete prototype_; }

void GcDrawController::Activate() {
  GcGeneralController::Activate();
  SetStatusPromptId(static_cast<int>(tool_.command));
  SetGuidanceTextId(tool_.guidanceText);
  SetStepCount(tool_.stepCount);
  SetCurrentStep(1);
  // The tool starts with no input and assumes nothing of its feedback is on screen.
  ForgetInput();
  feedbackShown_ = false;
  Views().AddViewReceiver(this);
  Views().AddMouseReceiver(this);
  Views().AddGuidanceStepDlgReceiver(this);
  MakePrototype();
}

void GcDrawController::Deactivate() {
  Selection().Clear();
  // The pointer is nulled once discarded so the destructor does not delete it again.
  if (prototype_ != nullptr) Model().GetFactory().Discard(prototype_);
  prototype_ = nullptr;
  // Hiding comes before ForgetInput so the erase draws the state that was shown.
  HideFeedback(nullptr);
  ForgetInput();
  SetDrawing(false);
  Views().RemoveViewReceiver(this);
  Views().RemoveMouseReceiver(this);
  Views().RemoveGuidanceStepDlgReceiver(this);
  const std::vector<GmObject*> page = Model().GetDatabase().GetObjects();
  // The page's last object is selected once the tool's own selection has been cleared.
  if (!page.empty()) Selection().Select(page.back());
}

void GcDrawController::Reset() {
  HideFeedback(nullptr);
  ForgetInput();
  SetCurrentStep(1);
  SetDrawing(false);
}

bool GcDrawController::CanUndo() {
  // Undo is offered only at step 1 or 0, with nothing half drawn.
  return GetCurrentStep() <= 1 && !IsDrawing() && Model().GetDatabase().CanUndo();
}

bool GcDrawController::Undo() {
  Model().GetDatabase().Undo();
  return true;
}

void GcDrawController::UpdateCursor(int /*x*/, int /*y*/) {
  if (GvView* view = Views().GetActiveView()) view->SetCursorShape(GvCursor::kCross);
}

void GcDrawController::OnSetCursor(const GkPoint* /*pagePoint*/, GkSurface* /*surface*/) { UpdateCursor(0, 0); }

// Like Undo, only between figures.
bool GcDrawController::CanRedo() { return GetCurrentStep() <= 1 && Model().GetDatabase().CanRedo(); }

bool GcDrawController::Redo() {
  Model().GetDatabase().Redo();
  return true;
}

void GcDrawController::OnDrawFeedback(GkSurface* surface) {
  // Redrawn only while shown, which restores the XOR picture the repaint covered.
  if (feedbackShown_ && surface != nullptr) DrawFeedbackOn(*surface);
}

void GcDrawController::OnEraseFeedback(GkSurface* surface) { HideFeedback(surface); }

void GcDrawController::OnCancelDrawing() {
  Reset();
  GcControllerManager::GetInstance().SelectNeutral();
}

void GcDrawController::ShowFeedback(GkSurface* surface) {
  // The early return keeps the XOR balanced: a second show would erase the picture.
  if (feedbackShown_) return;
  feedbackShown_ = true;
  // A fresh surface is made only when none is given, and the unique_ptr frees it on return;
  // without an active view only the flag changes.
  std::unique_ptr<GkSurface> fresh = surface == nullptr ? ActiveViewSurface() : nullptr;
  if (GkSurface* target = surface != nullptr ? surface : fresh.get()) DrawFeedbackOn(*target);
}

void GcDrawController::HideFeedback(GkSurface* surface) {
  if (!feedbackShown_) return;
  // The flag is cleared first; the same XOR drawing then removes the picture.
  feedbackShown_ = false;
  std::unique_ptr<GkSurface> fresh = surface == nullptr ? ActiveViewSurface() : nullptr;
  if (GkSurface* target = surface != nullptr ? surface : fresh.get()) DrawFeedbackOn(*target);
}

void GcDrawController::DrawFeedbackOn(GkSurface& surface) {
  // The guard puts back the pen, the brush, the ROP and the colours the caller had on the surface.
  GkSurfaceStateGuard restore(surface);
  const GkPen pen = GkPen::Feedback();
  surface.SelectPen(pen);
  surface.SelectBrush(GkBrush::Null());
  surface.SetRop(GkRop::kXor);
  surface.SetBkTransparent(true);
  surface.SetTextColor(pen.color);
  DrawFeedback(surface);
}

bool GcDrawController::CommitPrototype() {
  if (prototype_ == nullptr) return false;
  GmObject* placed = prototype_;
  // prototype_ is nulled before AddObject; if the database refuses the object, it is discarded,
  // and the call still returns true.
  prototype_ = nullptr;
  if (!Model().GetDatabase().AddObject(placed, true)) Model().GetFactory().Discard(placed);
  // A new prototype is made even when the add failed.
  MakePrototype();
  return true;
}

void GcDrawController::MakePrototype() {
  // The factory may return null, for example for kind 0, and then nothing is prepared or selected.
  prototype_ = Model().GetFactory().CreateObject(tool_.prototypeKind);
  if (prototype_ == nullptr) return;
  PreparePrototype(*prototype_);
  Selection().Select(prototype_);
}

void GcDrawController::MoveDraggedPoint(GkPoint pointer, GkPoint& point, GkPoint value, GkSurface* surface) {
  HideFeedback(surface);
  std::unique_ptr<GkSurface> scrolled;
  // The surface was prepared for the view as it was before scrolling.
  if (surface != nullptr && AutoScroll(pointer, *surface)) {
    scrolled = ActiveViewSurface();
    surface = scrolled.get();
  }
  point = value;
  ShowFeedback(surface);
}

GkPoint GcDrawController::ConstrainDirection(GkPoint anchor, GkPoint p, UINT flags) {
  // With Shift, p snaps to one of eight directions about anchor.
  return (flags & MK_SHIFT) != 0 ? GkMath::SnapDirection(8, anchor, p) : p;
}
