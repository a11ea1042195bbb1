#pragma once
// What the caret manager needs of the window that shows the formula being
// edited. The view side implements it: it turns page rectangles into
// pixels, paints the caret and the selection and feeds the input method.

#include <vector>

#include "platform/GkGeometry.h"
#include "platform/GkSurface.h"

class CECaretView {
 public:
  virtual ~CECaretView() = default;

  /// Shows the caret at the glyph rectangle of the element it stands
  /// before (page units): a bar at its left edge, as tall as it.
  virtual void ShowCaret(const GkRect& glyph) = 0;
  virtual void HideCaret() = 0;
  /// The glyph rectangles of the selected elements (page units), painted
  /// with a highlight under the text; empty when nothing is selected.
  virtual void SetSelection(const std::vector<GkRect>& glyphs) = 0;
  /// Whether text is being edited (the input method is offered only then)
  /// and the font its compositions are shown in (page units).
  virtual void SetTextInput(bool editing, const GkLogFont& font) = 0;
  /// Paints a page rectangle again.
  virtual void InvalidatePage(const GkRect& page) = 0;
};
