#pragma once
#include "platform/GkGeometry.h"
#include "support/GkEventReceiver.h"

class GmObject;

/// Hears about objects entering, leaving and changing on the page.
class GmModelEventReceiver : public GkEventReceiver {
 public:
  virtual void OnObjectAdded(GmObject*) {}
  /// Sent with the object before it leaves the page, then once more with
  /// null after it has left.
  virtual void OnObjectRemoved(GmObject*) {}
  virtual void OnObjectChanged(GmObject*) {}
  /// The page was put back as it was (undo), without a word about single
  /// objects: before is the bounds of what was restored, after those of
  /// what the page held until then. Views repaint both.
  virtual void OnPageRestored(const GkRect& /*before*/, const GkRect& /*after*/) {}
};
