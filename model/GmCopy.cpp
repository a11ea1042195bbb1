/*
 * Groups clones rather than originals; a clone the group refuses goes back to the factory's
 * Discard.
 */
#include "model/GmCopy.h"

#include "model/GmModelManager.h"

bool GmCopy::AddMember(GmObject* object) {
  if (object == nullptr) return false;
  GmObject* copy = object->Clone(object);
  if (copy == nullptr) return false;
  if (GmGroup::AddMember(copy)) return true;
  GmModelManager::GetInstance().GetFactory().Discard(copy);
  return false;
}
