/*
 * Checks CMExProgram, a compiled form of a normalised tree, against evaluation of the tree itself:
 * random formulas, a two-variable equation, trees that must not compile, nesting near kMaxStack,
 * and two threads sharing one program. RandomText produces formulas in the text
 * ExpressionText::Build reads, and ExpectProgramMatchesTree compares at many sample points. Values
 * must match bit for bit and failures must occur at the same points, as SameResult requires.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "ExpressionTestKit.h"

namespace {

using namespace CMExConstants;

/// Random typeset-like text: digits, points, x, signs, constants and the
/// constructs, nested to depth.
class RandomText {
 public:
  // The seed fixes the sequence of texts, so a failing case recurs on every run.
  explicit RandomText(unsigned seed) : random_(seed) {}

  // One to five items; each item at depth above 0 may nest a construct whose contents use one
  // level less.
  std::string Make(int depth) {
    std::string text;
    const int count = Pick(1, 5);
    for (int i = 0; i < count; ++i) text += Item(depth);
    return text;
  }

 private:
  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  std::string Group(int depth) { return "{" + Make(depth - 1) + "}"; }
  std::string Item(int depth) {
    // x appears four times so leaves are more often variables than any single digit or sign.
    static constexpr std::string_view kLeaves = "0123456789.xxxx+-*/PED";
    // At depth 0 the choice is always 0, a leaf. Otherwise 0 to 11 and 24 fall to the default leaf
    // and 12 to 23 pick constructs, a superscript being twice as likely as each of the others.
    const int choice = depth > 0 ? Pick(0, 24) : 0;
    switch (choice) {
      case 12: return "(" + Make(depth - 1) + ")";
      case 13: return "[" + Make(depth - 1) + "]";
      case 14: return "S" + Group(depth);
      case 15: return "C" + Group(depth);
      case 16: return "T" + Group(depth);
      case 17: case 18: return "^" + Group(depth);
      case 19: return "F" + Group(depth) + Group(depth);
      case 20: return "R" + Group(depth) + Group(depth);
      case 21: return "L" + Group(depth) + Group(depth);
      case 22: return "G" + Group(depth);
      case 23: return "N" + Group(depth);
      default: return std::string(1, kLeaves[Pick(0, static_cast<int>(kLeaves.size()) - 1)]);
    }
  }

  std::mt19937 random_;
};

TEST(CMExProgramTest, RandomValidTreesGiveTheTreesBitsAndFailures) {
  RandomText texts(2026);
  const std::vector<double> points = SamplePoints(7, 10000);
  int valid = 0;
  int withFailures = 0;
  // Texts that fail Normalize, use a variable other than x or hold no variable are skipped, and up
  // to 200000 are tried to collect 60 valid ones.
  for (int attempt = 0; attempt < 200000 && valid < 60; ++attempt) {
    const std::string text = texts.Make(3);
    std::unique_ptr<CMExTop> top = ExpressionText::Build(text);
    ASSERT_NE(top, nullptr) << text;
    if (!top->Normalize(false) || !top->UsesOnlyVariable('x') || !top->HasVariable()) continue;
    ++valid;
    ExpectProgramMatchesTree(*top, text, points);
    // A failure at x = 0 marks the tree as failing somewhere; at least one of the 60 must, so
    // failure paths are compared as well as values.
    if (!TreeValue(*top, 0).has_value()) ++withFailures;
  }
  EXPECT_EQ(valid, 60);
  EXPECT_GT(withFailures, 0) << "some trees fail somewhere";
}

TEST(CMExProgramTest, TwoVariablesAndUnsuppliedOnes) {
  // y stands on both sides and inside a fraction, so y = 0 and y = 0.0005 make the fraction fail
  // in the program and in the tree alike.
  std::unique_ptr<CMExTop> top = ExpressionText::Build("y=S{x}^{2}+F{1}{y}");
  ASSERT_TRUE(top->Normalize(true));
  ASSERT_TRUE(top->UsesOnlyVariables('x', 'y'));
  CMExProgram program;
  ASSERT_TRUE(program.Compile(*top, 'x', 'y'));
  for (const double x : SamplePoints(3, 200)) {
    for (const double y : {0.0, 0.0005, 2.0, -3.5}) {
      EXPECT_TRUE(SameResult(program.Evaluate(x, y), TreeValue(*top, x, y))) << x << ", " << y;
    }
  }
  // Compiled for x alone, y fails everywhere, as in the tree.
  ASSERT_TRUE(program.Compile(*top, 'x'));
  EXPECT_FALSE(program.Evaluate(1, 1).has_value());
  EXPECT_FALSE(TreeValue(*top, 1).has_value());
}

TEST(CMExProgramTest, TreesThatNoBuildMakesOrTooDeepDoNotCompile) {
  // A root holding one empty container is refused by Compile, which leaves the program empty;
  // Evaluate on an empty program gives nothing.
  CMExTop top;
  top.AddTail(new CMExContainer);
  CMExProgram program;
  EXPECT_FALSE(program.Compile(top, 'x'));
  EXPECT_TRUE(program.IsEmpty());
  EXPECT_FALSE(program.Evaluate(1).has_value());

  std::string deep = "x";
  // Each wrapping adds a sum and one more parentheses level; kMaxStack + 8 levels exceed the
  // program's stack limit, so Compile refuses.
  for (std::size_t i = 0; i < CMExProgram::kMaxStack + 8; ++i) deep = "x+(" + deep + ")";
  std::unique_ptr<CMExTop> nested = ExpressionText::Build(deep);
  ASSERT_TRUE(nested->Normalize(false));
  EXPECT_FALSE(program.Compile(*nested, 'x'));

  // 40 levels fit, and the compiled value at 0.25 matches the tree's bits.
  std::string shallow = "x";
  for (int i = 0; i < 40; ++i) shallow = "x+(" + shallow + ")";
  nested = ExpressionText::Build(shallow);
  ASSERT_TRUE(nested->Normalize(false));
  ASSERT_TRUE(program.Compile(*nested, 'x'));
  EXPECT_TRUE(SameResult(program.Evaluate(0.25), TreeValue(*nested, 0.25)));
}

TEST(CMExProgramTest, ThreadsShareOneProgramWithoutTouchingTheTree) {
  std::unique_ptr<CMExTop> top = ExpressionText::Build("S{x^{2}}+F{1}{x}");
  ASSERT_TRUE(top->Normalize(false));
  ASSERT_TRUE(top->UsesOnlyVariable('x'));
  // The tree is reset before compiling, so IsEvaluated reads 0; evaluating the program on two
  // threads must leave it at 0.
  top->ResetEvaluation();
  CMExProgram program;
  ASSERT_TRUE(program.Compile(*top, 'x'));
  const std::vector<double> points = SamplePoints(11, 4000);
  std::vector<std::optional<double>> first(points.size());
  std::vector<std::optional<double>> second(points.size());
  // Both threads run the same points on the same program at once; their results must agree with
  // each other.
  std::thread worker([&] {
    for (std::size_t i = 0; i < points.size(); ++i) first[i] = program.Evaluate(points[i]);
  });
  for (std::size_t i = 0; i < points.size(); ++i) second[i] = program.Evaluate(points[i]);
  worker.join();
  EXPECT_EQ(top->IsEvaluated(), 0) << "the tree is not written";
  for (std::size_t i = 0; i < points.size(); ++i) {
    EXPECT_TRUE(SameResult(first[i], second[i]));
    // TreeValue writes the tree, so it runs only after the worker has been joined.
    EXPECT_TRUE(SameResult(first[i], TreeValue(*top, points[i])));
  }
}

}  // namespace
