#pragma once
// What the layout, caret and editing tests share: the fake metrics
// installed, formulas typed from text, and a caret view that keeps what it
// was told.

#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "FormulaTestKit.h"
#include "formula/CECaretView.h"
#include "formula/CEFakeFontMetrics.h"
#include "formula/CEFontMetrics.h"

/// With the fake metrics, a character of the default size (105) is 370
/// high with ascent 296, a single-byte character 185 wide.
class LayoutTest : public FormulaTest {
 protected:
  static constexpr int kHeight = 370;
  static constexpr int kAscent = 296;
  static constexpr int kWidth = 185;

  void SetUp() override {
    FormulaTest::SetUp();
    CEFontMetrics::Install(&metrics);
  }
  void TearDown() override {
    CEFontMetrics::Install(nullptr);
    FormulaTest::TearDown();
  }

  /// The element typing c gives: a line break for '\n', a tab for '\t', a
  /// space for ' ', else a character of the default attribute.
  static CEPart* Typed(char c) {
    CECharacter* element = c == '\n'   ? new CEReturnChar
                           : c == '\t' ? static_cast<CECharacter*>(new CETabChar)
                           : c == ' '  ? static_cast<CECharacter*>(new CESpaceChar)
                                       : new CECharacter;
    element->InitSpecial(nullptr);
    if (c != '\n' && c != '\t' && c != ' ') element->SetCharacter(static_cast<unsigned char>(c), nullptr);
    return element;
  }
  /// Appends the text's characters to a container.
  static void Type(CEContainer& box, std::string_view text) {
    for (const char c : text) Append(box, Typed(c));
  }
  /// A formula of text, laid out.
  std::unique_ptr<CENumericalFormula> Formula(std::string_view text) {
    auto formula = std::make_unique<CENumericalFormula>();
    formula->AppendEndMarker(nullptr);
    Type(*formula, text);
    formula->Layout(metrics);
    return formula;
  }
  /// The n-th child (0 the first).
  static CEPart* Child(const CEContainer& box, std::size_t n) { return Children(box).at(n); }

  CEFakeFontMetrics metrics;
};

/// A construct of two boxes stacked over each other, as a fraction is: the
/// caret passes from the upper box's end to the lower box's start, Up and
/// Down go between them, and neither box is ever deleted or selected
/// alone.
class TestConstruct : public CEHorizontalContainer {
 public:
  TestConstruct() {
    AppendEndMarker(nullptr);
    for (CEHorizontalContainer** box : {&upper, &lower}) {
      *box = new CEHorizontalContainer;
      (*box)->AppendEndMarker(nullptr);
      AppendChild(*box);
    }
  }

  bool HoldsCaret() const override { return false; }
  bool IsFixedChild(const CEPart& child) const override {
    return &child == upper || &child == lower || CEHorizontalContainer::IsFixedChild(child);
  }
  CEPart* GetFirstEditablePart() override { return upper->GetFirstEditablePart(); }
  CEPart* GetLastEditablePart() override { return lower->GetLastEditablePart(); }
  CEPart* GetPartBefore(CEPart* child) override {
    if (child == lower) return upper->GetLastEditablePart();
    return GetParent() != nullptr ? GetParent()->GetPartBefore(this) : nullptr;
  }
  CEPart* GetPartAfter(CEPart* child) override {
    if (child == upper) return lower->GetFirstEditablePart();
    return GetParent() != nullptr ? GetParent()->GetPartAfter(this) : nullptr;
  }
  CEPart* GetPartAbove(CEPart* child) override {
    if (child == lower) return upper->GetFirstEditablePart();
    return GetParent() != nullptr ? GetParent()->GetPartAbove(this) : nullptr;
  }
  CEPart* GetPartBelow(CEPart* child) override {
    if (child == upper) return lower->GetFirstEditablePart();
    return GetParent() != nullptr ? GetParent()->GetPartBelow(this) : nullptr;
  }
  void LayoutRows(CEFontMetrics& metrics) override {
    ForEachChild([&metrics](CEPart& child) { child.Measure(metrics); });
    const CEGlyphBox top = upper->GetGlyphBox();
    const CEGlyphBox bottom = lower->GetGlyphBox();
    PlaceChild(*upper, {0, 0, top.width, top.height});
    PlaceChild(*lower, {0, top.height, bottom.width, top.height + bottom.height});
    PlaceChild(*GetEndMarker(), {});
    SetGlyphBox({0, top.height, std::max(top.width, bottom.width), top.height + bottom.height});
  }

  CEHorizontalContainer* upper = nullptr;
  CEHorizontalContainer* lower = nullptr;
};

/// Keeps what the caret manager shows.
class RecordingCaretView : public CECaretView {
 public:
  void ShowCaret(const GkRect& glyph) override { caret = glyph; }
  void HideCaret() override { caret.reset(); }
  void SetSelection(const std::vector<GkRect>& glyphs) override { selection = glyphs; }
  void SetTextInput(bool on, const GkLogFont& f) override {
    editing = on;
    font = f;
  }
  void InvalidatePage(const GkRect& page) override { invalidated.push_back(page); }

  std::optional<GkRect> caret;
  std::vector<GkRect> selection;
  bool editing = false;
  GkLogFont font;
  std::vector<GkRect> invalidated;
};
