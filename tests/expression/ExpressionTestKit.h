#pragma once
// Expression trees written as short text, built the way typeset formulas
// build them, and evaluated by the tree and by the program.
//
// Text: digits, '.', '+', '-', '*', '/', '=' and lower-case letters
// (variables) are themselves; P is π, E is e, D the degree sign;
// (…) brackets, […] an absolute value; S{…}, C{…}, T{…} sine, cosine and
// tangent; ^{…} a superscript (a power holding only its exponent);
// F{num}{den} a fraction, R{index}{radicand} a root, L{base}{arg},
// G{arg}, N{arg} the logarithms with a base, common and natural.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>
#include <string_view>

#include "expression/CMExLeaves.h"
#include "expression/CMExNodes.h"
#include "expression/CMExProgram.h"

class ExpressionText {
 public:
  /// A tree of text under a new root; null when the text is malformed.
  static std::unique_ptr<CMExTop> Build(std::string_view text) {
    auto top = std::make_unique<CMExTop>();
    ExpressionText reader(text);
    if (!reader.Sequence(*top) || reader.at_ != text.size()) return nullptr;
    return top;
  }

 private:
  explicit ExpressionText(std::string_view text) : text_(text) {}

  bool Sequence(CMExContainer& into) {
    while (at_ < text_.size() && text_[at_] != ')' && text_[at_] != ']' && text_[at_] != '}') {
      if (!Element(into)) return false;
    }
    return true;
  }
  /// "{…}" as a new expression.
  CMExExpression* Group() {
    if (at_ >= text_.size() || text_[at_] != '{') return nullptr;
    ++at_;
    auto group = std::make_unique<CMExExpression>();
    if (!Sequence(*group) || at_ >= text_.size() || text_[at_] != '}') return nullptr;
    ++at_;
    return group.release();
  }
  bool Closed(CMExContainer& into, CMExContainer* node, char close) {
    std::unique_ptr<CMExContainer> owned(node);
    if (!Sequence(*node) || at_ >= text_.size() || text_[at_] != close) return false;
    ++at_;
    into.AddTail(owned.release());
    return true;
  }
  /// A function of groups; the last one is the argument whose tail moves
  /// out after the function.
  bool Function(CMExContainer& into, CMExContainer* node, int groups, bool argumentInside) {
    std::unique_ptr<CMExContainer> owned(node);
    if (argumentInside) {
      if (at_ >= text_.size() || text_[at_++] != '{' || !Sequence(*node) || at_ >= text_.size() ||
          text_[at_++] != '}') {
        return false;
      }
      into.AddTail(owned.release());
      CMExMoveArgumentTail(*node, into);
      return true;
    }
    CMExExpression* last = nullptr;
    for (int i = 0; i < groups; ++i) {
      last = Group();
      if (last == nullptr) return false;
      node->AddTail(last);
    }
    into.AddTail(owned.release());
    if (node->GetKind() == CMExPart::Kind::kLog) CMExMoveArgumentTail(*last, into);
    return true;
  }

  bool Element(CMExContainer& into) {
    const char c = text_[at_++];
    if (c >= '0' && c <= '9') return Add(into, new CMExValue(c - '0'));
    if (c >= 'a' && c <= 'z') return Add(into, new CMExVariable(c));
    switch (c) {
      case '.': return Add(into, new CMExPoint);
      case '+': case '-': case '*': case '/': return Add(into, new CMExSign(c));
      case '=': return Add(into, new CMExEqual);
      case 'P': return Add(into, new CMExFixedValue(CMExConstants::kPi));
      case 'E': return Add(into, new CMExFixedValue(CMExConstants::kE));
      case 'D': return Add(into, new CMExDegree);
      case '(': return Closed(into, new CMExParentheses, ')');
      case '[': return Closed(into, new CMExAbsolute, ']');
      case 'S': return Function(into, new CMExSin, 1, true);
      case 'C': return Function(into, new CMExCos, 1, true);
      case 'T': return Function(into, new CMExTan, 1, true);
      case '^': return Function(into, new CMExPower, 1, false);
      case 'F': return Function(into, new CMExFraction, 2, false);
      case 'R': return Function(into, new CMExRoot, 2, false);
      case 'L': return Function(into, new CMExLog(CMExLog::kWithBase), 2, false);
      case 'G': return Function(into, new CMExLog(CMExLog::kCommon), 1, false);
      case 'N': {
        auto* log = new CMExLog(CMExLog::kNatural);
        log->AddTail(new CMExValue(1));
        return Function(into, log, 1, false);
      }
      default: return false;
    }
  }
  static bool Add(CMExContainer& into, CMExPart* part) {
    into.AddTail(part);
    return true;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

/// The tree's value at x (and y): reset, then evaluated; nothing on failure.
inline std::optional<double> TreeValue(CMExTop& top, double x) {
  top.ResetEvaluation();
  if (!top.SetVariableAndEvaluate('x', x)) return std::nullopt;
  return top.GetValue();
}
inline std::optional<double> TreeValue(CMExTop& top, double x, double y) {
  top.ResetEvaluation();
  if (!top.SetVariablesAndEvaluate('x', x, 'y', y)) return std::nullopt;
  return top.GetValue();
}

/// The same failure, or the same bits.
inline bool SameResult(std::optional<double> a, std::optional<double> b) {
  if (a.has_value() != b.has_value()) return false;
  return !a.has_value() || std::bit_cast<std::uint64_t>(*a) == std::bit_cast<std::uint64_t>(*b);
}

/// Sample points: ordinary values, the snapping points and their
/// neighbourhoods, the thresholds, and magnitudes that overflow.
inline std::vector<double> SamplePoints(unsigned seed, int count) {
  std::mt19937_64 random(seed);
  std::uniform_real_distribution<double> near(-10, 10);
  std::uniform_real_distribution<double> exponent(-300, 300);
  std::uniform_int_distribution<int> multiple(-8, 8);
  std::vector<double> points = {0, -0.0, 1, -1, 0.001, -0.001, 0.0009, CMExConstants::kPi, CMExConstants::kHalfPi, -CMExConstants::kHalfPi, 1e200, -1e200};
  while (static_cast<int>(points.size()) < count) {
    switch (points.size() % 4) {
      case 0: points.push_back(near(random)); break;
      case 1: points.push_back(multiple(random) * CMExConstants::kHalfPi + near(random) * 1e-4); break;
      case 2: points.push_back(std::pow(10.0, exponent(random)) * (multiple(random) < 0 ? -1 : 1)); break;
      default: points.push_back(std::round(near(random) * 4) / 4); break;
    }
  }
  return points;
}

/// The program compiled from a validated tree gives the tree's bits and
/// failures at every point.
inline void ExpectProgramMatchesTree(CMExTop& top, const std::string& name, const std::vector<double>& points) {
  CMExProgram program;
  ASSERT_TRUE(program.Compile(top, 'x')) << name;
  int mismatches = 0;
  for (const double x : points) {
    if (!SameResult(program.Evaluate(x), TreeValue(top, x)) && ++mismatches <= 3) {
      ADD_FAILURE() << name << " at " << x;
    }
  }
  EXPECT_EQ(mismatches, 0) << name;
}
