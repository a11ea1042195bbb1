#include "formula/CEUndoRecords.h"

#include <utility>

#include "formula/CECaretManager.h"
#include "formula/CEContainer.h"
#include "formula/CEPart.h"

const GkClassInfo CEUndoContainer::kClassInfo{"CEUndoContainer", 0, &CGkUndoContainer::kClassInfo,
                                              &CEUndoContainer::Create};
const GkClassInfo CEUndoAddPart::kClassInfo{"CEUndoAddPart", 0, &CGkUndoPart::kClassInfo, &CEUndoAddPart::Create};
const GkClassInfo CEUndoDeletePart::kClassInfo{"CEUndoDeletePart", 0, &CGkUndoPart::kClassInfo,
                                               &CEUndoDeletePart::Create};
const GkClassInfo CEUndoChangePart::kClassInfo{"CEUndoChangePart", 0, &CGkUndoPart::kClassInfo,
                                               &CEUndoChangePart::Create};

GkObject* CEUndoContainer::Create() { return new CEUndoContainer; }
GkObject* CEUndoAddPart::Create() { return new CEUndoAddPart; }
GkObject* CEUndoDeletePart::Create() { return new CEUndoDeletePart; }
GkObject* CEUndoChangePart::Create() { return new CEUndoChangePart; }

namespace {

// Hands a reverting record to the group collecting them, if any.
void Revert(CEUndoTarget* target, CGkUndoPart* record) {
  if (target != nullptr && target->reverting != nullptr) {
    target->reverting->Push(record);
  } else {
    record->Delete();
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// CEUndoAddPart

CEUndoAddPart::CEUndoAddPart(CEUndoTarget* target, std::vector<CEPart*> added)
    : target_(target), added_(std::move(added)) {}

int CEUndoAddPart::Undo(int) {
  std::vector<CEUndoDeletePart::Removed> removed;
  CECaretManager* caret = target_ != nullptr ? target_->caret : nullptr;
  int result = 1;
  // The last added goes first, so each element's next one is still there
  // to put it back before.
  while (!added_.empty()) {
    CEPart* element = added_.back();
    CEContainer* parent = element->GetParent();
    if (parent == nullptr) {
      result = 0;
      break;
    }
    const CEPart* before = element->GetNext();
    if (caret != nullptr && caret->GetCaret() != nullptr && element->FindPart(caret->GetCaret()) != nullptr) {
      caret->PlaceCaret(parent->GetPartAfter(element));
    }
    if (!element->Detach()) {
      result = 0;
      break;
    }
    added_.pop_back();
    removed.push_back({element, parent, before});
  }
  // Whatever was taken out is owned by the record that puts it back.
  Revert(target_, new CEUndoDeletePart(target_, std::move(removed)));
  return result;
}

// ---------------------------------------------------------------------------
// CEUndoDeletePart

CEUndoDeletePart::CEUndoDeletePart(CEUndoTarget* target, std::vector<Removed> removed)
    : target_(target), removed_(std::move(removed)) {}

CEUndoDeletePart::~CEUndoDeletePart() {
  for (const Removed& r : removed_) delete r.element;
}

int CEUndoDeletePart::Undo(int) {
  std::vector<CEPart*> restored;
  // Back in the reverse order of taking out: each goes before the element
  // that followed it then, which is in place again by now.
  while (!removed_.empty()) {
    const Removed r = removed_.back();
    if (!r.parent->InsertBefore(r.before, r.element)) return 0;
    removed_.pop_back();
    restored.insert(restored.begin(), r.element);
  }
  Revert(target_, new CEUndoAddPart(target_, std::move(restored)));
  return 1;
}

// ---------------------------------------------------------------------------
// CEUndoChangePart

CEUndoChangePart::CEUndoChangePart(CEUndoTarget* target, CEPart* element)
    : target_(target), element_(element), before_(element->Clone()) {}

int CEUndoChangePart::Undo(int) {
  if (element_ == nullptr || before_ == nullptr) return 0;
  Revert(target_, new CEUndoChangePart(target_, element_));
  element_->CopyAttributes(*before_);
  return 1;
}
