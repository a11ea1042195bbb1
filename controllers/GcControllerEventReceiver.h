#pragma once
#include "support/GkEventReceiver.h"

class GcController;

/// Hears switches of the active tool and changes of its guidance steps.
class GcControllerEventReceiver : public GkEventReceiver {
 public:
  virtual void OnControllerChanging(GcController* /*outgoing*/) {}
  virtual void OnControllerChanged(GcController* /*incoming*/) {}
  virtual void OnGuidanceChanged(GcController*) {}
};
