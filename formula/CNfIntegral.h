#pragma once
// Large operators with limits: the integral (CNfIntegral, with its
// indefinite form) and the sum (CNfSigma). Their signs are symbol boxes at
// the large-operator level, their limits script boxes.

#include "formula/CNfNumericalFormula.h"

/// The definite integral: upper limit, sign, lower limit, integrand.
class CNfIntegral : public CNfNumericalFormula {
  GK_DECLARE_CLASS()

 public:
  /// The width an empty limit still takes.
  static constexpr int kEmptyLimitWidth = 80;

  static GkObject* Create();

  virtual CNfContainer* GetUpperLimit() const { return GetBox(0); }
  virtual CNfContainer* GetSign() const { return GetBox(1); }
  virtual CNfContainer* GetLowerLimit() const { return GetBox(2); }
  CNfContainer* GetIntegrand() const { return GetBox(GetBoxes().size() - 1); }

  /// The sign; the upper limit right of its top, the lower one centred at
  /// 21/30 of the sign's height right of its foot, the integrand's baseline
  /// at the middle of the sign after the wider limit.
  void LayoutRows(CEFontMetrics& metrics) override;

 protected:
  bool MakeBoxes(int level, int base) override;
  int BoxAbove(std::size_t index) const override { return index == 2 ? 0 : -1; }
  int BoxBelow(std::size_t index) const override { return index == 0 ? 2 : -1; }
  std::size_t StoredBoxCount() const override { return 4; }
};

/// The indefinite integral: sign, integrand.
class CNfIndefiniteIntegral : public CNfIntegral {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();

  CNfContainer* GetUpperLimit() const override { return nullptr; }
  CNfContainer* GetSign() const override { return GetBox(0); }
  CNfContainer* GetLowerLimit() const override { return nullptr; }

 protected:
  bool MakeBoxes(int level, int base) override;
  int BoxAbove(std::size_t) const override { return -1; }
  int BoxBelow(std::size_t) const override { return -1; }
  std::size_t StoredBoxCount() const override { return 2; }
};

/// The sum: upper limit, sign, lower limit, summand.
class CNfSigma : public CNfNumericalFormula {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();

  CNfContainer* GetUpperLimit() const { return GetBox(0); }
  CNfContainer* GetSign() const { return GetBox(1); }
  CNfContainer* GetLowerLimit() const { return GetBox(2); }
  CNfContainer* GetSummand() const { return GetBox(3); }

  /// The limits and the sign centred in one column, the summand after the
  /// sign with its baseline at 11/20 of the sign's height.
  void LayoutRows(CEFontMetrics& metrics) override;

 protected:
  bool MakeBoxes(int level, int base) override;
  int BoxAbove(std::size_t index) const override { return index == 2 ? 0 : -1; }
  int BoxBelow(std::size_t index) const override { return index == 0 ? 2 : -1; }
  std::size_t StoredBoxCount() const override { return 4; }
};
