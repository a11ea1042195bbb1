/*
 * Keeps one GvTracker per selected object, made and dropped from selection events, and runs handle
 * drags through them. BeginDrag makes the first tracker whose rectangles hold the press the
 * grabbed one; Drag and EndDrag move it, and Broadcast copies its values to every other tracker
 * and tells the receivers about each in turn. gesture_ moves from none to running on a taken press
 * and to cancelled when a tracker goes mid-drag; a cancelled gesture swallows its remaining steps
 * until EndDrag resets it. Shift sets the constraint on every tracker, and hiding stops drawing,
 * hit tests and new drags.
 */
#include "views/GvTrackerManager.h"

#include <algorithm>

#include "model/GmModelManager.h"
#include "model/GmObject.h"
#include "platform/GkHitTest.h"
#include "platform/GkInput.h"
#include "platform/GkSurface.h"
#include "views/GkBackGroundGrid.h"
#include "views/GvView.h"
#include "views/GvViewManager.h"

namespace {

// Null without a view manager; callers then fall back or do nothing.
GvView* ActiveView() { return GvViewManager::HasInstance() ? GvViewManager::GetInstance().GetActiveView() : nullptr; }

/// The grid moves and scales align to while Alt is held over a shown grid.
const GkBackGroundGrid* SnapGrid() {
  GvView* view = ActiveView();
  const GkBackGroundGrid* grid = view != nullptr ? view->GetGrid() : nullptr;
  // A grid is returned only while it reports snapping active.
  return grid != nullptr && grid->IsSnapActive() ? grid : nullptr;
}

}  // namespace

void GvTrackerManager::AddReceiver(GvTrackerEventReceiver* receiver) { receivers_.Add(receiver); }

void GvTrackerManager::RemoveReceiver(GvTrackerEventReceiver* receiver) { receivers_.Remove(receiver); }

std::vector<GvTracker*> GvTrackerManager::GetTrackers() const {
  std::vector<GvTracker*> trackers;
  // The pointers stay owned by trackers_ and last only until their tracker is erased.
  for (const auto& tracker : trackers_) trackers.push_back(tracker.get());
  return trackers;
}

GvTracker* GvTrackerManager::FindTracker(const GmObject* object) const {
  for (const auto& tracker : trackers_) {
    // First match; OnObjectSelecting keeps one tracker per object.
    if (tracker->GetObject() == object) return tracker.get();
  }
  return nullptr;
}

GkMapping GvTrackerManager::CurrentMapping(const GkSurface* surface) {
  if (surface != nullptr) return surface->GetMapping();
  const GvView* view = ActiveView();
  // A given surface's mapping comes first, then the active view's, then the default hit-test
  // mapping.
  return view != nullptr ? view->GetPageMapping() : GkDefaultHitTestMapping();
}

// --- Gestures -------------------------------------------------------------------

bool GvTrackerManager::BeginDrag(int x, int y, UINT flags, GkSurface* surface) {
  // Reset before the hidden check, so no earlier gesture carries over.
  gesture_ = Gesture::kNone;
  grabbed_ = nullptr;
  if (hidden_) return false;
  const GkMapping mapping = CurrentMapping(surface);
  for (const auto& tracker : trackers_) {
    // On overlapping selections the tracker first in selection order takes the press.
    if (tracker->BeginTrack(x, y, mapping, rotationMode_)) {
      grabbed_ = tracker.get();
      break;
    }
  }
  if (grabbed_ == nullptr) return false;
  // The others follow about their own anchors and centres.
  for (const auto& tracker : trackers_) {
    // The others' GetFrame, GetAnchor and GetCentre read rects_, which must match this mapping.
    if (tracker.get() != grabbed_) tracker->Layout(mapping);
  }
  SetConstrain((flags & MK_SHIFT) != 0);
  gesture_ = Gesture::kRunning;
  // After gesture_ is running, since Broadcast stops otherwise.
  Broadcast(&GvTrackerEventReceiver::OnTrackBegin, surface);
  return true;
}

bool GvTrackerManager::Drag(int x, int y, UINT flags, GkSurface* surface) {
  if (hidden_ || gesture_ == Gesture::kNone) return false;
  // A cancelled drag is still taken, so the mouse listeners do not see its remainder.
  if (gesture_ == Gesture::kCancelled) return true;
  SetConstrain((flags & MK_SHIFT) != 0);
  // grabbed_ is set whenever the gesture is running; a cancel clears it and leaves the running
  // state together.
  grabbed_->Track(x, y, SnapGrid());
  Broadcast(&GvTrackerEventReceiver::OnTrackMove, surface);
  return true;
}

bool GvTrackerManager::EndDrag(int x, int y, UINT flags, GkSurface* surface) {
  if (hidden_ || gesture_ == Gesture::kNone) return false;
  if (gesture_ == Gesture::kRunning) {
    SetConstrain((flags & MK_SHIFT) != 0);
    // The release position is tracked too, so the end sees the final values.
    grabbed_->Track(x, y, SnapGrid());
    // One undo step for every object the gesture changes; the function
    // dialog's small view keeps no page undo.
    const GvView* view = ActiveView();
    // Skipped only in a child view; with no active view the snapshot is still taken.
    if (view == nullptr || !view->IsChildView()) GmModelManager::GetInstance().GetDatabase().TakeSnapshot();
    Broadcast(&GvTrackerEventReceiver::OnTrackEnd, surface);
  }
  // Reached for running and cancelled gestures alike.
  gesture_ = Gesture::kNone;
  grabbed_ = nullptr;
  return true;
}

