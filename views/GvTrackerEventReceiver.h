#pragma once
#include "support/GkEventReceiver.h"

class GkSurface;
class GvTracker;

/// Hears the steps of a drag on the selection handles, once per tracker.
class GvTrackerEventReceiver : public GkEventReceiver {
 public:
  virtual void OnTrackBegin(GvTracker*, GkSurface*) {}
  virtual void OnTrackMove(GvTracker*, GkSurface*) {}
  virtual void OnTrackEnd(GvTracker*, GkSurface*) {}
};
