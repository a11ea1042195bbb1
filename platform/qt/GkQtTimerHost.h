#pragma once
// Timers of the toolkit's event loop for whoever is not a window: each id
// runs one repeating timer, and its expiry is handed to the handler on the
// user-interface thread.

#include <QObject>
#include <functional>
#include <map>

#include "platform/GkInput.h"

class GkQtTimerHost final : public QObject, public GkTimerHost {
 public:
  explicit GkQtTimerHost(std::function<void(UINT)> expired) : expired_(std::move(expired)) {}
  void SetTimer(UINT id, UINT milliseconds) override;
  void KillTimer(UINT id) override;

 protected:
  void timerEvent(QTimerEvent* event) override;

 private:
  std::function<void(UINT)> expired_;
  std::map<int, UINT> ids_;  // the toolkit's timer id → ours
};
