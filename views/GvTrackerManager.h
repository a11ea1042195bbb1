#pragma once
// The selection handles. The manager sees drag gestures before the tools
// and takes those that start on a handle, telling its tracker listeners
// about each step instead.

#include "model/GmModelEventReceiver.h"
#include "platform/GkTypes.h"
#include "support/GkEventReceiverList.h"
#include "views/GcSelectionEventReceiver.h"
#include "views/GvKeyEventReceiver.h"
#include "views/GvTrackerEventReceiver.h"

class GkSurface;

class GvTrackerManager : public GcSelectionEventReceiver, public GmModelEventReceiver, public GvKeyEventReceiver {
 public:
  void AddReceiver(GvTrackerEventReceiver* receiver);
  void RemoveReceiver(GvTrackerEventReceiver* receiver);

  /// Each answers whether the handles took the gesture, in which case the
  /// mouse listeners do not see it. No handles exist yet, so none is taken.
  bool BeginDrag(int x, int y, UINT flags, GkSurface* surface);
  bool Drag(int x, int y, UINT flags, GkSurface* surface);
  bool EndDrag(int x, int y, UINT flags, GkSurface* surface);
  /// Draws the handles after the figures (never on a printed page). No
  /// handles exist yet, so nothing is drawn.
  void Draw(GkSurface* surface);

 private:
  GkEventReceiverList<GvTrackerEventReceiver> receivers_;
};
