/*
 * Editing a formula runs through the caret manager and undo records. Each edit builds one
 * CEUndoContainer step of add, delete or change records that point at target_. Commit pushes the
 * step on the undo history, deletes every redo step, lays the formula out again and updates the
 * caret. Revert sets target_.reverting while a history undoes its newest step, so the records
 * collect their inverses into a new step, which then goes on the other history. Begin must come
 * before any edit, and End empties both histories.
 */
#include "formula/CEFormulaEditor.h"

#include <memory>

#include "formula/CEFontMetrics.h"
#include "formula/CENumericalFormula.h"
#include "formula/CESpecialCharacters.h"

namespace {

// The element before the caret a Backspace deletes: the previous real one
// in the caret's row.
CEPart* ElementBefore(const CEPart& caret) {
  // Walks back over the caret's earlier siblings, skipping those whose real flag is not 1; at the
  // start of a row it returns null, which TakeOut then refuses.
  for (CEPart* e = caret.GetPrevious(); e != nullptr; e = e->GetPrevious()) {
    if (e->GetRealFlag() == 1) return e;
  }
  return nullptr;
}

}  // namespace

// The undo records reach the caret through target_, so it is wired once to the member caret_ and
// stays valid for the editor's whole life.
CEFormulaEditor::CEFormulaEditor() { target_.caret = &caret_; }

CEFormulaEditor::~CEFormulaEditor() { End(); }

bool CEFormulaEditor::Begin(CECaretView* view, CENumericalFormula* formula, CEPart* caret) {
  // Ending first keeps the previous formula's steps from being replayed on the new one.
  End();
  if (view == nullptr || formula == nullptr) return false;
  // The formula is laid out before the caret attaches, so the caret is placed on current geometry.
  formula->Layout(CEFontMetrics::Current());
  return caret_.Attach(view, formula, caret, true);
}

void CEFormulaEditor::End() {
  ClearHistory();
  caret_.Detach();
}

void CEFormulaEditor::ClearHistory() {
  // Pops until the history is empty and deletes each popped step, together with what its records
  // hold.
  for (CGkUndoManager* history : {&undo_, &redo_}) {
    while (CGkUndoPart* step = history->Pop()) step->Delete();
  }
}

void CEFormulaEditor::Relayout() {
  CENumericalFormula* formula = caret_.GetFormula();
  if (formula == nullptr) return;
  formula->Layout(CEFontMetrics::Current());
  caret_.Update();
}

bool CEFormulaEditor::Commit(CEUndoContainer* step) {
  // An empty step is deleted instead of pushed, so Undo never reverts a step that does nothing.
  if (step->IsEmpty()) {
    step->Delete();
    return false;
  }
  undo_.Push(step);
  while (CGkUndoPart* undone = redo_.Pop()) undone->Delete();
  Relayout();
  return true;
}

// ---------------------------------------------------------------------------
// Edits

bool CEFormulaEditor::TakeOut(CEPart* element, std::vector<CEUndoDeletePart::Removed>& removed) {
  CEContainer* parent = element != nullptr ? element->GetParent() : nullptr;
  // A null element yields a null parent and is refused, as are end markers and a container's fixed
  // children.
  if (parent == nullptr || CEIsEndMarker(*element) || parent->IsFixedChild(*element)) return false;
  // The next sibling is kept so undo can put the element back in the same place.
  const CEPart* before = element->GetNext();
  // When the caret is the element or lies inside it, the caret moves past it first; otherwise it
  // would be left in the detached subtree.
  if (caret_.GetCaret() != nullptr && element->FindPart(caret_.GetCaret()) != nullptr) {
    caret_.PlaceCaret(parent->GetPartAfter(element));
  }
  // If detaching fails nothing is recorded, although the caret may already have moved.
  if (!element->Detach()) return false;
  removed.push_back({element, parent, before});
  return true;
}

bool CEFormulaEditor::DeleteSelectionInto(CEUndoContainer& group) {
  std::vector<CEUndoDeletePart::Removed> removed;
  // Refused elements stay where they are: a selection of three that includes an end marker yields
  // two removals.
  for (CEPart* element : caret_.GetSelectedElements()) TakeOut(element, removed);
  // The selection is cleared even when nothing could be taken out.
  caret_.RemoveSelection();
  if (removed.empty()) return false;
  // All removals go into a single delete record, so they are undone together.
  group.Push(new CEUndoDeletePart(&target_, std::move(removed)));
  return true;
}

