/*
 * Drives a CECaretManager over laid-out test formulas with key presses, clicks and direct
 * placement, then checks where the caret lands, what it selects and what it reports to a recording
 * view. Make builds a laid-out formula and keeps it in the fixture, and Edit then attaches the
 * manager with the caret before the first element. Key forwards a key code to OnKeyDown, and At
 * turns the caret's element into text. The RecordingCaretView captures the caret rectangle,
 * selection rectangles, font, editing flag and invalidations that the manager pushes out. Keys,
 * clicks and SetCaret act only while a formula is attached.
 */
#include <gtest/gtest.h>

#include <climits>

#include "LayoutTestKit.h"
#include "formula/CECaretManager.h"

namespace {

// Fixture holding one test's formulas, the recording view and the caret manager.
class CECaretTest : public LayoutTest {
 protected:
  /// Starts editing formula with the caret before its first element.
  void Edit(CENumericalFormula& formula) { ASSERT_TRUE(caret.Attach(&view, &formula, nullptr, true)); }
  /// Presses a caret key.
  bool Key(UINT key, bool shift = false) { return caret.OnKeyDown(key, shift, false); }
  /// The caret's element as its text ("\n" a line break, "" the end marker).
  std::string At() const { return Text(*caret.GetCaret()); }

  /// A formula of text, laid out, kept until the editing is over.
  CENumericalFormula* Make(std::string_view text) { return formulas.emplace_back(Formula(text)).get(); }

  // Each formula sits behind a unique_ptr, so its address stays fixed while the vector grows and
  // the pointers Make returned stay valid.
  std::vector<std::unique_ptr<CENumericalFormula>> formulas;  // outlive what edits them
  // Receives what the manager reports: an optional caret rectangle that is empty while hidden, one
  // selection rectangle per selected element, the composition font, the editing flag and
  // invalidated areas.
  RecordingCaretView view;
  // Declared last so it is destroyed first, before the view and the formulas it was attached to.
  CECaretManager caret;
};

// Windows virtual-key codes for End, Home and the four arrows, the values OnKeyDown receives.
enum : UINT { kEnd = 35, kHome = 36, kLeft = 37, kUp = 38, kRight = 39, kDown = 40 };

// "ab\ncd" gives children a, b, the break, c and d at indices 0 to 4, then the end marker; Right
// stops returning true once the caret is on the end marker, and Left once it is on a.
TEST_F(CECaretTest, TheCaretWalksOverTwoLines) {
  CENumericalFormula* formula = Make("ab\ncd");
  Edit(*formula);
  EXPECT_EQ(At(), "a");
  EXPECT_EQ(view.caret, Child(*formula, 0)->GetGlyphRect());
  std::string walked;
  while (Key(kRight)) walked += "[" + At() + "]";
  EXPECT_EQ(walked, "[b][\n][c][d][]") << "to the end marker, then no further";
  walked.clear();
  while (Key(kLeft)) walked += "[" + At() + "]";
  EXPECT_EQ(walked, "[d][c][\n][b][a]");

  // d is on the second line, so Home goes to that line's first element c, not to a.
  ASSERT_TRUE(caret.SetCaret(Child(*formula, 4)));  // d
  EXPECT_TRUE(Key(kHome));
  EXPECT_EQ(At(), "c");
  EXPECT_TRUE(Key(kEnd));
  EXPECT_EQ(caret.GetCaret(), formula->GetEndMarker());
  ASSERT_TRUE(caret.SetCaret(Child(*formula, 1)));  // b
  // From b, End stops on the first line's break element, so the caret stands just before the break
  // rather than after it.
  EXPECT_TRUE(Key(kEnd));
  EXPECT_EQ(At(), "\n") << "the first line ends before its line break";
  EXPECT_TRUE(Key(kHome));
  EXPECT_EQ(At(), "a");
  // The view's caret rectangle tracks the glyph rectangle of the caret's element after every move.
  EXPECT_EQ(view.caret, Child(*formula, 0)->GetGlyphRect());
}

TEST_F(CECaretTest, UpAndDownKeepToTheCaretsColumn) {
  CENumericalFormula* formula = Make("abc\nde");
  Edit(*formula);
  // Up from e picks the first-line element nearest e's x position; the layout's glyph widths make
  // that b.
  ASSERT_TRUE(caret.SetCaret(Child(*formula, 5)));  // e, at x 185
  EXPECT_TRUE(Key(kUp));
  EXPECT_EQ(At(), "b");
  // The refused move leaves the caret on b, which the two Rights below start from.
  EXPECT_FALSE(Key(kUp)) << "nothing above the first line";
  EXPECT_TRUE(Key(kRight));
  EXPECT_TRUE(Key(kRight));
  EXPECT_EQ(At(), "\n");
  // The caret on the break is further right than the end of "de", so Down clamps to the second
  // line's end, the end marker.
  EXPECT_TRUE(Key(kDown));
  EXPECT_EQ(caret.GetCaret(), formula->GetEndMarker()) << "past the end of a shorter line: its end";
  EXPECT_FALSE(Key(kDown));
}

TEST_F(CECaretTest, ShiftExtendsTheSelectionAndAnyOtherMoveRemovesIt) {
  CENumericalFormula* formula = Make("ab\ncd");
  Edit(*formula);
  // b becomes the selection anchor; three Shift+Rights move the caret b, break, c, d.
  ASSERT_TRUE(caret.SetCaret(Child(*formula, 1)));  // b
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Key(kRight, true));
  EXPECT_EQ(caret.GetSelectionStart(), Child(*formula, 1));
  // The selection runs from the anchor to the caret and excludes the caret's own element, so with
  // the caret on d it holds b, the break and c.
  EXPECT_EQ(caret.GetSelectionEnd(), Child(*formula, 4));
  EXPECT_EQ(caret.GetSelectedElements(),
            (std::vector<CEPart*>{Child(*formula, 1), Child(*formula, 2), Child(*formula, 3)}));
  EXPECT_EQ(view.selection.size(), 3u);
  EXPECT_EQ(view.selection[2], Child(*formula, 3)->GetGlyphRect());
  // Shift+Home moves only the caret, to c, and the anchor stays on b, so the selection shrinks to
  // b and the break.
  EXPECT_TRUE(Key(kHome, true));
  EXPECT_EQ(caret.GetSelectedElements(), (std::vector<CEPart*>{Child(*formula, 1), Child(*formula, 2)}))
      << "back to the start of the second line";
  EXPECT_TRUE(Key(kLeft, true));
  EXPECT_TRUE(Key(kLeft, true));
  // Two Shift+Lefts take the caret from c through the break back onto the anchor b, so the
  // selection is empty.
  EXPECT_FALSE(caret.HasSelection()) << "back where it started";
  // Left of the anchor, the caret on a selects a alone, the anchor's element itself being
  // excluded.
  EXPECT_TRUE(Key(kLeft, true));
  EXPECT_EQ(caret.GetSelectedElements(), (std::vector<CEPart*>{Child(*formula, 0)})) << "backwards too";
  // A move without Shift drops the selection, clears the view's rectangles and still moves the
  // caret from a to b.
  EXPECT_TRUE(Key(kRight));
  EXPECT_FALSE(caret.HasSelection());
  EXPECT_TRUE(view.selection.empty());
  EXPECT_EQ(At(), "b");
}

