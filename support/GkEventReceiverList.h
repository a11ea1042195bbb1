#pragma once
// An ordered list of listeners that does not own them. Broadcasts run over
// a snapshot, so listeners may join or leave while being notified: one
// that joins is first called by the next broadcast, one that leaves is not
// called again, even by the running broadcast (it may already be gone).

#include <vector>

#include "support/GkEventReceiver.h"

class GkEventReceiverList {
 public:
  /// Appends the receiver unless it is already present.
  void Add(GkEventReceiver* receiver);
  /// Removes the receiver; an absent one is ignored.
  void Remove(GkEventReceiver* receiver);
  bool Contains(const GkEventReceiver* receiver) const;
  /// A copy of the receivers in registration order.
  std::vector<GkEventReceiver*> Snapshot() const { return receivers_; }
  int GetCount() const { return static_cast<int>(receivers_.size()); }

  /// Calls op with args on every receiver registered when the broadcast
  /// starts and still registered when its turn comes. Every receiver on
  /// this list must have been added as an Interface.
  template <typename Interface, typename... Params, typename... Args>
  void Broadcast(void (Interface::*op)(Params...), Args&&... args) const {
    for (GkEventReceiver* receiver : Snapshot()) {
      if (!Contains(receiver)) continue;
      (static_cast<Interface*>(receiver)->*op)(args...);
    }
  }

 private:
  std::vector<GkEventReceiver*> receivers_;
};
