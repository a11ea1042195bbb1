/*
 * Sets up the class records and factories for the leaf parts, so archives can create them by name.
 * CopyTo copies the base part first and then the subclass's own field. The variable's evaluate
 * calls store a value only when the letter matches.
 */
#include "expression/CMExLeaves.h"

const GkClassInfo CMExValue::kClassInfo{"CMExValue", 100, &CMExPart::kClassInfo, &CMExValue::Create};
const GkClassInfo CMExFixedValue::kClassInfo{"CMExFixedValue", 100, &CMExValue::kClassInfo, &CMExFixedValue::Create};
// The parent chain mirrors the C++ hierarchy: degree under fixed value, under value, under part.
const GkClassInfo CMExDegree::kClassInfo{"CMExDegree", 100, &CMExFixedValue::kClassInfo, &CMExDegree::Create};
const GkClassInfo CMExPoint::kClassInfo{"CMExPoint", 100, &CMExPart::kClassInfo, &CMExPoint::Create};
const GkClassInfo CMExSign::kClassInfo{"CMExSign", 100, &CMExPart::kClassInfo, &CMExSign::Create};
const GkClassInfo CMExVariable::kClassInfo{"CMExVariable", 100, &CMExPart::kClassInfo, &CMExVariable::Create};
const GkClassInfo CMExEqual::kClassInfo{"CMExEqual", 100, &CMExPart::kClassInfo, &CMExEqual::Create};

GkObject* CMExValue::Create() { return new CMExValue; }
GkObject* CMExFixedValue::Create() { return new CMExFixedValue; }
GkObject* CMExDegree::Create() { return new CMExDegree; }
GkObject* CMExPoint::Create() { return new CMExPoint; }
GkObject* CMExSign::Create() { return new CMExSign; }
GkObject* CMExVariable::Create() { return new CMExVariable; }
GkObject* CMExEqual::Create() { return new CMExEqual; }

bool CMExSign::CopyTo(CMExPart* target) const {
  if (!CMExPart::CopyTo(target)) return false;
  // The static_cast assumes the target is also a CMExSign; the base CopyTo must succeed before the
  // sign is copied.
  static_cast<CMExSign*>(target)->sign_ = sign_;
  return true;
}

bool CMExVariable::CopyTo(CMExPart* target) const {
  if (!CMExPart::CopyTo(target)) return false;
  static_cast<CMExVariable*>(target)->letter_ = letter_;
  return true;
}

bool CMExVariable::SetVariablesAndEvaluate(char a, double valueA, char b, double valueB) {
  // a is checked before b, so when both letters are the same, valueA is stored.
  if (letter_ == a) return Store(valueA);
  if (letter_ == b) return Store(valueB);
  // Any other letter returns false and stores nothing.
  return false;
}

// Stores the value only when the letter matches; otherwise returns false.
bool CMExVariable::SetVariableAndEvaluate(char v, double value) { return letter_ == v && Store(value); }
