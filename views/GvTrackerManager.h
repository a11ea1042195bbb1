#pragma once
// The selection handles: one tracker for every selected top-level object,
// kept by listening to the selection, drawn after the figures. The manager
// sees drag gestures before the tools and takes those that start on a
// handle or on a selected object's bounds, telling its tracker listeners
// (the selection tool) about each step, once per tracker: every selected
// object follows the grabbed one with the same offset, factors and angle.
// It hears Shift (as the first key listener) so the constraint shows at
// once, and takes one undo snapshot when a gesture ends.

#include <memory>
#include <vector>

#include "model/GmModelEventReceiver.h"
#include "platform/GkMapping.h"
#include "platform/GkTypes.h"
#include "support/GkEventReceiverList.h"
#include "views/GcSelectionEventReceiver.h"
#include "views/GvKeyEventReceiver.h"
#include "views/GvTracker.h"
#include "views/GvTrackerEventReceiver.h"

class GkSurface;

class GvTrackerManager : public GcSelectionEventReceiver, public GmModelEventReceiver, public GvKeyEventReceiver {
 public:
  void AddReceiver(GvTrackerEventReceiver* receiver);
  void RemoveReceiver(GvTrackerEventReceiver* receiver);

  /// The trackers in selection order.
  std::vector<GvTracker*> GetTrackers() const;
  /// The tracker of an object, or null.
  GvTracker* FindTracker(const GmObject* object) const;
  /// The tracker a running drag follows, or null.
  GvTracker* GetGrabbedTracker() const { return grabbed_; }

  /// Each answers whether the handles took the gesture, in which case the
  /// mouse listeners do not see it. A drag is taken when it starts on a
  /// handle or a body; every step of a taken gesture is then the handles',
  /// also after its tracker has gone (the rest of the gesture does nothing).
  /// Nothing is taken while hidden.
  bool BeginDrag(int x, int y, UINT flags, GkSurface* surface);
  bool Drag(int x, int y, UINT flags, GkSurface* surface);
  bool EndDrag(int x, int y, UINT flags, GkSurface* surface);
  /// Draws the handles after the figures with the surface's pen and brush;
  /// never while hidden or on a printed page.
  void Draw(GkSurface* surface);
  /// Whether the page point is on a handle of any tracker, as the active
  /// view shows the page now.
  bool HitHandle(int x, int y) const;
  /// The handle (0-7) of a tracker under the point, as the active view
  /// shows the page now; false when there is none.
  bool HitHandle(const GvTracker& tracker, int x, int y, int& handle) const;

  /// Rotation mode: corners turn the objects and side handles do nothing.
  /// Switching it sets every tracker's operation and repaints the handles.
  void SetRotationMode(bool on);
  bool IsRotationMode() const { return rotationMode_; }
  /// Hidden handles are neither drawn nor grabbed.
  void SetHidden(bool hidden);
  bool IsHidden() const { return hidden_; }

  // GcSelectionEventReceiver: a top-level page object entering the
  // selection gets a tracker; one leaving loses it. A tracker that goes
  // while a drag runs ends the drag: its previews are repainted away.
  void OnObjectSelecting(GmObject* object) override;
  void OnObjectDeselected(GmObject* object) override;
  // GmModelEventReceiver: a changed object is attached to its tracker again.
  void OnObjectChanged(GmObject* object) override;
  // GvKeyEventReceiver: Shift switches every tracker's constraint.
  void OnKeyDown(UINT code, UINT repeat, UINT flags, GkSurface* surface) override;
  void OnKeyUp(UINT code, UINT repeat, UINT flags, GkSurface* surface) override;

 private:
  enum class Gesture { kNone, kRunning, kCancelled };

  /// The mapping of the active view, or the reference mapping without one.
  static GkMapping CurrentMapping(const GkSurface* surface = nullptr);
  void SetConstrain(bool on);
  /// Every tracker but the grabbed one takes its values; the listeners hear
  /// each tracker through step.
  void Broadcast(void (GvTrackerEventReceiver::*step)(GvTracker*, GkSurface*), GkSurface* surface);
  /// Repaints the handles of an object in the active view.
  void InvalidateHandles(const GmObject* object) const;
  /// A tracker went during a drag: forget the drag and repaint the view, so
  /// no preview is left behind.
  void CancelGesture();

  std::vector<std::unique_ptr<GvTracker>> trackers_;
  GkEventReceiverList<GvTrackerEventReceiver> receivers_;
  bool rotationMode_ = false;
  bool hidden_ = false;
  bool constrain_ = false;
  GvTracker* grabbed_ = nullptr;
  Gesture gesture_ = Gesture::kNone;
};
