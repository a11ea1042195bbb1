#pragma once
// A table: the matrix grid without brackets, in a margin of half the gaps,
// with ruled lines (style 1; style 2, a table of increase and decrease,
// doubles the rule after the first column) and a diagonal in any cell.

#include <cstdint>
#include <vector>

#include "formula/CNfMatrix.h"

class CNfTable : public CNfMatrix {
  GK_DECLARE_CLASS()

 public:
  /// The rules' pen width.
  static constexpr int kRule = 15;

  static GkObject* Create();
  CNfTable() : CNfTable(2, 2, 0) {}

  /// A table of the shape and style at size; null for a count that is not
  /// positive. The caller owns it.
  static CNfTable* Make(int columns, int rows, int size, int style);

  /// 0 no rules, 1 ruled, 2 a table of increase and decrease.
  int GetStyle() const { return style_; }
  void SetStyle(int style) { style_ = style; }
  /// Whether the cell at (row, column) is crossed by a diagonal.
  bool HasDiagonal(int row, int column) const;
  /// Crosses (or clears) a cell; false outside the table.
  bool SetDiagonal(int row, int column, bool diagonal);

  /// The grid from (kColumnGap ÷ 2, kRowGap ÷ 2), the table larger by one
  /// gap each way; the baseline at half the height.
  void LayoutRows(CEFontMetrics& metrics) override;
  /// The cells, then (style other than 0) the rules and the diagonals.
  bool DrawPart(GkSurface& surface) override;

 protected:
  /// The matrix fields; from format version 105 the style and one flag a
  /// cell (data of older versions has neither: style 0, no diagonals).
  void SerializeFields(GkArchive& ar) override;

 private:
  CNfTable(int columns, int rows, int style)
      : CNfMatrix(Glyphs{}, columns, rows), style_(style), diagonals_(static_cast<std::size_t>(columns) * rows, 0) {}

  std::int32_t style_;
  std::vector<std::int32_t> diagonals_;  // row-major, 1 crossed
};
