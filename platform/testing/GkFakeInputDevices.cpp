#include "platform/testing/GkFakeInputDevices.h"

// Installs itself as the key state, keeping whatever was installed before.
GkFakeKeyState::GkFakeKeyState() : previous_(GkSetKeyState(this)) {}

// Restores the previous key state, so nested fakes must be destroyed in reverse order.
GkFakeKeyState::~GkFakeKeyState() { GkSetKeyState(previous_); }

UINT GkFakeTimerHost::Interval(UINT id) const {
  const auto it = running_.find(id);
  // Gives 0 for an id with no running timer.
  return it == running_.end() ? 0 : it->second;
}
