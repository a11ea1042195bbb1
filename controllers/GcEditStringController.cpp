/*
 * Edits a plain text object's bytes in place, with the caret kept as a byte offset that moves only
 * by whole code page 932 characters. Activate takes the first selected text, puts the caret at its
 * end and joins the event lists, and Deactivate hides the caret and leaves them. Insert and Erase
 * copy the string, change the copy, ask the session for its snapshot first and then store the copy
 * back and redraw the caret. There is no history of its own: Undo and Redo end editing and use the
 * page's.
 */
#include "controllers/GcEditStringController.h"

#include <algorithm>
#include <cstdlib>

#include "controllers/GcActiveViewCaret.h"
#include "controllers/GcControllerManager.h"
#include "figures/GmString.h"
#include "formula/CEFormulaEditor.h"
#include "model/GmModelManager.h"
#include "platform/GkCmdUI.h"
#include "platform/GkCp932.h"
#include "resources/PlotwiseCommands.h"
#include "views/GvTrackerManager.h"
#include "views/GvView.h"
#include "views/GvViewManager.h"

namespace {

GvViewManager& Views() { return GvViewManager::GetInstance(); }
GmObjectDatabase& Page() { return GmModelManager::GetInstance().GetDatabase(); }
GcSelection& Selection() { return GcControllerManager::GetInstance().GetSelection(); }

/// The keys the editor answers beside the caret's and Backspace (Windows
/// virtual-key codes).
enum Key : UINT { kKeyEnter = 13, kKeyDelete = 46 };

}  // namespace

GcEditStringController::GcEditStringController() { SetCanStepBack(false); }

void GcEditStringController::JoinLists(int prompt, int guidance) {
  SetStatusPromptId(prompt);
  SetGuidanceTextId(guidance);
  SetStepCount(1);
  SetCurrentStep(1);
  Views().AddViewReceiver(this);
  Views().AddMouseReceiver(this);
  Views().AddKeyReceiver(this);
}

void GcEditStringController::LeaveLists() {
  Views().RemoveViewReceiver(this);
  Views().RemoveMouseReceiver(this);
  Views().RemoveKeyReceiver(this);
}

void GcEditStringController::Activate() {
  GcGeneralController::Activate();
  text_ = dynamic_cast<GmString*>(Selection().GetAt(0));
  // Started before the early return, so a pending placing step is used up even when nothing is
  // edited.
  session_.Start();
  if (text_ == nullptr) {
    // Nothing to edit: the selection tool takes over once this switch ends.
    GcControllerManager::GetInstance().SelectNeutral();
    return;
  }
  JoinLists(kCmdDrawText, kStrGuideTextEditing);
  // The text is edited, not moved: the handles take nothing meanwhile.
  Views().GetTrackerManager().SetHidden(true);
  // A byte count, so the caret starts after the last character.
  caret_ = text_->GetText().size();
  lead_ = 0;
  ShowCaret();
}

void GcEditStringController::Deactivate() {
  HideCaret();
  LeaveLists();
  text_ = nullptr;
  Selection().Clear();
  Views().GetTrackerManager().SetHidden(false);
}

void GcEditStringController::EndEditing() {
  Selection().Clear();
  GcControllerManager::GetInstance().SelectNeutral();
}

bool GcEditStringController::OnUpdateCommand(UINT id, GkCmdUI* cmdUI) {
  if (id == kCmdDrawText) {
    cmdUI->Enable(true);
    cmdUI->SetCheck(1);
    return true;
  }
  return GcGeneralController::OnUpdateCommand(id, cmdUI);
}

bool GcEditStringController::OnCommand(UINT id) {
  if (id == kCmdDrawText) {
    EndEditing();
    return true;
  }
  return GcGeneralController::OnCommand(id);
}

void GcEditStringController::ShowCaret() {
  if (text_ == nullptr) return;
  GcActiveViewCaret& caret = GcActiveViewCaret::Get();
  caret.ShowCaret(text_->GetCaretRect(caret_));
  caret.SetTextInput(true, text_->GetPageFont());
}

void GcEditStringController::HideCaret() {
  GcActiveViewCaret& caret = GcActiveViewCaret::Get();
  caret.HideCaret();
  caret.SetTextInput(false, {});
}

std::size_t GcEditStringController::PreviousBoundary() const {
  // Walks forward from the start, since in code page 932 a trail byte can look like a single-byte
  // character and the boundaries cannot be found by walking backwards. For example, with "a", one
  // two-byte character and then "b", a caret at 3 gives 1, and a caret at 0 gives 0.
  const std::string& text = text_->GetText();
  std::size_t at = 0;
  std::size_t previous = 0;
  while (at < caret_ && at < text.size()) {
    previous = at;
    char32_t cp = 0;
    at += GkCp932::DecodeCharacter(std::string_view(text).substr(at), cp);
  }
  return previous;
}

