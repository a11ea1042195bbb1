/*
 * Edits a formula text in place. Activate takes the first selected figure that has a formula,
 * joins the view, mouse and key lists, hides the handles and hands the formula to the
 * CEFormulaEditor, and Deactivate reverses each of these. Presses and drags place the caret or
 * extend the selection, typed bytes become elements through GcMakeTypedElement, and every change
 * goes through Change. Change asks the session for its page snapshot before editing and tells the
 * figure afterwards. Undo and Redo use the editor's history while it has steps, then end editing
 * and use the page's.
 */
#include "controllers/GcEditController.h"

#include "controllers/GcCommandTable.h"
#include "controllers/GcActiveViewCaret.h"
#include "controllers/GcControllerManager.h"
#include "controllers/GcTypedElement.h"
#include "figures/GmBaseString.h"
#include "formula/CENumericalFormula.h"
#include "model/GmModelManager.h"
#include "platform/GkCmdUI.h"
#include "platform/GkCp932.h"
#include "platform/GkInput.h"
#include "resources/PlotwiseCommands.h"
#include "views/GvTrackerManager.h"
#include "views/GvView.h"
#include "views/GvViewManager.h"

namespace {

GvViewManager& Views() { return GvViewManager::GetInstance(); }
GmObjectDatabase& Page() { return GmModelManager::GetInstance().GetDatabase(); }
GcSelection& Selection() { return GcControllerManager::GetInstance().GetSelection(); }

// Linear search of the zoom table by command id; false for any id the table lacks.
bool IsZoomCommand(UINT id) {
  for (const GcZoomCommand& step : GcZoomCommands()) {
    if (step.id == id) return true;
  }
  return false;
}

/// The keys the editor answers beside the caret's (Windows virtual-key
/// codes).
enum Key : UINT { kKeyDelete = 46 };

}  // namespace

GcEditController::GcEditController(int prompt, int guidance) : prompt_(prompt), guidance_(guidance) {
  // Editing is a single step, so there is no earlier step to go back to.
  SetCanStepBack(false);
}

void GcEditController::Activate() {
  GcGeneralController::Activate();
  // Null when the first selected object is not a GmBaseString.
  figure_ = dynamic_cast<GmBaseString*>(Selection().GetAt(0));
  // Started before the early return, so a pending placing step is used up even when there is
  // nothing to edit.
  session_.Start();
  CENumericalFormula* formula = figure_ == nullptr ? nullptr : figure_->GetFormula();
  if (formula == nullptr) {
    figure_ = nullptr;
    // Nothing to edit: the selection tool takes over once this switch ends.
    GcControllerManager::GetInstance().SelectNeutral();
    return;
  }
  SetStatusPromptId(prompt_);
  SetGuidanceTextId(guidance_);
  SetStepCount(1);
  SetCurrentStep(1);
  Views().AddViewReceiver(this);
  Views().AddMouseReceiver(this);
  Views().AddKeyReceiver(this);
  // A drag in the text selects: the handles take none while editing.
  Views().GetTrackerManager().SetHidden(true);
  // A lead byte or press left over from an earlier session must not carry into this one.
  lead_ = 0;
  selecting_ = false;
  editor_.Begin(&GcActiveViewCaret::Get(), formula);
}

void GcEditController::Deactivate() {
  editor_.End();
  figure_ = nullptr;
  Selection().Clear();
  Views().GetTrackerManager().SetHidden(false);
  Views().RemoveViewReceiver(this);
  Views().RemoveMouseReceiver(this);
  Views().RemoveKeyReceiver(this);
}

void GcEditController::EndEditing() {
  Selection().Clear();
  GcControllerManager::GetInstance().SelectNeutral();
}

void GcEditController::FormulaChanged() {
  if (figure_ != nullptr) figure_->ContentChanged();
}

template <typename Edit>
bool GcEditController::Change(Edit&& edit) {
  // With no figure the edit never runs and no snapshot is taken.
  if (figure_ == nullptr) return false;
  // The snapshot is requested before the edit runs, so the page is captured unchanged, and it is
  // requested whether or not the edit then changes anything.
  session_.BeforeChange();
  const bool changed = edit();
  if (changed) FormulaChanged();
  return changed;
}

bool GcEditController::OnCommand(UINT id) {
  const bool handled = GcGeneralController::OnCommand(id);
  // The layout is redone only when the base class actually handled the zoom.
  if (handled && IsZoomCommand(id) && figure_ != nullptr) editor_.Relayout();
  return handled;
}

// --- Mouse --------------------------------------------------------------------------------

void GcEditController::OnLButtonDown(int x, int y, UINT, GkSurface*) {
  if (figure_ == nullptr) return;
  // Only a press that placed the caret lets later moves and drags extend the selection.
  selecting_ = editor_.Caret().PlaceAt({x, y}, false);
}

void GcEditController::OnMouseMove(int x, int y, UINT flags, GkSurface*) {
  // A move extends the selection only while the left button is still down, so a release missed
  // elsewhere stops the selection here.
  if (selecting_ && (flags & MK_LBUTTON) != 0) editor_.Caret().PlaceAt({x, y}, true);
}

void GcEditController::OnDrag(int x, int y, UINT, GkSurface*) {
  if (selecting_) editor_.Caret().PlaceAt({x, y}, true);
}

void GcEditController::OnLButtonUp(int, int, UINT, GkSurface*) { selecting_ = false; }

void GcEditController::OnEndDrag(int, int, UINT, GkSurface*) { selecting_ = false; }

