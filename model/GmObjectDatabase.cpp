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
  if (!Contains(object) || leaving_.count(object) != 0) return;
  // A listener that removes the object again while being told must not
  // start a second removal.
  leaving_.insert(object);
  receivers_.Broadcast(&GmModelEventReceiver::OnObjectRemoved, object);
  leaving_.erase(object);
  const auto it = std::find(root_.begin(), root_.end(), object);
  if (it == root_.end()) return;  // a listener emptied the page meanwhile
  root_.erase(it);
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

void GmObjectDatabase::Draw(GkSurface* surface, int mode) {
  drawMode_ = mode;
  if (surface == nullptr) return;
  for (GmObject* object : root_) object->Draw(surface);
}
