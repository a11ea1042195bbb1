/*
 * Builds trees from the short test text, runs them through Normalize and the variable checks, and
 * compares their values bit for bit with double expressions written in the same order of
 * operations. Further cases cover the step at which malformed text is refused, how numbers
 * assemble from digits, how a function takes one following factor, that failed evaluations leave
 * the root unevaluated, and what storing and copying a root keep.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "ExpressionTestKit.h"
#include "expression/CMExArithmetic.h"
#include "platform/GkArchive.h"

namespace {

using namespace CMExConstants;

// Where Compile stops: kNormalize for a failed Normalize, kValidate for a variable outside the
// allowed ones, kValid otherwise.
enum class Step { kNormalize, kValidate, kValid };

/// Normalised and validated as a function of x (an equation: of x and y).
Step Compile(CMExTop& top, bool equation) {
  if (!top.Normalize(equation)) return Step::kNormalize;
  // The variable check runs only after Normalize has succeeded; a formula may hold x alone, an
  // equation x and y.
  if (!(equation ? top.UsesOnlyVariables('x', 'y') : top.UsesOnlyVariable('x'))) return Step::kValidate;
  return Step::kValid;
}

// Failures are recorded with EXPECT rather than stopping the test, so the caller still gets the
// tree or null and must check it before use.
std::unique_ptr<CMExTop> Valid(std::string_view text, bool equation = false) {
  std::unique_ptr<CMExTop> top = ExpressionText::Build(text);
  EXPECT_NE(top, nullptr) << text;
  if (top != nullptr) {
    EXPECT_EQ(Compile(*top, equation), Step::kValid) << text;
  }
  return top;
}

TEST(CMExParserTest, FormulasEvaluateToTheBitAsTheRulesWriteThem) {
  const double x = 1.7;
  // Each expected value spells out the evaluation order: "-x^{2}" is -1 times the power, "3.14"
  // adds 3, 1/10 and 4/100 in turn, "G{2x+1}" takes the log of 2x and then adds 1, and "S{x^{2}}"
  // at the root of 3.1416 snaps to 0 because 3.1416 lies within the radian threshold of pi.
  const struct {
    std::string_view text;
    double at;
    double expected;
  } cases[] = {
      {"2x", x, 2 * x},
      {"2S{x}", x, 2 * std::sin(x)},
      {"S{x+1}", x, std::sin(x) + 1},
      {"-x^{2}", x, -1 * std::pow(x, 2)},
      {"x^{2}^{3}", x, std::pow(std::pow(x, 2), 3)},
      {"3.14", 0, 3 + 1 / 10.0 + 4 / 100.0},
      {"30D", 0, 30 * kDegree},
      {"2x+3*x/4-1", x, ((2 * x + 3 * x / 4) - 1)},
      {"(x+1)(x-1)", x, (x + 1) * (x - 1)},
      {"[1-x]", x, std::fabs(1 - x)},
      {"R{3}{x}", x, std::pow(x, 1 / 3.0)},
      {"G{100}", 0, 2},
      {"N{E}", 0, std::log(kE)},
      {"L{2}{8}", 0, std::log10(8) / std::log10(2)},
      {"L{10}{x}", x, std::log10(x)},
      {"G{2x+1}", x, std::log10(2 * x) + 1},
      {"F{1}{x}", 0.001, 1 / 0.001},
      {"1/x", 0.001, 1 / 0.001},
      {"S{P}", 0, 0},
      {"C{P}", 0, -1},
      {"S{x^{2}}", std::sqrt(3.1416), 0},
      {"T{(P/4)}", 0, std::sin(kPi / 4) / std::cos(kPi / 4)},
      {"T{P/4}", 0, 0.0 / -1 / 4},  // the argument ends at its first sign
      {"Px", 2, kPi * 2},
  };
  // Valid has already recorded why a tree is null, so a null one is skipped rather than
  // dereferenced.
  for (const auto& c : cases) {
    std::unique_ptr<CMExTop> top = Valid(c.text);
    if (top == nullptr) continue;
    EXPECT_TRUE(SameResult(TreeValue(*top, c.at), c.expected)) << c.text << " at " << c.at;
  }
}

TEST(CMExParserTest, EquationsBecomeLeftMinusRight) {
  // An equation is evaluated as left minus right: at x = 2 and y = 5 that is 5 - (2·2 + 1) = 0,
  // and at y = 7 it is 2.
  std::unique_ptr<CMExTop> top = Valid("y=2x+1", true);
  ASSERT_NE(top, nullptr);
  EXPECT_TRUE(SameResult(TreeValue(*top, 2, 5), 0.0));
  EXPECT_TRUE(SameResult(TreeValue(*top, 2, 7), 7 - (2 * 2.0 + 1)));
  // After Normalize the root holds three parts, and the last is a container whose first part is a
  // parentheses node.
  ASSERT_EQ(top->GetCount(), 3u);
  EXPECT_EQ(static_cast<CMExContainer*>(top->GetTail())->GetHead()->GetKind(), CMExPart::Kind::kParentheses);
}

// A leading or trailing sign, two signs or points in a row, a superscript with nothing before it,
// an empty box, and an equation without exactly one "=" between two sides fail in Normalize. A
// trailing "*", a degree sign before its number, an "=" in a formula and any variable other than x
// pass Normalize and fail in validation.
TEST(CMExParserTest, StructuralErrorsAreRefusedAtTheirStep) {
  const struct {
    std::string_view text;
    bool equation;
    Step step;
  } cases[] = {
      {"+x", false, Step::kNormalize},
      {"x+", false, Step::kNormalize},
      {"x*", false, Step::kValidate},
      {"x+*2", false, Step::kNormalize},
      {"^{2}", false, Step::kNormalize},
      {"D30", false, Step::kValidate},
      {"x=1", false, Step::kValidate},
      {"=x", true, Step::kNormalize},
      {"y=", true, Step::kNormalize},
      {"y=x=1", true, Step::kNormalize},
      {"y+x", true, Step::kNormalize},
      {"t", false, Step::kValidate},
      {"1.2.3", false, Step::kNormalize},
      {"1..2", false, Step::kNormalize},
      {"y=(x=1)", true, Step::kNormalize},
      {"S{}x", false, Step::kNormalize},
      {"F{}{x}", false, Step::kNormalize},
  };
  for (const auto& c : cases) {
    std::unique_ptr<CMExTop> top = ExpressionText::Build(c.text);
    ASSERT_NE(top, nullptr) << c.text;
    EXPECT_EQ(Compile(*top, c.equation), c.step) << c.text;
  }
  // A root with no parts at all does not normalize.
  CMExTop empty;
  EXPECT_FALSE(empty.Normalize(false));
}

TEST(CMExParserTest, NumbersAssembleFromDigitsAndOnePoint) {
  // A point may start or end a number and leading zeros are allowed; 12.25 adds its digits one
  // place at a time.
  const struct {
    std::string_view text;
    double expected;
  } cases[] = {{"5.", 5}, {".5", 0.5}, {"12.25", 12 + 2 / 10.0 + 5 / 100.0}, {"007", 7}};
  for (const auto& c : cases) {
    std::unique_ptr<CMExTop> top = Valid(c.text);
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(SameResult(TreeValue(*top, 0), c.expected)) << c.text;
  }
  // More digits than a double holds is no number.
  std::unique_ptr<CMExTop> huge = ExpressionText::Build(std::string(400, '9'));
  // Build accepts the 400 digits; the refusal comes in Normalize.
  EXPECT_FALSE(huge->Normalize(false));
}

TEST(CMExParserTest, FunctionsTakeTheirBoxThenOneFactor) {
  // "sin" with x typed after the construct: the function absorbs one factor.
  std::unique_ptr<CMExTop> top = Valid("S{2}xx");
  ASSERT_NE(top, nullptr);
  EXPECT_TRUE(SameResult(TreeValue(*top, 0.5), std::sin(2 * 0.5) * 0.5));
  // A superscript after the box is the one factor it takes: sin(x²), which
  // snaps in whole degrees.
  top = Valid("S{x}^{2}");
  EXPECT_TRUE(SameResult(TreeValue(*top, 0.5), std::sin(0.25)));
  EXPECT_TRUE(SameResult(TreeValue(*top, std::sqrt(3.1416)), 0.0));
  EXPECT_EQ(top->GetDegree(), 2) << "the power holds a variable";
  EXPECT_TRUE(top->HasVariable());
  // With a constant in the box and a constant exponent the degree is 1.
  EXPECT_EQ(Valid("S{2}^{2}")->GetDegree(), 1);
}

TEST(CMExParserTest, EvaluationFailuresAreLocal) {
  // Each point makes one rule fail: a divisor below 0.001 in magnitude, a root of a negative, a
  // log of 0 or a negative, tan at a half pi, an overflowing product or power, a root index of 0,
  // and a log base of 0, 1 or a negative.
  const struct {
    std::string_view text;
    double at;
  } cases[] = {
      {"1/x", 0.0005},     {"F{1}{x}", -0.0009}, {"R{2}{x}", -1},  {"R{3}{x}", -8},
      {"G{x}", 0},         {"N{x}", -1},         {"T{(P/2)}", 0},    {"xx", 1e200},
      {"R{x}{4}", 0},      {"L{x}{8}", 0},       {"L{x}{8}", 1},   {"L{x}{8}", -2},
      {"x^{x}", 1000},
  };
  for (const auto& c : cases) {
    std::unique_ptr<CMExTop> top = Valid(c.text);
    ASSERT_NE(top, nullptr);
    EXPECT_FALSE(TreeValue(*top, c.at).has_value()) << c.text << " at " << c.at;
  }
  // An underflow to 0 is a value.
  EXPECT_TRUE(SameResult(TreeValue(*Valid("xx"), 1e-200), 0.0));
  // A variable given a value that is not finite fails.
  EXPECT_FALSE(TreeValue(*Valid("x"), std::numeric_limits<double>::infinity()).has_value());
  // Failing leaves the node unevaluated; success marks it.
  std::unique_ptr<CMExTop> top = Valid("1/x");
  EXPECT_FALSE(TreeValue(*top, 0).has_value());
  // TreeValue resets before each evaluation, so the flag reads 0 after the failure at 0 and 1
  // after success at 2.
  EXPECT_EQ(top->IsEvaluated(), 0);
  EXPECT_TRUE(TreeValue(*top, 2).has_value());
  EXPECT_EQ(top->IsEvaluated(), 1);
}

// P and E are fixed values, so "2PE" passes the check with variable 0 and evaluates to 2·pi·e; a
// tree holding a is refused for variable 0 and for a space alike.
TEST(CMExParserTest, ConstantsTakeNoVariable) {
  std::unique_ptr<CMExTop> top = ExpressionText::Build("2PE");
  ASSERT_TRUE(top->Normalize(false));
  EXPECT_TRUE(top->UsesOnlyVariable(0));
  // The reset comes before SetVariableAndEvaluate, in the same order TreeValue uses.
  top->ResetEvaluation();
  ASSERT_TRUE(top->SetVariableAndEvaluate(0, 0.0));
  EXPECT_TRUE(SameResult(top->GetValue(), 2 * kPi * kE));
  top = ExpressionText::Build("2a");
  ASSERT_TRUE(top->Normalize(false));
  EXPECT_FALSE(top->UsesOnlyVariable(0));
  EXPECT_FALSE(top->UsesOnlyVariable(' '));
}

// The expression classes are registered first so that ReadObject can create the stored CMExTop
// from what the archive wrote.
TEST(CMExParserTest, RootsAreStoredAsTheirClassAlone) {
  RegisterExpressionClasses();
  std::unique_ptr<CMExTop> top = Valid("2x+1");
  GkMemoryStream stream;
  {
    GkArchive ar(stream, GkArchive::kStoring);
    ar.WriteObject(top.get());
  }
  // The storing archive's scope has ended before the bytes are taken, and a separate stream reads
  // them back.
  GkMemoryStream read(stream.Bytes());
  GkArchive ar(read, GkArchive::kLoading);
  std::unique_ptr<GkObject> object(ar.ReadObject(&CMExTop::kClassInfo));
  auto* stored = dynamic_cast<CMExTop*>(object.get());
  ASSERT_NE(stored, nullptr);
  EXPECT_TRUE(stored->IsEmpty()) << "the tree is rebuilt from the formula";
}

// The copy must evaluate to the same bits as the original at two values of x with y = 2, through
// the base-2 log, the sine and the subtraction.
TEST(CMExParserTest, CopiesKeepEveryField) {
  std::unique_ptr<CMExTop> top = ExpressionText::Build("L{2}{x}+S{x}-y");
  ASSERT_TRUE(top->Normalize(false));
  ASSERT_TRUE(top->UsesOnlyVariables('x', 'y'));
  CMExTop copy;
  ASSERT_TRUE(top->CopyTo(&copy));
  for (const double x : {0.5, 3.0}) {
    EXPECT_TRUE(SameResult(TreeValue(*top, x, 2), TreeValue(copy, x, 2)));
  }
}

}  // namespace
