#include "controllers/GcSelection.h"

#include <algorithm>

#include "controllers/GcSelectionEventReceiver.h"
#include "model/GmObject.h"

namespace {
// An embedded object of another application can only be selected alone.
constexpr int kEmbeddedObjectKind = 27;
}  // namespace

void GcSelection::AddReceiver(GcSelectionEventReceiver* receiver) { receivers_.Add(receiver); }

void GcSelection::RemoveReceiver(GcSelectionEventReceiver* receiver) { receivers_.Remove(receiver); }

GmObject* GcSelection::GetAt(int index) const {
  return index >= 0 && index < GetCount() ? members_[static_cast<size_t>(index)] : nullptr;
}

bool GcSelection::Contains(const GmObject* object) const {
  return std::find(members_.begin(), members_.end(), object) != members_.end();
}

void GcSelection::Select(GmObject* object) {
  for (GmObject* member : std::vector<GmObject*>(members_)) Deselect(member);
  members_.clear();
  if (object != nullptr) {
    Selecting(object);
    members_.push_back(object);
  }
  Changed();
}

void GcSelection::Add(GmObject* object) {
  if (object == nullptr || Contains(object)) return;
  if (object->GetKind() == kEmbeddedObjectKind) return;
  if (!members_.empty() && members_.front()->GetKind() == kEmbeddedObjectKind) return;
  Selecting(object);
  members_.push_back(object);
  Changed();
}

void GcSelection::Remove(GmObject* object) {
  if (!Contains(object)) return;
  Deselect(object);
  // A listener may have changed the selection while being told.
  const auto it = std::find(members_.begin(), members_.end(), object);
  if (it != members_.end()) members_.erase(it);
  Changed();
}

void GcSelection::Clear() {
  for (GmObject* member : std::vector<GmObject*>(members_)) Deselect(member);
  members_.clear();
  Changed();
}

void GcSelection::OnObjectRemoved(GmObject* object) {
  if (object != nullptr && Contains(object)) Remove(object);
}

void GcSelection::Deselect(GmObject* object) {
  receivers_.Broadcast(&GcSelectionEventReceiver::OnObjectDeselected, object);
}

void GcSelection::Selecting(GmObject* object) {
  receivers_.Broadcast(&GcSelectionEventReceiver::OnObjectSelecting, object);
}

void GcSelection::Changed() { receivers_.Broadcast(&GcSelectionEventReceiver::OnSelectionChanged, GetGroup()); }
