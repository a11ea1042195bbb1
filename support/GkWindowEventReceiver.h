#pragma once
#include "support/GkEventReceiver.h"

/// Hears about the application's idle time.
class GkWindowEventReceiver : public GkEventReceiver {
 public:
  virtual void OnIdle() {}
};
