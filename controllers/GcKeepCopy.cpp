/*
 * Keeps the three keep-copy switches in a file-local array indexed by the enum's value, and leaves
 * copies through the model's factory and page.
 */
#include "controllers/GcKeepCopy.h"

#include "model/GmModelManager.h"

namespace {

bool keep[3] = {false, false, false};

}  // namespace

void GcSetKeepCopy(GcKeepCopy change, bool on) { keep[static_cast<int>(change)] = on; }

bool GcKeepsCopy(GcKeepCopy change) { return keep[static_cast<int>(change)]; }

void GcLeaveCopy(GmObject* object) {
  GmModelManager& model = GmModelManager::GetInstance();
  GmObject* copy = model.GetFactory().CloneBySerialization(object);
  // A copy the page refuses is handed back to the factory's Discard.
  if (copy != nullptr && !model.GetDatabase().AddObject(copy, false)) model.GetFactory().Discard(copy);
}

void GcLeaveCopyIfKept(GcKeepCopy change, GmObject* object) {
  if (GcKeepsCopy(change)) GcLeaveCopy(object);
}
