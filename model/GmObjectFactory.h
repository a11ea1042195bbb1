#pragma once
// Creates page objects by kind number (the number stored in files and used
// by the tools), clones them through their stored form, and keeps removed
// objects alive until the application is idle, so an object removed while
// a message is handled stays valid until that message is done.

#include <functional>
#include <map>
#include <vector>

#include "model/GmObjectKind.h"
#include "support/GkWindowEventReceiver.h"

struct GkClassInfo;
class GmGroup;
class GmObject;

class GmObjectFactory : public GkWindowEventReceiver {
 public:
  /// Registers a figure class in one row: known by name to the archive (its
  /// class record) and made by kind by the factory (with its class record's
  /// creator). A later registration of the same kind replaces the earlier.
  static void RegisterKind(int kind, const GkClassInfo& cls);

  GmObjectFactory() = default;
  GmObjectFactory(const GmObjectFactory&) = delete;
  GmObjectFactory& operator=(const GmObjectFactory&) = delete;
  ~GmObjectFactory() override;

  /// A new default object of the kind; null for a kind nobody registered.
  GmObject* CreateObject(int kind) const;
  /// A new empty group (the kind is not used).
  GmGroup* CreateGroup(int kind) const;
  /// A copy made by writing the object and reading it back into a new one
  /// of the same kind; null when that fails.
  GmObject* CloneBySerialization(GmObject* object) const;

  /// Takes ownership of a removed object; discarding it again does nothing.
  void Discard(GmObject* object);
  /// Whether the object (not yet deleted) waits in the discard set.
  bool IsDiscarded(const GmObject* object) const;

  /// Deletes every discarded object, also those discarded meanwhile.
  void OnIdle() override;

 private:
  using Creator = std::function<GmObject*()>;
  static std::map<int, Creator>& Kinds();
  std::vector<GmObject*> discarded_;  // each once: the object knows it is here
};
