/*
 * Compiles an expression tree by a recursive walk that emits each node's operands before its
 * operation, then runs the resulting postfix code on a fixed stack. Where the tree's evaluation
 * fails for every value (an unknown variable, a sign without an operand, a container with the
 * wrong number of children), the compiler emits a failing instruction instead of refusing, so the
 * program fails where the tree does. Push keeps a running stack depth at compile time, which
 * bounds what Evaluate writes into its array.
 */
#include "expression/CMExProgram.h"

#include <array>
#include <cmath>

#include "expression/CMExArithmetic.h"
#include "expression/CMExLeaves.h"
#include "expression/CMExNodes.h"

using Kind = CMExPart::Kind;

// State from an earlier compile is reset first. Any failure leaves the program empty, and Evaluate
// then fails on every call.
bool CMExProgram::Compile(const CMExContainer& top, char a, char b) {
  code_.clear();
  a_ = a;
  b_ = b;
  depth_ = 0;
  tooDeep_ = false;
  if (!Emit(top) || tooDeep_) {
    code_.clear();
    return false;
  }
  return true;
}

// effect is the instruction's net change to the number of stacked values: +1 for a push, −1 for a
// binary operation, 0 for a unary one. Going past kMaxStack at any point fails the compile, which
// keeps Evaluate inside its fixed array.
void CMExProgram::Push(Op op, int effect, double constant, std::uint32_t count) {
  code_.push_back({op, count, constant});
  depth_ += effect;
  if (depth_ > static_cast<int>(kMaxStack)) tooDeep_ = true;
}

bool CMExProgram::EmitChildren(const CMExContainer& node) {
  for (const CMExPart* child : node.GetChildren()) {
    if (!Emit(*child)) return false;
  }
  return true;
}

template <typename Map>
bool CMExProgram::EmitChain(const CMExContainer& node, Map&& map) {
  // The tree evaluates every child before combining them; the first
  // failure is a failure either way, so combining as they come is the same.
  if (node.IsEmpty()) {
    // An empty sum or product still stands for one value, so its failure counts as a push.
    Push(Op::kFail, 1);
    return true;
  }
  auto it = node.GetChildren().begin();
  if (!Emit(**it)) return false;
  for (++it; it != node.GetChildren().end(); ++it) {
    const CMExPart* sign = *it;
    if (++it == node.GetChildren().end()) {
      // A trailing sign: the operand before it is already on the stack, so the failure leaves the
      // depth unchanged.
      Push(Op::kFail, 0);
      return true;
    }
    if (!Emit(**it)) return false;
    // Example: [2, -, x], with a as x, emits Constant 2, VariableA, Subtract. A non-sign or an
    // unmapped sign at a sign's place becomes a failing instruction, as the tree's chain fails on
    // it.
    const std::optional<Op> op = sign->GetKind() == Kind::kSign
                                     ? map(static_cast<const CMExSign*>(sign)->GetSign())
                                     : std::nullopt;
    Push(op.value_or(Op::kFail), -1);
  }
  return true;
}

bool CMExProgram::Emit(const CMExPart& node) {
  const auto sum = [](char sign) -> std::optional<Op> {
    if (sign == '+') return Op::kAdd;
    if (sign == '-') return Op::kSubtract;
    return std::nullopt;
  };
  const auto product = [](char sign) -> std::optional<Op> {
    if (sign == '*') return Op::kMultiply;
    if (sign == '/') return Op::kDivide;
    return std::nullopt;
  };
  // With exactly two children, both are pushed and combined with the first child below: a
  // fraction's numerator by its denominator, a power's base by its exponent. Any other count still
  // emits the children, then fails with an effect that nets one value. A power holding only its
  // exponent, for example, gives effect 0.
  const auto pair = [&](const CMExContainer& c, Op op) {
    if (c.GetCount() != 2) {
      if (!EmitChildren(c)) return false;
      Push(Op::kFail, 1 - static_cast<int>(c.GetCount()));
      return true;
    }
    if (!EmitChildren(c)) return false;
    Push(op, -1);
    return true;
  };
  // Null for a leaf; it is dereferenced only in the container cases below.
  const auto* container = dynamic_cast<const CMExContainer*>(&node);
  switch (node.GetKind()) {
    case Kind::kVariable: {
      const char letter = static_cast<const CMExVariable&>(node).GetLetter();
      // Letter a is checked first, so when a and b are the same letter the first value is used.
      Push(letter == a_ ? Op::kVariableA : letter == b_ ? Op::kVariableB : Op::kFail, 1);
      return true;
    }
    case Kind::kContainer:
      return false;
    case Kind::kExpression:
    case Kind::kTop:
    case Kind::kParentheses:
      return EmitChain(*container, sum);
    case Kind::kAbsolute:
      if (!EmitChain(*container, sum)) return false;
      Push(Op::kAbsolute, 0);
      return true;
    case Kind::kSin:
    case Kind::kCos:
    case Kind::kTan: {
      if (!EmitChain(*container, sum)) return false;
      // The degree mode is fixed at compile time from the argument's degree.
      const bool degrees = static_cast<const CMExAngle&>(node).IsDegreeMode();
      const Kind kind = node.GetKind();
      const Op op = kind == Kind::kSin   ? (degrees ? Op::kSinDegrees : Op::kSin)
                    : kind == Kind::kCos ? (degrees ? Op::kCosDegrees : Op::kCos)
                                         : (degrees ? Op::kTanDegrees : Op::kTan);
      Push(op, 0);
      return true;
    }
    case Kind::kTerm:
      return EmitChain(*container, product);
    case Kind::kFraction:
      return pair(*container, Op::kDivide);
    case Kind::kPower:
      return pair(*container, Op::kPower);
    case Kind::kRoot:
      return pair(*container, Op::kRoot);
    case Kind::kLog: {
      const auto& log = static_cast<const CMExLog&>(node);
      if (log.GetLogKind() == CMExLog::kWithBase) return pair(log, Op::kLogBase);
      if (!EmitChildren(log)) return false;
      const auto count = static_cast<std::uint32_t>(log.GetCount());
      // No child, or a log kind outside the three, fails with an effect that leaves one value in
      // place of the children.
      if (count == 0 || (log.GetLogKind() != CMExLog::kCommon && log.GetLogKind() != CMExLog::kNatural)) {
        Push(Op::kFail, 1 - static_cast<int>(count));
        return true;
      }
      // Example: a natural logarithm [1, x] emits Constant 1, VariableA, KeepLast 1, NaturalLog,
      // so only the last child's value reaches the logarithm.
      if (count > 1) Push(Op::kKeepLast, 1 - static_cast<int>(count), 0, count - 1);
      Push(log.GetLogKind() == CMExLog::kCommon ? Op::kCommonLog : Op::kNaturalLog, 0);
      return true;
    }
    default:
      // Every other leaf gives its constant, as in the tree.
      Push(std::isfinite(node.GetValue()) ? Op::kConstant : Op::kFail, 1, node.GetValue());
      return true;
  }
}

