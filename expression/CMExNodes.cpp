/*
 * Defines the expression tree's inner nodes: how they are evaluated and how the parser reshapes a
 * flat sequence of parts. Every Evaluate computes from its children's stored values through the
 * CMExArithmetic rules. It stores a result only when every step succeeds. CMExTop::Normalize runs
 * the reshaping passes in a fixed order and stops at the first one that fails. The CMExTerm
 * methods handle powers, function arguments and implicit products inside one term.
 */
#include "expression/CMExNodes.h"

#include <vector>

#include "expression/CMExArithmetic.h"
#include "expression/CMExLeaves.h"

const GkClassInfo CMExExpression::kClassInfo{"CMExExpression", 100, &CMExContainer::kClassInfo, &CMExExpression::Create};
const GkClassInfo CMExTop::kClassInfo{"CMExTop", 100, &CMExExpression::kClassInfo, &CMExTop::Create};
const GkClassInfo CMExParentheses::kClassInfo{"CMExParentheses", 100, &CMExExpression::kClassInfo,
                                              &CMExParentheses::Create};
const GkClassInfo CMExAbsolute::kClassInfo{"CMExAbsolute", 100, &CMExExpression::kClassInfo, &CMExAbsolute::Create};
const GkClassInfo CMExSin::kClassInfo{"CMExSin", 100, &CMExExpression::kClassInfo, &CMExSin::Create};
const GkClassInfo CMExCos::kClassInfo{"CMExCos", 100, &CMExExpression::kClassInfo, &CMExCos::Create};
const GkClassInfo CMExTan::kClassInfo{"CMExTan", 100, &CMExExpression::kClassInfo, &CMExTan::Create};
const GkClassInfo CMExTerm::kClassInfo{"CMExTerm", 100, &CMExContainer::kClassInfo, &CMExTerm::Create};
const GkClassInfo CMExFraction::kClassInfo{"CMExFraction", 100, &CMExContainer::kClassInfo, &CMExFraction::Create};
const GkClassInfo CMExPower::kClassInfo{"CMExPower", 100, &CMExContainer::kClassInfo, &CMExPower::Create};
const GkClassInfo CMExRoot::kClassInfo{"CMExRoot", 100, &CMExContainer::kClassInfo, &CMExRoot::Create};
const GkClassInfo CMExLog::kClassInfo{"CMExLog", 100, &CMExContainer::kClassInfo, &CMExLog::Create};

GkObject* CMExExpression::Create() { return new CMExExpression; }
GkObject* CMExTop::Create() { return new CMExTop; }
GkObject* CMExParentheses::Create() { return new CMExParentheses; }
GkObject* CMExAbsolute::Create() { return new CMExAbsolute; }
GkObject* CMExSin::Create() { return new CMExSin; }
GkObject* CMExCos::Create() { return new CMExCos; }
GkObject* CMExTan::Create() { return new CMExTan; }
GkObject* CMExTerm::Create() { return new CMExTerm; }
GkObject* CMExFraction::Create() { return new CMExFraction; }
GkObject* CMExPower::Create() { return new CMExPower; }
GkObject* CMExRoot::Create() { return new CMExRoot; }
GkObject* CMExLog::Create() { return new CMExLog; }

// Registers every leaf and node class, including the bases CMExPart and CMExContainer, so the
// registry can create any of them while loading.
void RegisterExpressionClasses() {
  for (const GkClassInfo* cls :
       {&CMExPart::kClassInfo, &CMExValue::kClassInfo, &CMExFixedValue::kClassInfo, &CMExDegree::kClassInfo,
        &CMExPoint::kClassInfo, &CMExSign::kClassInfo, &CMExVariable::kClassInfo, &CMExEqual::kClassInfo,
        &CMExContainer::kClassInfo, &CMExExpression::kClassInfo, &CMExTop::kClassInfo, &CMExParentheses::kClassInfo,
        &CMExAbsolute::kClassInfo, &CMExSin::kClassInfo, &CMExCos::kClassInfo, &CMExTan::kClassInfo,
        &CMExTerm::kClassInfo, &CMExFraction::kClassInfo, &CMExPower::kClassInfo, &CMExRoot::kClassInfo,
        &CMExLog::kClassInfo}) {
    GkClassRegistry::Register(*cls);
  }
}

