/*
 * Builds typeset formulas piece by piece, compiles them into a CMExTop expression tree, and checks
 * the results. Each Fill is a closure that appends something to a container, and constructs run
 * their box fills in turn, so pieces nest to any depth. The first test compares the tree's value
 * at chosen points with an expected value, then compares the compiled program with the tree over a
 * shared set of sample points. The refusal test runs BuildExpression and Normalize by hand to find
 * which step rejects a formula, and then checks that CompileExpression also rejects it and leaves
 * its tree empty.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "../expression/ExpressionTestKit.h"
#include "FormulaTestKit.h"
#include "expression/CMExArithmetic.h"
#include "formula/CEExpressionBuilding.h"
#include "formula/CNfBlankFrame.h"
#include "formula/CNfFraction.h"
#include "formula/CNfFunctions.h"
#include "formula/CNfIntegral.h"
#include "formula/CNfMarks.h"
#include "formula/CNfMatrix.h"
#include "formula/CNfParentheses.h"
#include "formula/CNfRoot.h"
#include "formula/CNfScripts.h"
#include "formula/CNfTable.h"

namespace {

using namespace CMExConstants;
using namespace CMExArithmetic;

/// Formulas typed through the symbol rows and the constructs.
class CEExpressionBuildTest : public FormulaTest {
 protected:
  using Fill = std::function<void(CEContainer&)>;

  /// Types text into box: digits, '.', the four signs and '=' by their
  /// rows, lower-case letters as the Latin letter rows; P is π, D the
  /// degree sign, E Napier's e.
  static void Type(CEContainer& box, std::string_view text) {
    // Each character becomes one symbol code in its own row range, so '7' gives 150 + 7 = 157 and
    // 'c' gives 500 + 2 = 502.
    for (const char c : text) {
      int code = 0;
      if (c >= '0' && c <= '9') code = 150 + (c - '0');
      else if (c >= 'a' && c <= 'z') code = 500 + (c - 'a');
      else if (c == '.') code = 160;
      else if (c == '+') code = 180;
      else if (c == '-') code = 181;
      else if (c == '*') code = 182;
      else if (c == '/') code = 183;
      else if (c == '=') code = 907;
      else if (c == 'P') code = 100;
      else if (c == 'D') code = 106;
      else if (c == 'E') code = 108;
      // A character outside the table leaves code at 0 and fails here. The failed ASSERT returns
      // from Type only, so the rest of the text is not typed.
      ASSERT_NE(code, 0) << c;
      // Every character is appended as its own CNfCharacter, so "3.14" becomes four separate
      // elements for the builder to join into one number.
      Append(box, CNfCharacter::Make(code, 105));
    }
  }
  static Fill Text(std::string_view text) {
    // The closure keeps only the string_view, so the text must outlive the Fill. The string
    // literals used throughout do.
    return [text](CEContainer& box) { Type(box, text); };
  }
  /// A construct of class T (of kind, for the named functions) with its
  /// boxes filled in order, box index first.
  template <typename T>
  static Fill Construct(std::vector<std::pair<std::size_t, Fill>> boxes, int kind = 0) {
    // The box list and kind are copied into the closure, so the Fill can run long after the
    // argument vector is gone.
    return [boxes, kind](CEContainer& row) {
      auto* construct = new T;
      // Only CNfSin and the classes derived from it get a kind. A kind of 0 leaves the default
      // kind that `new T` produced.
      if constexpr (std::is_base_of_v<CNfSin, T>) {
        if (kind != 0) construct->SetKind(kind);
      }
      // The boxes exist only after InitContent, so GetBox below depends on this succeeding.
      ASSERT_TRUE(construct->InitContent(105));
      Append(row, construct);
      // Boxes are filled after the construct is already in the row. A fill may itself be a
      // Construct or Script, which produces nested constructs.
      for (const auto& [index, fill] : boxes) fill(*construct->GetBox(index));
    };
  }
  /// A script construct held by a formula element in the row.
  template <typename T>
  static Fill Script(std::vector<std::pair<std::size_t, Fill>> boxes) {
    return [boxes](CEContainer& row) {
      auto* holder = new CENumericalFormula;
      // Script constructs are not appended bare: a CENumericalFormula holder creates content of
      // class T and goes into the row in their place.
      ASSERT_TRUE(holder->CreateContentOfClass(T::kClassInfo, 105));
      Append(row, holder);
      // The static_cast relies on CreateContentOfClass having made an object of T's class from
      // T::kClassInfo.
      auto* construct = static_cast<T*>(holder->GetContent());
      for (const auto& [index, fill] : boxes) fill(*construct->GetBox(index));
    };
  }
  // This is for constructs that come from a factory with size arguments, such as a matrix or a
  // table, instead of `new T`.
  static Fill Made(std::function<CNfNumericalFormula*()> make, std::vector<std::pair<std::size_t, Fill>> boxes) {
    return [make, boxes](CEContainer& row) {
      CNfNumericalFormula* construct = make();
      ASSERT_NE(construct, nullptr);
      Append(row, construct);
      for (const auto& [index, fill] : boxes) fill(*construct->GetBox(index));
    };
  }
  /// A formula of the pieces in order.
  static std::unique_ptr<CENumericalFormula> Formula(std::vector<Fill> pieces) {
    auto formula = std::make_unique<CENumericalFormula>();
    // The root receives its end marker before any piece runs, just as the question container does
    // in PlainElementsAddNothing.
    formula->AppendEndMarker(nullptr);
    for (const Fill& piece : pieces) piece(*formula);
    return formula;
  }
};

using Expected = std::function<std::optional<double>(double)>;

// nullopt stands for a result the arithmetic refuses, such as a square root of −1 or a division by
// 0.
std::optional<double> Value(bool ok, double value) { return ok ? std::optional<double>(value) : std::nullopt; }

TEST_F(CEExpressionBuildTest, TypesetFormulasEvaluateToTheBitAndTheProgramAgrees) {
  using F = CEExpressionBuildTest;
  // These sample points are shared by every case when the compiled program is checked against the
  // tree.
  const std::vector<double> points = SamplePoints(31, 10000);
  const struct {
    std::string name;
    std::vector<Fill> pieces;
    // `at` holds the points where the tree value is compared with `expected`. The program
    // comparison instead uses the shared sample points.
    std::vector<double> at;
    Expected expected;
  } cases[] = {
      {"2x", {Text("2x")}, {1.7, -3}, [](double x) { return 2 * x; }},
      {"2 sin x", {Text("2"), Construct<CNfSin>({{1, Text("x")}}, CNfSin::kSin)}, {0.5, kPi},
       [](double x) { return 2 * SnappedSin(x, false); }},
      {"sin x + 1 in one box", {Construct<CNfSin>({{1, Text("x+1")}}, CNfSin::kSin)}, {0.5},
       [](double x) { return SnappedSin(x, false) + 1; }},
      {"-x²", {Text("-x"), Script<CNfUpperFormula>({{0, Text("2")}})}, {1.5},
       [](double x) { return -1 * std::pow(x, 2); }},
      {"x² then ³", {Text("x"), Script<CNfUpperFormula>({{0, Text("2")}}), Script<CNfUpperFormula>({{0, Text("3")}})},
       {1.5}, [](double x) { return std::pow(std::pow(x, 2), 3); }},
      {"x to the 2³", {Text("x"), Script<CNfUpperFormula>({{0, [](CEContainer& box) {
                                                             Type(box, "2");
                                                             // The second superscript sits inside the first
                                                             // superscript's box, giving x^(2³). The case before
                                                             // it places the two superscripts side by side and
                                                             // expects (x²)³.
                                                             Script<CNfUpperFormula>({{0, Text("3")}})(box);
                                                           }}})},
       {1.5}, [](double x) { return std::pow(x, std::pow(2, 3)); }},
      {"3.14", {Text("3.14")}, {0}, [](double) { return 3.14; }},
      {"30°", {Text("30D")}, {0}, [](double) { return 30 * kDegree; }},
      {"π x", {Text("Px")}, {2}, [](double x) { return kPi * x; }},
      {"√x", {Construct<CNfRoot2>({{0, Text("x")}})}, {2, -1}, [](double x) {
         double r = 0;
         // Root reports through ok whether the root exists, so the point −1 expects nullopt.
         const bool ok = Root(2, x, r);
         return Value(ok, r);
       }},
      {"cube root", {Construct<CNfRoot>({{0, Text("3")}, {1, Text("x")}})}, {27, -8}, [](double x) {
         double r = 0;
         const bool ok = Root(3, x, r);
         return Value(ok, r);
       }},
      {"log 100", {Construct<CNfCommonLogarithm>({{1, Text("100")}})}, {0}, [](double) { return 2.0; }},
      {"log 2x+1", {Construct<CNfCommonLogarithm>({{1, Text("2x+1")}})}, {3},
       [](double x) { return std::log10(2 * x) + 1; }},
      {"natural log", {Construct<CNfSin>({{1, Text("x")}}, CNfSin::kLog)}, {kE, -1}, [](double x) {
         double r = 0;
         const bool ok = NaturalLog(x, r);
         return Value(ok, r);
       }},
      {"log base 2", {Construct<CNfLogarithm>({{1, Text("2")}, {2, Text("x")}})}, {8},
       [](double x) { return std::log10(x) / std::log10(2); }},
      {"log base 10", {Construct<CNfLogarithm>({{1, Text("10")}, {2, Text("x")}})}, {1000},
       [](double x) { return std::log10(x); }},
      {"1 over x", {Construct<CNfFraction>({{0, Text("1")}, {1, Text("x")}})}, {0.001, -0.001, 0.000999, 0}, [](double x) {
         double r = 0;
         // At x = 0 Divide refuses the division and the case expects nullopt. The points ±0.001
         // and 0.000999 test values close to that edge.
         const bool ok = Divide(1, x, r);
         return Value(ok, r);
       }},
      {"sin π", {Construct<CNfSin>({{1, Text("P")}}, CNfSin::kSin)}, {0}, [](double) { return 0.0; }},
      {"cos π", {Construct<CNfSin>({{1, Text("P")}}, CNfSin::kCos)}, {0}, [](double) { return -1.0; }},
      {"tan π", {Construct<CNfSin>({{1, Text("P")}}, CNfSin::kTan)}, {0}, [](double) { return 0.0 / -1; }},
      {"tan (π/2)", {Construct<CNfSin>({{1, Construct<CNfParentheses>({{0, Text("P/2")}})}}, CNfSin::kTan)}, {0},
       [](double) { return std::nullopt; }},
      {"sin x² in whole degrees",
       {Construct<CNfSin>({{1, [](CEContainer& box) {
                              Type(box, "x");
                              // The superscript goes inside the sine's argument box, so the sine
                              // applies to x² as a whole.
                              Script<CNfUpperFormula>({{0, Text("2")}})(box);
                            }}},
                          CNfSin::kSin)},
       {std::sqrt(3.1416), 0.5}, [](double x) { return SnappedSin(std::pow(x, 2), true); }},
      {"sin²x", {Construct<CNfSin2>({{1, Text("2")}, {2, Text("x")}}, CNfSin::kSin)}, {0.5},
       [](double x) { return std::pow(SnappedSin(x, false), 2); }},
      {"e to the x", {Construct<CNfSin3>({{1, Text("x")}})}, {1.5}, [](double x) { return std::pow(kE, x); }},
      {"e typed", {Text("ex")}, {2}, [](double x) { return kE * x; }},
      {"2(x+1)", {Text("2"), Construct<CNfParentheses>({{0, Text("x+1")}})}, {1.25},
       [](double x) { return 2 * (x + 1); }},
      {"|x-3|", {Construct<CNfAbsolute>({{0, Text("x-3")}})}, {1}, [](double x) { return std::fabs(x - 3); }},
      {"matrix cell", {Made([] { return CNfMatrix::Make(1, 1, 105); }, {{0, Text("x+1")}}), Text("2")}, {1.5},
       [](double x) { return (x + 1) * 2; }},
      {"table cell", {Made([] { return CNfTable::Make(1, 1, 105, 1); }, {{0, Text("x")}})}, {1.5},
       [](double x) { return x; }},
      {"square brackets", {Construct<CNfMiddleParentheses>({{0, Text("x/4")}})}, {3}, [](double x) { return x / 4; }},
      // A frame groups nothing: its content joins the row as typed.
      {"2 then framed x+1", {Text("2"), Construct<CNfFrameContainer>({{0, Text("x+1")}})}, {1.5},
       [](double x) { return 2 * x + 1; }},
      {"blank frame answer", {Construct<CNfBlankFrameContainer>({{0, Text("3x")}}), Text("-1")}, {2},
       [](double x) { return 3 * x - 1; }},
      {"cancelled x", {Text("2"), Construct<CNfCancelLineContainer>({{0, Text("x")}})}, {4},
       [](double x) { return 2 * x; }},
  };
  // For each case the formula is compiled as a function (not an equation) of the single letter x.
  // The tree is then checked at the case's points, and the compiled program against the tree over
  // the shared points.
  for (const auto& c : cases) {
    std::unique_ptr<CENumericalFormula> formula = F::Formula(c.pieces);
    CMExTop top;
    ASSERT_TRUE(CompileExpression(*formula, top, false, "x")) << c.name;
    for (const double x : c.at) {
      // SameResult receives an optional, so a refused result must be refused on both sides.
      EXPECT_TRUE(SameResult(TreeValue(top, x), c.expected(x))) << c.name << " at " << x;
    }
    ExpectProgramMatchesTree(top, c.name, points);
  }
}

TEST_F(CEExpressionBuildTest, EquationsTakeTwoVariablesAndOneEqualsSign) {
  // With letters "xy", TreeValue takes x and then y. At x = 2, y = 5 both sides equal 2·2+1 = 5,
  // and the tree gives 0.0.
  std::unique_ptr<CENumericalFormula> formula = Formula({Text("y=2x+1")});
  CMExTop top;
  ASSERT_TRUE(CompileExpression(*formula, top, true, "xy"));
  EXPECT_TRUE(SameResult(TreeValue(top, 2, 5), 0.0));
  // The same formula is compiled again into the same top, this time as a function of x alone. The
  // refusal also clears the equation tree that the earlier call left in top.
  EXPECT_FALSE(CompileExpression(*formula, top, false, "x")) << "not an equation kind";
  EXPECT_TRUE(top.IsEmpty()) << "a refused tree is left empty";
}

/// Where a formula is refused.
enum class Step { kBuild, kNormalize, kValidate };

TEST_F(CEExpressionBuildTest, FormulasAreRefusedAtTheirStep) {
  // The raw symbol codes and the optional byte strings here are passed through unchanged. The case
  // names tell what each one shows.
  const auto symbol = [](int code, std::string_view bytes = {}) -> Fill {
    return [code, bytes](CEContainer& row) { Append(row, CNfCharacter::Make(code, 105, bytes)); };
  };
  const struct {
    std::string name;
    std::vector<Fill> pieces;
    bool equation;
    std::string_view letters;
    Step step;
  } cases[] = {
      {"integral", {Construct<CNfIntegral>({{3, Text("x")}})}, false, "x", Step::kBuild},
      {"indefinite integral", {Construct<CNfIndefiniteIntegral>({{1, Text("x")}})}, false, "x", Step::kBuild},
      {"sigma", {Construct<CNfSigma>({{3, Text("x")}})}, false, "x", Step::kBuild},
      {"limit", {Construct<CNfLimit>({{2, Text("x")}})}, false, "x", Step::kBuild},
      {"subscript", {Text("x"), Script<CNfBottomFormula>({{0, Text("1")}})}, false, "x", Step::kBuild},
      {"both scripts", {Text("x"), Script<CNfUpperBottomFormula>({{0, Text("2")}, {1, Text("1")}})}, false, "x",
       Step::kBuild},
      {"arcsin", {Construct<CNfSin>({{1, Text("x")}}, CNfSin::kArcSin)}, false, "x", Step::kBuild},
      {"≦ shows 'T'", {Text("x"), symbol(913), Text("1")}, false, "x", Step::kBuild},
      {"∞ shows 'F'", {symbol(104)}, false, "x", Step::kBuild},
      {"alpha", {symbol(300)}, false, "x", Step::kBuild},
      {"a letter typed in a symbol face", {symbol(1, "T")}, false, "x", Step::kBuild},
      {"a double-byte character", {symbol(2, "\x82\x60")}, false, "x", Step::kBuild},
      {"a letter typed in the text face", {symbol(0, "T")}, false, "x", Step::kValidate},
      {"an integral inside brackets", {Construct<CNfParentheses>({{0, Construct<CNfIntegral>({})}})}, false, "x",
       Step::kBuild},
      {"1.2.3", {Text("1.2.3")}, false, "x", Step::kNormalize},
      {"+x", {Text("+x")}, false, "x", Step::kNormalize},
      {"x+", {Text("x+")}, false, "x", Step::kNormalize},
      {"empty numerator", {Construct<CNfFraction>({{1, Text("x")}})}, false, "x", Step::kNormalize},
      {"superscript first", {Script<CNfUpperFormula>({{0, Text("2")}})}, false, "x", Step::kNormalize},
      {"= in brackets", {Text("y"), Text("="), Construct<CNfParentheses>({{0, Text("x=1")}})}, true, "xy",
       Step::kNormalize},
      {"equation without =", {Text("y+x")}, true, "xy", Step::kNormalize},
      {"= in a function", {Text("y=x")}, false, "x", Step::kValidate},
      {"t for x", {Text("2t")}, false, "x", Step::kValidate},
      {"degree sign first", {Text("D30")}, false, "x", Step::kValidate},
      {"a letter in a constant", {Text("2a")}, false, "", Step::kValidate},
      {"x where no variable is permitted", {Text("x")}, false, " ", Step::kValidate},
  };
  for (const auto& c : cases) {
    std::unique_ptr<CENumericalFormula> formula = Formula(c.pieces);
    CMExTop top;
    // A formula that survives both build and normalize can only be refused by the checks that
    // CompileExpression adds, such as which letters are allowed.
    Step step = Step::kValidate;
    // The stages run in the same order CompileExpression follows: build first, then Normalize with
    // the equation flag, and normalizing only happens after a successful build.
    if (!formula->BuildExpression(top)) {
      step = Step::kBuild;
      EXPECT_TRUE(top.IsEmpty()) << c.name << ": a failed build leaves nothing behind";
    } else if (!top.Normalize(c.equation)) {
      step = Step::kNormalize;
    }
    EXPECT_EQ(step, c.step) << c.name;
    // A fresh tree is used, so whatever the staged calls left in top cannot affect the compile
    // check.
    CMExTop compiled;
    EXPECT_FALSE(CompileExpression(*formula, compiled, c.equation, c.letters)) << c.name;
    EXPECT_TRUE(compiled.IsEmpty()) << c.name;
  }
}

// The space, string and dummy elements add nothing to the expression. The question container's
// content joins the row, so 2 followed by x at x = 4 gives 8.
TEST_F(CEExpressionBuildTest, PlainElementsAddNothing) {
  auto formula = Formula({Text("2")});
  Append(*formula, Plain("x").release());
  Append(*formula, Special<CESpaceChar>().release());
  Append(*formula, Special<CEString>().release());
  Append(*formula, new CEDummyPart);
  auto* question = new CEQuestionContainer;
  // The question container needs its own end marker before Type can append into it.
  question->AppendEndMarker(nullptr);
  Type(*question, "x");
  Append(*formula, question);
  CMExTop top;
  ASSERT_TRUE(CompileExpression(*formula, top, false, "x"));
  EXPECT_TRUE(SameResult(TreeValue(top, 4), 8.0)) << "2, then x from the question container";
}

TEST_F(CEExpressionBuildTest, AConstantTakesNoLetter) {
  CMExTop top;
  // Empty letters permit no variable, so "2E" compiles only because it contains no letter.
  ASSERT_TRUE(CompileExpression(*Formula({Text("2E")}), top, false, ""));
  // The evaluation is reset before the variable is set. Slot 0 is still given a value even though
  // no letter uses it, and the result is 2·e.
  top.ResetEvaluation();
  ASSERT_TRUE(top.SetVariableAndEvaluate(0, 0.0));
  EXPECT_TRUE(SameResult(top.GetValue(), 2 * kE));
}

}  // namespace
