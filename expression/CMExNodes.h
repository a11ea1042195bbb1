#pragma once
// The containers of an expression tree: sums (the root, brackets, the
// absolute value, the trigonometric functions, whose children are their
// argument), products, fractions, powers, roots and logarithms.

#include "expression/CMExPart.h"

/// A sum: terms separated by '+' and '-' signs.
class CMExExpression : public CMExContainer {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();
  CMExExpression() : CMExExpression(Kind::kExpression) {}
  bool Evaluate() override;

 protected:
  explicit CMExExpression(Kind kind, int operatorFlag = 0) : CMExContainer(kind, 1, operatorFlag) {}
};

/// The root of a function's tree.
class CMExTop : public CMExExpression {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();
  CMExTop() : CMExExpression(Kind::kTop) {}

  /// The parser: fails for an empty tree, then runs ResolveEquation (only
  /// for an equation), AssembleNumbers, SplitTerms, BindFunctionArguments,
  /// BindPowers and InsertImplicitProducts, stopping at the first failure.
  bool Normalize(bool resolveEquation);

 protected:
  /// Exactly one equals sign, neither first nor last: L = R becomes
  /// L − (R), whose zeros are the equation's solutions. None or several
  /// fail.
  bool ResolveOwnEquation() override;
};

/// A bracketed sum.
class CMExParentheses : public CMExExpression {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();
  CMExParentheses() : CMExExpression(Kind::kParentheses) {}
};

/// The absolute value of its sum.
class CMExAbsolute : public CMExExpression {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();
  CMExAbsolute() : CMExExpression(Kind::kAbsolute) {}
  bool Evaluate() override;
};

/// A trigonometric function of its sum (radians), snapped at the
/// multiples of a right angle (CMExArithmetic).
class CMExAngle : public CMExExpression {
 public:
  /// Whether the angle snaps in whole degrees: its argument holds a power
  /// of a variable.
  bool IsDegreeMode() const { return GetDegree() > 1; }

 protected:
  explicit CMExAngle(Kind kind) : CMExExpression(kind, 1) {}
};

class CMExSin : public CMExAngle {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();
  CMExSin() : CMExAngle(Kind::kSin) {}
  bool Evaluate() override;
};

class CMExCos : public CMExAngle {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();
  CMExCos() : CMExAngle(Kind::kCos) {}
  bool Evaluate() override;
};

class CMExTan : public CMExAngle {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();
  CMExTan() : CMExAngle(Kind::kTan) {}
  /// Fails where the snapped cosine is 0.
  bool Evaluate() override;
};

/// A product: factors separated by '*' and '/' signs. It is already one
/// term, so it is never split again.
class CMExTerm : public CMExContainer {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();
  CMExTerm() : CMExContainer(Kind::kTerm, 0) {}
  /// Divisors below the threshold fail.
  bool Evaluate() override;

 protected:
  /// A power holding only its exponent takes the factor before it as its
  /// base; the first factor cannot be one.
  bool BindOwnPowers() override;
  /// A factor at an odd place gets a '*' before it.
  bool InsertOwnImplicitProducts() override;
  /// A function absorbs the one operand after it into its argument.
  bool BindOwnFunctionArguments() override;
};

/// Numerator and denominator; a denominator below the threshold fails.
class CMExFraction : public CMExContainer {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();
  CMExFraction() : CMExContainer(Kind::kFraction, 0) {}
  bool Evaluate() override;
};

/// Base and exponent (only the exponent until powers are bound).
class CMExPower : public CMExContainer {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();
  CMExPower() : CMExContainer(Kind::kPower, 0) {}
  /// 2 when a variable is inside.
  int GetDegree() const override;
  bool Evaluate() override;
};

/// Index and radicand: the radicand raised to 1 ÷ index.
class CMExRoot : public CMExContainer {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();
  CMExRoot() : CMExContainer(Kind::kRoot, 0) {}
  bool Evaluate() override;
};

/// A logarithm. Kind 0: base and argument; 1: the common logarithm of its
/// one argument; 2: the natural logarithm of its last child (a placeholder
/// 1 comes first).
class CMExLog : public CMExContainer {
  GK_DECLARE_CLASS()

 public:
  enum LogKind : int { kWithBase = 0, kCommon = 1, kNatural = 2 };

  static GkObject* Create();
  explicit CMExLog(int logKind = kWithBase) : CMExContainer(Kind::kLog, 0, 1), logKind_(logKind) {}
  int GetLogKind() const { return logKind_; }
  bool CopyTo(CMExPart* target) const override;
  bool Evaluate() override;

 private:
  int logKind_;
};

/// Moves the end of a function's just-built argument out after the
/// function: from the first element after the first that is a sign or an
/// operator, everything is appended to target, in order. So "log 2x+1"
/// typed in one argument box is log(2x) followed by "+1".
void CMExMoveArgumentTail(CMExContainer& argument, CMExContainer& target);

/// Makes the node classes known by their names.
void RegisterExpressionClasses();