void GcEditController::OnClick(int x, int y, UINT, GkSurface*) {
  if (figure_ == nullptr) return;
  const GvView* view = Views().GetActiveView();
  // Clicks in a child view never end editing, even outside the formula's bounds.
  if (view != nullptr && view->IsChildView()) return;
  if (!figure_->HitTestBounds(x, y)) EndEditing();
}

// --- Keys ---------------------------------------------------------------------------------

bool GcEditController::InsertTyped(std::string_view bytes) {
  // The element is made at the caret's position with characterSize_, which starts at 105; with no
  // element, false is returned and no snapshot is taken.
  CEPart* element = GcMakeTypedElement(bytes, editor_.Caret().GetCaret(), characterSize_);
  if (element == nullptr) return false;
  return Change([&] { return editor_.Insert(element); });
}

void GcEditController::OnChar(UINT code, UINT, UINT, GkSurface*) {
  // Codes above one byte are dropped; a two-byte character arrives as two calls, a lead byte and
  // then its trail byte.
  if (figure_ == nullptr || code > 0xFF) return;
  const auto byte = static_cast<unsigned char>(code);
  if (lead_ != 0) {
    // The trail byte is taken whatever its value, so a lead byte always pairs with the very next
    // character.
    const char pair[] = {static_cast<char>(lead_), static_cast<char>(byte)};
    lead_ = 0;
    InsertTyped(std::string_view(pair, 2));
    return;
  }
  if (GkCp932::IsLeadByte(byte)) {
    lead_ = byte;
    return;
  }
  // Backspace arrives as a key too; other control characters make nothing.
  if (byte == '\b') return;
  const char single = static_cast<char>(byte);
  InsertTyped(std::string_view(&single, 1));
}

void GcEditController::OnKeyDown(UINT code, UINT, UINT, GkSurface*) {
  if (figure_ == nullptr) return;
  // Any key press drops a half-typed two-byte character.
  lead_ = 0;
  const bool shift = GkIsKeyDown(VK_SHIFT);
  const bool ctrl = GkIsKeyDown(VK_CONTROL);
  // Shift and Control are read when the key arrives and are passed only to the editor's own keys,
  // not to the two deletions.
  if (code == CEFormulaEditor::kKeyBackspace) {
    Change([&] { return editor_.DeleteBefore(); });
  } else if (code == kKeyDelete) {
    Change([&] { return editor_.Caret().HasSelection() ? editor_.DeleteSelection() : editor_.DeleteAfter(); });
  } else {
    editor_.OnKeyDown(code, shift, ctrl);
  }
}

void GcEditController::OnActivateView(bool activate, GvView*, GvView*, GkSurface*) {
  if (figure_ == nullptr) return;
  if (activate) {
    editor_.Caret().Show();
  } else {
    editor_.Caret().Hide();
  }
}

// --- Edit operations ------------------------------------------------------------------------

bool GcEditController::GetCopyObjects(GcObjectList& list) {
  // Returns true even when nothing is selected and the list stays unchanged.
  for (CEPart* element : editor_.Caret().GetSelectedElements()) list.push_back(element);
  return true;
}

bool GcEditController::PasteObjects(GcObjectList& list) {
  std::vector<CEPart*> elements;
  for (GkObject* object : list) {
    if (auto* element = dynamic_cast<CEPart*>(object)) elements.push_back(element);
  }
  // A single object that is not a formula element refuses the whole list, as does having no
  // figure.
  if (figure_ == nullptr || elements.size() != list.size()) {
    GcGeneralController::PasteObjects(list);  // discards them
    return false;
  }
  // The list is emptied before the paste, so the caller no longer finds the elements there.
  list.clear();
  return Change([&] { return editor_.Paste(std::move(elements)); });
}

bool GcEditController::CanDelete() { return figure_ != nullptr; }

bool GcEditController::CanUndo() { return editor_.CanUndo() || Page().CanUndo(); }

bool GcEditController::Undo() {
  if (editor_.CanUndo()) {
    // True whether or not the editor's step changed anything.
    Change([&] { return editor_.Undo(); });
    return true;
  }
  // A page-level step: editing ends first, so no editor holds what it replaces.
  EndEditing();
  Page().Undo();
  return true;
}

bool GcEditController::CanRedo() { return editor_.CanRedo() || Page().CanRedo(); }

bool GcEditController::Redo() {
  if (editor_.CanRedo()) {
    Change([&] { return editor_.Redo(); });
    return true;
  }
  EndEditing();
  Page().Redo();
  return true;
}

bool GcEditController::DeleteSelection() {
  // The same choice as the Delete key: the selection when there is one, else the element after the
  // caret.
  Change([&] { return editor_.Caret().HasSelection() ? editor_.DeleteSelection() : editor_.DeleteAfter(); });
  return true;
}

// --- The formula tool's editor ----------------------------------------------------------------

GcEditNumericStringController::GcEditNumericStringController()
    : GcEditController(kCmdDrawFormula, kStrGuideFormula) {}

bool GcEditNumericStringController::OnUpdateCommand(UINT id, GkCmdUI* cmdUI) {
  // Both formula commands show enabled and checked for as long as this editor is the tool.
  if (id == kCmdDrawFormula || id == kCmdEditFormula) {
    cmdUI->Enable(true);
    cmdUI->SetCheck(1);
    return true;
  }
  return GcEditController::OnUpdateCommand(id, cmdUI);
}

bool GcEditNumericStringController::OnCommand(UINT id) {
  if (id == kCmdDrawFormula || id == kCmdEditFormula) {
    // Choosing either formula command again ends editing the same way EndEditing does.
    Selection().Clear();
    GcControllerManager::GetInstance().SelectNeutral();
    return true;
  }
  return GcEditController::OnCommand(id);
}