namespace {

/// The values of a container's first and last children; false unless it
/// has exactly two.
bool Operands(const CMExContainer& node, double& first, double& last) {
  // Fractions, powers, roots and logs with a base all depend on this exact count; one child or
  // three fails evaluation.
  if (node.GetCount() != 2) return false;
  first = node.GetHead()->GetValue();
  last = node.GetTail()->GetValue();
  return true;
}

bool IsTrigonometric(const CMExPart* part) {
  const CMExPart::Kind kind = part->GetKind();
  return kind == CMExPart::Kind::kSin || kind == CMExPart::Kind::kCos || kind == CMExPart::Kind::kTan;
}

/// Not a sign, not an operator: a factor a function can take.
bool IsOperand(const CMExPart* part) { return part->GetKind() != CMExPart::Kind::kSign && part->GetOperatorFlag() == 0; }

}  // namespace

// ---------------------------------------------------------------------------
// Evaluation

bool CMExExpression::Evaluate() {
  double sum = 0;
  // The && chain means Store runs only after a successful sum, so a failure leaves the value
  // unstored.
  return EvaluateSum(sum) && Store(sum);
}

bool CMExAbsolute::Evaluate() {
  double sum = 0;
  return EvaluateSum(sum) && CMExArithmetic::Absolute(sum, sum) && Store(sum);
}

bool CMExSin::Evaluate() {
  double x = 0;
  // The argument's sum is snapped by SnappedSin. In non-degree mode, x = 3.1415 lies within 0.001
  // of kPi and gives exactly 0.
  return EvaluateSum(x) && CMExArithmetic::Sin(x, IsDegreeMode(), x) && Store(x);
}

bool CMExCos::Evaluate() {
  double x = 0;
  return EvaluateSum(x) && CMExArithmetic::Cos(x, IsDegreeMode(), x) && Store(x);
}

bool CMExTan::Evaluate() {
  double x = 0;
  return EvaluateSum(x) && CMExArithmetic::Tan(x, IsDegreeMode(), x) && Store(x);
}

bool CMExTerm::Evaluate() {
  double product = 0;
  return EvaluateProduct(product) && Store(product);
}

bool CMExFraction::Evaluate() {
  double numerator = 0;
  double denominator = 0;
  double quotient = 0;
  // The division fails when the denominator's magnitude is below kNearZero; for example, 1 ÷
  // 0.0005 fails instead of giving 2000.
  return Operands(*this, numerator, denominator) && CMExArithmetic::Divide(numerator, denominator, quotient) &&
         Store(quotient);
}

// 2 when any variable appears under the power, 1 otherwise.
int CMExPower::GetDegree() const { return HasVariable() ? 2 : 1; }

bool CMExPower::Evaluate() {
  double base = 0;
  double exponent = 0;
  double power = 0;
  return Operands(*this, base, exponent) && CMExArithmetic::Power(base, exponent, power) && Store(power);
}

bool CMExRoot::Evaluate() {
  double index = 0;
  double radicand = 0;
  double root = 0;
  return Operands(*this, index, radicand) && CMExArithmetic::Root(index, radicand, root) && Store(root);
}

bool CMExLog::CopyTo(CMExPart* target) const {
  // The static_cast assumes the target is a CMExLog; the container copy must succeed first.
  if (!CMExContainer::CopyTo(target)) return false;
  static_cast<CMExLog*>(target)->logKind_ = logKind_;
  return true;
}

bool CMExLog::Evaluate() {
  double result = 0;
  switch (logKind_) {
    case kWithBase: {
      double base = 0;
      double x = 0;
      return Operands(*this, base, x) && CMExArithmetic::LogBase(base, x, result) && Store(result);
    }
    case kCommon:
      // Common and natural logs take only the last child's value; an empty log fails.
      return !IsEmpty() && CMExArithmetic::CommonLog(GetTail()->GetValue(), result) && Store(result);
    case kNatural:
      return !IsEmpty() && CMExArithmetic::NaturalLog(GetTail()->GetValue(), result) && Store(result);
    // A log kind that matches none of the cases fails evaluation.
    default:
      return false;
  }
}

// ---------------------------------------------------------------------------
// The parser

bool CMExTop::Normalize(bool resolveEquation) {
  // An empty top node fails before any pass runs.
  if (IsEmpty()) return false;
  if (resolveEquation && !ResolveEquation()) return false;
  // Short-circuits: a later pass runs only if every earlier one returned true.
  return AssembleNumbers() && SplitTerms() && BindFunctionArguments() && BindPowers() && InsertImplicitProducts();
}

