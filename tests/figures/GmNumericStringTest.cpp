/*
 * Checks the numeric formula figure: a tree of formula content placed at a text position. Its root
 * container is in mode 2, and its numeric format is held as the end marker's size. The fixture
 * appends characters, lays out the content and then updates the figure, and tests do the same
 * Update before comparing bounds of a record read back. The cases cover the empty formula, moves,
 * render modes, the record and copies, a record without its content objects, and a new numeric
 * format.
 */
#include "figures/GmNumericString.h"

#include <gtest/gtest.h>

#include <memory>

#include "FigureTestKit.h"
#include "formula/CECharacterAttribute.h"
#include "formula/CEContainer.h"
#include "formula/CENumericalFormula.h"
#include "formula/CESpecialCharacters.h"
#include "formula/CNfCharacter.h"
#include "model/GmObjectKind.h"
#include "platform/testing/GkRecordingSurface.h"

namespace {

class NumericStringTest : public FigureKindsTest {
 protected:
  /// A formula placed at (3000, 4000) holding text typed as characters of
  /// the table's first row.
  static std::unique_ptr<GmNumericString> Formula(std::string_view text) {
    auto formula = std::make_unique<GmNumericString>();
    formula->SetTextPosition({3000, 4000});
    for (const char c : text) {
      // Each character is made with 105, the format a new formula reports.
      formula->GetFormula()->AppendChild(CNfCharacter::Make(0, 105, std::string(1, c)));
    }
    // Layout comes before Update; the bounds checked below are read only after both.
    formula->LayoutContent();
    formula->Update();
    return formula;
  }
  static std::string Text(const GmBaseString& figure) {
    std::string text;
    figure.GetFormula()->GetText(text);
    return text;
  }
};

TEST_F(NumericStringTest, ANewFormulaIsAnEmptyFormulaAtItsPositionInAQuestionOfMode2) {
  auto formula = Formula("");
  EXPECT_EQ(formula->GetKind(), kKindNumericString);
  EXPECT_EQ(formula->GetPosition(), (GkPoint{3000, 4000}));
  ASSERT_NE(formula->GetFormula(), nullptr);
  // With nothing typed the formula still holds its end marker, so its bounds have height.
  EXPECT_EQ(formula->GetFormula()->GetChildCount(), 1u) << "the end marker alone";
  EXPECT_EQ(formula->GetRootContainer()->GetMode(), 2);
  EXPECT_EQ(formula->GetNumericFormat(), 105);
  const GkRect bounds = formula->GetBounds();
  EXPECT_EQ(bounds.TopLeft(), (GkPoint{3000, 4000}));
  EXPECT_GT(bounds.Height(), 0);
  EXPECT_FALSE(formula->CanScale());
  EXPECT_FALSE(formula->CanRotate());

  auto typed = Formula("2x");
  EXPECT_EQ(Text(*typed), "2x");
  EXPECT_GT(typed->GetBounds().Width(), bounds.Width());
  // The matrix's x translation equals the bounds' centre, tying placement to the laid-out content.
  EXPECT_EQ(typed->GetMatrix().m[6], typed->GetBounds().CenterPoint().x) << "the placement is the bounds' centre";
}

TEST_F(NumericStringTest, MovingMovesThePositionAndTheContentAndKeepsATranslation) {
  auto formula = Formula("ab");
  const GkRect before = formula->GetBounds();
  const GkMatrix placed = formula->GetMatrix();
  // A move shifts the position, the bounds, the matrix translation and the characters by the same
  // (500,-300), and leaves the matrix's linear part as the identity.
  formula->Move(500, -300);
  EXPECT_EQ(formula->GetPosition(), (GkPoint{3500, 3700}));
  GkRect expected = before;
  expected.OffsetRect(500, -300);
  EXPECT_EQ(formula->GetBounds(), expected);
  const GkMatrix& m = formula->GetMatrix();
  EXPECT_EQ(m.m[0], 1);
  EXPECT_EQ(m.m[1], 0);
  EXPECT_EQ(m.m[3], 0);
  EXPECT_EQ(m.m[4], 1);
  EXPECT_EQ(m.m[6], placed.m[6] + 500);
  EXPECT_EQ(m.m[7], placed.m[7] - 300);
  // A character is where the content now lies.
  const GkRect first = formula->GetFormula()->GetFirstChild()->GetRect();
  EXPECT_EQ(first.left, 3500);
}

TEST_F(NumericStringTest, DrawingModesDrawTheContentOrTheBounds) {
  auto formula = Formula("ab");
  GkRecordingSurface screen;
  formula->Render(kRenderScreen, {}, &screen);
  std::string shown;
  bool framed = false;
  for (const auto& call : screen.Calls()) {
    // Screen drawing must show the typed text and the mode-2 frame.
    if (call.op == GkRecordingSurface::Op::kText) shown += call.shown;
    if (call.op == GkRecordingSurface::Op::kRectangle) framed = true;
  }
  EXPECT_EQ(shown, "ab");
  EXPECT_TRUE(framed) << "the dotted frame of mode 2 on screen";

  GkRecordingSurface picture;
  // Export draws no frame, and the surface's printing flag is reset afterwards.
  formula->Render(kRenderExport, {}, &picture);
  for (const auto& call : picture.Calls()) EXPECT_NE(call.op, GkRecordingSurface::Op::kRectangle) << "not on paper";
  EXPECT_FALSE(picture.IsPrinting()) << "put back";

  GkRecordingSurface preview;
  // A move preview draws one shape at the bounds offset by (10,20).
  formula->Render(kRenderMovePreview, GmPreview::Moved(10, 20), &preview);
  ASSERT_EQ(preview.Calls().size(), 1u);
  GkRect moved = formula->GetBounds();
  moved.OffsetRect(10, 20);
  EXPECT_EQ(preview.Calls()[0].points[0], moved.TopLeft());
}

TEST_F(NumericStringTest, TheRecordIsReadBackLinkedAndLaidOut) {
  auto formula = Formula("x+1");
  const std::vector<std::uint8_t> record = Record(*formula);
  const auto read = ReadRecord<GmNumericString>(record);
  EXPECT_EQ(read->GetPosition(), (GkPoint{3000, 4000}));
  EXPECT_EQ(Text(*read), "x+1");
  EXPECT_EQ(read->GetFormula()->GetRect(), formula->GetFormula()->GetRect()) << "laid out where it was";
  // Update is called before the bounds are compared, as the fixture does after layout.
  read->Update();
  EXPECT_EQ(read->GetBounds(), formula->GetBounds());
  EXPECT_EQ(read->GetRootContainer()->GetMode(), 2);
  EXPECT_EQ(Record(*read), record);

  // A copy is a record read back.
  std::unique_ptr<GmObject> copy(formula->Clone(formula.get()));
  ASSERT_NE(dynamic_cast<GmNumericString*>(copy.get()), nullptr);
  EXPECT_EQ(Record(*copy), record);

  ExpectEveryPrefixRefused<GmNumericString>(record);
}

TEST_F(NumericStringTest, ARecordWithoutItsContentObjectsIsRefused) {
  auto formula = Formula("1");
  std::vector<std::uint8_t> record = Record(*formula);
  // The figure part and the position, then four null references.
  std::vector<std::uint8_t> empty(record.begin(), record.begin() + kFigurePartSize + 8);
  // Four 16-bit zeros stand where the content object references would be.
  for (int i = 0; i < 4; ++i) {
    empty.push_back(0);
    empty.push_back(0);
  }
  GmNumericString into;
  EXPECT_EQ(ReadFailure(empty, into), GkArchiveError::kBadValue);
}

TEST_F(NumericStringTest, ANewNumericFormatRescalesTheFormula) {
  auto formula = Formula("2");
  const int before = formula->GetBounds().Height();
  // 210 is written to the end marker's size, and the formula grows; a record read back reports 210
  // again.
  formula->SetNumericFormat(210);
  EXPECT_EQ(formula->GetNumericFormat(), 210);
  EXPECT_EQ(formula->GetFormula()->GetEndMarker()->GetAttribute()->GetSize(), 210);
  EXPECT_GT(formula->GetBounds().Height(), before);
  const auto read = ReadRecord<GmNumericString>(Record(*formula));
  EXPECT_EQ(read->GetNumericFormat(), 210) << "read back from the end marker";
}

}  // namespace
