/*
 * Covers the formula constructs: fractions, roots, scripts, integrals, sums, brackets, named
 * functions, matrices and tables. Constructs are placed with Put, Hold or a Create call, typed
 * into through the test kit, and laid out with the shared metrics. Each case then checks cell
 * rectangles, glyph boxes, strokes or text recorded by a GkRecordingSurface, and where the
 * construct has several boxes, how CECaretManager moves between them. The later cases round-trip
 * every construct class through the archive and check that writing again gives the same bytes.
 * Forged subclasses write mismatched matrix shapes and damaged box references, which reading must
 * refuse with GkArchiveException.
 */
#include <gtest/gtest.h>

#include <string>

#include "ConstructTestKit.h"
#include "formula/CECaretManager.h"
#include "formula/CNfFraction.h"
#include "formula/CNfFunctions.h"
#include "formula/CNfIntegral.h"
#include "formula/CNfMatrix.h"
#include "formula/CNfParentheses.h"
#include "formula/CNfRoot.h"
#include "formula/CNfScripts.h"
#include "formula/CNfTable.h"
#include "platform/testing/GkRecordingSurface.h"

namespace {

using CNfConstructTest = ConstructTest;

TEST_F(CNfConstructTest, BoxesTakeTheirLevelsSizeAndClassifyWhatIsTyped) {
  CNfContainer box;
  // At the script level the size level is 1, and the end marker's size is 105 × 60 ÷ 100 = 63.
  ASSERT_TRUE(box.InitBox(CNfContainer::kScriptLevel));
  EXPECT_EQ(box.GetSizeLevel(), 1);
  EXPECT_EQ(box.GetEndMarker()->GetAttribute()->GetSize(), 63) << "105 × 60 ÷ 100";
  // LevelSize scales a base of 120 to 130 for the enlarged level and to 220 for the large-operator
  // level. Level 7 is not recognised, so it returns the base unchanged.
  EXPECT_EQ(CNfContainer::LevelSize(CNfContainer::kEnlargedLevel, 120), 130);
  EXPECT_EQ(CNfContainer::LevelSize(CNfContainer::kLargeOperatorLevel, 120), 220);
  EXPECT_EQ(CNfContainer::LevelSize(7, 120), 120) << "an unknown level is the base";
  EXPECT_EQ(box.GetPartType(), 2);
  EXPECT_EQ(box.GetPartSubType(), 101);

  const struct {
    std::string_view text;
    int capitalItalic;
    int expected;
  } cases[] = {{"", 0, 0},     {"\x82\xa0", 0, 2}, {"\xb1", 0, 2}, {"7", 0, 9}, {"x", 0, 4},
               {"X", 0, 13},   {"X", 1, 4},        {"+", 0, 1},    {"+", 1, 1}};
  // Empty text is 0, a digit 9, lowercase "x" 4 and "+" 1; the two non-ASCII inputs both classify
  // as 2. Uppercase "X" is 13, or 4 when capitalItalic is set.
  for (const auto& c : cases) {
    // ClassifyInput reads this setting, so each case sets it first; only the uppercase case
    // changes with it.
    CEFormulaSettings::Program().capitalItalic = c.capitalItalic;
    EXPECT_EQ(box.ClassifyInput(c.text), c.expected) << c.text << " italic " << c.capitalItalic;
  }
}

TEST_F(CNfConstructTest, AFractionCentresItsBoxesOverTheBar) {
  auto formula = Formula("");
  // The first fraction stays empty so its size comes only from the end markers and padding.
  auto* empty = Put<CNfFraction>(*formula);
  auto* typed = Put<CNfFraction>(*formula);
  Type(*typed->GetNumerator(), "12");
  Type(*typed->GetDenominator(), "3");
  formula->Layout(metrics);

  // Empty: the end marker (185) and a quarter of the font height (92) at
  // either side; three bar thicknesses between the boxes.
  EXPECT_EQ(empty->GetGlyphBox(), (CEGlyphBox{0, 74 + kHeight + 74, 369, kHeight + 30 + kHeight}));
  EXPECT_EQ(empty->GetBarY(), kHeight);
  // The numerator "12" is 2 × kWidth wide with 92 padding on each side. The one-digit denominator
  // is centred under it at 184, on a row starting at 370 + 30 = 400.
  EXPECT_EQ(typed->GetGlyphBox().width, 2 * kWidth + 184);
  EXPECT_EQ(typed->GetNumerator()->GetCellRect(), (GkRect{92, 0, 92 + 2 * kWidth, kHeight}));
  EXPECT_EQ(typed->GetDenominator()->GetCellRect(), (GkRect{184, 400, 184 + kWidth, 400 + kHeight}));
  EXPECT_EQ(typed->GetNumerator()->GetGlyphBox().ascent, kAscent);

  GkRecordingSurface surface;
  formula->DrawPart(surface);
  const GkRect rect = typed->GetGlyphRect();
  // Each fraction draws one kBar stroke, at kHeight below its top and across its full width.
  EXPECT_EQ(StrokesOfWidth(surface, CNfFraction::kBar),
            (std::vector<std::string>{Stroke(empty->GetGlyphRect().left, empty->GetGlyphRect().top + kHeight,
                                             empty->GetGlyphRect().right, empty->GetGlyphRect().top + kHeight),
                                      Stroke(rect.left, rect.top + kHeight, rect.right, rect.top + kHeight)}));
}

TEST_F(CNfConstructTest, TheCaretMovesBetweenNumeratorAndDenominator) {
  // The "ab" line above the fraction lets the caret be seen leaving the numerator upwards.
  auto formula = Formula("ab\n");
  auto* fraction = Put<CNfFraction>(*formula);
  Type(*fraction->GetNumerator(), "1");
  Type(*fraction->GetDenominator(), "2");
  formula->Layout(metrics);
  RecordingCaretView view;
  CECaretManager caret;
  ASSERT_TRUE(caret.Attach(&view, formula.get(), fraction->GetNumerator()->GetFirstChild(), true));

  EXPECT_TRUE(caret.MoveDown(false, false));
  EXPECT_EQ(caret.GetCaret(), fraction->GetDenominator()->GetFirstChild());
  // The denominator is on the formula's last line, so MoveDown fails and the caret stays put.
  EXPECT_FALSE(caret.MoveDown(false, false)) << "nothing below the last line";
  EXPECT_TRUE(caret.MoveUp(false, false));
  EXPECT_EQ(caret.GetCaret(), fraction->GetNumerator()->GetFirstChild());
  // A second MoveUp leaves the numerator, and the caret lands on a child of the formula itself.
  EXPECT_TRUE(caret.MoveUp(false, false)) << "out of the numerator to the line above";
  EXPECT_EQ(caret.GetCaret()->GetParent(), formula.get());

  ASSERT_TRUE(caret.SetCaret(fraction->GetNumerator()->GetEndMarker()));
  // From the numerator's end, MoveRight goes to the start of the denominator, and MoveLeft returns
  // to the same end marker.
  EXPECT_TRUE(caret.MoveRight(false, false));
  EXPECT_EQ(caret.GetCaret(), fraction->GetDenominator()->GetFirstChild()) << "from the numerator's end";
  EXPECT_TRUE(caret.MoveLeft(false, false));
  EXPECT_EQ(caret.GetCaret(), fraction->GetNumerator()->GetEndMarker());
  EXPECT_EQ(fraction->GetEditTarget(0), fraction->GetNumerator());
  caret.Detach();

  // Boxes cannot be removed: Delete reports false and RemoveChild returns nullptr.
  EXPECT_FALSE(fraction->GetNumerator()->Delete()) << "a box is never deleted";
  EXPECT_EQ(fraction->RemoveChild(fraction->GetDenominator()), nullptr);
}

TEST_F(CNfConstructTest, ARootPutsItsSignLeftOfTheRadicand) {
  auto formula = Formula("");
  auto* square = Put<CNfRoot2>(*formula);
  auto* root = Put<CNfRoot>(*formula);
  Type(*square->GetRadicand(), "2");
  Type(*root->GetRadicand(), "2");
  Type(*root->GetIndex(), "3");
  formula->Layout(metrics);

  // a = 185 × 4 ÷ 10 = 74; the radicand 6a right and a + 30 down.
  const int a = 74;
  // The radicand starts at 6a = 444 across and at a + 30 = 104 down. The root's width adds a = 74
  // after the radicand, and its height adds 30 below it.
  EXPECT_EQ(square->GetRadicand()->GetCellRect(), (GkRect{6 * a, a + 30, 6 * a + kWidth, a + 30 + kHeight}));
  EXPECT_EQ(square->GetGlyphBox(), (CEGlyphBox{0, a + 30 + kAscent, 6 * a + kWidth + a, a + 30 + kHeight + 30}));
  // The index ("3" typed at the base size) would end left of 4a, so it is
  // moved right to end there; taller than half the radicand, it starts at
  // the top.
  EXPECT_EQ(root->GetIndex()->GetCellRect(), (GkRect{4 * a - kWidth, 30, 4 * a, 30 + kHeight}));
  EXPECT_EQ(root->GetIndex()->GetEndMarker()->GetAttribute()->GetSize(), 63);

  GkRecordingSurface surface;
  square->DrawPart(surface);
  const GkRect radicand = square->GetRadicand()->GetRect();
  const GkRect rect = square->GetGlyphRect();
  // x0 is 3a = 222 left of the radicand. The tick starts 3a / 2 = 111 above the radicand's bottom,
  // and the foot is a / 4 = 18 above the root's bottom.
  const int x0 = radicand.left - 3 * a;
  const int y = radicand.bottom - 3 * a / 2;
  const int foot = rect.bottom - a / 4;
  // Three thin strokes: the short rising tick, the long rise to half an a left of the radicand,
  // and the overline 5 below the top that runs to the right edge.
  EXPECT_EQ(StrokesOfWidth(surface, 10),
            (std::vector<std::string>{Stroke(x0, y, x0 + a, y - a), Stroke(x0 + 2 * a, foot, radicand.left - a / 2, rect.top + 5),
                                      Stroke(radicand.left - a / 2, rect.top + 5, rect.right, rect.top + 5)}));
  // The single thick stroke falls from the tick's top to the foot, inset by 5 at each end.
  EXPECT_EQ(StrokesOfWidth(surface, 20), (std::vector<std::string>{Stroke(x0 + a, y - a + 5, x0 + 2 * a, foot - 5)}));
}

TEST_F(CNfConstructTest, ScriptsSitAgainstTheirBasesBaseline) {
  auto formula = Formula("x");
  // The two-sided script comes right after "x", and the pre-script comes right after that.
  auto* both = Put<CNfUpperBottomFormula>(*formula);
  Type(*both->GetSuperscript(), "2");
  Type(*both->GetSubscript(), "1");
  auto* pre = Put<CNfUpperFormula>(*formula);
  // Side 0 makes this a pre-script. The "y" typed after it is child 3 and becomes its base.
  pre->SetSide(0);
  Type(*formula, "y");
  formula->Layout(metrics);

  const CEPart* x = Child(*formula, 0);
  EXPECT_EQ(both->GetBase(), x);
  EXPECT_EQ(pre->GetBase(), Child(*formula, 3)) << "a pre-script's base comes after it";
  const int baseline = x->GetGlyphRect().top + kAscent;
  // The superscript ends half an ascent above the base's baseline, and the subscript starts half a
  // character height above it. Both sides sit flush against the base.
  EXPECT_EQ(both->GetSuperscript()->GetRect().bottom, baseline - kAscent / 2);
  EXPECT_EQ(both->GetSubscript()->GetRect().top, baseline - kHeight / 2);
  EXPECT_EQ(both->GetSuperscript()->GetRect().left, x->GetGlyphRect().right);
  EXPECT_EQ(pre->GetSuperscript()->GetRect().bottom, baseline - kAscent / 2);
  EXPECT_EQ(both->GetSuperscript()->GetEndMarker()->GetAttribute()->GetSize(), 63);

  // Held by a formula element, the base is the element before the holder.
  auto held = Formula("y");
  // Hold wraps the construct in a formula element, so its base is the element before that holder,
  // here the "y".
  auto* script = Hold<CNfBottomFormula>(*held);
  held->Layout(metrics);
  EXPECT_EQ(script->GetBase(), Child(*held, 0));
}

TEST_F(CNfConstructTest, AnIntegralKeepsRoomForEmptyLimits) {
  auto formula = Formula("");
  auto* empty = Put<CNfIntegral>(*formula);
  auto* typed = Put<CNfIntegral>(*formula);
  Type(*typed->GetUpperLimit(), "10");
  Type(*typed->GetIntegrand(), "x");
  formula->Layout(metrics);

  // Both integrals follow the same rules. The empty one has an empty upper limit; the typed one
  // has "10" as its upper limit. In both, the lower limit stays empty.
  for (CNfIntegral* integral : {empty, typed}) {
    const CEGlyphBox sign = integral->GetSign()->GetGlyphBox();
    const int d = sign.width;
    const int c = integral->GetUpperLimit()->GetGlyphBox().height;
    // The sign box is at the large-operator level: 105 × 220 ÷ 120 = 192.
    EXPECT_EQ(integral->GetSign()->GetEndMarker()->GetAttribute()->GetSize(), 192) << "105 × 220 ÷ 120";
    EXPECT_EQ(integral->GetUpperLimit()->GetCellRect().left, d + d / 10);
    // The sign is pushed down by a fifth of the upper limit's height c only when a third of the
    // sign's height is less than c; otherwise it starts at the top.
    EXPECT_EQ(integral->GetSign()->GetCellRect().top, sign.height / 3 < c ? c / 5 : 0);
    const GkRect lower = integral->GetLowerLimit()->GetCellRect();
    EXPECT_EQ(lower.left, 3 * d / 5);
    EXPECT_EQ(lower.right - lower.left, CNfIntegral::kEmptyLimitWidth);
    const int h = sign.height + c / 5;
    // h is the sign's height plus that push. The lower limit is centred at 21/30 of h and starts
    // 3/5 of the sign's width across.
    EXPECT_EQ((lower.top + lower.bottom) / 2, h * 21 / 30);
    // The integrand starts after whichever limit ends further right. Its baseline sits at the
    // middle of the sign, counted from below the push.
    EXPECT_EQ(integral->GetIntegrand()->GetCellRect().left,
              std::max(integral->GetUpperLimit()->GetCellRect().right, lower.right));
    EXPECT_EQ(integral->GetIntegrand()->GetCellRect().top + kAscent, (h - c / 5) / 2 + c / 5)
        << "the integrand's baseline at the sign's middle";
    EXPECT_EQ(integral->GetGlyphBox().ascent, integral->GetIntegrand()->GetCellRect().top + kAscent);
  }
  // An empty limit keeps kEmptyLimitWidth, while the typed "10" is exactly its two characters
  // wide.
  EXPECT_EQ(empty->GetUpperLimit()->GetCellRect().right - empty->GetUpperLimit()->GetCellRect().left,
            CNfIntegral::kEmptyLimitWidth);
  EXPECT_EQ(typed->GetUpperLimit()->GetCellRect().right - typed->GetUpperLimit()->GetCellRect().left, 2 * kWidth);
}

TEST_F(CNfConstructTest, LimitsAndTheSumSignShareOneColumn) {
  auto formula = Formula("");
  auto* sum = Put<CNfSigma>(*formula);
  Type(*sum->GetLowerLimit(), "k=1");
  Type(*sum->GetUpperLimit(), "n");
  Type(*sum->GetSummand(), "k");
  formula->Layout(metrics);

  const GkRect upper = sum->GetUpperLimit()->GetCellRect();
  const GkRect sign = sum->GetSign()->GetCellRect();
  const GkRect lower = sum->GetLowerLimit()->GetCellRect();
  // The column is as wide as the widest of the two limits and the sign. Each cell is centred in
  // it, give or take 1 for integer halving.
  const int column = std::max({upper.right - upper.left, sign.right - sign.left, lower.right - lower.left});
  for (const GkRect& cell : {upper, sign, lower}) EXPECT_NEAR(cell.left + cell.right, column, 1) << "centred";
  EXPECT_EQ(sign.top, upper.bottom);
  // The sign sits directly under the upper limit, and the lower limit starts 20 below the sign's
  // baseline.
  EXPECT_EQ(lower.top, sign.top + sum->GetSign()->GetGlyphBox().ascent + 20);
  const GkRect summand = sum->GetSummand()->GetCellRect();
  EXPECT_EQ(summand.left, sign.right);
  // The summand starts at the sign's right edge, with its baseline at 11/20 of the sign's height.
  EXPECT_EQ(summand.top + kAscent, sign.top + (sign.bottom - sign.top) * 11 / 20);

  RecordingCaretView view;
  CECaretManager caret;
  ASSERT_TRUE(caret.Attach(&view, formula.get(), sum->GetUpperLimit()->GetFirstChild(), true));
  // MoveDown goes from limit to limit without stopping on the sign.
  EXPECT_TRUE(caret.MoveDown(false, false));
  EXPECT_EQ(caret.GetCaret(), sum->GetLowerLimit()->GetFirstChild()) << "from limit to limit";
  ASSERT_TRUE(caret.SetCaret(sum->GetUpperLimit()->GetEndMarker()));
  EXPECT_TRUE(caret.MoveRight(false, false));
  EXPECT_EQ(caret.GetCaret(), sum->GetLowerLimit()->GetFirstChild()) << "the sign is passed over";
  caret.Detach();
}

TEST_F(CNfConstructTest, BracketsGrowWithTheirContent) {
  auto formula = Formula("");
  auto* line = Put<CNfParentheses>(*formula);
  Type(*line->GetContent(), "1");
  auto* lines = Put<CNfParentheses>(*formula);
  Type(*lines->GetContent(), "1\n2\n3");
  auto* oneSided = Put<CNfLargeLeftParentheses>(*formula);
  auto* huge = Put<CNfMiddleParentheses>(*formula);
  // Ninety newlines make content tall enough to hit the font height limit below.
  Type(*huge->GetContent(), std::string(90, '\n'));
  formula->Layout(metrics);

  // One line is lower than twice the symbol face's character height (370).
  EXPECT_FALSE(line->IsTall());
  // The bracket font is 11/10 of the content height: 370 × 11 / 10 = 407, so the content starts at
  // 407 / 2 = 203.
  EXPECT_EQ(line->GetBracketFont().lfHeight, -kHeight * 11 / 10);
  EXPECT_EQ(line->GetBracketFont().lfWidth, 0);
  EXPECT_EQ(line->GetContent()->GetCellRect().left, kHeight * 11 / 10 / 2) << "the average width of the font";
  EXPECT_EQ(line->GetGlyphBox().ascent, kAscent);
  EXPECT_TRUE(lines->IsTall());
  // Three lines give 3 × 407 = 1221. The font width is fixed at 300, and the content is padded by
  // 300 on each side.
  EXPECT_EQ(lines->GetBracketFont().lfHeight, -3 * kHeight * 11 / 10);
  EXPECT_EQ(lines->GetBracketFont().lfWidth, 300) << "a bracket over more than 400 stays slender";
  const GkRect content = lines->GetContent()->GetCellRect();
  EXPECT_EQ(content.left, 300);
  EXPECT_EQ(lines->GetGlyphBox().width, 300 + (content.right - content.left) + 300);
  EXPECT_EQ(lines->GetGlyphBox().height, 3 * kHeight);
  EXPECT_EQ(oneSided->GetGlyphBox().width, oneSided->GetContent()->GetCellRect().right) << "no right glyph";
  // The ninety-line content would ask for more than kMaxCharacterHeight, so the height is clamped
  // to it.
  EXPECT_EQ(huge->GetBracketFont().lfHeight, -CECharacterAttribute::kMaxCharacterHeight);

  GkRecordingSurface surface;
  formula->DrawPart(surface);
  std::vector<std::string> glyphs;
  for (const GkRecordingSurface::Call& call : surface.Calls()) {
    // Only text calls drawn in the bracket face are kept, in draw order.
    if (call.op == GkRecordingSurface::Op::kText && call.state.font.lfFaceName[0] == 'Z' &&
        std::string_view(call.state.font.lfFaceName.data()).find("Kigou1") != std::string_view::npos) {
      glyphs.push_back(call.text);
    }
  }
  EXPECT_EQ(glyphs, (std::vector<std::string>{"\xA3", "\xA4", "\xC3", "\xC4", "\xAB", "\xC5", "\xC6"}));
}

TEST_F(CNfConstructTest, NamedFunctionsPutTheirScriptsBesideTheName) {
  auto formula = Formula("");
  auto* log = Put<CNfLogarithm>(*formula);
  auto* power = Put<CNfSin2>(*formula);
  auto* limit = Put<CNfLimit>(*formula);
  auto* bars = Put<CNfAbsolute>(*formula);
  // Only non-symbol boxes are typed "2", so the names checked below keep their own text.
  for (CNfNumericalFormula* construct : std::initializer_list<CNfNumericalFormula*>{log, power, limit, bars}) {
    for (CNfContainer* box : construct->GetBoxes()) {
      if (dynamic_cast<CNfSymbol*>(box) == nullptr) Type(*box, "2");
    }
  }
  formula->Layout(metrics);

  EXPECT_EQ(Text(*log->GetName()), "log");
  EXPECT_EQ(Text(*power->GetName()), "sin");
  EXPECT_EQ(Text(*limit->GetName()), "lim");
  const GkRect name = log->GetName()->GetCellRect();
  // The log's base script starts half an ascent below the name's top and right at its end. The
  // argument starts kHeight / 5 = 74 after the script, on the name's row.
  EXPECT_EQ(log->GetScript()->GetCellRect().top, name.top + kAscent / 2) << "the base below the name's middle";
  EXPECT_EQ(log->GetScript()->GetCellRect().left, name.right);
  EXPECT_EQ(log->GetArgument()->GetCellRect().left, log->GetScript()->GetCellRect().right + kHeight / 5);
  EXPECT_EQ(log->GetArgument()->GetCellRect().top, name.top) << "on the name's baseline";
  EXPECT_EQ(log->GetGlyphBox().ascent, name.top + kAscent);

  const GkRect sin = power->GetName()->GetCellRect();
  // The power script ends half an ascent above the name's baseline and uses the script size of 63.
  EXPECT_EQ(power->GetScript()->GetCellRect().bottom, sin.top + kAscent - kAscent / 2);
  EXPECT_EQ(power->GetScript()->GetEndMarker()->GetAttribute()->GetSize(), 63);

  const GkRect lim = limit->GetName()->GetCellRect();
  const GkRect under = limit->GetLimit()->GetCellRect();
  // The limit sits 10 below "lim", centred on the same column.
  EXPECT_EQ(under.top, lim.bottom + 10);
  EXPECT_EQ(lim.left + lim.right, under.left + under.right) << "one column";

  // The content starts at 60 and the width adds 120. The kBar strokes stand 30 in from each edge
  // over the full height.
  EXPECT_EQ(bars->GetContent()->GetCellRect().left, 60);
  EXPECT_EQ(bars->GetGlyphBox().width, kWidth + 120);
  GkRecordingSurface surface;
  bars->DrawPart(surface);
  const GkRect r = bars->GetGlyphRect();
  EXPECT_EQ(StrokesOfWidth(surface, CNfAbsolute::kBar),
            (std::vector<std::string>{Stroke(r.left + 30, r.top, r.left + 30, r.bottom),
                                      Stroke(r.right - 30, r.top, r.right - 30, r.bottom)}));

  RecordingCaretView view;
  CECaretManager caret;
  ASSERT_TRUE(caret.Attach(&view, formula.get(), log->GetArgument()->GetFirstChild(), true));
  // From the log's argument, MoveDown enters the base script. From the sin2 argument, MoveUp
  // enters the exponent.
  EXPECT_TRUE(caret.MoveDown(false, false));
  EXPECT_EQ(caret.GetCaret(), log->GetScript()->GetFirstChild()) << "down to the base";
  ASSERT_TRUE(caret.SetCaret(power->GetArgument()->GetFirstChild()));
  EXPECT_TRUE(caret.MoveUp(false, false));
  EXPECT_EQ(caret.GetCaret(), power->GetScript()->GetFirstChild()) << "up to the exponent";
  caret.Detach();
}

TEST_F(CNfConstructTest, AMatrixLaysItsCellsInAGridInsideBrackets) {
  auto formula = Formula("");
  // Three columns and two rows, giving six cells, each holding a fixed 100 × 200 block.
  ASSERT_TRUE(formula->CreateMatrix(3, 2, 105));
  auto* matrix = dynamic_cast<CNfMatrix*>(formula->GetContent());
  ASSERT_NE(matrix, nullptr);
  ASSERT_EQ(matrix->GetBoxes().size(), 6u);
  for (CNfContainer* cell : matrix->GetBoxes()) Append(*cell, new Block(100, 200));
  formula->Layout(metrics);

  // 3 × 100 + 2 × 250 wide, 2 × 200 + 120 high: lower than twice the
  // character height, so small glyphs, in a font 300 wide (over 400 high).
  const int left = matrix->GetCell(0, 0)->GetCellRect().left;
  // Cells are pitched 350 across and 320 down, so cell (1, 2) spans left + 700 to left + 800 and
  // 320 to 520.
  EXPECT_EQ(matrix->GetCell(1, 2)->GetCellRect(), (GkRect{left + 700, 320, left + 800, 520}));
  EXPECT_EQ(matrix->GetGlyphBox().height, 520);
  EXPECT_EQ(matrix->GetGlyphBox().width, left + 800 + 300);
  EXPECT_EQ(left, 300);
  EXPECT_FALSE(matrix->IsTall());
  EXPECT_EQ(matrix->GetBracketFont().lfWidth, 300);
  // 260 is the middle of the gap between rows (200 to 320), and the ascent puts a text line's
  // centre there.
  EXPECT_EQ(matrix->GetGlyphBox().ascent, 260 + kAscent - kHeight / 2) << "centred on the gap between the rows";

  auto odd = Formula("");
  // A plural formula with 3 rows has one column; its ascent puts the middle row's baseline at 370
  // + 120 + kAscent.
  ASSERT_TRUE(odd->CreatePluralFormula(3, 105));
  auto* system = dynamic_cast<CNfPluralFormula*>(odd->GetContent());
  ASSERT_NE(system, nullptr);
  Type(*system->GetCell(0, 0), "x");
  Type(*system->GetCell(1, 0), "y");
  Type(*system->GetCell(2, 0), "z");
  odd->Layout(metrics);
  EXPECT_EQ(system->GetColumns(), 1);
  EXPECT_EQ(system->GetGlyphBox().ascent, kHeight + 120 + kAscent) << "the middle row's baseline";
  EXPECT_EQ(system->GetGlyphBox().width, system->GetCell(0, 0)->GetCellRect().right) << "no right brace";
}

TEST_F(CNfConstructTest, TheCaretWalksAlongAMatrixRowAndBetweenItsRows) {
  auto formula = Formula("a");
  auto* holder = new CENumericalFormula;
  ASSERT_TRUE(holder->CreateMatrix(2, 2, 105));
  Append(*formula, holder);
  auto* matrix = static_cast<CNfMatrix*>(holder->GetContent());
  for (CNfContainer* cell : matrix->GetBoxes()) Type(*cell, "1");
  formula->Layout(metrics);
  RecordingCaretView view;
  CECaretManager caret;
  ASSERT_TRUE(caret.Attach(&view, formula.get(), Child(*formula, 0), true));

  std::vector<const CEPart*> walked;
  while (caret.MoveRight(false, false) && walked.size() < 20) walked.push_back(caret.GetCaret());
  std::vector<const CEPart*> cells;
  for (CNfContainer* cell : matrix->GetBoxes()) {
    cells.push_back(cell->GetFirstChild());
    cells.push_back(cell->GetEndMarker());
  }
  // Each cell in row order, from its start to its end, then out of the
  // matrix to the formula's end.
  const auto first = std::find(walked.begin(), walked.end(), cells.front());
  // If the first cell's start is never reached, find returns end, and this bound fails before the
  // slice is taken.
  ASSERT_LE(first + cells.size(), walked.end());
  // Every cell is visited in GetBoxes order, start then end, with nothing in between.
  EXPECT_EQ(std::vector<const CEPart*>(first, first + cells.size()), cells);
  EXPECT_EQ(walked.back(), formula->GetEndMarker());

  ASSERT_TRUE(caret.SetCaret(matrix->GetCell(0, 1)->GetFirstChild()));
  EXPECT_TRUE(caret.MoveDown(false, false));
  // Up and down stay in the same column, moving between (0, 1) and (1, 1).
  EXPECT_EQ(caret.GetCaret(), matrix->GetCell(1, 1)->GetFirstChild());
  EXPECT_TRUE(caret.MoveUp(false, false));
  EXPECT_EQ(caret.GetCaret(), matrix->GetCell(0, 1)->GetFirstChild());
  caret.Detach();
}

TEST_F(CNfConstructTest, TablesRuleTheirGridByStyle) {
  for (const int style : {0, 1, 2}) {
    auto formula = Formula("");
    // Three columns and two rows of 100 × 200 blocks.
    ASSERT_TRUE(formula->CreateTable(3, 2, 105, style));
    auto* table = dynamic_cast<CNfTable*>(formula->GetContent());
    ASSERT_NE(table, nullptr);
    for (CNfContainer* cell : table->GetBoxes()) Append(*cell, new Block(100, 200));
    // Cell (1, 2) exists. Row 2 is outside the two rows, so that diagonal is refused.
    ASSERT_TRUE(table->SetDiagonal(1, 2, true));
    EXPECT_FALSE(table->SetDiagonal(2, 0, true)) << "outside";
    formula->Layout(metrics);

    // The first cell is inset 125 across and 60 down. The table is 1050 wide and 640 high, with
    // ascent 320.
    EXPECT_EQ(table->GetCell(0, 0)->GetCellRect(), (GkRect{125, 60, 225, 260}));
    EXPECT_EQ(table->GetGlyphBox(), (CEGlyphBox{0, 320, 1050, 640}));
    GkRecordingSurface surface;
    formula->DrawPart(surface);
    const GkRect r = table->GetGlyphRect();
    const int L = r.left, T = r.top, R = r.right, B = r.bottom;
    std::vector<std::string> expected;
    // Style 0 draws no kRule strokes. Styles 1 and 2 draw the frame with its bottom at B − 22,
    // column lines at 350 and 700 ending at B − 15, and a row line at 320.
    if (style != 0) {
      expected = {Stroke(L, T, R, T), Stroke(R, T, R, B - 22), Stroke(R, B - 22, L, B - 22), Stroke(L, B - 22, L, T)};
      if (style == 2) {
        expected.push_back(Stroke(L + 350 - 25, T, L + 350 - 25, B - 15));
        expected.push_back(Stroke(L + 350 + 25, T, L + 350 + 25, B - 15));
      } else {
        expected.push_back(Stroke(L + 350, T, L + 350, B - 15));
      }
      expected.push_back(Stroke(L + 700, T, L + 700, B - 15));
      expected.push_back(Stroke(L, T + 320, R, T + 320));
      // Cell (1, 2) spans 700–1050 across and 320–640 down; its diagonal runs from top-right to
      // bottom-left.
      expected.push_back(Stroke(L + 1050, T + 320, L + 700, T + 640));  // the diagonal of cell (1, 2)
    }
    EXPECT_EQ(StrokesOfWidth(surface, CNfTable::kRule), expected) << style;
  }
}

TEST_F(CNfConstructTest, TablesBeforeVersion105HaveNoStyleOrDiagonals) {
  auto formula = Formula("");
  ASSERT_TRUE(formula->CreateTable(2, 2, 105, 2));
  auto* table = static_cast<CNfTable*>(formula->GetContent());
  ASSERT_TRUE(table->SetDiagonal(0, 1, true));
  // Written at 105, the style and the single diagonal (0, 1) survive; (1, 0) stays unset.
  const std::vector<std::uint8_t> now = Write(formula.get());
  auto read = Read<CENumericalFormula>(now);
  ASSERT_NE(read, nullptr);
  auto* back = static_cast<CNfTable*>(read->GetContent());
  EXPECT_EQ(back->GetStyle(), 2);
  EXPECT_TRUE(back->HasDiagonal(0, 1));
  EXPECT_FALSE(back->HasDiagonal(1, 0));

  // The archive is scoped so it is destroyed before stream.Bytes() is read.
  GkMemoryStream stream;
  {
    GkArchive ar(stream, GkArchive::kStoring);
    ar.SetFileVersion(104);
    ar.WriteObject(formula.get());
  }
  auto old = Read<CENumericalFormula>(stream.Bytes(), 104);
  ASSERT_NE(old, nullptr);
  auto* oldTable = static_cast<CNfTable*>(old->GetContent());
  // Written and read at 104, the table comes back with style 0 and no diagonal.
  EXPECT_EQ(oldTable->GetStyle(), 0);
  EXPECT_FALSE(oldTable->HasDiagonal(0, 1));
}

/// A matrix that writes whatever shape it is given.
class ForgedMatrix : public CNfMatrix {
 public:
  // The shape written instead of the matrix's real 2 × 2.
  std::int32_t columns = 0;
  std::int32_t rows = 0;

