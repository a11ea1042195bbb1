/*
 * Implements the selection tool. It picks objects by click and Shift-click, draws a rubber-band
 * rectangle that adds the objects it encloses, and lets trackers move, scale or rotate objects by
 * their handles. It also nudges the selection with the arrow keys and runs the Edit commands on
 * the selection and the page's undo history. Activate adds the controller to five receiver lists
 * (mouse, view, tracker, key and window), and Deactivate removes it from all five, erasing any
 * band still on screen first. The band and the previews are each drawn once at the old place and
 * once at the new one, so the old drawing is cleared before the new one is shown.
 */
#include "controllers/GcNeutralController.h"

#include <memory>

#include "controllers/GcControllerManager.h"
#include "controllers/GcKeepCopy.h"
#include "controllers/GcMainFrame.h"
#include "controllers/GcSelection.h"
#include "model/GmModelManager.h"
#include "model/GmObject.h"
#include "platform/GkInput.h"
#include "platform/GkNumeric.h"
#include "platform/GkSurface.h"
#include "resources/PlotwiseStrings.h"
#include "views/GvTracker.h"
#include "views/GvTrackerManager.h"
#include "views/GvView.h"
#include "views/GvViewManager.h"

namespace {

GvViewManager& Views() { return GvViewManager::GetInstance(); }
GvTrackerManager& Trackers() { return Views().GetTrackerManager(); }
GmObjectDatabase& Page() { return GmModelManager::GetInstance().GetDatabase(); }
GcSelection& Selection() { return GcControllerManager::GetInstance().GetSelection(); }

/// The sizing cursor of each handle.
constexpr GvCursor kHandleCursors[GvTracker::kHandleCount] = {
    GvCursor::kSizeNWSE, GvCursor::kSizeNESW, GvCursor::kSizeNWSE, GvCursor::kSizeNESW,
    GvCursor::kSizeWE,   GvCursor::kSizeNS,   GvCursor::kSizeWE,   GvCursor::kSizeNS,
};

/// Whether the object takes the operation at all.
bool Allows(GmObject& object, int operation) {
  // A scale covers several operations, so it is tested with IsScale. Every operation not listed
  // here is refused.
  if (operation == GvTracker::kMove) return object.CanMove();
  if (GvTracker::IsScale(operation)) return object.CanScale();
  if (operation == GvTracker::kRotate) return object.CanRotate();
  return false;
}

// The four arrow keys, in the order left, up, right, down that Nudge's direction table follows.
bool IsArrowKey(UINT code) { return code >= 37 && code <= 40; }

}  // namespace

void GcNeutralController::Initialize(int) { clipboard_.Register(); }

void GcNeutralController::Activate() {
  // The base offers the general tool commands first; the selection-tool commands are added after
  // them.
  GcGeneralController::Activate();
  RegisterToolCommands(GcCommandScope::kSelectionTools);
  SetStatusPromptId(kStrIdleMessage);
  GvViewManager& views = Views();
  views.AddMouseReceiver(this);
  views.AddViewReceiver(this);
  views.GetTrackerManager().AddReceiver(this);
  views.AddKeyReceiver(this);
  views.AddWindowReceiver(this);
}

void GcNeutralController::Deactivate() {
  GvViewManager& views = Views();
  // The band is drawn with XOR, so drawing it once more erases it before the tool goes.
  if (banding_) {
    GvView* view = views.GetActiveView();
    if (view != nullptr) DrawBand(view->CreateClientSurface().get());
    banding_ = false;
  }
  views.RemoveMouseReceiver(this);
  views.RemoveViewReceiver(this);
  views.GetTrackerManager().RemoveReceiver(this);
  views.RemoveKeyReceiver(this);
  views.RemoveWindowReceiver(this);
}

bool GcNeutralController::HasSelection() { return Selection().GetCount() > 0; }

