/*
 * Forwards each caret call to the caret view of whichever view is active at that moment, looked up
 * anew on every call rather than kept, so a closed view is never reached; with no view manager, no
 * active view or a view without a caret view, the call does nothing.
 */
#include "controllers/GcActiveViewCaret.h"

#include "views/GvView.h"
#include "views/GvViewManager.h"

GcActiveViewCaret& GcActiveViewCaret::Get() {
  static GcActiveViewCaret caret;
  return caret;
}

CECaretView* GcActiveViewCaret::Active() {
  GvView* view = GvViewManager::HasInstance() ? GvViewManager::GetInstance().GetActiveView() : nullptr;
  return view == nullptr ? nullptr : view->GetCaretView();
}

void GcActiveViewCaret::ShowCaret(const GkRect& glyph) {
  if (CECaretView* view = Active()) view->ShowCaret(glyph);
}

void GcActiveViewCaret::HideCaret() {
  if (CECaretView* view = Active()) view->HideCaret();
}

void GcActiveViewCaret::SetSelection(const std::vector<GkRect>& glyphs) {
  if (CECaretView* view = Active()) view->SetSelection(glyphs);
}

void GcActiveViewCaret::SetTextInput(bool editing, const GkLogFont& font) {
  if (CECaretView* view = Active()) view->SetTextInput(editing, font);
}

void GcActiveViewCaret::InvalidatePage(const GkRect& page) {
  if (CECaretView* view = Active()) view->InvalidatePage(page);
}
