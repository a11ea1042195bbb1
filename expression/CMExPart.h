#pragma once
// The expression tree a typeset formula is turned into for plotting: leaves
// (numbers, constants, signs, variables) and containers (sums, products,
// fractions, powers, roots, logarithms, the trigonometric functions), on
// the owned-tree templates. A tree is built from the formula's elements,
// normalised by CMExTop::Normalize (the parser proper), validated with
// UsesOnlyVariable(s) and then evaluated for given variable values: each
// node computes its value from its children's, bottom-up, and keeps it.
//
// Evaluation either gives a finite value or fails (a domain or range
// error, a division by a value too close to 0, a variable not supplied);
// only a validated tree may be evaluated. CMExProgram compiles one into a
// flat program that gives the same results without touching the tree.

#include <cstdint>

#include "support/GkOwnedTree.h"

class CMExContainer;

class CMExPart : public CGkBasePart<CMExPart, CMExContainer> {
  GK_DECLARE_CLASS()

 public:
  /// What a node is, for the passes and the compiler (exact classes; a
  /// fixed value is not a plain value).
  enum class Kind : std::uint8_t {
    kValue, kFixedValue, kDegree, kPoint, kSign, kVariable, kEqual,
    kContainer, kExpression, kTop, kParentheses, kAbsolute, kSin, kCos, kTan,
    kTerm, kFraction, kPower, kRoot, kLog,
  };

  /// Nodes are never stored: a function keeps only its class record and
  /// rebuilds its tree from the typeset formula.
  void Serialize(GkArchive&) override {}
  bool CopyTo(CMExPart* target) const override;

  Kind GetKind() const { return kind_; }
  /// 1 for the nodes at which a function's argument ends: signs, the equals
  /// sign, logarithms and the trigonometric functions.
  int GetOperatorFlag() const { return operatorFlag_; }
  /// A literal's constant, else the last evaluated value.
  double GetValue() const { return value_; }
  bool IsSign(char sign) const;

  // Validation: whether the node uses no variable but the given letters,
  // and is well formed (see CMExContainer).
  virtual bool UsesOnlyVariables(char a, char b) const;
  virtual bool UsesOnlyVariable(char v) const;

  // Evaluation: a variable of letter a (b) takes valueA (valueB), any other
  // variable fails; other leaves give their constant (their value);
  // containers evaluate their children in order, then themselves.
  virtual bool SetVariablesAndEvaluate(char a, double valueA, char b, double valueB);
  virtual bool SetVariableAndEvaluate(char v, double value);
  virtual void ResetEvaluation() { evaluated_ = 0; }
  virtual void SetEvaluated(int flag) { evaluated_ = flag; }
  virtual int IsEvaluated() const { return evaluated_; }

  /// 2 where a power of a variable is involved (the trigonometric
  /// functions then snap in whole degrees), else 1.
  virtual int GetDegree() const { return 1; }
  virtual bool HasVariable() const { return false; }

  // The normalisation passes (CMExTop::Normalize runs them in order); a
  // container runs each on its children first, then on itself. Leaves
  // have nothing to do.
  virtual bool ResolveEquation() { return true; }
  virtual bool SplitTerms() { return true; }
  virtual bool AssembleNumbers() { return true; }
  virtual bool InsertImplicitProducts() { return true; }
  virtual bool BindPowers() { return true; }
  virtual bool BindFunctionArguments() { return true; }

 protected:
  CMExPart(Kind kind, int operatorFlag, double value = 0) : kind_(kind), operatorFlag_(operatorFlag), value_(value) {}
  /// A container's part; the container sets its kind.
  CMExPart() : CMExPart(Kind::kContainer, 0) {}
  void SetKind(Kind kind, int operatorFlag) {
    kind_ = kind;
    operatorFlag_ = operatorFlag;
  }

  /// Keeps a computed value and marks the node evaluated; a value that is
  /// not finite fails.
  bool Store(double value);

 private:
  Kind kind_;
  int operatorFlag_;
  int evaluated_ = 0;
  double value_;
};

/// A node with an ordered list of owned children.
class CMExContainer : public CGkBaseContainer<CMExPart, CMExPart, CMExContainer> {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();
  CMExContainer() : CMExContainer(Kind::kContainer, 1) {}

  /// 1 when the children are a sequence to be split into terms (sums and
  /// the bare container), 0 where they are operands (fractions, powers,
  /// roots, logarithms) or already one term.
  int GetSplitFlag() const { return splitFlag_; }
  /// Deletes every child.
  void DeleteChildren();

  /// Fails when the first or last child is a sign, two signs are adjacent,
  /// a degree sign comes first or directly after another, a child is an
  /// equals sign, or a child fails.
  bool UsesOnlyVariable(char v) const override;
  /// The same checks but the one for equals signs.
  bool UsesOnlyVariables(char a, char b) const override;
  bool SetVariablesAndEvaluate(char a, double valueA, char b, double valueB) override;
  bool SetVariableAndEvaluate(char v, double value) override;
  void ResetEvaluation() override;
  int GetDegree() const override;
  bool HasVariable() const override;

  bool ResolveEquation() override;
  bool SplitTerms() override;
  bool AssembleNumbers() override;
  bool InsertImplicitProducts() override;
  bool BindPowers() override;
  bool BindFunctionArguments() override;

  /// Computes this node's value from its evaluated children. The bare
  /// container succeeds and keeps its value.
  virtual bool Evaluate();

 protected:
  CMExContainer(Kind kind, int splitFlag, int operatorFlag = 0) : splitFlag_(splitFlag) { SetKind(kind, operatorFlag); }

  // Each pass's step on this container, after its children's.
  /// The bare container and the sums refuse any equals sign; the root
  /// resolves one (CMExTop).
  virtual bool ResolveOwnEquation();
  virtual bool BindOwnPowers() { return true; }
  virtual bool InsertOwnImplicitProducts() { return true; }
  virtual bool BindOwnFunctionArguments() { return true; }

  /// The value of the first child, then each following sign and operand:
  /// '+' adds, '-' subtracts; any other sign, a missing operand or no
  /// child fails.
  bool EvaluateSum(double& out) const;
  /// The value of the first child, then '*' multiplies and '/' divides.
  bool EvaluateProduct(double& out) const;

 private:
  /// The first child's value combined with each following (sign,
  /// operand) pair in order by combine(sign, value, operand, result).
  template <typename Combine>
  bool EvaluateChain(double& out, Combine&& combine) const;
  bool Checked(bool (CMExPart::*pass)());
  bool WellFormed(bool refuseEquals) const;
  template <typename F>
  bool EvaluateChildren(F&& evaluate);

  int splitFlag_;
};
