#include "support/GkUndo.h"

#include <iterator>
#include <vector>

const GkClassInfo CGkUndoPart::kClassInfo{"CGkUndoPart", 0, &CGkObject::kClassInfo, &CGkUndoPart::Create};
// The records follow the class tree, so a kind-of test answers as a cast would.
const GkClassInfo CGkUndoContainer::kClassInfo{"CGkUndoContainer", 0, &CGkUndoPart::kClassInfo,
                                               &CGkUndoContainer::Create};
const GkClassInfo CGkUndoManager::kClassInfo{"CGkUndoManager", 0, &CGkUndoContainer::kClassInfo,
                                             &CGkUndoManager::Create};

GkObject* CGkUndoPart::Create() { return new CGkUndoPart; }

int CGkUndoPart::Undo(int) { return 1; }

GkObject* CGkUndoContainer::Create() { return new CGkUndoContainer; }

bool CGkUndoContainer::CopyTo(CGkUndoPart* target) const {
  // The limit goes first: the copied children are appended without
  // trimming, as the source holds them.
  if (auto* group = dynamic_cast<CGkUndoContainer*>(target)) group->limit_ = limit_;
  return CGkBaseContainer::CopyTo(target);
}

void CGkUndoContainer::SetLimit(unsigned limit) {
  limit_ = limit;
  TrimToLimit();
}

void CGkUndoContainer::Push(CGkUndoPart* record) {
  AddTail(record);
  TrimToLimit();
}

CGkUndoPart* CGkUndoContainer::Pop() { return IsEmpty() ? nullptr : Detach(std::prev(NoPosition())); }

int CGkUndoContainer::Undo(int arg) {
  // The positions of the records held now, newest first: positions stay
  // valid while other records come and go, so records added while undoing
  // (anywhere in the list) are never reached.
  std::vector<Position> held;
  held.reserve(GetCount());
  for (Position at = GetChildren().begin(); at != NoPosition(); ++at) held.push_back(at);
  int result = 1;
  for (auto at = held.rbegin(); at != held.rend(); ++at) {
    CGkUndoPart* record = Detach(*at);
    if (record->Undo(arg) == 0) result = 0;
    record->Delete();
  }
  return result;
}

void CGkUndoContainer::TrimToLimit() {
  while (limit_ != 0 && GetCount() > limit_) Detach(GetChildren().begin())->Delete();
}

GkObject* CGkUndoManager::Create() { return new CGkUndoManager; }

int CGkUndoManager::Undo(int arg) {
  CGkUndoPart* step = Pop();
  if (step == nullptr) return 0;
  const int result = step->Undo(arg);
  step->Delete();
  return result;
}
