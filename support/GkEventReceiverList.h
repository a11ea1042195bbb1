#pragma once
// An ordered list of listeners of one interface that does not own them.
// Broadcasts run over a snapshot, so listeners may join or leave while
// being notified: one that joins is first called by the next broadcast, one
// that leaves is not called again, even by the running broadcast (it may
// already be gone).

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <vector>

#include "support/GkEventReceiver.h"

template <typename Interface>
class GkEventReceiverList {
 public:
  /// Appends the receiver unless it is already present (or null).
  void Add(Interface* receiver) {
    static_assert(std::is_base_of_v<GkEventReceiver, Interface>, "listeners derive from GkEventReceiver");
    if (receiver == nullptr || Contains(receiver)) return;
    receivers_.push_back(receiver);
  }
  /// Removes the receiver; an absent one is ignored.
  void Remove(Interface* receiver) {
    const auto it = std::find(receivers_.begin(), receivers_.end(), receiver);
    if (it != receivers_.end()) receivers_.erase(it);
  }
  bool Contains(const Interface* receiver) const {
    return std::find(receivers_.begin(), receivers_.end(), receiver) != receivers_.end();
  }
  /// A copy of the receivers in registration order.
  std::vector<Interface*> Snapshot() const { return receivers_; }
  int GetCount() const { return static_cast<int>(receivers_.size()); }

  /// Calls op with args on every receiver registered when the broadcast
  /// starts and still registered when its turn comes.
  template <typename... Params, typename... Args>
  void Broadcast(void (Interface::*op)(Params...), Args&&... args) const {
    // The snapshot of the usual few receivers is kept on the stack: the
    // page broadcasts every change of every object.
    constexpr std::size_t kOnStack = 16;
    Interface* onStack[kOnStack];
    std::vector<Interface*> onHeap;
    Interface* const* first = onStack;
    const std::size_t count = receivers_.size();
    if (count <= kOnStack) {
      std::copy(receivers_.begin(), receivers_.end(), onStack);
    } else {
      onHeap = receivers_;
      first = onHeap.data();
    }
    for (Interface* const* it = first; it != first + count; ++it) {
      if (!Contains(*it)) continue;
      ((*it)->*op)(args...);
    }
  }

 private:
  std::vector<Interface*> receivers_;
};
