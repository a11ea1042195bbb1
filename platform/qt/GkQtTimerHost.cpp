/*
 * Maps caller timer ids onto the toolkit's repeating timers on this QObject and hands each expiry
 * to the callback with the caller's id.
 */
#include "platform/qt/GkQtTimerHost.h"

#include <QTimerEvent>
#include <algorithm>
#include <cstdint>

void GkQtTimerHost::SetTimer(UINT id, UINT milliseconds) {
  // Setting an id that is already running restarts it with the new interval instead of adding a
  // second timer.
  KillTimer(id);
  // Intervals beyond INT32_MAX are clamped to fit startTimer's int.
  const int running = startTimer(static_cast<int>(std::min<UINT>(milliseconds, INT32_MAX)));
  // A timer id of 0 means the timer did not start, so nothing is recorded.
  if (running != 0) ids_[running] = id;
}

void GkQtTimerHost::KillTimer(UINT id) {
  for (auto it = ids_.begin(); it != ids_.end(); ++it) {
    if (it->second != id) continue;
    killTimer(it->first);
    ids_.erase(it);
    return;
  }
}

void GkQtTimerHost::timerEvent(QTimerEvent* event) {
  const auto it = ids_.find(event->timerId());
  // Events for timers no longer in the map are dropped.
  if (it == ids_.end()) return;
  if (expired_) expired_(it->second);
}
