#pragma once
// Column arithmetic: long addition, subtraction and multiplication (a sign
// beside rows right-aligned to one edge, ruled above the result), school
// division (CNfDivision: the divisor before a bracket over the dividend)
// and long division (CNfLongDivision: with the quotient above and the
// working rows below), and the cross-multiplication diagram used to factor
// quadratics (CNfLongCordMultiplication).

#include <climits>
#include <string_view>
#include <vector>

#include "formula/CNfNumericalFormula.h"

/// A sign symbol and n rows; the rows right-aligned to the sign's width
/// plus the widest row plus kSignGap, kRowGap apart.
class CNfLongArithmetic : public CNfNumericalFormula {
 public:
  static constexpr int kSignGap = 30;
  static constexpr int kRowGap = 10;
  static constexpr int kRule = 20;

  CNfContainer* GetSign() const { return GetBox(0); }
  int GetRowCount() const { return static_cast<int>(GetBoxes().size()) - 1; }
  /// Row i (0 the first); null outside.
  CNfContainer* GetRow(int i) const { return i >= 0 ? GetBox(1 + static_cast<std::size_t>(i)) : nullptr; }

  /// The rows stacked and right-aligned, the sign level with its row; the
  /// baseline the first row's.
  void LayoutRows(CEFontMetrics& metrics) override;
  /// The rows, then a rule across the construct under each ruled row.
  bool DrawPart(GkSurface& surface) override;

 protected:
  explicit CNfLongArithmetic(int rows) : rows_(rows) {}
  /// The number of rows a new construct is made with.
  void SetRowsToMake(int rows) { rows_ = rows; }
  /// Readies a new construct at size; false when its row count is out of
  /// range or it cannot be made.
  bool InitRows(int size) { return rows_ >= LeastRows() && rows_ <= MostRows() && InitContent(size); }
  /// The sign's text in "Zelvo Kigou2 New".
  virtual std::string_view SignText() const = 0;
  /// The row whose top the sign's top is level with.
  virtual int SignRow() const { return GetRowCount() - 2; }
  /// The rows with a rule under them.
  virtual std::vector<int> RuledRows() const { return {GetRowCount() - 2}; }
  virtual int LeastRows() const { return 3; }
  virtual int MostRows() const { return INT_MAX; }
  /// The sign, then the rows; fewer rows than LeastRows make nothing.
  bool MakeBoxes(int level, int base) override;
  /// Up and Down go to the previous and next row.
  int BoxAbove(std::size_t index) const override;
  int BoxBelow(std::size_t index) const override;
  /// The CNfContainer fields, the sign, n, the n rows.
  void SerializeFields(GkArchive& ar) override;

 private:
  int rows_;
};

class CNfLongAddition : public CNfLongArithmetic {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();
  CNfLongAddition() : CNfLongArithmetic(3) {}
  /// A long addition of rows (at least 3) at size; null otherwise.
  static CNfLongAddition* Make(int rows, int size);

 protected:
  std::string_view SignText() const override { return "O"; }
};

class CNfLongSubtraction : public CNfLongArithmetic {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();
  CNfLongSubtraction() : CNfLongArithmetic(3) {}
  /// A long subtraction (three rows) at size.
  static CNfLongSubtraction* Make(int size);

 protected:
  std::string_view SignText() const override { return "P"; }
  int MostRows() const override { return 3; }
};

/// The operands, the partial products and the result: the sign beside the
/// second operand, a rule under it and (more than three rows) another over
/// the result.
class CNfLongMultiplication : public CNfLongArithmetic {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();
  CNfLongMultiplication() : CNfLongArithmetic(3) {}
  /// A long multiplication of rows (at least 3) at size; null otherwise.
  static CNfLongMultiplication* Make(int rows, int size);

 protected:
  std::string_view SignText() const override { return "A"; }
  int SignRow() const override { return 1; }
  std::vector<int> RuledRows() const override;
};

