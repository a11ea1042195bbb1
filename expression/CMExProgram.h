#pragma once
// A validated expression tree compiled into a flat postfix program:
// constants and variable slots pushed, operations applied to the values on
// top. Evaluating it allocates nothing and writes nothing but its own
// stack, so threads (the implicit plot's worker) can share one program.
// Every operation is the tree's own rule (CMExArithmetic), applied to the
// same values in the same order, so results and failures agree with the
// tree's to the bit; the tree stays the reference.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class CMExContainer;
class CMExPart;

class CMExProgram {
 public:
  /// The deepest stack a program may need; a tree nested deeper does not
  /// compile.
  static constexpr std::size_t kMaxStack = 128;

  /// Compiles a normalised, validated tree whose variables are a (the
  /// first value) and b (the second); any other variable fails every
  /// evaluation, as it fails the tree's. False, and an empty program, for
  /// a tree no build makes (a bare container) or one nested too deep.
  bool Compile(const CMExContainer& top, char a, char b = 0);

  /// The value at a (and b), or nothing where the tree fails. An empty
  /// program fails.
  std::optional<double> Evaluate(double a, double b = 0) const;

  bool IsEmpty() const { return code_.empty(); }
  std::size_t GetSize() const { return code_.size(); }

 private:
  enum class Op : std::uint8_t {
    kConstant, kVariableA, kVariableB, kFail,
    kAdd, kSubtract, kMultiply, kDivide, kPower, kRoot, kAbsolute,
    kSin, kCos, kTan, kSinDegrees, kCosDegrees, kTanDegrees,
    kNaturalLog, kCommonLog, kLogBase,
    kKeepLast,  // drops the count values below the top
  };
  struct Instruction {
    Op op;
    std::uint32_t count;  // kKeepLast
    double constant;      // kConstant
  };

  bool Emit(const CMExPart& node);
  bool EmitChildren(const CMExContainer& node);
  /// The children as operand, (sign, operand)…, each sign mapped by map.
  template <typename Map>
  bool EmitChain(const CMExContainer& node, Map&& map);
  void Push(Op op, int effect, double constant = 0, std::uint32_t count = 0);

  std::vector<Instruction> code_;
  char a_ = 0;
  char b_ = 0;
  int depth_ = 0;
  bool tooDeep_ = false;
};