std::optional<double> CMExProgram::Evaluate(double a, double b) const {
  if (code_.empty()) return std::nullopt;
  // The array is left uninitialised; every slot read in a run was written earlier in that run.
  std::array<double, kMaxStack> stack;
  double* end = stack.data();  // one past the value on top
  for (const Instruction& in : code_) {
    bool ok = true;
    switch (in.op) {
      case Op::kConstant:
        *end++ = in.constant;
        break;
      case Op::kVariableA:
        // An input that is not finite fails here, as the tree's Store fails on it.
        ok = CMExArithmetic::Finite(a, *end++);
        break;
      case Op::kVariableB:
        ok = CMExArithmetic::Finite(b, *end++);
        break;
      case Op::kFail:
        return std::nullopt;
      case Op::kAdd:
        // A binary operation pops the right operand and writes its result over the left one, which
        // end[-1] now addresses.
        --end;
        ok = CMExArithmetic::Add(end[-1], end[0], end[-1]);
        break;
      case Op::kSubtract:
        --end;
        ok = CMExArithmetic::Subtract(end[-1], end[0], end[-1]);
        break;
      case Op::kMultiply:
        --end;
        ok = CMExArithmetic::Multiply(end[-1], end[0], end[-1]);
        break;
      case Op::kDivide:
        --end;
        ok = CMExArithmetic::Divide(end[-1], end[0], end[-1]);
        break;
      case Op::kPower:
        --end;
        ok = CMExArithmetic::Power(end[-1], end[0], end[-1]);
        break;
      case Op::kRoot:
        --end;
        ok = CMExArithmetic::Root(end[-1], end[0], end[-1]);
        break;
      case Op::kLogBase:
        --end;
        ok = CMExArithmetic::LogBase(end[-1], end[0], end[-1]);
        break;
      case Op::kAbsolute:
        // Unary operations replace the top value in place.
        ok = CMExArithmetic::Absolute(end[-1], end[-1]);
        break;
      case Op::kSin:
        ok = CMExArithmetic::Sin(end[-1], false, end[-1]);
        break;
      case Op::kCos:
        ok = CMExArithmetic::Cos(end[-1], false, end[-1]);
        break;
      case Op::kTan:
        ok = CMExArithmetic::Tan(end[-1], false, end[-1]);
        break;
      case Op::kSinDegrees:
        ok = CMExArithmetic::Sin(end[-1], true, end[-1]);
        break;
      case Op::kCosDegrees:
        ok = CMExArithmetic::Cos(end[-1], true, end[-1]);
        break;
      case Op::kTanDegrees:
        ok = CMExArithmetic::Tan(end[-1], true, end[-1]);
        break;
      case Op::kNaturalLog:
        ok = CMExArithmetic::NaturalLog(end[-1], end[-1]);
        break;
      case Op::kCommonLog:
        ok = CMExArithmetic::CommonLog(end[-1], end[-1]);
        break;
      case Op::kKeepLast:
        // Copies the top over the slot count places below it, then drops everything above that
        // slot. Example with count 1: [1, x] becomes [x].
        end[-1 - static_cast<std::ptrdiff_t>(in.count)] = end[-1];
        end -= in.count;
        break;
    }
    if (!ok) return std::nullopt;
  }
  // Each node's code nets one value, so the top holds the root's value.
  return end[-1];
}
