#pragma once
#include "platform/GkTypes.h"
#include "support/GkEventReceiver.h"

class GkSurface;

/// Hears the drawing view's keyboard input.
class GvKeyEventReceiver : public GkEventReceiver {
 public:
  virtual void OnChar(UINT /*code*/, UINT /*repeat*/, UINT /*flags*/, GkSurface*) {}
  virtual void OnDeadChar(UINT, UINT, UINT, GkSurface*) {}
  virtual void OnKeyDown(UINT, UINT, UINT, GkSurface*) {}
  virtual void OnKeyUp(UINT, UINT, UINT, GkSurface*) {}
};
