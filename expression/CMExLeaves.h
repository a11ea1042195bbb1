#pragma once
// The leaves of an expression tree: numbers, the named constants, the
// degree sign, the decimal point (until numbers are assembled), the signs,
// variables and the equals sign.

#include "expression/CMExConstants.h"
#include "expression/CMExPart.h"

/// A number; before numbers are assembled, one digit.
class CMExValue : public CMExPart {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();
  explicit CMExValue(double value = 0) : CMExValue(Kind::kValue, value) {}

 protected:
  CMExValue(Kind kind, double value) : CMExPart(kind, 0, value) {}
};

/// A named constant (π, e); never merged with digits.
class CMExFixedValue : public CMExValue {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();
  explicit CMExFixedValue(double value = 0) : CMExValue(Kind::kFixedValue, value) {}

 protected:
  CMExFixedValue(Kind kind, double value) : CMExValue(kind, value) {}
};

/// The degree sign: one degree in radians, a factor of the number before.
class CMExDegree : public CMExFixedValue {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();
  CMExDegree() : CMExFixedValue(Kind::kDegree, CMExConstants::kDegree) {}
};

/// A decimal point; assembling numbers consumes it.
class CMExPoint : public CMExPart {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();
  CMExPoint() : CMExPart(Kind::kPoint, 0) {}
};

/// A binary operator: '+', '-', '*' or '/'.
class CMExSign : public CMExPart {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();
  explicit CMExSign(char sign = '+') : CMExPart(Kind::kSign, 1), sign_(sign) {}
  char GetSign() const { return sign_; }
  bool CopyTo(CMExPart* target) const override;

 private:
  char sign_;
};

/// A variable: one letter.
class CMExVariable : public CMExPart {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();
  explicit CMExVariable(char letter = 'x') : CMExPart(Kind::kVariable, 0), letter_(letter) {}
  char GetLetter() const { return letter_; }

  bool UsesOnlyVariables(char a, char b) const override { return letter_ == a || letter_ == b; }
  bool UsesOnlyVariable(char v) const override { return letter_ == v; }
  bool SetVariablesAndEvaluate(char a, double valueA, char b, double valueB) override;
  bool SetVariableAndEvaluate(char v, double value) override;
  bool HasVariable() const override { return true; }
  bool CopyTo(CMExPart* target) const override;

 private:
  char letter_;
};

/// The equals sign of an equation.
class CMExEqual : public CMExPart {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();
  CMExEqual() : CMExPart(Kind::kEqual, 1) {}
};
