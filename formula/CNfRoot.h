#pragma once
// Roots: the radical sign over the radicand, with an index (CNfRoot) or
// without one (CNfRoot2, the square root).

#include "formula/CNfNumericalFormula.h"

/// The square root: the radicand under the radical sign.
class CNfRoot2 : public CNfNumericalFormula {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();

  CNfContainer* GetRadicand() const { return GetBox(GetBoxes().size() - 1); }
  /// The index box; null for the square root.
  virtual CNfContainer* GetIndex() const { return nullptr; }

  /// The index (if any) raised to half the radicand's height, at least
  /// four units a from the left (a = 4/10 of the end marker's width); the
  /// radicand 2a right of it and a down; everything 30 down.
  void LayoutRows(CEFontMetrics& metrics) override;
  /// The boxes, then the tick, the down stroke and the rising stroke with
  /// the overline, in the ink colour.
  bool DrawPart(GkSurface& surface) override;
  /// The index's expression (2 for the square root) and the radicand's.
  bool BuildExpression(CMExContainer& target) const override;

 private:
  /// The unit a of the sign.
  int Unit() const;
};

/// A root with an index.
class CNfRoot : public CNfRoot2 {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();

  CNfContainer* GetIndex() const override { return GetBox(0); }

 protected:
  /// The index at the script level, then the radicand.
  bool MakeBoxes(int level, int base) override;
  std::size_t StoredBoxCount() const override { return 2; }
};