bool CMExTop::ResolveOwnEquation() {
  if (IsEmpty()) return false;
  // An equals sign at either end, more than one, or none at all is rejected.
  if (GetHead()->GetKind() == Kind::kEqual || GetTail()->GetKind() == Kind::kEqual) return false;
  CMExPart* equal = nullptr;
  for (CMExPart* child : GetChildren()) {
    if (child->GetKind() != Kind::kEqual) continue;
    if (equal != nullptr) return false;
    equal = child;
  }
  if (equal == nullptr) return false;
  auto* right = new CMExParentheses;
  // Everything after the equals sign moves into the new parentheses. The position is advanced
  // before each child is handed over.
  for (Position at = std::next(Find(equal)); at != NoPosition();) right->AddTail(*at++);
  equal->Delete();
  // The equation becomes a difference: x + 1 = 3 turns into x + 1 - (3).
  AddTail(new CMExSign('-'));
  AddTail(right);
  return true;
}

bool CMExTerm::BindOwnPowers() {
  // The walk runs over a snapshot, so children moved into powers do not disturb it.
  std::vector<CMExPart*> children(GetChildren().begin(), GetChildren().end());
  CMExPart* previous = nullptr;
  for (CMExPart* child : children) {
    if (child->GetKind() == Kind::kPower && static_cast<CMExPower*>(child)->GetCount() == 1) {
      // A power holding only its exponent takes the child before it as its base. With no child
      // before it, the pass fails.
      if (previous == nullptr) return false;
      static_cast<CMExPower*>(child)->AddHead(previous);
    }
    previous = child;
  }
  return true;
}

bool CMExTerm::InsertOwnImplicitProducts() {
  int place = 0;
  for (Position at = GetChildren().begin(); at != NoPosition(); ++at, ++place) {
    // In a term, signs belong at odd places. Any other part there gets a '*' inserted before it:
    // [2, x] becomes [2, *, x].
    if (place % 2 == 1 && (*at)->GetKind() != Kind::kSign) {
      InsertBefore(at, new CMExSign('*'));
      // Counts the inserted sign, so the operand that follows it lands on an even place.
      ++place;
    }
  }
  return true;
}

bool CMExTerm::BindOwnFunctionArguments() {
  // The walk runs over a snapshot, because operands move into function arguments during the loop.
  std::vector<CMExPart*> children(GetChildren().begin(), GetChildren().end());
  CMExPart* previous = nullptr;
  for (CMExPart* current : children) {
    if (previous != nullptr && IsOperand(current)) {
      CMExContainer* argument = nullptr;
      // For a log, the argument is the first child of its last child container.
      if (previous->GetKind() == Kind::kLog) {
        auto* last = dynamic_cast<CMExContainer*>(static_cast<CMExLog*>(previous)->GetTail());
        if (last != nullptr) argument = dynamic_cast<CMExContainer*>(last->GetHead());
      } else if (IsTrigonometric(previous)) {
        argument = dynamic_cast<CMExContainer*>(static_cast<CMExContainer*>(previous)->GetHead());
      } else if (previous->GetKind() == Kind::kPower) {
        // A power whose base is a trig function passes the operand into that function's argument.
        CMExPart* base = static_cast<CMExPower*>(previous)->GetHead();
        if (base != nullptr && IsTrigonometric(base)) {
          argument = dynamic_cast<CMExContainer*>(static_cast<CMExContainer*>(base)->GetHead());
        }
      }
      if (argument != nullptr) argument->AddTail(current);
    }
    // previous always becomes current, so only the operand right after a function joins it. In sin
    // 2 x, only 2 joins the argument.
    previous = current;
  }
  return true;
}

void CMExMoveArgumentTail(CMExContainer& argument, CMExContainer& target) {
  if (argument.IsEmpty()) return;
  // The first child always stays. The operands after it are skipped, and everything from the first
  // sign or operator onward moves: [x, 2, +, 1] moves +, 1 to the target.
  auto at = std::next(argument.GetChildren().begin());
  while (at != argument.NoPosition() && (*at)->GetKind() != CMExPart::Kind::kSign && (*at)->GetOperatorFlag() == 0) ++at;
  while (at != argument.NoPosition()) target.AddTail(*at++);
}
