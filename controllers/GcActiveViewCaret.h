#pragma once
// The caret of whichever view is active when an editor shows it, or of
// none: editors never hold a window, which may go before the tool does
// (at the program's end) or have no caret of its own.

#include "formula/CECaretView.h"

class GcActiveViewCaret final : public CECaretView {
 public:
  /// The one every editor shows its caret through.
  static GcActiveViewCaret& Get();

  void ShowCaret(const GkRect& glyph) override;
  void HideCaret() override;
  void SetSelection(const std::vector<GkRect>& glyphs) override;
  void SetTextInput(bool editing, const GkLogFont& font) override;
  void InvalidatePage(const GkRect& page) override;

 private:
  /// The active view's caret; null without one.
  static CECaretView* Active();
};
