/*
 * Keeps the selection in a group that refers to the objects without owning them, and reports every
 * change to the registered receivers. Select, Remove and Clear broadcast a deselection for each
 * object that leaves before it is detached. Select and Add broadcast OnObjectSelecting for an
 * object before it joins. Each call that gets past its early returns ends with one
 * OnSelectionChanged carrying the group. Model events go through Remove, so receivers hear the
 * same sequence as for an edit made by the user.
 */
#include "controllers/GcSelection.h"

#include "model/GmModelManager.h"
#include "model/GmObject.h"
#include "model/GmObjectKind.h"

void GcSelection::AddReceiver(GcSelectionEventReceiver* receiver) { receivers_.Add(receiver); }

void GcSelection::RemoveReceiver(GcSelectionEventReceiver* receiver) { receivers_.Remove(receiver); }

void GcSelection::Select(GmObject* object) {
  // Loops over a copy of the members, so a receiver that changes the selection while handling the
  // deselection cannot invalidate this loop.
  for (GmObject* member : std::vector<GmObject*>(group_.GetMembers())) Deselect(member);
  group_.DetachAll();
  if (object != nullptr) {
    Selecting(object);
    group_.AddMember(object);
  }
  // This also fires when object is null, so Select(nullptr) empties the selection and still
  // announces it.
  Changed();
}

void GcSelection::Add(GmObject* object) {
  if (object == nullptr || Contains(object)) return;
  // An embedded object of another application can only be selected alone.
  if (object->GetKind() == kKindOleObject) return;
  // An embedded object already in the selection blocks every addition; with the check above, such
  // an object can only be the sole member.
  if (!group_.IsEmpty() && group_.GetAt(0)->GetKind() == kKindOleObject) return;
  Selecting(object);
  group_.AddMember(object);
  Changed();
}

void GcSelection::Remove(GmObject* object) {
  if (!Contains(object)) return;
  Deselect(object);
  group_.DetachMember(object);
  Changed();
}

void GcSelection::Clear() {
  for (GmObject* member : std::vector<GmObject*>(group_.GetMembers())) Deselect(member);
  group_.DetachAll();
  Changed();
}

void GcSelection::OnObjectRemoved(GmObject* object) {
  if (object != nullptr && Contains(object)) Remove(object);
}

void GcSelection::OnPageRestored(const GkRect&, const GkRect&) {
  const GmObjectFactory& factory = GmModelManager::GetInstance().GetFactory();
  // Iterates over a copy because Remove detaches members while the loop runs; each discarded
  // member gets its own deselection and change broadcast.
  for (GmObject* member : std::vector<GmObject*>(group_.GetMembers())) {
    if (factory.IsDiscarded(member)) Remove(member);
  }
}

void GcSelection::Deselect(GmObject* object) {
  receivers_.Broadcast(&GcSelectionEventReceiver::OnObjectDeselected, object);
}

void GcSelection::Selecting(GmObject* object) {
  receivers_.Broadcast(&GcSelectionEventReceiver::OnObjectSelecting, object);
}

void GcSelection::Changed() { receivers_.Broadcast(&GcSelectionEventReceiver::OnSelectionChanged, &group_); }
