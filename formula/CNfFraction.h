#pragma once
// A fraction: the numerator over the denominator, a bar between them.

#include <cstdint>

#include "formula/CNfNumericalFormula.h"

class CNfFraction : public CNfNumericalFormula {
  GK_DECLARE_CLASS()

 public:
  /// The bar's thickness.
  static constexpr int kBar = 10;

  static GkObject* Create();

  CNfContainer* GetNumerator() const { return GetBox(0); }
  CNfContainer* GetDenominator() const { return GetBox(1); }
  /// The bar's y in the construct: the numerator's height.
  int GetBarY() const { return barY_; }

  /// Both boxes centred in the widest plus a quarter of the font height at
  /// either side; the denominator three bar thicknesses below the
  /// numerator.
  void LayoutRows(CEFontMetrics& metrics) override;
  /// The boxes, then the bar in the ink colour.
  bool DrawPart(GkSurface& surface) override;
  /// The numerator's expression over the denominator's.
  bool BuildExpression(CMExContainer& target) const override;

 protected:
  bool MakeBoxes(int level, int base) override;
  int BoxAbove(std::size_t index) const override { return index == 1 ? 0 : -1; }
  int BoxBelow(std::size_t index) const override { return index == 0 ? 1 : -1; }
  std::size_t StoredBoxCount() const override { return 2; }
  /// The boxes, then the bar y (read, and recomputed by the next layout).
  void SerializeFields(GkArchive& ar) override;

 private:
  std::int32_t barY_ = 0;
};
