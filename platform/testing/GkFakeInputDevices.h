#pragma once
// Test doubles for timers and the key state.

#include <map>
#include <set>
#include <vector>

#include "platform/GkInput.h"

/// Keys held are set by the test; installs itself for its lifetime.
class GkFakeKeyState final : public GkKeyState {
 public:
  GkFakeKeyState();
  ~GkFakeKeyState() override;
  bool IsKeyDown(int virtualKey) const override { return down_.count(virtualKey) != 0; }
  void Press(int virtualKey) { down_.insert(virtualKey); }
  void Release(int virtualKey) { down_.erase(virtualKey); }

 private:
  std::set<int> down_;
  GkKeyState* previous_;
};

/// Records running timers; the test decides when time passes.
class GkFakeTimerHost final : public GkTimerHost {
 public:
  void SetTimer(UINT id, UINT milliseconds) override { running_[id] = milliseconds; }
  void KillTimer(UINT id) override { running_.erase(id); }
  bool IsRunning(UINT id) const { return running_.count(id) != 0; }
  /// The interval of a running timer, 0 when it is not running.
  UINT Interval(UINT id) const;

 private:
  std::map<UINT, UINT> running_;
};