// Points are built from the fixture's kWidth and kHeight, so kWidth + 10 falls in b's cell and
// kHeight + 100 on the second line.
TEST_F(CECaretTest, AClickPutsTheCaretBeforeOrAfterWhatItHits) {
  CENumericalFormula* formula = Make("ab\nc");
  Edit(*formula);
  struct Case {
    GkPoint point;
    std::string at;
    bool placed;
  } cases[] = {
      {{kWidth + 170, 100}, "\n", true},       // the right half of b: after it
      {{kWidth + 10, 100}, "b", true},         // the left half of b: before it
      {{kWidth + 10, kHeight + 100}, "", true},  // right of c, on its line
      {{5000, 100}, "", true},                 // beyond the formula: its end
      {{-10, 100}, "", false},
      {{100, 5000}, "", false},
  };
  // Each case starts from a; when PlaceAt refuses a point, only its result is checked, not the
  // caret.
  for (const Case& c : cases) {
    caret.SetCaret(Child(*formula, 0));
    // Points left of or below the formula are refused, while a point far to its right is clamped
    // to the end marker.
    EXPECT_EQ(caret.PlaceAt(c.point, false), c.placed) << c.point.x << "," << c.point.y;
    if (c.placed) {
      EXPECT_EQ(At(), c.at) << c.point.x << "," << c.point.y;
    }
  }
  // A click on the last character's right half: before the end marker.
  CENumericalFormula* short_ = Make("xy");
  // Editing a second formula reattaches the manager to it, away from the first.
  Edit(*short_);
  EXPECT_TRUE(caret.PlaceAt({2 * kWidth - 30, 200}, false));
  EXPECT_EQ(caret.GetCaret(), short_->GetEndMarker());
  // With Shift the click moves only the caret, to before y; the anchor stays on the end marker, so
  // y alone is selected.
  EXPECT_TRUE(caret.PlaceAt({kWidth - 30, 200}, true));
  EXPECT_EQ(caret.GetSelectedElements(), (std::vector<CEPart*>{Child(*short_, 1)})) << "a click with Shift extends";
}

