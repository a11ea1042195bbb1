/*
 * Implements the table: Make builds one of a given shape and style, and per-cell diagonal flags
 * are kept row-major beside the matrix cells. LayoutRows pads the matrix grid, and DrawPart draws
 * the cells before the frame, rules and diagonals, which it places from the column widths and row
 * heights. SerializeFields puts the style and the flags behind one version gate on both write and
 * read.
 */
#include "formula/CNfTable.h"

#include "platform/GkArchive.h"
#include "platform/GkNumeric.h"
#include "platform/GkSurface.h"

const GkClassInfo CNfTable::kClassInfo{"CNfTable", 100, &CNfMatrix::kClassInfo, &CNfTable::Create};

namespace {
constexpr int kVersionWithStyle = 105;
// The frame's bottom edge and the vertical rules stop short of the
// table's bottom by these.
constexpr int kFrameLift = 22;
constexpr int kRuleLift = 15;
// Half the distance between the two lines of a double rule.
constexpr int kDoubleRule = 25;
}  // namespace

GkObject* CNfTable::Create() { return new CNfTable; }

// Non-positive counts are refused before construction, and if InitContent fails the table is
// deleted, so callers get either a ready table or null.
CNfTable* CNfTable::Make(int columns, int rows, int size, int style) {
  if (columns <= 0 || rows <= 0) return nullptr;
  auto* table = new CNfTable(columns, rows, style);
  if (!table->InitContent(size)) {
    delete table;
    return nullptr;
  }
  return table;
}

bool CNfTable::HasDiagonal(int row, int column) const {
  if (GetCell(row, column) == nullptr) return false;
  // GetCell keeps row and column inside the grid, and the size check still covers a flag vector
  // shorter than the grid.
  const std::size_t index = static_cast<std::size_t>(row) * GetColumns() + column;
  return index < diagonals_.size() && diagonals_[index] == 1;
}

bool CNfTable::SetDiagonal(int row, int column, bool diagonal) {
  if (GetCell(row, column) == nullptr) return false;
  const std::size_t index = static_cast<std::size_t>(row) * GetColumns() + column;
  if (index >= diagonals_.size()) return false;
  diagonals_[index] = diagonal ? 1 : 0;
  return true;
}

void CNfTable::LayoutRows(CEFontMetrics& metrics) {
  const CEGlyphBox inner = LayoutGrid(metrics, {kColumnGap / 2, kRowGap / 2});
  const int height = GkClampToInt(0LL + inner.height + kRowGap);
  SetGlyphBox({0, height / 2, GkClampToInt(0LL + inner.width + kColumnGap), height});
}

bool CNfTable::DrawPart(GkSurface& surface) {
  const bool drawn = CNfNumericalFormula::DrawPart(surface);
  if (style_ == 0) return drawn;
  const GkRect rect = PageRect();
  const std::vector<long long>& widths = GetColumnWidths();
  const std::vector<long long>& heights = GetRowHeights();
  // The slot edges: where each column and row starts, and the far edge.
  std::vector<int> xs{rect.left};
  for (const long long w : widths) xs.push_back(GkClampToInt(0LL + xs.back() + w + kColumnGap));
  std::vector<int> ys{rect.top};
  for (const long long h : heights) ys.push_back(GkClampToInt(0LL + ys.back() + h + kRowGap));

  GkSurfaceStateGuard guard(surface);
  surface.SelectPen(GkPen::Solid(kRule, GetInkColor()));
  surface.SelectBrush(GkBrush::Null());
  const int frameBottom = GkClampToInt(0LL + rect.bottom - kFrameLift);
  const GkPoint frame[] = {{rect.left, rect.top},    {rect.right, rect.top}, {rect.right, frameBottom},
                           {rect.left, frameBottom}, {rect.left, rect.top}};
  surface.Polyline(frame, 5);
  const int ruleBottom = GkClampToInt(0LL + rect.bottom - kRuleLift);
  const auto vertical = [&](int x) {
    surface.MoveTo({x, rect.top});
    surface.LineTo({x, ruleBottom});
  };
  // Only the inner edges, xs[1] to xs[size - 2], get rules because the frame covers the outer
  // ones; style 2 splits the first inner rule into two lines.
  for (std::size_t c = 1; c + 1 < xs.size(); ++c) {
    if (style_ == 2 && c == 1) {
      vertical(xs[c] - kDoubleRule);
      vertical(xs[c] + kDoubleRule);
    } else {
      vertical(xs[c]);
    }
  }
  for (std::size_t r = 1; r + 1 < ys.size(); ++r) {
    surface.MoveTo({rect.left, ys[r]});
    surface.LineTo({rect.right, ys[r]});
  }
  // Each diagonal runs from a cell's top-right corner to its bottom-left, and indexing xs[c + 1]
  // and ys[r + 1] relies on one width per column and one height per row.
  for (int r = 0; r < GetRows(); ++r) {
    for (int c = 0; c < GetColumns(); ++c) {
      if (!HasDiagonal(r, c)) continue;
      surface.MoveTo({xs[c + 1], ys[r]});
      surface.LineTo({xs[c], ys[r + 1]});
    }
  }
  return drawn;
}

void CNfTable::SerializeFields(GkArchive& ar) {
  CNfMatrix::SerializeFields(ar);
  if (ar.IsStoring()) {
    // Older files carry neither field, and the reading side stops at the same version.
    if (ar.GetFileVersion() < kVersionWithStyle) return;
    ar << style_;
    for (const std::int32_t flag : diagonals_) ar << flag;
    return;
  }
  // The matrix fields matched the shape to the cells already read, so the
  // flags are bounded by the data.
  diagonals_.assign(GetBoxes().size(), 0);
  // The style is reset before the version check, so older data loads unstyled with every flag
  // cleared.
  style_ = 0;
  if (ar.GetFileVersion() < kVersionWithStyle) return;
  ar >> style_;
  for (std::int32_t& flag : diagonals_) ar >> flag;
}
