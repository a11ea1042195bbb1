#pragma once
// Brackets around one content box: each side one glyph of the
// "Zelvo Kigou1 New" face, a small one around content lower than twice that
// face's character height, a tall one otherwise, drawn in a font as high as
// the content plus a tenth. The twelve classes differ only in their glyphs;
// a matrix and a system of equations add their own content to the same
// brackets.

#include <string>
#include <string_view>

#include "formula/CNfNumericalFormula.h"
#include "platform/GkSurface.h"

/// Round brackets; the base of every bracket construct.
class CNfParentheses : public CNfNumericalFormula {
  GK_DECLARE_CLASS()

 public:
  /// The glyphs of one bracket family, small then tall, left then right;
  /// an empty text leaves that side without a bracket.
  struct Glyphs {
    std::string_view smallLeft, smallRight, tallLeft, tallRight;
  };

  static GkObject* Create();
  CNfParentheses() : CNfParentheses(Round()) {}

  CNfContainer* GetContent() const { return GetBox(0); }
  /// Whether the last layout chose the tall glyphs.
  bool IsTall() const { return tall_; }
  /// The font the glyphs were drawn in at the last layout.
  const GkLogFont& GetBracketFont() const { return font_; }

  /// The content between the glyphs; the construct as high as the content.
  void LayoutRows(CEFontMetrics& metrics) override;
  /// The content, then the glyphs in the bracket font and the ink colour.
  bool DrawPart(GkSurface& surface) override;
  /// Brackets holding the nodes of the children in order (a matrix's and
  /// a table's cells, a system's rows).
  bool BuildExpression(CMExContainer& target) const override;

  static Glyphs Round();
  static Glyphs Curly();
  static Glyphs Square();
  static Glyphs MiddleLarge();
  /// Only the left or only the right glyphs of a family.
  static Glyphs LeftOf(const Glyphs& family);
  static Glyphs RightOf(const Glyphs& family);

 protected:
  explicit CNfParentheses(const Glyphs& glyphs) : glyphs_(glyphs) {}
  /// Lays out the content box (already measured) between the glyphs: its
  /// size is the content's height H. Matrices lay out their cells first.
  void PlaceAround(CEFontMetrics& metrics, const GkRect& inner, const CEGlyphBox& content);
  /// Where the content block starts: after the left glyph.
  int GetLeftWidth() const { return leftWidth_; }

 private:
  /// A glyph's advance in the bracket font.
  int GlyphWidth(CEFontMetrics& metrics, std::string_view glyph) const;
  std::string_view Left() const { return tall_ ? glyphs_.tallLeft : glyphs_.smallLeft; }
  std::string_view Right() const { return tall_ ? glyphs_.tallRight : glyphs_.smallRight; }

  Glyphs glyphs_;
  // Layout's, not stored.
  bool tall_ = false;
  GkLogFont font_;
  int leftWidth_ = 0;
  int rightLeft_ = 0;
};

/// Declares a bracket class made of a family of glyphs.
#define CNF_DECLARE_BRACKETS(Name, glyphs)    \
  class Name : public CNfParentheses {        \
    GK_DECLARE_CLASS()                        \
                                              \
   public:                                    \
    static GkObject* Create();                \
    Name() : CNfParentheses(glyphs) {}        \
  };

CNF_DECLARE_BRACKETS(CNfLargeParentheses, Curly())
CNF_DECLARE_BRACKETS(CNfMiddleParentheses, Square())
CNF_DECLARE_BRACKETS(CNfMiddleLargeParentheses, MiddleLarge())
CNF_DECLARE_BRACKETS(CNfLeftParentheses, LeftOf(Round()))
CNF_DECLARE_BRACKETS(CNfRightParentheses, RightOf(Round()))
CNF_DECLARE_BRACKETS(CNfLargeLeftParentheses, LeftOf(Curly()))
CNF_DECLARE_BRACKETS(CNfLargeRightParentheses, RightOf(Curly()))
CNF_DECLARE_BRACKETS(CNfMiddleLeftParentheses, LeftOf(Square()))
CNF_DECLARE_BRACKETS(CNfMiddleRightParentheses, RightOf(Square()))
CNF_DECLARE_BRACKETS(CNfMiddleLargeLeftParentheses, LeftOf(MiddleLarge()))
CNF_DECLARE_BRACKETS(CNfMiddleLargeRightParentheses, RightOf(MiddleLarge()))

#undef CNF_DECLARE_BRACKETS
