/*
 * Implements what every node shares: copying, leaf evaluation, validation of a container's list of
 * children, evaluation of sums and products as left-to-right chains, and the normalisation passes
 * AssembleNumbers and SplitTerms. Each pass goes through Checked, so a container's children
 * rewrite their own lists before the container rewrites its list. SplitTerms relies on
 * AssembleNumbers having already merged digits into values. Evaluation stores each node's value
 * bottom-up, and a container's Evaluate reads the values its children stored just before.
 */
#include "expression/CMExPart.h"

#include <cmath>
#include <vector>

#include "expression/CMExArithmetic.h"
#include "expression/CMExLeaves.h"
#include "expression/CMExNodes.h"

const GkClassInfo CMExPart::kClassInfo{"CMExPart", 100, &CGkObject::kClassInfo, nullptr};
const GkClassInfo CMExContainer::kClassInfo{"CMExContainer", 100, &CMExPart::kClassInfo, &CMExContainer::Create};

GkObject* CMExContainer::Create() { return new CMExContainer; }

// Copies only onto a node of the same kind. The evaluation flag and the value are copied too, so a
// copy of an evaluated node reads as evaluated.
bool CMExPart::CopyTo(CMExPart* target) const {
  if (!CGkBasePart::CopyTo(target) || target->kind_ != kind_) return false;
  target->operatorFlag_ = operatorFlag_;
  target->evaluated_ = evaluated_;
  target->value_ = value_;
  return true;
}

bool CMExPart::IsSign(char sign) const {
  return kind_ == Kind::kSign && static_cast<const CMExSign*>(this)->GetSign() == sign;
}

bool CMExPart::UsesOnlyVariables(char, char) const { return true; }
bool CMExPart::UsesOnlyVariable(char) const { return true; }
// A node without its own override has no variable to set: it re-stores its own value, which fails
// only when that value is not finite.
bool CMExPart::SetVariablesAndEvaluate(char, double, char, double) { return Store(value_); }
bool CMExPart::SetVariableAndEvaluate(char, double) { return Store(value_); }

bool CMExPart::Store(double value) {
  if (!CMExArithmetic::Finite(value, value_)) return false;
  evaluated_ = 1;
  return true;
}

// ---------------------------------------------------------------------------
// Containers: validation, evaluation

void CMExContainer::DeleteChildren() {
  while (!IsEmpty()) GetHead()->Delete();
}

// Checks only this container's own list; callers recurse into the children. Example: [2, °, °]
// fails at the second degree sign, [+, 3] fails on its first child, and [2, +, -, 3] fails on the
// adjacent signs. An empty list passes.
bool CMExContainer::WellFormed(bool refuseEquals) const {
  if (IsEmpty()) return true;
  if (GetHead()->GetKind() == Kind::kSign || GetTail()->GetKind() == Kind::kSign) return false;
  const CMExPart* previous = nullptr;
  for (const CMExPart* child : GetChildren()) {
    const Kind kind = child->GetKind();
    if (refuseEquals && kind == Kind::kEqual) return false;
    if (kind == Kind::kDegree && (previous == nullptr || previous->GetKind() == Kind::kDegree)) return false;
    if (kind == Kind::kSign && previous != nullptr && previous->GetKind() == Kind::kSign) return false;
    previous = child;
  }
  return true;
}

bool CMExContainer::UsesOnlyVariable(char v) const {
  if (!WellFormed(true)) return false;
  // Each child container runs the same checks on its own list, so every level of the tree is
  // validated.
  for (const CMExPart* child : GetChildren()) {
    if (!child->UsesOnlyVariable(v)) return false;
  }
  return true;
}

bool CMExContainer::UsesOnlyVariables(char a, char b) const {
  if (!WellFormed(false)) return false;
  for (const CMExPart* child : GetChildren()) {
    if (!child->UsesOnlyVariables(a, b)) return false;
  }
  return true;
}

template <typename F>
bool CMExContainer::EvaluateChildren(F&& evaluate) {
  for (CMExPart* child : GetChildren()) {
    if (!evaluate(*child)) return false;
  }
  return Evaluate();
}

bool CMExContainer::SetVariablesAndEvaluate(char a, double valueA, char b, double valueB) {
  return EvaluateChildren([&](CMExPart& child) { return child.SetVariablesAndEvaluate(a, valueA, b, valueB); });
}

bool CMExContainer::SetVariableAndEvaluate(char v, double value) {
  return EvaluateChildren([&](CMExPart& child) { return child.SetVariableAndEvaluate(v, value); });
}

// Clears this node's flag, then every descendant's through each child's own override.
void CMExContainer::ResetEvaluation() {
  CMExPart::ResetEvaluation();
  for (CMExPart* child : GetChildren()) child->ResetEvaluation();
}

// The largest degree among the children, never below 1; an empty container has degree 1.
int CMExContainer::GetDegree() const {
  int degree = 1;
  for (const CMExPart* child : GetChildren()) {
    const int d = child->GetDegree();
    if (d > degree) degree = d;
  }
  return degree;
}

bool CMExContainer::HasVariable() const {
  for (const CMExPart* child : GetChildren()) {
    if (child->HasVariable()) return true;
  }
  return false;
}

bool CMExContainer::Evaluate() { return Store(GetValue()); }

template <typename Combine>
bool CMExContainer::EvaluateChain(double& out, Combine&& combine) const {
  // Children alternate operand, sign, operand. Example [2, +, 3, -, 1]: the value starts at 2,
  // becomes 5, then 4. [2, +] fails because the sign has no operand after it. Whatever stands at a
  // sign's place is checked only by combine.
  if (IsEmpty()) return false;
  auto it = GetChildren().begin();
  double value = (*it)->GetValue();
  for (++it; it != GetChildren().end(); ++it) {
    const CMExPart& sign = **it;
    if (++it == GetChildren().end() || !combine(sign, value, (*it)->GetValue(), value)) return false;
  }
  out = value;
  return true;
}