bool GcNeutralController::IsTracking() {
  const GvTracker* grabbed = Trackers().GetGrabbedTracker();
  // Only a grabbed scale or rotate handle counts; a grabbed move does not.
  return grabbed != nullptr &&
         (GvTracker::IsScale(grabbed->GetOperation()) || grabbed->GetOperation() == GvTracker::kRotate);
}

// --- Cursor -------------------------------------------------------------------------

GvCursor GcNeutralController::CursorAt(int x, int y) const {
  const GvTrackerManager& trackers = Trackers();
  // The first tracker whose handle or body is hit decides the cursor. A handle on an object that
  // cannot scale falls through to the next tracker.
  for (GvTracker* tracker : trackers.GetTrackers()) {
    GmObject* object = tracker->GetObject();
    int handle = 0;
    if (trackers.HitHandle(*tracker, x, y, handle)) {
      if (trackers.IsRotationMode() && object->CanRotate()) return GvCursor::kRotate;
      // Handles 0 to 3 take diagonal cursors and 4 to 7 edge cursors. A handle the object refuses
      // shows the plain arrow.
      if (object->CanScale()) return object->CanScaleAt(handle) ? kHandleCursors[handle] : GvCursor::kArrow;
      continue;
    }
    GkRect bounds = object->GetBounds();
    // The bounds may come with their corners reversed, and PtInRect needs them in order.
    bounds.NormalizeRect();
    if (bounds.PtInRect({x, y}) && object->HitTestLoose(x, y) && object->CanMove()) return GvCursor::kMove;
  }
  return GvCursor::kArrow;
}

void GcNeutralController::UpdateCursor(int x, int y) {
  if (GvView* view = Views().GetActiveView()) view->SetCursorShape(CursorAt(x, y));
}

void GcNeutralController::OnSetCursor(const GkPoint* pagePoint, GkSurface*) {
  if (pagePoint != nullptr) UpdateCursor(pagePoint->x, pagePoint->y);
}

// --- Picking ----------------------------------------------------------------------------

void GcNeutralController::OnLButtonDown(int, int, UINT flags, GkSurface*) {
  // Where the pointer really is, not where Alt would snap it.
  const GkPoint p = Views().GetLastMousePoint();
  // A press on a handle belongs to the tracker manager and leaves the selection as it is.
  if (Trackers().HitHandle(p.x, p.y)) return;
  GcSelection& selection = Selection();
  GmObject* object = Page().HitTestObject(p.x, p.y);
  // Without Shift, a press on empty paper clears the selection and an unselected object becomes
  // the only one selected. With Shift, the object's selection is toggled, and a press on empty
  // paper keeps the selection so that a band adds to it.
  if ((flags & MK_SHIFT) == 0) {
    // A selected object keeps the whole selection, so a drag moves all of it.
    if (object == nullptr) {
      selection.Clear();
    } else if (!selection.Contains(object)) {
      selection.Select(object);
    }
  } else if (object != nullptr) {
    if (selection.Contains(object)) {
      selection.Remove(object);
    } else {
      selection.Add(object);
    }
  }
  UpdateCursor(p.x, p.y);
}

void GcNeutralController::OnLButtonDblClk(int x, int y, UINT, GkSurface*) {
  const GmObject* top = Page().HitTestObject(x, y);
  // A double click on a group does nothing. Otherwise the loosely hit figure is selected alone and
  // its kind's graph command runs at the click point.
  if (top != nullptr && top->GetCategory() == kGroupCategory) return;
  GmObject* figure = Page().HitTestFigureLoose(x, y);
  if (figure == nullptr) return;
  Selection().Select(figure);
  GcControllerManager::GetInstance().OnGraphCommand(figure->GetKind(), figure, x, y);
}

void GcNeutralController::OnHoverTimer(int x, int y, UINT flags, GkSurface*) { HighlightAt(x, y, flags, true); }

void GcNeutralController::OnIdle() {
  const GvView* view = Views().GetActiveView();
  if (view == nullptr) return;
  const GkPointD cursor = view->GetCursorDevicePoint();
  // The hover highlight is removed once the pointer, rounded with GkToInt, lies outside the view's
  // client area.
  if (!view->GetClientDeviceRect().PtInRect({GkToInt(cursor.x), GkToInt(cursor.y)})) HighlightAt(0, 0, 0, false);
}