 protected:
  // Writes the bracket fields and then the forged shape, without going through CNfMatrix's own
  // field writing.
  void SerializeFields(GkArchive& ar) override {
    CNfParentheses::SerializeFields(ar);
    ar << columns << rows;
  }
};

TEST_F(CNfConstructTest, AMatrixShapeMustMatchItsCells) {
  const struct {
    std::int32_t columns, rows;
  } cases[] = {{0, 4}, {4, 0}, {-2, -2}, {1, 3}, {3, 1}, {INT32_MAX, 2}, {65536, 65536}};
  for (const auto& c : cases) {
    ForgedMatrix forged;  // 2 × 2 cells
    ASSERT_TRUE(forged.InitContent(105));
    forged.columns = c.columns;
    forged.rows = c.rows;
    EXPECT_THROW(Read<CNfMatrix>(Write(&forged)), GkArchiveException) << c.columns << "x" << c.rows;
  }
  ForgedMatrix fine;
  ASSERT_TRUE(fine.InitContent(105));
  fine.columns = 1;
  fine.rows = 4;
  // A shape of 1 × 4 also covers four cells, so it reads back with 4 rows.
  auto read = Read<CNfMatrix>(Write(&fine));
  ASSERT_NE(read, nullptr) << "any shape of the cells' count";
  EXPECT_EQ(read->GetRows(), 4);
}

/// A fraction that writes whatever box references it is given.
class ForgedFraction : public CNfFraction {
 public:
  // Writes the box references in place of the fraction's real ones.
  std::function<void(GkArchive&)> refs;