/// School division: the divisor left of a bracket, the dividend under the
/// bracket's overline; the other boxes (a long division's) stacked with it,
/// right-aligned.
class CNfDivision : public CNfNumericalFormula {
  GK_DECLARE_CLASS()

 public:
  static constexpr int kGap = 10;
  static constexpr int kBracketRoom = 150;
  static constexpr int kPen = 20;

  static GkObject* Create();
  CNfContainer* GetDivisor() const { return GetBox(DivisorIndex()); }
  CNfContainer* GetDividend() const { return GetBox(DividendIndex()); }

  /// Every box but the divisor stacked from the top kGap apart, right-
  /// aligned to the divisor's width + the widest of them + kBracketRoom;
  /// the divisor at the left, level with the dividend; the baseline the
  /// first stacked box's.
  void LayoutRows(CEFontMetrics& metrics) override;
  /// The boxes, then the bracket: an arc left of the dividend and the
  /// overline from it to the right edge.
  bool DrawPart(GkSurface& surface) override;

 protected:
  virtual std::size_t DivisorIndex() const { return 0; }
  virtual std::size_t DividendIndex() const { return 1; }
  bool MakeBoxes(int level, int base) override;
  std::size_t StoredBoxCount() const override { return 2; }
};

/// Long division: the quotient, the divisor, the dividend and the working
/// rows (products and remainders alternately), a rule under each product.
class CNfLongDivision : public CNfDivision {
  GK_DECLARE_CLASS()

 public:
  static constexpr int kLeastBoxes = 5;

  static GkObject* Create();
  CNfLongDivision() : CNfLongDivision(kLeastBoxes) {}
  /// A long division of boxes (at least 5) at size; null otherwise.
  static CNfLongDivision* Make(int boxes, int size);

  CNfContainer* GetQuotient() const { return GetBox(0); }
  bool DrawPart(GkSurface& surface) override;

 protected:
  std::size_t DivisorIndex() const override { return 1; }
  std::size_t DividendIndex() const override { return 2; }
  bool MakeBoxes(int level, int base) override;
  /// Up and Down go to the previous and next box.
  int BoxAbove(std::size_t index) const override;
  int BoxBelow(std::size_t index) const override;
  /// The CNfContainer fields, n, the n boxes.
  void SerializeFields(GkArchive& ar) override;

 private:
  explicit CNfLongDivision(int boxes) : count_(boxes) {}
  int count_;  // the boxes a new construct is made with
};

/// The cross-multiplication diagram: two rows of two factors, crossed by
/// two strokes, and each row's product right of a vertical rule. Boxes in
/// row order: left factor, right factor, product.
class CNfLongCordMultiplication : public CNfNumericalFormula {
  GK_DECLARE_CLASS()

 public:
  static constexpr int kColumnGap = 250;
  static constexpr int kRowGap = 120;
  static constexpr int kPen = 10;
  /// How far the crossing strokes stay from the factors.
  static constexpr int kCrossInset = 40;

  static GkObject* Create();
  /// A diagram at size.
  static CNfLongCordMultiplication* Make(int size);
  /// The box at (row, column) of the 2 × 3 grid; null outside.
  CNfContainer* GetCell(int row, int column) const;

  /// Columns as wide as their widest box, kColumnGap apart, the rule in the
  /// middle of the gap before the products; boxes centred in their cells.
  void LayoutRows(CEFontMetrics& metrics) override;
  /// The boxes, the crossing strokes and the rule.
  bool DrawPart(GkSurface& surface) override;

 protected:
  bool MakeBoxes(int level, int base) override;
  int BoxAbove(std::size_t index) const override { return index >= 3 ? static_cast<int>(index - 3) : -1; }
  int BoxBelow(std::size_t index) const override { return index < 3 ? static_cast<int>(index + 3) : -1; }
  std::size_t StoredBoxCount() const override { return 6; }

 private:
  // Layout's, in the construct: the factors' inner edges, the rows'
  // middles and the rule's x.
  long long crossLeft_ = 0, crossRight_ = 0, middle0_ = 0, middle1_ = 0, rule_ = 0;
};
