#pragma once
// Named functions: a name symbol, perhaps a script box beside it, and the
// argument after them on the name's baseline - the limit (CNfLimit), the
// logarithms (CNfLogarithm with a base, CNfCommonLogarithm), the
// trigonometric names (CNfSin, CNfSin2 with an exponent, CNfSin3: e raised
// to a box) - and the absolute value bars (CNfAbsolute). Placements are in
// docs/FORMULA.md.

#include <cstdint>
#include <memory>
#include <string_view>

#include "formula/CNfNumericalFormula.h"

/// What the named functions share: where the name, the script and the
/// argument are among the boxes, and their placement.
class CNfNamedFunction : public CNfNumericalFormula {
 public:
  /// How a script box sits beside the name.
  enum class Script { kNone, kRaised, kLowered };

  CNfContainer* GetName() const { return GetBox(0); }
  /// The script box (exponent, base); null without one.
  CNfContainer* GetScript() const { return ScriptKind() == Script::kNone ? nullptr : GetBox(1); }
  /// The argument; null without one.
  CNfContainer* GetArgument() const { return HasArgument() ? GetBox(GetBoxes().size() - 1) : nullptr; }

  /// The name on the baseline; a raised script with its bottom half the
  /// name's ascent above the baseline, a lowered one with its top half the
  /// name's ascent below the name's top; the argument a fifth of the font
  /// height after both, on the baseline.
  void LayoutRows(CEFontMetrics& metrics) override;

 protected:
  virtual Script ScriptKind() const = 0;
  virtual bool HasArgument() const { return true; }
  /// The name text (CP932) and face of a new construct.
  virtual std::string_view NameText() const = 0;
  virtual std::string_view NameFace() const;
  bool MakeBoxes(int level, int base) override;
  std::size_t StoredBoxCount() const override;
  /// Up from the argument to the script, Down back.
  int BoxAbove(std::size_t index) const override;
  int BoxBelow(std::size_t index) const override;
};

/// The limit: "lim" over the limit box in one column, then the expression.
class CNfLimit : public CNfNamedFunction {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();
  CNfContainer* GetLimit() const { return GetBox(1); }
  /// "lim" and the limit box (10 below it) centred in one column, the
  /// expression after it on the name's baseline.
  void LayoutRows(CEFontMetrics& metrics) override;

 protected:
  Script ScriptKind() const override { return Script::kLowered; }
  std::string_view NameText() const override { return "lim"; }
};

/// A logarithm with its base.
class CNfLogarithm : public CNfNamedFunction {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();
  /// A logarithm of the base's expression and the argument's; the
  /// argument ends at its first sign or operator.
  bool BuildExpression(CMExContainer& target) const override;

 protected:
  Script ScriptKind() const override { return Script::kLowered; }
  std::string_view NameText() const override { return "log"; }
};

/// The common logarithm: "log" and its argument.
class CNfCommonLogarithm : public CNfNamedFunction {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();
  /// The common logarithm of the argument's expression, which ends at its
  /// first sign or operator.
  bool BuildExpression(CMExContainer& target) const override;

 protected:
  Script ScriptKind() const override { return Script::kNone; }
  std::string_view NameText() const override { return "log"; }
};

/// A trigonometric name (or "log") and its argument; the kind says which.
class CNfSin : public CNfNamedFunction {
  GK_DECLARE_CLASS()

 public:
  enum Kind : int { kSin = 1, kCos = 2, kTan = 3, kLog = 4, kExp = 5, kArcSin = 6, kArcCos = 7, kArcTan = 8 };

  static GkObject* Create();
  int GetKind() const { return kind_; }
  /// Sets the kind a new construct's name is made from.
  void SetKind(int kind) { kind_ = kind; }

  /// The sine, cosine or tangent of the argument, or (kind 4) its natural
  /// logarithm; the argument ends at its first sign or operator, the rest
  /// follows the function. The inverse functions fail.
  bool BuildExpression(CMExContainer& target) const override;

 protected:
  /// The function node of the kind with the argument built into it, and
  /// the node holding the argument (for the argument extent); null for a
  /// kind without a value or an argument that fails.
  std::unique_ptr<CMExContainer> BuildFunction(CMExContainer*& argument) const;

  Script ScriptKind() const override { return Script::kNone; }
  std::string_view NameText() const override;
  /// The boxes, then the kind.
  void SerializeFields(GkArchive& ar) override;

 private:
  std::int32_t kind_ = kSin;
};

/// A trigonometric name raised to an exponent, then the argument.
class CNfSin2 : public CNfSin {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();
  /// The function raised to the exponent's expression; what the argument
  /// extent moves out follows the power.
  bool BuildExpression(CMExContainer& target) const override;

 protected:
  Script ScriptKind() const override { return Script::kRaised; }
};

/// e raised to a box (kind 5).
class CNfSin3 : public CNfSin {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();
  CNfSin3() { SetKind(kExp); }
  /// e raised to the box's expression (kind 5; other kinds fail).
  bool BuildExpression(CMExContainer& target) const override;

 protected:
  Script ScriptKind() const override { return Script::kRaised; }
  bool HasArgument() const override { return false; }
  std::string_view NameFace() const override;
};

/// Permutations (kind 1, "P") and combinations (kind 2, "C"): the name
/// between two counts, the first a pre-subscript, the second a subscript.
class CNfProbability : public CNfNumericalFormula {
  GK_DECLARE_CLASS()

 public:
  enum Kind : int { kPermutation = 1, kCombination = 2 };

  static GkObject* Create();
  int GetKind() const { return kind_; }
  /// Sets the kind a new construct's name is made from.
  void SetKind(int kind) { kind_ = kind; }
  CNfContainer* GetName() const { return GetBox(0); }
  CNfContainer* GetFirstCount() const { return GetBox(1); }
  CNfContainer* GetSecondCount() const { return GetBox(2); }

  /// The counts centred on the name's baseline at either side of it.
  void LayoutRows(CEFontMetrics& metrics) override;

 protected:
  /// The name in the roman face, then the two counts at the script level.
  bool MakeBoxes(int level, int base) override;
  std::size_t StoredBoxCount() const override { return 3; }
  /// The boxes, then the kind.
  void SerializeFields(GkArchive& ar) override;

 private:
  std::int32_t kind_ = kPermutation;
};

/// The absolute value: the content between two bars.
class CNfAbsolute : public CNfNumericalFormula {
  GK_DECLARE_CLASS()

 public:
  /// The bars' pen width and the margin each sits in.
  static constexpr int kBar = 15;
  static constexpr int kMargin = 60;

  static GkObject* Create();
  CNfContainer* GetContent() const { return GetBox(0); }
  void LayoutRows(CEFontMetrics& metrics) override;
  bool DrawPart(GkSurface& surface) override;
  /// The absolute value of the content's nodes.
  bool BuildExpression(CMExContainer& target) const override;
};

/// Plain boxes that hold what is written above or below another element.
class CNfUpperContainer : public CNfContainer {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();
};

class CNfBottomContainer : public CNfContainer {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();
};