// --- Rubber band ------------------------------------------------------------------------

void GcNeutralController::DrawBand(GkSurface* dc) const {
  if (dc == nullptr) return;
  GkSurfaceStateGuard restore(*dc);
  dc->SelectPen(GkPen::Feedback());
  dc->SelectBrush(GkBrush::Null());
  // With XOR, drawing the same band twice leaves the screen as it was, which OnDrag and OnEndDrag
  // rely on.
  dc->SetRop(GkRop::kXor);
  GkRect band{bandStart_.x, bandStart_.y, bandEnd_.x, bandEnd_.y};
  // A drag up or to the left still gives an ordered rectangle: start (50,40) and end (10,20)
  // become (10,20)-(50,40).
  band.NormalizeRect();
  dc->Rectangle(band);
}

void GcNeutralController::OnBeginDrag(int x, int y, UINT, GkSurface* dc) {
  // No band starts while a scale or rotate handle is dragged.
  if (IsTracking()) return;
  bandStart_ = bandEnd_ = {x, y};
  banding_ = true;
  DrawBand(dc);
}

void GcNeutralController::OnDrag(int x, int y, UINT, GkSurface* dc) {
  if (!banding_) return;
  // The old band is erased, its end moved, and the new band drawn.
  DrawBand(dc);
  bandEnd_ = {x, y};
  DrawBand(dc);
}

void GcNeutralController::OnEndDrag(int x, int y, UINT, GkSurface* dc) {
  if (!banding_) return;
  DrawBand(dc);
  banding_ = false;
  // The release point is used rather than bandEnd_, so the last pointer position counts even
  // without a final OnDrag.
  GkRect band{bandStart_.x, bandStart_.y, x, y};
  band.NormalizeRect();
  // Added to what is selected: the press on empty paper has emptied the
  // selection unless Shift was held. Adding never selects an object twice.
  GcSelection& selection = Selection();
  for (GmObject* object : Page().GetObjects()) {
    if (object->IsInRect(&band)) selection.Add(object);
  }
}

// --- Handles ------------------------------------------------------------------------------

void GcNeutralController::DrawPreview(GvTracker& tracker, GkSurface* dc, bool previous) {
  GmObject* object = tracker.GetObject();
  const int operation = tracker.GetOperation();
  // Nothing is drawn for an operation the object refuses, matching Apply, so the preview shows
  // only what will happen.
  if (dc == nullptr || object == nullptr || !Allows(*object, operation)) return;
  if (operation == GvTracker::kMove) {
    // previous selects the values saved at the last StorePrevious; drawing them again erases the
    // preview shown before.
    const GkPoint offset = previous ? tracker.GetPreviousOffset() : tracker.GetOffset();
    object->DrawMovePreview(offset.x, offset.y, dc);
  } else if (operation == GvTracker::kRotate) {
    const GkPoint centre = tracker.GetCentre();
    object->DrawRotatePreview(centre.x, centre.y, previous ? tracker.GetPreviousAngle() : tracker.GetAngle(), dc);
  } else {
    const GkPoint anchor = tracker.GetAnchor();
    object->DrawScalePreview(anchor.x, anchor.y, previous ? tracker.GetPreviousScaleX() : tracker.GetScaleX(),
                             previous ? tracker.GetPreviousScaleY() : tracker.GetScaleY(), dc);
  }
}

// Erases each old preview, draws the new one and saves its values. Shift changes the constraint
// without the pointer moving, so the previews have to be redrawn here.
void GcNeutralController::RedrawPreviews(GkSurface* dc) {
  for (GvTracker* tracker : Trackers().GetTrackers()) {
    DrawPreview(*tracker, dc, true);
    DrawPreview(*tracker, dc, false);
    tracker->StorePrevious();
  }
}