void GvTrackerManager::Broadcast(void (GvTrackerEventReceiver::*step)(GvTracker*, GkSurface*), GkSurface* surface) {
  // A listener may change the selection; only trackers still here are told.
  for (GvTracker* tracker : GetTrackers()) {
    // A listener that deselected an object cancels the gesture; the rest are then not told.
    if (gesture_ != Gesture::kRunning) return;
    // Skips a tracker erased since the copy was taken.
    if (std::none_of(trackers_.begin(), trackers_.end(), [&](const auto& t) { return t.get() == tracker; })) continue;
    if (tracker != grabbed_) tracker->FollowTracker(*grabbed_);
    receivers_.Broadcast(step, tracker, surface);
  }
}

void GvTrackerManager::CancelGesture() {
  gesture_ = Gesture::kCancelled;
  grabbed_ = nullptr;
  // The whole client area is repainted, since previews of several trackers may be on screen.
  if (GvView* view = ActiveView()) view->Invalidate(view->GetClientDeviceRect());
}

// --- Drawing and hit tests ---------------------------------------------------------

void GvTrackerManager::Draw(GkSurface* surface) {
  // Handles never reach a printed page.
  if (surface == nullptr || hidden_ || surface->IsPrinting()) return;
  for (const auto& tracker : trackers_) tracker->Draw(*surface, rotationMode_);
}

bool GvTrackerManager::HitHandle(int x, int y) const {
  // The handle index is not needed here and is discarded.
  int handle = 0;
  return std::any_of(trackers_.begin(), trackers_.end(),
                     [&](const auto& tracker) { return HitHandle(*tracker, x, y, handle); });
}

bool GvTrackerManager::HitHandle(const GvTracker& tracker, int x, int y, int& handle) const {
  if (hidden_) return false;
  // Without a surface the active view's current mapping sizes the handles.
  return tracker.HitHandle(x, y, CurrentMapping(), rotationMode_, handle);
}

void GvTrackerManager::InvalidateHandles(const GmObject* object) const {
  GvView* view = ActiveView();
  if (view == nullptr || object == nullptr) return;
  GkRect bounds = object->GetBounds();
  // Empty bounds have no handles, so there is nothing to repaint.
  if (bounds.IsRectNull()) return;
  bounds.NormalizeRect();
  GkRect device = view->ToDevice(bounds);
  // The handles reach a few pixels beyond the bounds (and further when
  // flat bounds are grown).
  device.InflateRect(2 * GvTracker::kHandlePixels + 1, 2 * GvTracker::kHandlePixels + 1);
  view->Invalidate(device);
}

// --- Modes -----------------------------------------------------------------------------

void GvTrackerManager::SetRotationMode(bool on) {
  // An unchanged mode leaves the trackers and the screen alone.
  if (rotationMode_ == on) return;
  rotationMode_ = on;
  for (const auto& tracker : trackers_) {
    tracker->SetOperation(on ? GvTracker::kRotate : GvTracker::kMove);
    InvalidateHandles(tracker->GetObject());
  }
}

void GvTrackerManager::SetHidden(bool hidden) {
  if (hidden_ == hidden) return;
  hidden_ = hidden;
  for (const auto& tracker : trackers_) InvalidateHandles(tracker->GetObject());
}

void GvTrackerManager::SetConstrain(bool on) {
  // Remembered so trackers made later start with the same constraint.
  constrain_ = on;
  for (const auto& tracker : trackers_) tracker->SetConstrain(on);
}

// --- Listeners -----------------------------------------------------------------------

void GvTrackerManager::OnObjectSelecting(GmObject* object) {
  // Members of groups and objects off the page have no handles of their own.
  if (object == nullptr || FindTracker(object) != nullptr) return;
  if (!GmModelManager::GetInstance().GetDatabase().Contains(object)) return;
  auto tracker = std::make_unique<GvTracker>(object);
  // A new tracker starts in the current mode and constraint.
  tracker->SetOperation(rotationMode_ ? GvTracker::kRotate : GvTracker::kMove);
  tracker->SetConstrain(constrain_);
  trackers_.push_back(std::move(tracker));
  InvalidateHandles(object);
}

void GvTrackerManager::OnObjectDeselected(GmObject* object) {
  const auto it =
      std::find_if(trackers_.begin(), trackers_.end(), [&](const auto& tracker) { return tracker->GetObject() == object; });
  if (it == trackers_.end()) return;
  trackers_.erase(it);
  InvalidateHandles(object);
  // Any tracker leaving cancels a running drag, grabbed or not.
  if (gesture_ == Gesture::kRunning) CancelGesture();
}

void GvTrackerManager::OnObjectChanged(GmObject* object) {
  if (GvTracker* tracker = FindTracker(object)) {
    // Re-attaches the object pointer the change event brings.
    tracker->SetObject(object);
    InvalidateHandles(object);
  }
}

void GvTrackerManager::OnKeyDown(UINT code, UINT, UINT, GkSurface*) {
  if (code == VK_SHIFT) SetConstrain(true);
}

void GvTrackerManager::OnKeyUp(UINT code, UINT, UINT, GkSurface*) {
  // Releasing Shift mid-drag clears the constraint at once; the next step sets it again from the
  // flags.
  if (code == VK_SHIFT) SetConstrain(false);
}
