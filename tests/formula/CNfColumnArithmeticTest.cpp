/*
 * Exercises the column-arithmetic constructs a formula can hold: long addition, subtraction,
 * multiplication, division and the cross multiplication. Each case builds a construct through the
 * formula's Create calls, types digits into its rows or boxes and runs Layout with the shared
 * metrics. It then checks cell rectangles, glyph boxes and the strokes recorded by a
 * GkRecordingSurface. Layout must run before any rectangle query or DrawPart, because positions
 * only exist after it. Other cases walk the caret through the rows and round-trip constructs
 * through the archive, including forged row counts that reading must refuse.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "ConstructTestKit.h"
#include "formula/CECaretManager.h"
#include "formula/CNfColumnArithmetic.h"

namespace {

using CNfColumnArithmeticTest = ConstructTest;

// Rows are right-aligned on the width 770: row 0 "100" is 555 wide and starts at 215, row 1 "37"
// is 370 wide and starts at 400, and the empty row 2 holds only its 185-wide end marker, so it
// starts at 585. Rows are 370 high and start 380 apart (0, 380, 760).
TEST_F(CNfColumnArithmeticTest, ALongSubtractionRightAlignsItsRowsBesideTheSign) {
  auto formula = Formula("");
  // Subtraction takes no row count; the assert below pins it to three rows.
  ASSERT_TRUE(formula->CreateLongSubtraction(105));
  auto* sub = dynamic_cast<CNfLongSubtraction*>(formula->GetContent());
  ASSERT_NE(sub, nullptr);
  ASSERT_EQ(sub->GetRowCount(), 3);
  Type(*sub->GetRow(0), "100");
  Type(*sub->GetRow(1), "37");
  formula->Layout(metrics);

  EXPECT_EQ(Text(*sub->GetSign()), "P");
  // W = sign 185 + widest row 555 + 30; rows 10 apart; the empty result
  // is its end marker.
  EXPECT_EQ(sub->GetRow(0)->GetCellRect(), (GkRect{215, 0, 770, 370}));
  EXPECT_EQ(sub->GetRow(1)->GetCellRect(), (GkRect{400, 380, 770, 750}));
  EXPECT_EQ(sub->GetRow(2)->GetCellRect(), (GkRect{585, 760, 770, 1130}));
  EXPECT_EQ(sub->GetSign()->GetCellRect(), (GkRect{0, 380, 185, 750})) << "level with the second row";
  // The glyph box has ascent kAscent, width 770 and height 1130, which is the bottom of row 2.
  EXPECT_EQ(sub->GetGlyphBox(), (CEGlyphBox{0, kAscent, 770, 1130}));

  GkRecordingSurface surface;
  formula->DrawPart(surface);
  const GkRect r = sub->GetGlyphRect();
  // Only one rule is drawn, across the whole width at r.top + 750, which is the bottom of row 1
  // and the top of the result gap.
  EXPECT_EQ(StrokesOfWidth(surface, CNfLongArithmetic::kRule),
            (std::vector<std::string>{Stroke(r.left, r.top + 750, r.right, r.top + 750)}));
}

TEST_F(CNfColumnArithmeticTest, ALongMultiplicationRulesUnderTheOperandsAndOverTheResult) {
  auto formula = Formula("");
  // Four rows, with the sign level with row 1 as in the subtraction.
  ASSERT_TRUE(formula->CreateLongMultiplication(4, 105));
  auto* mul = static_cast<CNfLongMultiplication*>(formula->GetContent());
  for (int i = 0; i < mul->GetRowCount(); ++i) Type(*mul->GetRow(i), "1");
  formula->Layout(metrics);

  EXPECT_EQ(Text(*mul->GetSign()), "A");
  EXPECT_EQ(mul->GetSign()->GetCellRect().top, mul->GetRow(1)->GetCellRect().top);
  GkRecordingSurface surface;
  formula->DrawPart(surface);
  const GkRect r = mul->GetGlyphRect();
  const int under1 = mul->GetRow(1)->GetRect().bottom;
  const int under2 = mul->GetRow(2)->GetRect().bottom;
  // Row 1 ends at 380 + 370 = 750 from the top. The two rules run under rows 1 and 2, each across
  // the full width.
  EXPECT_EQ(under1, r.top + 750);
  EXPECT_EQ(StrokesOfWidth(surface, CNfLongArithmetic::kRule),
            (std::vector<std::string>{Stroke(r.left, under1, r.right, under1), Stroke(r.left, under2, r.right, under2)}));
}

// Division refuses 4 rows and addition refuses 2. Multiplication is shown refusing only -1; 4 rows
// succeed in the case above.
TEST_F(CNfColumnArithmeticTest, TooFewRowsMakeNothing) {
  auto formula = Formula("");
  EXPECT_FALSE(formula->CreateLongDivision(4, 105));
  EXPECT_FALSE(formula->CreateLongAddition(2, 105));
  EXPECT_FALSE(formula->CreateLongMultiplication(-1, 105));
  // A refused creation leaves no content, and the formula keeps its single existing child.
  EXPECT_EQ(formula->GetContent(), nullptr);
  EXPECT_EQ(formula->GetChildCount(), 1u) << "nothing inserted";
  EXPECT_TRUE(formula->CreateLongDivision(5, 105));
  EXPECT_EQ(static_cast<CNfNumericalFormula*>(formula->GetContent())->GetBoxes().size(), 5u);
  EXPECT_TRUE(formula->CreateLongAddition(3, 105));
  // Cross multiplication takes no row count and is accepted here after the earlier creations on
  // the same formula.
  EXPECT_TRUE(formula->CreateLongCordMultiplication(105));
}

// Seven boxes are typed in index order. The divisor cell is placed beside the dividend, so the
// remaining six boxes form six stacked rows.
TEST_F(CNfColumnArithmeticTest, ALongDivisionStacksItsRowsUnderTheBracket) {
  auto formula = Formula("");
  ASSERT_TRUE(formula->CreateLongDivision(7, 105));
  auto* division = static_cast<CNfLongDivision*>(formula->GetContent());
  const char* texts[] = {"12", "7", "84", "7", "14", "14", "0"};
  for (std::size_t i = 0; i < 7; ++i) Type(*division->GetBox(i), texts[i]);
  formula->Layout(metrics);

  // A = 370 (the widest box but the divisor), S = 6 × 370.
  const int width = 185 + 370 + 150;
  // Width 185 + 370 + 150 = 705. Height is six rows of 370 with five gaps of 10: 2220 + 50 = 2270,
  // which is what 6 × 370 + 70 − 20 evaluates to.
  EXPECT_EQ(division->GetGlyphBox(), (CEGlyphBox{0, kAscent, width, 6 * 370 + 10 * 7 - 20}));
  // Quotient and dividend are right-aligned: 705 − 370 = 335 to 705, on rows starting at 0 and
  // 380.
  EXPECT_EQ(division->GetQuotient()->GetCellRect(), (GkRect{width - 370, 0, width, 370}));
  EXPECT_EQ(division->GetDividend()->GetCellRect(), (GkRect{width - 370, 380, width, 750}));
  EXPECT_EQ(division->GetDivisor()->GetCellRect(), (GkRect{0, 380, 185, 750}));
  // Box 3 is one digit (185 wide), so it ends at the right edge and starts at 520, on the third
  // row at 760.
  EXPECT_EQ(division->GetBox(3)->GetCellRect(), (GkRect{width - 185, 760, width, 1130}));

  GkRecordingSurface surface;
  formula->DrawPart(surface);
  const GkRect r = division->GetGlyphRect();
  const GkRect dividend = division->GetDividend()->GetRect();
  // m' = the boxes' leftmost edge; the arc from m' − 7/9 to m' − 1/9 of
  // the dividend's height; its ends and the overline at e.
  const int edge = dividend.left;
  // With a height of 370, m is edge − 41 (370 / 9), d is edge − 287 (2590 / 9) and e is d + 246 ×
  // 2 / 3 = d + 164.
  const int m = edge - 370 / 9;
  const int d = edge - 370 * 7 / 9;
  const int e = d + (m - d) * 2 / 3;
  const int y1 = dividend.top + 10;
  std::vector<std::string> strokes = StrokesOfWidth(surface, CNfDivision::kPen);
  // At least one kPen stroke comes before these; the check below compares only the last three.
  ASSERT_GE(strokes.size(), 4u);
  const GkRect row3 = division->GetBox(3)->GetRect();
  const GkRect row5 = division->GetBox(5)->GetRect();
  // The overline starts at e, 10 below the dividend's top, and runs to the right edge. The rules
  // sit under boxes 3 and 5, each from its own left edge to the right edge.
  EXPECT_EQ(std::vector<std::string>(strokes.end() - 3, strokes.end()),
            (std::vector<std::string>{Stroke(e, y1, r.right, y1), Stroke(row3.left, row3.bottom, r.right, row3.bottom),
                                      Stroke(row5.left, row5.bottom, r.right, row5.bottom)}));
  std::vector<GkPoint> arc;
  // The arc is the last polyline drawn with the kPen width; earlier ones are overwritten.
  for (const auto& call : surface.Calls()) {
    if (call.op == GkRecordingSurface::Op::kPolyline && call.state.pen.width == CNfDivision::kPen) arc = call.points;
  }
  ASSERT_FALSE(arc.empty());
  for (const GkPoint& p : arc) {
    // Every arc point must stay between d and m horizontally, and between y1 and the dividend's
    // bottom vertically.
    EXPECT_TRUE(p.x >= d && p.x <= m && p.y >= y1 && p.y <= dividend.bottom) << p.x << "," << p.y;
  }
  EXPECT_GT(arc.front().y, arc.back().y) << "drawn from the bottom up round the right side";
  EXPECT_GT(arc[arc.size() / 2].x, e) << "bulging right";
}

// Both constructs sit in their own CENumericalFormula holders appended to one formula, so a single
// Layout places them both.
TEST_F(CNfColumnArithmeticTest, UpAndDownWalkTheRows) {
  auto formula = Formula("");
  auto* holder = new CENumericalFormula;
  ASSERT_TRUE(holder->CreateLongAddition(3, 105));
  Append(*formula, holder);
  auto* add = static_cast<CNfLongAddition*>(holder->GetContent());
  auto* divisionHolder = new CENumericalFormula;
  ASSERT_TRUE(divisionHolder->CreateLongDivision(5, 105));
  Append(*formula, divisionHolder);
  auto* division = static_cast<CNfLongDivision*>(divisionHolder->GetContent());
  formula->Layout(metrics);
  RecordingCaretView view;
  CECaretManager caret;
  ASSERT_TRUE(caret.Attach(&view, formula.get(), add->GetRow(0)->GetFirstChild(), true));
  for (int i = 1; i < 3; ++i) {
    // MoveDown goes from the first child of row 0 to the first child of rows 1 and 2 in turn.
    EXPECT_TRUE(caret.MoveDown(false, false));
    EXPECT_EQ(caret.GetCaret(), add->GetRow(i)->GetFirstChild()) << i;
  }
  EXPECT_TRUE(caret.MoveUp(false, false));
  EXPECT_EQ(caret.GetCaret(), add->GetRow(1)->GetFirstChild());
  ASSERT_TRUE(caret.SetCaret(add->GetRow(0)->GetEndMarker()));
  // From the end of row 0, MoveRight goes straight into row 1, so the sign is never a caret stop.
  EXPECT_TRUE(caret.MoveRight(false, false));
  EXPECT_EQ(caret.GetCaret(), add->GetRow(1)->GetFirstChild()) << "the sign is passed over";

  ASSERT_TRUE(caret.SetCaret(division->GetBox(0)->GetFirstChild()));
  // In a division, down and up step through the boxes in index order 0 to 4. The loop `i-- > 0`
  // visits 3, 2, 1, 0 on the way back.
  for (std::size_t i = 1; i < 5; ++i) {
    EXPECT_TRUE(caret.MoveDown(false, false));
    EXPECT_EQ(caret.GetCaret(), division->GetBox(i)->GetFirstChild()) << i;
  }
  for (std::size_t i = 4; i-- > 0;) {
    EXPECT_TRUE(caret.MoveUp(false, false));
    EXPECT_EQ(caret.GetCaret(), division->GetBox(i)->GetFirstChild()) << i;
  }
  caret.Detach();
}

// Each box holds a fixed 100 × 200 block, so the geometry does not depend on the font. Cells start
// 350 apart across (0, 350, 700), and row 1 starts at 320, which is 200 + 120.
TEST_F(CNfColumnArithmeticTest, ACrossMultiplicationCrossesItsFactors) {
  auto formula = Formula("");
  ASSERT_TRUE(formula->CreateLongCordMultiplication(105));
  auto* cross = static_cast<CNfLongCordMultiplication*>(formula->GetContent());
  for (CNfContainer* box : cross->GetBoxes()) Append(*box, new Block(100, 200));
  formula->Layout(metrics);

  EXPECT_EQ(cross->GetCell(0, 0)->GetCellRect(), (GkRect{0, 0, 100, 200}));
  EXPECT_EQ(cross->GetCell(1, 1)->GetCellRect(), (GkRect{350, 320, 450, 520}));
  EXPECT_EQ(cross->GetCell(1, 2)->GetCellRect(), (GkRect{700, 320, 800, 520}));
  // Ascent 160 is half of row 1's top (320); width 800 ends at cell (1, 2); height 520 is the
  // bottom of row 1.
  EXPECT_EQ(cross->GetGlyphBox(), (CEGlyphBox{0, 160, 800, 520}));
  GkRecordingSurface surface;
  formula->DrawPart(surface);
  const GkRect r = cross->GetGlyphRect();
  const int L = r.left, T = r.top;
  // Two diagonals cross between x 140–310 and y 100–420, and a vertical line at x 575 runs the
  // full height.
  EXPECT_EQ(StrokesOfWidth(surface, CNfLongCordMultiplication::kPen),
            (std::vector<std::string>{Stroke(L + 140, T + 100, L + 310, T + 420), Stroke(L + 140, T + 420, L + 310, T + 100),
                                      Stroke(L + 575, T, L + 575, r.bottom)}));
}

/// A long addition that writes whatever row count it is given.
class ForgedAddition : public CNfLongAddition {
 public:
  // This count is written in place of the real row count, while the three real rows are still
  // written after it.
  std::int32_t count = 0;

 protected:
  // Calls CNfContainer's fields directly, then writes the sign, the forged count and every actual
  // row, so only the count disagrees with what follows.
  void SerializeFields(GkArchive& ar) override {
    CNfContainer::SerializeFields(ar);
    ar.WriteObject(GetSign());
    ar << count;
    for (int i = 0; i < GetRowCount(); ++i) ar.WriteObject(GetRow(i));
  }
};

TEST_F(CNfColumnArithmeticTest, ARowCountMustMatchTheRows) {
  // None of these counts matches the three rows written. INT32_MAX and −1 also probe the limits
  // and the sign, and each read must throw GkArchiveException.
  for (const std::int32_t count : {2, 4, -1, INT32_MAX}) {
    ForgedAddition forged;  // 3 rows
    ASSERT_TRUE(forged.InitContent(105));
    forged.count = count;
    EXPECT_THROW(Read<CNfLongAddition>(Write(&forged)), GkArchiveException) << count;
  }
  // Make returns a raw pointer that this code owns and deletes at the end. A genuine four-row
  // addition reads back with four rows.
  CNfLongAddition* four = CNfLongAddition::Make(4, 105);
  ASSERT_NE(four, nullptr);
  auto read = Read<CNfLongAddition>(Write(four));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->GetRowCount(), 4);
  delete four;
}

TEST_F(CNfColumnArithmeticTest, ColumnArithmeticComesBackByteForByte) {
  for (const GkClassInfo* cls : {&CNfLongAddition::kClassInfo, &CNfLongSubtraction::kClassInfo,
                                 &CNfLongMultiplication::kClassInfo, &CNfDivision::kClassInfo,
                                 &CNfLongDivision::kClassInfo, &CNfLongCordMultiplication::kClassInfo}) {
    auto formula = Formula("a");
    ASSERT_TRUE(formula->CreateContentOfClass(*cls, 105)) << cls->name;
    auto* construct = static_cast<CNfNumericalFormula*>(formula->GetContent());
    int digit = 1;
    // Boxes that are CNfSymbol keep the text they were created with. Every other box gets the next
    // digit, so each box's content is distinct.
    for (CNfContainer* box : construct->GetBoxes()) {
      if (dynamic_cast<CNfSymbol*>(box) == nullptr) Type(*box, std::to_string(digit++));
    }
    formula->Layout(metrics);
    const std::vector<std::uint8_t> bytes = Write(formula.get());
    auto read = Read<CENumericalFormula>(bytes);
    ASSERT_NE(read, nullptr) << cls->name;
    // Rewriting what was read must give the same bytes, and the class, text and laid-out glyph box
    // must all survive the round trip.
    EXPECT_EQ(Write(read.get()), bytes) << cls->name;
    auto* back = static_cast<CNfNumericalFormula*>(read->GetContent());
    EXPECT_EQ(&back->GetClassInfo(), cls);
    EXPECT_EQ(Text(*back), Text(*construct));
    read->Layout(metrics);
    EXPECT_EQ(back->GetGlyphBox(), construct->GetGlyphBox()) << cls->name;
  }
}

}  // namespace
