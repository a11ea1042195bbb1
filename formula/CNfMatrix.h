#pragma once
// A matrix: rows × columns cells in round brackets, and the system of
// equations (CNfPluralFormula), a one-column matrix with a left brace.
// Cells are boxes in row-major order; the shape is fixed at creation.

#include <cstdint>
#include <vector>

#include "formula/CNfParentheses.h"

class CNfMatrix : public CNfParentheses {
  GK_DECLARE_CLASS()

 public:
  static constexpr int kColumnGap = 250;
  static constexpr int kRowGap = 120;

  static GkObject* Create();
  CNfMatrix() : CNfParentheses(Round()) {}

  /// A matrix of the shape at size (tenths of a point); null for a count
  /// that is not positive. The caller owns it.
  static CNfMatrix* Make(int columns, int rows, int size);

  int GetColumns() const { return columns_; }
  int GetRows() const { return rows_; }
  /// The cell at (row, column); null outside.
  CNfContainer* GetCell(int row, int column) const;

  /// The grid (columns as wide as their widest cell, rows as high as their
  /// highest, gaps kColumnGap and kRowGap) inside the brackets.
  void LayoutRows(CEFontMetrics& metrics) override;

 protected:
  CNfMatrix(const Glyphs& glyphs, int columns, int rows) : CNfParentheses(glyphs), columns_(columns), rows_(rows) {}
  /// One box a cell.
  bool MakeBoxes(int level, int base) override;
  /// Up and Down go to the cell above or below.
  int BoxAbove(std::size_t index) const override;
  int BoxBelow(std::size_t index) const override;
  /// Every child but the end marker is a cell.
  std::size_t StoredBoxCount() const override { return GetChildCount() > 0 ? GetChildCount() - 1 : 0; }
  /// The cells, then columns and rows; a shape that is not positive or
  /// does not match the cells is refused.
  void SerializeFields(GkArchive& ar) override;

  /// Lays the cells out in the grid from origin; answers the grid's size
  /// and ascent (the baseline of the middle row, or between the middle
  /// rows).
  CEGlyphBox LayoutGrid(CEFontMetrics& metrics, GkPoint origin);
  /// The column widths and row heights of the last grid layout.
  const std::vector<long long>& GetColumnWidths() const { return widths_; }
  const std::vector<long long>& GetRowHeights() const { return heights_; }

 private:
  std::int32_t columns_ = 2;
  std::int32_t rows_ = 2;
  std::vector<long long> widths_;
  std::vector<long long> heights_;
};

/// Simultaneous equations: one row a box, a left brace.
class CNfPluralFormula : public CNfMatrix {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();
  CNfPluralFormula() : CNfPluralFormula(2) {}
  /// A system of rows at size; null for rows that are not positive.
  static CNfPluralFormula* Make(int rows, int size);

 private:
  explicit CNfPluralFormula(int rows) : CNfMatrix(LeftOf(Curly()), 1, rows) {}
};