TEST_F(CECaretTest, TheCaretPassesOverLineBreaksThatWrappingInserted) {
  // a, a line break wrapping inserted, b: the caret never stands before the
  // wrapping's line break, and a click on it puts the caret before b.
  CENumericalFormula* formula = Make("a\nb");
  CEPart* soft = Child(*formula, 1);
  // A real flag of 0 marks the break as one inserted by wrapping rather than typed.
  soft->SetRealFlag(0);
  Edit(*formula);
  // From a, Right skips the wrapping break and lands on b; Left skips it back.
  EXPECT_TRUE(Key(kRight));
  EXPECT_EQ(At(), "b");
  EXPECT_TRUE(Key(kLeft));
  EXPECT_EQ(At(), "a");
  const GkRect glyph = soft->GetGlyphRect();
  // Clicks on either half of the wrapping break land before b, whereas a click on the right half
  // of b lands after it.
  EXPECT_TRUE(caret.PlaceAt({glyph.left + 10, glyph.top + 10}, false));
  EXPECT_EQ(At(), "b");
  EXPECT_TRUE(caret.PlaceAt({glyph.right - 10, glyph.top + 10}, false));
  EXPECT_EQ(At(), "b");
}

TEST_F(CECaretTest, TheCaretEntersAndLeavesRowsAndConstructs) {
  CENumericalFormula* formula = Make("a");
  // Released because the formula owns the row once InsertBefore accepts it; the construct below is
  // handed over the same way.
  auto* row = Box().release();
  Type(*row, "c");
  formula->InsertBefore(formula->GetEndMarker(), row);
  auto* construct = new TestConstruct;
  Type(*construct->upper, "1");
  Type(*construct->lower, "2");
  formula->InsertBefore(formula->GetEndMarker(), construct);
  // Laid out again after the insertions so keys and clicks have glyph rectangles to work from.
  formula->Layout(metrics);
  Edit(*formula);

  // The walk includes the start; the caret stops on the row and the construct themselves, meaning
  // before them, but never on either box.
  std::vector<const CEPart*> walked{caret.GetCaret()};
  while (Key(kRight)) walked.push_back(caret.GetCaret());
  // a, into the row, its end, out before the construct, into the upper box,
  // its end, the lower box, its end, out to the formula's end.
  EXPECT_EQ(walked, std::vector<const CEPart*>({Child(*formula, 0), row, row->GetFirstChild(), row->GetEndMarker(),
                                                construct, construct->upper->GetFirstChild(),
                                                construct->upper->GetEndMarker(), construct->lower->GetFirstChild(),
                                                construct->lower->GetEndMarker(), formula->GetEndMarker()}));
  // Left visits the same places in exactly the reverse order.
  std::vector<const CEPart*> back{caret.GetCaret()};
  while (Key(kLeft)) back.push_back(caret.GetCaret());
  EXPECT_EQ(back, std::vector<const CEPart*>({formula->GetEndMarker(), construct->lower->GetEndMarker(),
                                              construct->lower->GetFirstChild(), construct->upper->GetEndMarker(),
                                              construct->upper->GetFirstChild(), construct, row->GetEndMarker(),
                                              row->GetFirstChild(), row, Child(*formula, 0)}));

  ASSERT_TRUE(caret.SetCaret(construct->lower->GetFirstChild()));
  // Up and Down move between the construct's two boxes, from the lower box's first child to the
  // upper box's first child and back.
  EXPECT_TRUE(Key(kUp));
  EXPECT_EQ(caret.GetCaret(), construct->upper->GetFirstChild());
  EXPECT_TRUE(Key(kDown));
  EXPECT_EQ(caret.GetCaret(), construct->lower->GetFirstChild());
  EXPECT_FALSE(Key(kDown)) << "nothing below the lower box";

  // A selection from inside a box to outside the construct takes the whole
  // construct; so does one between its two boxes.
  ASSERT_TRUE(caret.Select(construct->upper->GetFirstChild(), formula->GetEndMarker()));
  EXPECT_EQ(caret.GetSelectedElements(), std::vector<CEPart*>{construct});
  ASSERT_TRUE(caret.Select(construct->upper->GetFirstChild(), construct->lower->GetEndMarker()));
  EXPECT_EQ(caret.GetSelectedElements(), std::vector<CEPart*>{construct});
  // The range ends on the row's end marker, so the row is taken whole, together with a.
  ASSERT_TRUE(caret.Select(Child(*formula, 0), row->GetEndMarker()));
  EXPECT_EQ(caret.GetSelectedElements(), (std::vector<CEPart*>{Child(*formula, 0), row}));
  // A box is not a caret position, so a range starting on one is refused.
  EXPECT_FALSE(caret.Select(construct->upper, formula->GetEndMarker())) << "a box is no place for the caret";

  // A click between the boxes' texts and the construct's right half.
  const GkRect upper = construct->upper->GetGlyphRect();
  // A click just inside the upper box's top-left corner places the caret on that box's first
  // child.
  EXPECT_TRUE(caret.PlaceAt({upper.left + 10, upper.top + 10}, false));
  EXPECT_EQ(caret.GetCaret(), construct->upper->GetFirstChild());
}