void GcNeutralController::Apply(GvTracker& tracker) {
  GmObject* object = tracker.GetObject();
  const int operation = tracker.GetOperation();
  if (object == nullptr || !Allows(*object, operation)) return;
  if (operation == GvTracker::kMove) {
    const GkPoint offset = tracker.GetOffset();
    object->Move(offset.x, offset.y);
  } else if (operation == GvTracker::kRotate) {
    const GkPoint centre = tracker.GetCentre();
    object->Rotate(centre.x, centre.y, tracker.GetAngle());
  } else {
    // A handle dropped on its anchor would flatten the object to nothing.
    const float sx = tracker.GetScaleX();
    const float sy = tracker.GetScaleY();
    if (sx == 0.0f || sy == 0.0f) return;
    const GkPoint anchor = tracker.GetAnchor();
    object->Scale(anchor.x, anchor.y, sx, sy);
  }
}

void GcNeutralController::OnTrackBegin(GvTracker* tracker, GkSurface* dc) {
  DrawPreview(*tracker, dc, false);
  // The values just drawn are saved, so the next OnTrackMove can erase them.
  tracker->StorePrevious();
}

void GcNeutralController::OnTrackMove(GvTracker* tracker, GkSurface* dc) {
  DrawPreview(*tracker, dc, true);
  DrawPreview(*tracker, dc, false);
  tracker->StorePrevious();
}

void GcNeutralController::OnTrackEnd(GvTracker* tracker, GkSurface* dc) {
  // The last preview is erased before the change is applied.
  DrawPreview(*tracker, dc, true);
  GmObject* object = tracker->GetObject();
  if (object != nullptr && GkIsKeyDown(VK_CONTROL) && Allows(*object, tracker->GetOperation())) {
    // A copy stays where the object was; the handles' undo step, taken as
    // the gesture ended, covers it too.
    GcLeaveCopy(object);
  }
  Apply(*tracker);
}

void GcNeutralController::OnDrawFeedback(GkSurface* dc) {
  if (banding_) DrawBand(dc);
  // A repaint during a drag shows the previews the screen had.
  if (Trackers().GetGrabbedTracker() == nullptr) return;
  // previous false draws the tracker's current values, the same ones the last OnTrackMove left on
  // screen.
  for (GvTracker* tracker : Trackers().GetTrackers()) DrawPreview(*tracker, dc, false);
}

// --- Keys -----------------------------------------------------------------------------------

void GcNeutralController::OnKeyDown(UINT code, UINT, UINT, GkSurface* dc) {
  // While the handles are dragged the objects stay where the previews
  // started from; only Shift matters, to a scale or a turn.
  if (Trackers().GetGrabbedTracker() != nullptr) {
    if (IsTracking() && code == VK_SHIFT) RedrawPreviews(dc);
    return;
  }
  // Other keys do nothing here.
  if (IsArrowKey(code)) Nudge(code);
}

void GcNeutralController::OnKeyUp(UINT code, UINT, UINT, GkSurface* dc) {
  if (IsTracking() && code == VK_SHIFT) RedrawPreviews(dc);
  // Any key release ends the run. The next nudge then takes a new snapshot and starts again at the
  // smallest step.
  keyRepeats_ = 0;
}

void GcNeutralController::Nudge(UINT code) {
  const std::vector<GmObject*> objects = Selection().GetObjects();
  // One undo step for the whole run of a held key.
  if (keyRepeats_ == 0 && !objects.empty()) Page().TakeSnapshot();
  // The step grows as a key is held. Repeats 0 up to kNudgeRepeatsPerStep−1 move by kNudgeStep,
  // the next kNudgeRepeatsPerStep repeats by 2×kNudgeStep, and so on.
  const int step = (keyRepeats_ / kNudgeRepeatsPerStep) * kNudgeStep + kNudgeStep;
  static constexpr GkPoint kDirections[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};  // left, up, right, down
  // Callers check IsArrowKey first, so code − 37 is 0 to 3.
  const GkPoint direction = kDirections[code - 37];
  for (GmObject* object : objects) object->Move(direction.x * step, direction.y * step);
  ++keyRepeats_;
}

