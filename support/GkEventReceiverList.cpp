/*
 * Keeps an ordered list of receiver pointers without null or duplicate entries: Add appends only
 * absent receivers, and Remove and Contains search it linearly.
 */
#include "support/GkEventReceiverList.h"

#include <algorithm>

void GkEventReceiverList::Add(GkEventReceiver* receiver) {
  if (receiver == nullptr || Contains(receiver)) return;
  receivers_.push_back(receiver);
}

void GkEventReceiverList::Remove(GkEventReceiver* receiver) {
  const auto it = std::find(receivers_.begin(), receivers_.end(), receiver);
  // Erasing only the first match is enough because Add never stores a receiver twice.
  if (it != receivers_.end()) receivers_.erase(it);
}

bool GkEventReceiverList::Contains(const GkEventReceiver* receiver) const {
  return std::find(receivers_.begin(), receivers_.end(), receiver) != receivers_.end();
}