std::size_t GcEditStringController::NextBoundary() const {
  const std::string& text = text_->GetText();
  // For example, a caret at 1 before a two-byte character gives 3; at or past the end it gives the
  // size.
  if (caret_ >= text.size()) return text.size();
  char32_t cp = 0;
  return caret_ + GkCp932::DecodeCharacter(std::string_view(text).substr(caret_), cp);
}

void GcEditStringController::Insert(const std::string& bytes) {
  session_.BeforeChange();
  std::string text = text_->GetText();
  // The caret is clamped in case it lies past the end.
  text.insert(std::min(caret_, text.size()), bytes);
  // The old size is used because SetText has not run yet, so the new caret sits just after the
  // inserted bytes.
  caret_ = std::min(caret_, text_->GetText().size()) + bytes.size();
  text_->SetText(text);
  ShowCaret();
}

void GcEditStringController::Erase(bool before) {
  const std::size_t from = before ? PreviousBoundary() : caret_;
  const std::size_t to = before ? caret_ : NextBoundary();
  // Backspace at the start or Delete at the end erases nothing and takes no snapshot.
  if (from >= to) return;
  session_.BeforeChange();
  std::string text = text_->GetText();
  text.erase(from, to - from);
  caret_ = from;
  text_->SetText(text);
  ShowCaret();
}

void GcEditStringController::OnChar(UINT code, UINT, UINT, GkSurface*) {
  if (text_ == nullptr || code > 0xFF) return;
  const auto byte = static_cast<unsigned char>(code);
  if (lead_ != 0) {
    // The trail byte is taken whatever its value.
    const std::string pair{static_cast<char>(lead_), static_cast<char>(byte)};
    lead_ = 0;
    Insert(pair);
    return;
  }
  // Control bytes are filtered only after a pending lead byte has been handled.
  if (byte < 0x20 || byte == 0x7F) return;  // control keys are OnKeyDown's
  if (GkCp932::IsLeadByte(byte)) {
    lead_ = byte;
    return;
  }
  Insert(std::string(1, static_cast<char>(byte)));
}

void GcEditStringController::OnKeyDown(UINT code, UINT, UINT, GkSurface*) {
  if (text_ == nullptr) return;
  // Any key press drops a half-typed two-byte character.
  lead_ = 0;
  switch (code) {
    case CEFormulaEditor::kKeyBackspace:
      Erase(true);
      return;
    case kKeyDelete:
      Erase(false);
      return;
    case CECaretManager::kKeyLeft:
      caret_ = PreviousBoundary();
      break;
    case CECaretManager::kKeyRight:
      caret_ = NextBoundary();
      break;
    case CECaretManager::kKeyHome:
      caret_ = 0;
      break;
    case CECaretManager::kKeyEnd:
      caret_ = text_->GetText().size();
      break;
    case kKeyEnter:
      EndEditing();
      return;
    default:
      // Other keys change nothing and leave the caret as drawn.
      return;
  }
  ShowCaret();
}

void GcEditStringController::OnClick(int x, int y, UINT, GkSurface*) {
  if (text_ == nullptr) return;
  if (!text_->HitTestBounds(x, y)) {
    EndEditing();
    return;
  }
  // The character boundary nearest to the click.
  const std::string& text = text_->GetText();
  std::size_t best = 0;
  // Every character boundary is compared with the click by the left edge of its caret rectangle,
  // and on a tie the earlier boundary is kept. For example, with edges at 10, 20 and 30 and a
  // click at 24, the distances are 14, 4 and 6, so the caret goes to the second boundary.
  int bestDistance = std::abs(text_->GetCaretRect(0).left - x);
  for (std::size_t at = 0; at < text.size();) {
    char32_t cp = 0;
    at += GkCp932::DecodeCharacter(std::string_view(text).substr(at), cp);
    const int distance = std::abs(text_->GetCaretRect(at).left - x);
    if (distance < bestDistance) {
      best = at;
      bestDistance = distance;
    }
  }
  caret_ = best;
  lead_ = 0;
  ShowCaret();
}

void GcEditStringController::OnActivateView(bool activate, GvView*, GvView*, GkSurface*) {
  if (activate) {
    ShowCaret();
  } else {
    HideCaret();
  }
}

// Typing here keeps no history of its own, so only the page's history counts.
bool GcEditStringController::CanUndo() { return Page().CanUndo(); }

bool GcEditStringController::Undo() {
  EndEditing();
  Page().Undo();
  return true;
}

bool GcEditStringController::CanRedo() { return Page().CanRedo(); }

bool GcEditStringController::Redo() {
  EndEditing();
  Page().Redo();
  return true;
}

bool GcEditStringController::DeleteSelection() {
  // Erases the character after the caret, since there is no selection to delete; returns true even
  // with no text.
  if (text_ != nullptr) Erase(false);
  return true;
}
