#pragma once
// Timers and the asynchronous key state, as the drawing view and the tools
// need them.

#include "platform/GkTypes.h"

/// Virtual key codes the system asks about.
enum GkVirtualKey : int {
  VK_LBUTTON = 0x01,
  VK_RBUTTON = 0x02,
  VK_MBUTTON = 0x04,
  VK_SHIFT = 0x10,
  VK_CONTROL = 0x11,
  VK_MENU = 0x12,  // Alt
};

/// Flags of key messages, as the platform's key data carries them.
enum GkKeyFlags : UINT {
  KF_REPEAT = 0x4000,  // the key was down already: an auto-repeat
  KF_UP = 0x8000,      // the key is being released
};

/// A window's timers: SetTimer replaces a running timer of the same id.
class GkTimerHost {
 public:
  virtual ~GkTimerHost() = default;
  virtual void SetTimer(UINT id, UINT milliseconds) = 0;
  virtual void KillTimer(UINT id) = 0;
};

/// Whether a key or mouse button is held at this moment.
class GkKeyState {
 public:
  virtual ~GkKeyState() = default;
  virtual bool IsKeyDown(int virtualKey) const = 0;
};

/// Installs the process-wide key state (null: nothing is ever held);
/// returns the previous one. The caller keeps ownership.
GkKeyState* GkSetKeyState(GkKeyState* state);
bool GkIsKeyDown(int virtualKey);
/// The mouse-key flags (MK_*) of what is held now.
UINT GkCurrentMouseFlags();
