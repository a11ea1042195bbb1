#pragma once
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
};