TEST_F(CECaretTest, InsertTogglesTheModeAndAttachingMarksTheFormula) {
  CENumericalFormula* formula = Make("a");
  // Attach needs both a view and a formula and refuses either null.
  EXPECT_FALSE(caret.Attach(nullptr, formula, nullptr, true));
  EXPECT_FALSE(caret.Attach(&view, nullptr, nullptr, true));
  Edit(*formula);
  // Attaching marks the formula as editing, tells the view, and invalidates something in it.
  EXPECT_TRUE(formula->IsEditing());
  EXPECT_TRUE(view.editing);
  EXPECT_FALSE(view.invalidated.empty());
  EXPECT_TRUE(caret.IsInsertMode());
  // 45 is the Insert key's code: it switches from insert mode to overwrite and reports the key as
  // handled.
  EXPECT_TRUE(Key(45));
  EXPECT_FALSE(caret.IsInsertMode());
  EXPECT_FALSE(Key(33)) << "Page Up is not the caret's";
  GkLogFont font;
  font.lfHeight = -370;
  // The composition font is passed to the view unchanged.
  caret.SetCompositionFont(font);
  EXPECT_EQ(view.font.lfHeight, -370);
  // Hiding removes the view's caret and clears the formula's editing flag; Show sets the flag
  // again.
  caret.Hide();
  EXPECT_FALSE(view.caret.has_value());
  EXPECT_FALSE(formula->IsEditing());
  caret.Show();
  EXPECT_TRUE(formula->IsEditing());
  // Detach undoes everything Attach set and leaves the manager with no caret.
  caret.Detach();
  EXPECT_FALSE(formula->IsEditing());
  EXPECT_FALSE(view.caret.has_value());
  EXPECT_FALSE(view.editing);
  EXPECT_EQ(caret.GetCaret(), nullptr);
}

TEST_F(CECaretTest, AnEmptyFormulaAndPointsFarAwayNeverFail) {
  CENumericalFormula* formula = Make("");
  Edit(*formula);
  // An empty formula holds only its end marker, where the caret starts.
  EXPECT_EQ(caret.GetCaret(), formula->GetEndMarker());
  for (const UINT key : {kLeft, kRight, kUp, kDown}) {
    EXPECT_FALSE(Key(key)) << key;
    EXPECT_FALSE(Key(key, true)) << key;
  }
  // Home and End report true even though the caret cannot move.
  EXPECT_TRUE(Key(kHome));
  EXPECT_TRUE(Key(kEnd));
  EXPECT_EQ(caret.GetCaret(), formula->GetEndMarker());
  for (const GkPoint p : {GkPoint{INT_MIN, INT_MIN}, GkPoint{INT_MAX, INT_MAX}, GkPoint{0, INT_MAX}, GkPoint{5, 5}}) {
    // The result is ignored: at every point, the extremes included, the caret must stay on the end
    // marker and nothing may be selected, Shift or not.
    caret.PlaceAt(p, true);
    EXPECT_EQ(caret.GetCaret(), formula->GetEndMarker());
  }
  EXPECT_TRUE(caret.GetSelectedElements().empty());
  // SetCaret refuses the formula itself, null, and any element of a formula not attached.
  EXPECT_FALSE(caret.SetCaret(formula));
  EXPECT_FALSE(caret.SetCaret(nullptr));
  CENumericalFormula* other = Make("z");
  EXPECT_FALSE(caret.SetCaret(Child(*other, 0))) << "another formula's element";
  caret.Detach();
  // Once detached, keys and clicks report false.
  EXPECT_FALSE(Key(kLeft));
  EXPECT_FALSE(caret.PlaceAt({0, 0}, false));
}

}  // namespace
