#pragma once
// The one ordered set of selected objects. Listeners hear each object
// leaving or entering before the set changes, and the whole change after.

#include <vector>

#include "model/GmModelEventReceiver.h"
#include "support/GkEventReceiverList.h"

class GcSelectionEventReceiver;
class GmGroup;
class GmObject;

class GcSelection : public GmModelEventReceiver {
 public:
  void AddReceiver(GcSelectionEventReceiver* receiver);
  void RemoveReceiver(GcSelectionEventReceiver* receiver);

  const std::vector<GmObject*>& GetObjects() const { return members_; }
  int GetCount() const { return static_cast<int>(members_.size()); }
  GmObject* GetAt(int index) const;
  bool Contains(const GmObject* object) const;
  /// The selection as a group; null until the model has groups.
  GmGroup* GetGroup() const { return nullptr; }

  /// Makes the object the whole selection.
  void Select(GmObject* object);
  /// Adds the object (once).
  void Add(GmObject* object);
  /// Takes one object out.
  void Remove(GmObject* object);
  /// Empties the selection.
  void Clear();

  /// An object leaving the page leaves the selection too.
  void OnObjectRemoved(GmObject* object) override;

 private:
  void Deselect(GmObject* object);
  void Selecting(GmObject* object);
  void Changed();

  std::vector<GmObject*> members_;
  GkEventReceiverList receivers_;
};