 protected:
  // Writes the container fields, then whatever refs writes, then a zero int32.
  void SerializeFields(GkArchive& ar) override {
    CNfContainer::SerializeFields(ar);
    refs(ar);
    ar << std::int32_t{0};
  }
};

TEST_F(CNfConstructTest, ConstructsComeBackByteForByte) {
  std::vector<std::unique_ptr<CNfNumericalFormula>> constructs;
  for (const GkClassInfo* cls : {&CNfNumericalFormula::kClassInfo, &CNfFraction::kClassInfo, &CNfRoot2::kClassInfo,
                                 &CNfRoot::kClassInfo, &CNfUpperFormula::kClassInfo, &CNfBottomFormula::kClassInfo,
                                 &CNfUpperBottomFormula::kClassInfo, &CNfIntegral::kClassInfo,
                                 &CNfIndefiniteIntegral::kClassInfo, &CNfSigma::kClassInfo,
                                 &CNfParentheses::kClassInfo, &CNfMiddleLargeRightParentheses::kClassInfo,
                                 &CNfMatrix::kClassInfo, &CNfPluralFormula::kClassInfo, &CNfTable::kClassInfo,
                                 &CNfLimit::kClassInfo, &CNfLogarithm::kClassInfo, &CNfCommonLogarithm::kClassInfo,
                                 &CNfSin::kClassInfo, &CNfSin2::kClassInfo, &CNfSin3::kClassInfo,
                                 &CNfAbsolute::kClassInfo}) {
    auto formula = Formula("a");
    ASSERT_TRUE(formula->CreateContentOfClass(*cls, 105)) << cls->name;
    auto* construct = static_cast<CNfNumericalFormula*>(formula->GetContent());
    int digit = 1;
    // Every box gets a distinct digit, so a box swapped on reading would change the text.
    for (CNfContainer* box : construct->GetBoxes()) Type(*box, std::to_string(digit++));
    // A non-default side and kind show that these fields survive reading, not just the defaults.
    if (auto* script = dynamic_cast<CNfFitContainer*>(construct)) script->SetSide(2);
    if (auto* name = dynamic_cast<CNfSin*>(construct)) name->SetKind(7);
    formula->Layout(metrics);
    const std::vector<std::uint8_t> bytes = Write(formula.get());
    auto read = Read<CENumericalFormula>(bytes);
    ASSERT_NE(read, nullptr) << cls->name;
    EXPECT_EQ(Write(read.get()), bytes) << cls->name;
    auto* back = dynamic_cast<CNfNumericalFormula*>(read->GetContent());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(&back->GetClassInfo(), cls);
    EXPECT_EQ(back->GetBoxes().size(), construct->GetBoxes().size());
    EXPECT_EQ(Text(*back), Text(*construct));
    if (auto* script = dynamic_cast<CNfFitContainer*>(back)) {
      EXPECT_EQ(script->GetSide(), 2);
    }
    if (auto* name = dynamic_cast<CNfSin*>(back)) {
      EXPECT_EQ(name->GetKind(), 7);
    }
    read->Layout(metrics);
    EXPECT_EQ(back->GetGlyphBox(), construct->GetGlyphBox()) << cls->name;
  }
}

TEST_F(CNfConstructTest, PlainBoxesKeepTheirLevel) {
  for (const GkClassInfo* cls : {&CNfContainer::kClassInfo, &CNfUpperContainer::kClassInfo,
                                 &CNfBottomContainer::kClassInfo}) {
    // cls->create() returns a new object that the unique_ptr then owns.
    std::unique_ptr<CNfContainer> box(static_cast<CNfContainer*>(cls->create()));
    ASSERT_TRUE(box->InitBox(CNfContainer::kEnlargedLevel));
    Type(*box, "ab");
    const std::vector<std::uint8_t> bytes = Write(box.get());
    auto read = Read<CNfContainer>(bytes);
    ASSERT_NE(read, nullptr) << cls->name;
    EXPECT_EQ(&read->GetClassInfo(), cls);
    // The enlarged level survives reading for the plain box and for both its subclasses.
    EXPECT_EQ(read->GetSizeLevel(), CNfContainer::kEnlargedLevel);
    EXPECT_EQ(Write(read.get()), bytes) << cls->name;
  }
}

TEST_F(CNfConstructTest, DamagedBoxReferencesAreRefused) {
  const struct {
    const char* what;
    std::function<void(GkArchive&, ForgedFraction&)> refs;
    bool extraChild;
  } cases[] = {
      {"the same box twice",
       [](GkArchive& ar, ForgedFraction& f) { ar.WriteObject(f.GetBox(0)) ; ar.WriteObject(f.GetBox(0)); }, false},
      {"a missing box", [](GkArchive& ar, ForgedFraction& f) { ar.WriteObject(f.GetBox(0)); ar.WriteObject(nullptr); },
       false},
      {"the end marker as a box",
       [](GkArchive& ar, ForgedFraction& f) { ar.WriteObject(f.GetBox(0)); ar.WriteObject(f.GetEndMarker()); }, false},
      {"a box that is not a child",
       [](GkArchive& ar, ForgedFraction& f) {
         // This box is set up on its own and never added to the fraction.
         CNfContainer outside;
         outside.InitBox(0);
         ar.WriteObject(f.GetBox(0));
         ar.WriteObject(&outside);
       },
       false},
      {"a child that is no box",
       [](GkArchive& ar, ForgedFraction& f) { ar.WriteObject(f.GetBox(0)); ar.WriteObject(f.GetBox(1)); }, true},
  };
  for (const auto& c : cases) {
    ForgedFraction forged;
    ASSERT_TRUE(forged.InitContent(105));
    if (c.extraChild) Append(forged, Typed('x'));
    // The lambda captures forged and c by reference and is used only within this iteration's
    // Write.
    forged.refs = [&](GkArchive& ar) { c.refs(ar, forged); };
    EXPECT_THROW(Read<CNfFraction>(Write(&forged)), GkArchiveException) << c.what;
  }
}

}  // namespace
