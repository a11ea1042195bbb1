#pragma once
// Scripts: a superscript, a subscript or both, attached to the element
// beside the formula element that holds them (CNfFitContainer). The
// superscript's bottom lies half the base's ascent above the baseline, the
// subscript is centred on it; pre-scripts are right-aligned.

#include "formula/CNfNumericalFormula.h"

/// What the three script constructs share: the script boxes stacked
/// around the base's baseline.
class CNfScripts : public CNfFitContainer {
 public:
  /// The superscript box; null when the construct has none.
  virtual CNfContainer* GetSuperscript() const = 0;
  /// The subscript box; null when the construct has none.
  virtual CNfContainer* GetSubscript() const = 0;

  void LayoutRows(CEFontMetrics& metrics) override;

 protected:
  /// The script boxes, at the script level.
  bool MakeBoxes(int level, int base) override;
  int BoxAbove(std::size_t index) const override;
  int BoxBelow(std::size_t index) const override;
  std::size_t StoredBoxCount() const override { return 1; }
};

class CNfUpperFormula : public CNfScripts {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();
  CNfContainer* GetSuperscript() const override { return GetBox(0); }
  CNfContainer* GetSubscript() const override { return nullptr; }
  /// A power holding only the superscript's expression; the parser gives
  /// it the factor before it as its base.
  bool BuildExpression(CMExContainer& target) const override;
};

class CNfBottomFormula : public CNfScripts {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();
  CNfContainer* GetSuperscript() const override { return nullptr; }
  CNfContainer* GetSubscript() const override { return GetBox(0); }
};

/// The superscript, then the subscript.
class CNfUpperBottomFormula : public CNfScripts {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();
  CNfContainer* GetSuperscript() const override { return GetBox(0); }
  CNfContainer* GetSubscript() const override { return GetBox(1); }

 protected:
  std::size_t StoredBoxCount() const override { return 2; }
};
