#pragma once
#include "support/GkEventReceiver.h"

class GmGroup;
class GmObject;

/// Hears changes of the selection. An object's leaving or entering is told
/// before the selection changes, the whole change after it.
class GcSelectionEventReceiver : public GkEventReceiver {
 public:
  virtual void OnSelectionChanged(GmGroup* /*selection*/) {}
  virtual void OnObjectSelecting(GmObject*) {}
  virtual void OnObjectDeselected(GmObject*) {}
};