bool CEFormulaEditor::Insert(CEPart* element) {
  std::vector<CEPart*> one;
  if (element != nullptr) one.push_back(element);
  return Paste(std::move(one));
}

bool CEFormulaEditor::Paste(std::vector<CEPart*> elements) {
  std::vector<std::unique_ptr<CEPart>> owned;
  // Ownership is taken before any check, so every early return deletes all the elements.
  for (CEPart* element : elements) owned.emplace_back(element);
  if (caret_.GetFormula() == nullptr || owned.empty()) return false;
  auto* step = new CEUndoContainer;
  // When a selection exists but none of it can be deleted, the step is dropped and nothing is
  // inserted.
  if (caret_.HasSelection() && !DeleteSelectionInto(*step)) {
    step->Delete();
    return false;
  }
  for (std::unique_ptr<CEPart>& element : owned) {
    // The caret is read again for each element, and each element goes in before it: with the caret
    // at x, pasting a then b gives a b x.
    CEPart* caret = caret_.GetCaret();
    auto* row = caret != nullptr ? dynamic_cast<CEPartContainer*>(caret->GetParent()) : nullptr;
    // A skipped element stays in owned and is deleted when Paste returns.
    if (row == nullptr || (CEIsLineBreak(*element) && !row->TakesLineBreaks())) continue;
    // An element that fails to go in is not recorded and is deleted with owned.
    if (!row->InsertBefore(caret, element.get())) continue;
    // Ownership passes to the record only after the insert has succeeded.
    step->Push(new CEUndoAddPart(&target_, {element.release()}));
  }
  return Commit(step);
}

bool CEFormulaEditor::DeleteBefore() {
  if (caret_.HasSelection()) return DeleteSelection();
  CEPart* caret = caret_.GetCaret();
  if (caret == nullptr) return false;
  std::vector<CEUndoDeletePart::Removed> removed;
  // TakeOut refuses a null element, so at a row's start no step is made.
  if (!TakeOut(ElementBefore(*caret), removed)) return false;
  auto* step = new CEUndoContainer;
  step->Push(new CEUndoDeletePart(&target_, std::move(removed)));
  return Commit(step);
}

bool CEFormulaEditor::DeleteAfter() {
  if (caret_.HasSelection()) return DeleteSelection();
  std::vector<CEUndoDeletePart::Removed> removed;
  // The element the caret stands before is the caret element itself.
  if (!TakeOut(caret_.GetCaret(), removed)) return false;
  auto* step = new CEUndoContainer;
  step->Push(new CEUndoDeletePart(&target_, std::move(removed)));
  return Commit(step);
}

bool CEFormulaEditor::DeleteSelection() {
  auto* step = new CEUndoContainer;
  // The result is not checked; when nothing was deleted, Commit drops the empty step and answers
  // false.
  DeleteSelectionInto(*step);
  return Commit(step);
}

bool CEFormulaEditor::ChangeSelection(const std::function<void(CEPart&)>& change) {
  const std::vector<CEPart*> selected = caret_.GetSelectedElements();
  if (selected.empty()) return false;
  auto* step = new CEUndoContainer;
  for (CEPart* element : selected) {
    // Each element's record is made before change runs, so undo restores the attributes it had
    // before.
    step->Push(new CEUndoChangePart(&target_, element));
    change(*element);
  }
  return Commit(step);
}

bool CEFormulaEditor::OnKeyDown(UINT key, bool shift, bool ctrl) {
  if (key == kKeyBackspace) return DeleteBefore();
  return caret_.OnKeyDown(key, shift, ctrl);
}

// ---------------------------------------------------------------------------
// History

bool CEFormulaEditor::Revert(CGkUndoManager& from, CGkUndoManager& to) {
  // There is nothing to revert without a step or a formula being edited.
  if (from.IsEmpty() || caret_.GetFormula() == nullptr) return false;
  caret_.RemoveSelection();
  auto* reverting = new CEUndoContainer;
  // While reverting is set, the records being undone push their redo records into it; it is
  // cleared at once so later edits record nothing there.
  target_.reverting = reverting;
  const int undone = from.Undo(0);
  target_.reverting = nullptr;
  // When undoing produced no inverse records, no redo step is kept.
  if (reverting->IsEmpty()) {
    reverting->Delete();
  } else {
    to.Push(reverting);
  }
  Relayout();
  return undone != 0;
}

bool CEFormulaEditor::Undo() { return Revert(undo_, redo_); }

bool CEFormulaEditor::Redo() { return Revert(redo_, undo_); }