// --- Edit operations -------------------------------------------------------------------------

bool GcNeutralController::CanUndo() { return Page().CanUndo(); }

bool GcNeutralController::CanRedo() { return Page().CanRedo(); }

bool GcNeutralController::CanSelectAll() { return !Page().GetObjects().empty(); }

bool GcNeutralController::CanChangeMode() {
  const GcMainFrame* frame = GcMainFrame::Get();
  const int mode = frame == nullptr ? GcMainFrame::kDefaultAppMode : frame->GetAppMode();
  // No frame counts as the default mode. Only modes 1 and 2 enable the command.
  return mode == 1 || mode == 2;
}

bool GcNeutralController::GetCopyObjects(GcObjectList& list) {
  for (GmObject* object : Selection().GetObjects()) list.push_back(object);
  return true;
}

bool GcNeutralController::PasteObjects(GcObjectList& list) {
  // The list must be non-empty and hold only page objects. Otherwise the whole list is discarded
  // and false is returned.
  bool allPageObjects = !list.empty();
  for (GkObject* element : list) allPageObjects = allPageObjects && dynamic_cast<GmObject*>(element) != nullptr;
  if (!allPageObjects) {
    GcGeneralController::PasteObjects(list);  // discards them
    return false;
  }
  GmObjectDatabase& page = Page();
  GcSelection& selection = Selection();
  // A single snapshot covers the whole paste, and the pasted objects replace the selection.
  page.TakeSnapshot();
  selection.Clear();
  // Pasted fills fill once, with everything pasted in its place.
  const GmObjectDatabase::ChangeBatch batch(page);
  GcObjectList refused;
  for (GkObject* element : list) {
    auto* object = static_cast<GmObject*>(element);
    // Objects the page refuses are collected and discarded at the end. Each accepted object is
    // moved by kPasteOffset on both axes and selected.
    if (!page.AddObject(object, false)) {
      refused.push_back(object);
      continue;
    }
    object->Move(kPasteOffset, kPasteOffset);
    selection.Add(object);
  }
  // The list is emptied, so the caller finds none of the objects still in it.
  list.clear();
  if (!refused.empty()) GcGeneralController::PasteObjects(refused);
  return true;
}

bool GcNeutralController::Undo() {
  // The selection is emptied first, so it holds no object the restored page may lack.
  Selection().Clear();
  Page().Undo();
  return true;
}

bool GcNeutralController::Redo() {
  Selection().Clear();
  Page().Redo();
  return true;
}

bool GcNeutralController::DeleteSelection() {
  // The objects are copied before Clear. The tool returns to selection even when nothing was
  // selected, and then no snapshot is taken.
  const std::vector<GmObject*> objects = Selection().GetObjects();
  Selection().Clear();
  GcControllerManager::GetInstance().SelectNeutral();
  if (objects.empty()) return true;
  GmObjectDatabase& page = Page();
  page.TakeSnapshot();
  for (GmObject* object : objects) page.RemoveObject(object, false);
  return true;
}

bool GcNeutralController::OpenSelection() {
  // Only the first selected object opens, with the point (0,0).
  GmObject* first = Selection().GetAt(0);
  if (first != nullptr) GcControllerManager::GetInstance().OnGraphCommand(first->GetKind(), first, 0, 0);
  return true;
}

bool GcNeutralController::SelectAll() {
  GcSelection& selection = Selection();
  selection.Clear();
  for (GmObject* object : Page().GetObjects()) {
    // Each object is updated before it is selected.
    object->Update();
    selection.Add(object);
  }
  return true;
}

bool GcNeutralController::ChangeMode(UINT id) {
  // kCmdScienceMode sets mode 2 and every other id sets mode 1. Without a frame nothing changes.
  if (GcMainFrame* frame = GcMainFrame::Get()) frame->SetAppMode(id == kCmdScienceMode ? 2 : 1);
  return true;
}
