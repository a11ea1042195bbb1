#include "model/GmObjectFactory.h"

#include "model/GmObject.h"

GmObjectFactory::~GmObjectFactory() { OnIdle(); }

void GmObjectFactory::Discard(GmObject* object) {
  if (object == nullptr || !discarded_.insert(object).second) return;
  object->ReleaseResources();
}

void GmObjectFactory::OnIdle() {
  // Swap first: deleting an object may discard further objects.
  while (!discarded_.empty()) {
    std::set<GmObject*> doomed;
    doomed.swap(discarded_);
    for (GmObject* object : doomed) delete object;
  }
}
