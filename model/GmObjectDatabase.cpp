#include "model/GmObjectDatabase.h"

#include <algorithm>

#include "model/GmModelEventReceiver.h"
#include "model/GmModelManager.h"
#include "model/GmObject.h"

GmObjectDatabase::~GmObjectDatabase() {
  for (GmObject* object : root_) delete object;
}

void GmObjectDatabase::AddReceiver(GmModelEventReceiver* receiver) { receivers_.Add(receiver); }

void GmObjectDatabase::RemoveReceiver(GmModelEventReceiver* receiver) { receivers_.Remove(receiver); }

void GmObjectDatabase::AddObject(GmObject* object) {
  if (object == nullptr) return;
  root_.push_back(object);
  receivers_.Broadcast(&GmModelEventReceiver::OnObjectAdded, object);
}

void GmObjectDatabase::RemoveObject(GmObject* object) {
  const auto it = std::find(root_.begin(), root_.end(), object);
  if (it == root_.end()) return;
  receivers_.Broadcast(&GmModelEventReceiver::OnObjectRemoved, object);
  // A listener may already have taken it off while being told.
  const auto still = std::find(root_.begin(), root_.end(), object);
  if (still != root_.end()) root_.erase(still);
  GmModelManager::GetInstance().GetFactory().Discard(object);
  receivers_.Broadcast(&GmModelEventReceiver::OnObjectRemoved, static_cast<GmObject*>(nullptr));
}

void GmObjectDatabase::ObjectChanged(GmObject* object) {
  receivers_.Broadcast(&GmModelEventReceiver::OnObjectChanged, object);
}

void GmObjectDatabase::Clear() {
  std::vector<GmObject*> doomed;
  doomed.swap(root_);
  for (GmObject* object : doomed) GmModelManager::GetInstance().GetFactory().Discard(object);
}

bool GmObjectDatabase::Contains(const GmObject* object) const {
  return std::find(root_.begin(), root_.end(), object) != root_.end();
}

GkPoint GmObjectDatabase::SnapPoint(GkPoint point) const {
  for (GmObject* object : root_) {
    if (object->SnapPoint(&point)) break;
  }
  return point;
}
