#pragma once
// The one ordered set of selected objects. Listeners hear each object
// leaving or entering before the set changes, and the whole change after.

#include <vector>

#include "model/GmGroup.h"
#include "model/GmModelEventReceiver.h"
#include "support/GkEventReceiverList.h"
#include "views/GcSelectionEventReceiver.h"

class GmObject;

class GcSelection : public GmModelEventReceiver {
 public:
  void AddReceiver(GcSelectionEventReceiver* receiver);
  void RemoveReceiver(GcSelectionEventReceiver* receiver);

  const std::vector<GmObject*>& GetObjects() const { return group_.GetMembers(); }
  int GetCount() const { return group_.GetCount(); }
  GmObject* GetAt(int index) const { return group_.GetAt(index); }
  bool Contains(const GmObject* object) const { return group_.Contains(object); }
  /// The selection as a group, for operations on all selected objects at
  /// once. It holds the objects without owning them.
  GmGroup* GetGroup() { return &group_; }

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
  /// An undo replaced the page: the objects it took off leave the selection.
  void OnPageRestored(const GkRect& before, const GkRect& after) override;

 private:
  void Deselect(GmObject* object);
  void Selecting(GmObject* object);
  void Changed();

  GmGroup group_{GmGroup::Membership::kRefers};
  GkEventReceiverList<GcSelectionEventReceiver> receivers_;
};
