/*
 * Drives CEFormulaEditor over laid-out formulas and checks that each edit, Undo and Redo leaves
 * the formula in the expected state. Begin ties the editor to a caret view, a formula and a
 * starting child. Each edit returns whether it changed the formula, and only changes are recorded
 * as steps. Whole states are compared through the formula's written bytes. End finishes the
 * session and clears both histories, so every test or case that calls Begin ends with End before
 * the next one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "LayoutTestKit.h"
#include "formula/CEFormulaEditor.h"

namespace {

class CEFormulaEditingTest : public LayoutTest {
 protected:
  /// Starts editing formula with the caret before the n-th child.
  void Edit(CENumericalFormula& formula, std::size_t n = 0) {
    // The caret starts before child n. For the default n = 0 it stands before the first element.
    ASSERT_TRUE(editor.Begin(&view, &formula, Child(formula, n)));
  }
  // The serialized bytes capture the whole formula, including attributes such as bold, so equal
  // bytes mean equal states.
  static std::vector<std::uint8_t> Bytes(const CENumericalFormula& formula) { return Write(&formula); }

  /// A formula of text, laid out, kept until the editing is over.
  CENumericalFormula* Make(std::string_view text) { return formulas.emplace_back(Formula(text)).get(); }

  // Members are destroyed in reverse order of declaration, so editor and view go first and the
  // formulas are still alive while the editor is torn down.
  std::vector<std::unique_ptr<CENumericalFormula>> formulas;  // outlive what edits them
  RecordingCaretView view;
  CEFormulaEditor editor;
};

/// A box that takes no typed line breaks.
class OneLineBox : public CEHorizontalContainer {
 public:
  // Refuses typed line breaks, which lets a test check that the editor asks the box before
  // inserting one.
  bool TakesLineBreaks() const override { return false; }
};

// Each edit must change the bytes and must be exactly one step: Undo restores the old bytes and
// leaves nothing more to undo, and Redo restores the new bytes and leaves nothing more to redo.
TEST_F(CEFormulaEditingTest, UndoAndRedoOfEachEditRestoreTheFormulasBytes) {
  struct Case {
    const char* name;
    std::size_t caret;                    // the caret before this child
    // The paste case selects backwards from child 4 to child 1, so a reversed selection is covered
    // as well.
    std::size_t selectTo;                 // with a selection to this child, unless equal
    std::function<bool(CEFormulaEditor&)> edit;
  } cases[] = {
      {"insert", 1, 1, [](CEFormulaEditor& e) { return e.Insert(Typed('x')); }},
      {"insert a line break", 1, 1, [](CEFormulaEditor& e) { return e.Insert(Typed('\n')); }},
      {"delete before", 3, 3, [](CEFormulaEditor& e) { return e.DeleteBefore(); }},
      {"delete after", 0, 0, [](CEFormulaEditor& e) { return e.DeleteAfter(); }},
      {"delete the selection", 1, 4, [](CEFormulaEditor& e) { return e.DeleteSelection(); }},
      {"paste over the selection", 4, 1,
       [](CEFormulaEditor& e) { return e.Paste({Typed('x'), Typed('\n'), Typed('y')}); }},
      {"make bold", 0, 5, [](CEFormulaEditor& e) { return e.ChangeSelection([](CEPart& p) { p.SetBold(1); }); }},
      {"Backspace", 2, 2, [](CEFormulaEditor& e) { return e.OnKeyDown(8, false, false); }},
  };
  for (const Case& c : cases) {
    CENumericalFormula* formula = Make("ab\ncd");
    Edit(*formula, c.caret);
    if (c.selectTo != c.caret) {
      ASSERT_TRUE(editor.Caret().Select(Child(*formula, c.caret), Child(*formula, c.selectTo)));
    }
    const std::vector<std::uint8_t> before = Bytes(*formula);
    ASSERT_TRUE(c.edit(editor)) << c.name;
    const std::vector<std::uint8_t> after = Bytes(*formula);
    EXPECT_NE(after, before) << c.name;
    // The second round shows that the step survives being undone and redone more than once.
    for (int round = 0; round < 2; ++round) {
      ASSERT_TRUE(editor.CanUndo()) << c.name;
      ASSERT_TRUE(editor.Undo()) << c.name;
      EXPECT_EQ(Bytes(*formula), before) << c.name << ", round " << round;
      EXPECT_FALSE(editor.CanUndo()) << c.name;
      ASSERT_TRUE(editor.Redo()) << c.name;
      EXPECT_EQ(Bytes(*formula), after) << c.name << ", round " << round;
      EXPECT_FALSE(editor.CanRedo()) << c.name;
    }
    // After the undo and redo rounds the caret must still stand at a legal caret place.
    EXPECT_TRUE(editor.Caret().IsCaretPlace(editor.Caret().GetCaret())) << c.name;
    editor.End();
  }
}

// In "ab" the caret stands before b. Typing x and then y gives "axyb" with the caret still before
// b, which is now child 3.
TEST_F(CEFormulaEditingTest, EditsKeepTheCaretAfterWhatTheyInsertAndWhereDeletionsClose) {
  CENumericalFormula* formula = Make("ab");
  Edit(*formula, 1);
  ASSERT_TRUE(editor.Insert(Typed('x')));
  ASSERT_TRUE(editor.Insert(Typed('y')));
  EXPECT_EQ(Text(*formula), "axyb");
  EXPECT_EQ(editor.Caret().GetCaret(), Child(*formula, 3));
  EXPECT_EQ(view.caret, Child(*formula, 3)->GetGlyphRect()) << "shown where the relaid formula puts it";
  ASSERT_TRUE(editor.DeleteBefore());
  EXPECT_EQ(Text(*formula), "axb");
  // DeleteBefore removed y, and DeleteAfter removes b, which leaves the caret on the end marker of
  // "ax".
  ASSERT_TRUE(editor.DeleteAfter());
  EXPECT_EQ(Text(*formula), "ax");
  EXPECT_EQ(editor.Caret().GetCaret(), formula->GetEndMarker());

  // Undoing an insertion the caret stands before moves the caret on.
  ASSERT_TRUE(editor.Undo());
  // Two undos revert the two deletions and bring back "axyb".
  ASSERT_TRUE(editor.Undo());
  EXPECT_EQ(Text(*formula), "axyb");
  ASSERT_TRUE(editor.Caret().SetCaret(Child(*formula, 2)));  // y
  ASSERT_TRUE(editor.Undo());
  EXPECT_EQ(Text(*formula), "axb");
  // Undoing the insertion of y, while the caret stands before y, moves the caret to b, which is
  // now child 2.
  EXPECT_EQ(editor.Caret().GetCaret(), Child(*formula, 2)) << "before b, where y was";

  // A new edit ends what can be redone.
  EXPECT_TRUE(editor.CanRedo());
  // A new edit after an undo discards the redo history.
  ASSERT_TRUE(editor.Insert(Typed('z')));
  EXPECT_FALSE(editor.CanRedo());
  EXPECT_FALSE(editor.Redo());
}

// In "a" plus a construct whose upper box holds "1" and whose lower box is empty, the deletions
// refused below record nothing and change nothing.
TEST_F(CEFormulaEditingTest, EndMarkersAndBoxesAreNeverDeleted) {
  CENumericalFormula* formula = Make("a");
  auto* construct = new TestConstruct;
  Type(*construct->upper, "1");
  formula->InsertBefore(formula->GetEndMarker(), construct);
  Edit(*formula);
  CECaretManager& caret = editor.Caret();

  ASSERT_TRUE(caret.SetCaret(construct->upper->GetFirstChild()));  // the start of a box
  EXPECT_FALSE(editor.DeleteBefore());
  ASSERT_TRUE(caret.SetCaret(construct->lower->GetEndMarker()));  // an empty box
  EXPECT_FALSE(editor.DeleteBefore());
  EXPECT_FALSE(editor.DeleteAfter());
  ASSERT_TRUE(caret.SetCaret(formula->GetEndMarker()));
  EXPECT_FALSE(editor.DeleteAfter());
  EXPECT_FALSE(editor.CanUndo()) << "nothing recorded";
  EXPECT_EQ(Text(*formula), "a1");

  // At the end of a box Backspace deletes what comes before its end marker.
  ASSERT_TRUE(caret.SetCaret(construct->upper->GetEndMarker()));
  // Backspace at a box's end marker deletes the "1" before it, and the box itself stays in place.
  EXPECT_TRUE(editor.DeleteBefore());
  EXPECT_EQ(Text(*construct->upper), "");
  // Before a construct, Delete takes it whole.
  ASSERT_TRUE(caret.SetCaret(construct));
  EXPECT_TRUE(editor.DeleteAfter());
  // The formula holds "a", the construct and the end marker, which is 3 children. Deleting the
  // construct leaves 2, and undoing it puts the same object back at index 1.
  EXPECT_EQ(formula->GetChildCount(), 2u);
  ASSERT_TRUE(editor.Undo());
  EXPECT_EQ(formula->GetChildCount(), 3u);
  EXPECT_EQ(Child(*formula, 1), construct);
}

TEST_F(CEFormulaEditingTest, ALineBreakGoesOnlyWhereLineBreaksAreTaken) {
  CENumericalFormula* formula = Make("a");
  auto* box = new OneLineBox;
  box->AppendEndMarker(nullptr);
  formula->InsertBefore(formula->GetEndMarker(), box);
  Edit(*formula);
  ASSERT_TRUE(editor.Caret().SetCaret(box->GetEndMarker()));
  // A refused insert records no step, so typing '2' afterwards succeeds in the same place.
  EXPECT_FALSE(editor.Insert(Typed('\n'))) << "refused, and the element deleted";
  EXPECT_FALSE(editor.CanUndo());
  EXPECT_TRUE(editor.Insert(Typed('2')));
  EXPECT_EQ(Text(*box), "2");
  // An empty paste, and a change with nothing selected, both report no change.
  EXPECT_FALSE(editor.Paste({}));
  EXPECT_FALSE(editor.ChangeSelection([](CEPart& p) { p.SetItalic(1); })) << "nothing selected";
}

TEST_F(CEFormulaEditingTest, HistoriesOwnWhatEditsRemovedUntilEditingEnds) {
  // The sanitizer reports any element the histories lose or free twice.
  CENumericalFormula* formula = Make("abc\nde");
  Edit(*formula, 2);
  // Children 0 to 5 of "abc\nde" span "abc\nd", so deleting the selection leaves "e".
  ASSERT_TRUE(editor.Caret().Select(Child(*formula, 0), Child(*formula, 5)));
  ASSERT_TRUE(editor.DeleteSelection());
  ASSERT_TRUE(editor.Insert(Typed('q')));
  ASSERT_TRUE(editor.Undo());
  ASSERT_TRUE(editor.Undo());
  // After both edits are undone, one redo brings back "e", and both histories then hold a step.
  ASSERT_TRUE(editor.Redo());
  EXPECT_EQ(Text(*formula), "e");
  EXPECT_TRUE(editor.CanUndo());
  EXPECT_TRUE(editor.CanRedo());
  // End empties both histories and takes the formula out of editing, and later edits and undos are
  // refused.
  editor.End();
  EXPECT_FALSE(editor.CanUndo());
  EXPECT_FALSE(editor.CanRedo());
  EXPECT_FALSE(formula->IsEditing());
  EXPECT_FALSE(editor.Insert(Typed('r'))) << "no formula being edited";
  EXPECT_FALSE(editor.Undo());
}

}  // namespace

namespace {

TEST_F(CEFormulaEditingTest, ARandomSessionUndoesAndRedoesToTheBytesOfEveryStep) {
  // Moves, clicks, selections and edits in a formula with a construct;
  // every step the history holds must come back byte for byte, and an edit
  // that answers false must change nothing.
  for (std::uint32_t seed = 1; seed <= 8; ++seed) {
    std::mt19937 random(seed);
    // Picks a value in 0..n-1 from the seeded generator, so each seed replays the same session.
    const auto pick = [&random](std::uint32_t n) { return static_cast<std::uint32_t>(random() % n); };
    CENumericalFormula* formula = Make("ab\ncd");
    auto* construct = new TestConstruct;
    Type(*construct->upper, "1");
    Type(*construct->lower, "23");
    // Child 4 of "ab\ncd" is d, so the construct goes between c and d.
    formula->InsertBefore(Child(*formula, 4), construct);
    Edit(*formula);
    // states models the undo history as a list of byte snapshots, and at indexes the snapshot the
    // formula should match now.
    std::vector<std::vector<std::uint8_t>> states{Bytes(*formula)};
    std::size_t at = 0;  // the state the formula is in
    for (int step = 0; step < 300; ++step) {
      const GkRect area = formula->GetGlyphRect();
      const std::vector<std::uint8_t> before = Bytes(*formula);
      const std::uint32_t action = pick(12);
      bool changed = false;
      bool history = false;
      switch (action) {
        case 0:
        case 1:
          // The result of a key move is ignored: it falls into the last branch below and must
          // leave the bytes unchanged.
          editor.OnKeyDown(35 + pick(6), pick(2) == 1, false);
          break;
        case 2:
          // The click lands anywhere in the formula's rectangle widened by 50 on every side, so
          // points outside the formula are tried too.
          editor.Caret().PlaceAt({area.left - 50 + static_cast<int>(pick(area.Width() + 100)),
                                  area.top - 50 + static_cast<int>(pick(area.Height() + 100))},
                                 pick(2) == 1);
          break;
        case 3:
          changed = editor.Insert(Typed("xy\n"[pick(3)]));
          break;
        case 4:
          // Backspace is sent as key 8, as in the first test, and its result counts as an edit.
          changed = editor.OnKeyDown(8, false, false);
          break;
        case 5:
          changed = editor.DeleteAfter();
          break;
        case 6:
          changed = editor.Paste({Typed('p'), Typed('\n'), Typed('q')});
          break;
        case 7:
          changed = editor.ChangeSelection([](CEPart& p) { p.SetItalic(1); });
          break;
        case 8:
        case 9:
          history = editor.Undo();
          if (history) {
            // A successful Undo must have an earlier snapshot to return to.
            ASSERT_GT(at, 0u) << seed << " " << step;
            --at;
          }
          break;
        default:
          history = editor.Redo();
          if (history) {
            ASSERT_LT(at + 1, states.size()) << seed << " " << step;
            ++at;
          }
          break;
      }
      const std::vector<std::uint8_t> now = Bytes(*formula);
      if (changed) {
        // A new step discards the snapshots beyond at, the same way the editor drops its redo
        // history.
        states.resize(at + 1);
        states.push_back(now);
        ++at;
      } else if (history) {
        // Each Undo or Redo must land exactly on the snapshot recorded for that position.
        ASSERT_EQ(now, states[at]) << seed << " " << step;
      } else {
        ASSERT_EQ(now, before) << "action " << action << " changed the formula without a step, " << seed << " "
                               << step;
      }
      ASSERT_TRUE(editor.Caret().IsCaretPlace(editor.Caret().GetCaret())) << seed << " " << step;
    }
    // Everything undone, then everything redone.
    while (editor.Undo()) --at;
    // Undoing everything must return to the first snapshot, and redoing everything must reach the
    // last snapshot still kept.
    EXPECT_EQ(at, 0u) << seed;
    EXPECT_EQ(Bytes(*formula), states.front()) << seed;
    while (editor.Redo()) ++at;
    EXPECT_EQ(Bytes(*formula), states[at]) << seed;
    editor.End();
  }
}

}  // namespace
