#pragma once
// Creates objects and keeps removed ones alive until the application is
// idle, so an object removed while a message is handled stays valid until
// that message is done.

#include <set>

#include "support/GkWindowEventReceiver.h"

class GmObject;

class GmObjectFactory : public GkWindowEventReceiver {
 public:
  GmObjectFactory() = default;
  GmObjectFactory(const GmObjectFactory&) = delete;
  GmObjectFactory& operator=(const GmObjectFactory&) = delete;
  ~GmObjectFactory() override;

  /// Takes ownership of a removed object; discarding it again does nothing.
  void Discard(GmObject* object);
  bool IsDiscarded(const GmObject* object) const { return discarded_.count(const_cast<GmObject*>(object)) != 0; }

  /// Deletes every discarded object.
  void OnIdle() override;

 private:
  std::set<GmObject*> discarded_;
};
