/*
 * Creates matrices and equation systems of a fixed shape and lays their cells out in a grid inside
 * the brackets. Make sets columns_ and rows_ before InitContent, because MakeBoxes reads them to
 * add one box per cell. LayoutGrid stores the column widths and row heights, and LayoutRows then
 * fits the brackets around the grid. Loading checks that the stored shape matches the number of
 * cells read.
 */
#include "formula/CNfMatrix.h"

#include <algorithm>

#include "platform/GkArchive.h"
#include "platform/GkNumeric.h"

const GkClassInfo CNfMatrix::kClassInfo{"CNfMatrix", 100, &CNfParentheses::kClassInfo, &CNfMatrix::Create};
const GkClassInfo CNfPluralFormula::kClassInfo{"CNfPluralFormula", 100, &CNfMatrix::kClassInfo,
                                               &CNfPluralFormula::Create};

GkObject* CNfMatrix::Create() { return new CNfMatrix; }
GkObject* CNfPluralFormula::Create() { return new CNfPluralFormula; }

CNfMatrix* CNfMatrix::Make(int columns, int rows, int size) {
  if (columns <= 0 || rows <= 0) return nullptr;
  auto* matrix = new CNfMatrix;
  matrix->columns_ = columns;
  matrix->rows_ = rows;
  // The shape must be set before this call; on failure the half-built matrix is deleted and null
  // returned.
  if (!matrix->InitContent(size)) {
    delete matrix;
    return nullptr;
  }
  return matrix;
}

CNfPluralFormula* CNfPluralFormula::Make(int rows, int size) {
  if (rows <= 0) return nullptr;
  // Columns are fixed at 1, so each row is one box.
  auto* system = new CNfPluralFormula(rows);
  if (!system->InitContent(size)) {
    delete system;
    return nullptr;
  }
  return system;
}

bool CNfMatrix::MakeBoxes(int level, int base) {
  // The product is taken in 64 bits so that a large shape cannot overflow the loop bound.
  const long long cells = 1LL * columns_ * rows_;
  for (long long i = 0; i < cells; ++i) {
    if (AddBox(level, base) == nullptr) return false;
  }
  return true;
}

CNfContainer* CNfMatrix::GetCell(int row, int column) const {
  if (row < 0 || row >= rows_ || column < 0 || column >= columns_) return nullptr;
  // Row-major: with 3 columns, row 1 and column 2 is box 5.
  return GetBox(static_cast<std::size_t>(row) * columns_ + column);
}

int CNfMatrix::BoxAbove(std::size_t index) const {
  // With 3 columns, box 4 goes to box 1; boxes 0 to 2 are in the top row and get −1.
  return index >= static_cast<std::size_t>(columns_) ? static_cast<int>(index - columns_) : -1;
}

int CNfMatrix::BoxBelow(std::size_t index) const {
  const std::size_t below = index + columns_;
  return below < GetBoxes().size() ? static_cast<int>(below) : -1;
}

CEGlyphBox CNfMatrix::LayoutGrid(CEFontMetrics& metrics, GkPoint origin) {
  MeasureChildren(metrics);
  widths_.assign(columns_, 0);
  heights_.assign(rows_, 0);
  std::vector<long long> ascents(rows_, 0);
  for (int r = 0; r < rows_; ++r) {
    for (int c = 0; c < columns_; ++c) {
      const CEGlyphBox& cell = GetCell(r, c)->GetGlyphBox();
      widths_[c] = std::max<long long>(widths_[c], cell.width);
      heights_[r] = std::max<long long>(heights_[r], cell.height);
      ascents[r] = std::max<long long>(ascents[r], cell.ascent);
    }
  }
  // Cells are centred horizontally only when the low four style bits are 1, otherwise
  // left-aligned. Vertically they are always centred in their row.
  const bool centred = (GetStyleFlag() & 0xF) == 1;
  std::vector<long long> tops(rows_);
  long long y = origin.y;
  for (int r = 0; r < rows_; ++r) {
    tops[r] = y;
    long long x = origin.x;
    for (int c = 0; c < columns_; ++c) {
      CNfContainer* cell = GetCell(r, c);
      const CEGlyphBox& size = cell->GetGlyphBox();
      const long long left = x + (centred ? (widths_[c] - size.width) / 2 : 0);
      PlaceChild(*cell, Cell(left, y + (heights_[r] - size.height) / 2, size.width, size.height));
      x += widths_[c] + kColumnGap;
    }
    y += heights_[r] + kRowGap;
  }
  // Starting at −kColumnGap gives n columns n − 1 gaps. Widths 100 and 200 give −250 + 350 + 450 =
  // 550.
  long long width = -kColumnGap;
  for (const long long w : widths_) width += w + kColumnGap;
  const long long height = y - kRowGap - origin.y;
  long long ascent = 0;
  if (rows_ % 2 == 1) {
    ascent = tops[rows_ / 2] - origin.y + ascents[rows_ / 2];
  } else {
    // Characters beside the matrix are centred on the gap between the
    // middle rows.
    const CEFontInfo font = ConstructFont(metrics);
    // Example: two rows of height 300 with tops 0 and 420 give a middle of 360. A font of ascent
    // 200 and height 240 then puts the baseline at 440.
    const long long middle = (tops[rows_ / 2 - 1] + heights_[rows_ / 2 - 1] + tops[rows_ / 2]) / 2 - origin.y;
    ascent = middle + font.ascent - font.height / 2;
  }
  return {0, GkClampToInt(ascent), GkClampToInt(width), GkClampToInt(height)};
}

void CNfMatrix::LayoutRows(CEFontMetrics& metrics) {
  const CEGlyphBox inner = LayoutGrid(metrics, {0, 0});
  PlaceAround(metrics, {0, 0, inner.width, inner.height}, inner);
  // The grid was laid out from x 0, so each cell is shifted right by GetLeftWidth() to clear the
  // left bracket.
  for (CNfContainer* cell : GetBoxes()) {
    GkRect moved = cell->GetCellRect();
    moved.OffsetRect(GetLeftWidth(), 0);
    PlaceChild(*cell, moved);
  }
}

void CNfMatrix::SerializeFields(GkArchive& ar) {
  CNfParentheses::SerializeFields(ar);
  if (ar.IsStoring()) {
    ar << columns_ << rows_;
    return;
  }
  ar >> columns_ >> rows_;
  // The base has already read the boxes, so this check keeps GetCell and Up/Down from indexing
  // past them.
  if (columns_ <= 0 || rows_ <= 0 || 1LL * columns_ * rows_ != static_cast<long long>(GetBoxes().size())) {
    throw GkArchiveException(GkArchiveError::kBadValue, "a matrix whose shape does not match its cells");
  }
}