bool CMExContainer::EvaluateSum(double& out) const {
  return EvaluateChain(out, [](const CMExPart& sign, double a, double b, double& result) {
    if (sign.IsSign('+')) return CMExArithmetic::Add(a, b, result);
    if (sign.IsSign('-')) return CMExArithmetic::Subtract(a, b, result);
    return false;
  });
}

bool CMExContainer::EvaluateProduct(double& out) const {
  return EvaluateChain(out, [](const CMExPart& sign, double a, double b, double& result) {
    if (sign.IsSign('*')) return CMExArithmetic::Multiply(a, b, result);
    if (sign.IsSign('/')) return CMExArithmetic::Divide(a, b, result);
    return false;
  });
}

// ---------------------------------------------------------------------------
// Containers: the passes, children first

bool CMExContainer::Checked(bool (CMExPart::*pass)()) {
  // A child's pass rearranges only that child's own children.
  for (CMExPart* child : GetChildren()) {
    if (!(child->*pass)()) return false;
  }
  return true;
}

// The first failing child stops the pass, leaving later children and this container's own step
// unrun.
bool CMExContainer::ResolveEquation() { return Checked(&CMExPart::ResolveEquation) && ResolveOwnEquation(); }
bool CMExContainer::BindPowers() { return Checked(&CMExPart::BindPowers) && BindOwnPowers(); }
bool CMExContainer::InsertImplicitProducts() {
  return Checked(&CMExPart::InsertImplicitProducts) && InsertOwnImplicitProducts();
}
bool CMExContainer::BindFunctionArguments() {
  return Checked(&CMExPart::BindFunctionArguments) && BindOwnFunctionArguments();
}

bool CMExContainer::ResolveOwnEquation() {
  // Only the root's equals sign makes an equation; one inside brackets
  // would silently become a subtraction.
  for (const CMExPart* child : GetChildren()) {
    if (child->GetKind() == Kind::kEqual) return false;
  }
  return true;
}

// Rebuilds the list: each run of digit values, with at most one point, becomes one CMExValue, and
// every other node is re-added in order after the number before it is flushed. Example "12.5": the
// number goes 1, then 12; the point sets places to 1; the 5 gives scale 10 and 12.5. ".5" gives
// 0.5, "3." gives 3, and a point with no digits leaves nothing. Fixed values are of another kind,
// so they are never merged.
bool CMExContainer::AssembleNumbers() {
  if (!Checked(&CMExPart::AssembleNumbers)) return false;
  std::vector<CMExPart*> nodes;
  nodes.reserve(GetCount());
  while (!IsEmpty()) nodes.push_back(Detach(GetChildren().begin()));

  double number = 0;
  bool pending = false;
  int places = 0;     // digits after the point so far, plus 1; 0 before a point
  double scale = 1;   // 10^places
  bool failed = false;
  const auto flush = [&] {
    if (pending) {
      if (std::isfinite(number)) {
        AddTail(new CMExValue(number));
      } else {
        failed = true;  // more digits than a double holds
      }
    }
    number = 0;
    pending = false;
    places = 0;
    scale = 1;
  };
  for (CMExPart* node : nodes) {
    // After a failure, the remaining nodes are deleted rather than re-added. Nodes already kept
    // stay, and the pending number is dropped.
    if (failed) {
      node->Delete();
    } else if (node->GetKind() == Kind::kValue) {
      const double digit = node->GetValue();
      if (places < 1) {
        number = number * 10 + digit;
      } else {
        scale *= 10;
        number = number + digit / scale;
        ++places;
      }
      pending = true;
      node->Delete();
    } else if (node->GetKind() == Kind::kPoint) {
      // "1.2.3" is no number.
      if (places >= 1) failed = true;
      places = 1;
      node->Delete();
    } else {
      flush();
      AddTail(node);
    }
  }
  if (!failed) flush();
  return !failed;
}

// Regroups a sum's flat list into terms joined by '+' and '-'. Example: [2, *, x, +, 3] becomes
// [term(2, *, x), +, term(3)]. A '-' that opens a term, as in "-x" or "2+-x", becomes −1 times
// what follows. Any other sign that opens a term fails, and so does an empty last term, as from a
// trailing sign or an empty container.
bool CMExContainer::SplitTerms() {
  if (!Checked(&CMExPart::SplitTerms)) return false;
  if (splitFlag_ == 0) return true;
  std::vector<CMExPart*> nodes;
  nodes.reserve(GetCount());
  while (!IsEmpty()) nodes.push_back(Detach(GetChildren().begin()));

  // The first term exists before any node is placed, so a list that opens with a sign meets an
  // empty term.
  auto* term = new CMExTerm;
  AddTail(term);
  bool failed = false;
  for (CMExPart* node : nodes) {
    if (failed) {
      node->Delete();
      continue;
    }
    if (node->GetKind() != Kind::kSign) {
      term->AddTail(node);
    } else if (!term->IsEmpty()) {
      if (node->IsSign('*') || node->IsSign('/')) {
        term->AddTail(node);
      } else {
        // A '+' or '-' stays at this level between terms, which is the operand, sign, operand
        // layout EvaluateSum reads.
        AddTail(node);
        term = new CMExTerm;
        AddTail(term);
      }
    } else if (node->IsSign('-')) {
      // A unary minus: −1 times what follows.
      term->AddTail(new CMExValue(-1));
      term->AddTail(new CMExSign('*'));
      node->Delete();
    } else {
      node->Delete();
      failed = true;
    }
  }
  return !failed && !term->IsEmpty();
}
