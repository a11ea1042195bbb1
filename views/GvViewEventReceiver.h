#pragma once
#include "platform/GkGeometry.h"
#include "platform/GkTypes.h"
#include "support/GkEventReceiver.h"

class GkSurface;
class GvView;

/// Hears about the drawing view's paint passes and activation.
class GvViewEventReceiver : public GkEventReceiver {
 public:
  virtual void OnDrawFeedback(GkSurface*) {}
  virtual void OnDrawBegin(GkSurface*) {}
  virtual void OnDrawEnd(GkSurface*) {}
  virtual void OnDrawUnderlay(GkSurface*) {}
  virtual void OnActivateView(bool /*activate*/, GvView* /*activated*/, GvView* /*deactivated*/, GkSurface*) {}
  virtual void OnSetCursor(const GkPoint* /*pagePoint*/, GkSurface*) {}
  virtual void OnEraseFeedback(GkSurface*) {}
};
