/*
 * Lays out and draws the column-arithmetic constructs. Each Make sets how many boxes to build and
 * then runs the init path, which calls MakeBoxes. LayoutRows measures the boxes, places them with
 * PlaceChild and sets the baseline with SetSizeFromBoxes. DrawPart draws the boxes through the
 * base class, then draws the rules, bracket or strokes over them using the placement left by the
 * last layout. CNfLongArithmetic keeps the sign in box 0 and the rows after it; the division
 * classes stack every box except the divisor; the cross-multiplication diagram keeps its stroke
 * positions from layout in fields.
 */
#include "formula/CNfColumnArithmetic.h"

#include <algorithm>

#include "formula/CEFaces.h"
#include "platform/GkNumeric.h"
#include "platform/GkSurface.h"

const GkClassInfo CNfLongAddition::kClassInfo{"CNfLongAddition", 100, &CNfNumericalFormula::kClassInfo,
                                              &CNfLongAddition::Create};
const GkClassInfo CNfLongSubtraction::kClassInfo{"CNfLongSubtraction", 100, &CNfNumericalFormula::kClassInfo,
                                                 &CNfLongSubtraction::Create};
const GkClassInfo CNfLongMultiplication::kClassInfo{"CNfLongMultiplication", 100, &CNfNumericalFormula::kClassInfo,
                                                    &CNfLongMultiplication::Create};
const GkClassInfo CNfDivision::kClassInfo{"CNfDivision", 100, &CNfNumericalFormula::kClassInfo, &CNfDivision::Create};
const GkClassInfo CNfLongDivision::kClassInfo{"CNfLongDivision", 100, &CNfDivision::kClassInfo,
                                              &CNfLongDivision::Create};
const GkClassInfo CNfLongCordMultiplication::kClassInfo{"CNfLongCordMultiplication", 100,
                                                        &CNfNumericalFormula::kClassInfo,
                                                        &CNfLongCordMultiplication::Create};

GkObject* CNfLongAddition::Create() { return new CNfLongAddition; }
GkObject* CNfLongSubtraction::Create() { return new CNfLongSubtraction; }
GkObject* CNfLongMultiplication::Create() { return new CNfLongMultiplication; }
GkObject* CNfDivision::Create() { return new CNfDivision; }
GkObject* CNfLongDivision::Create() { return new CNfLongDivision; }
GkObject* CNfLongCordMultiplication::Create() { return new CNfLongCordMultiplication; }

CNfLongAddition* CNfLongAddition::Make(int rows, int size) {
  auto* made = new CNfLongAddition;
  made->SetRowsToMake(rows);
  // The count is set before InitRows, which checks it against LeastRows … MostRows before building
  // anything; on failure the object is deleted here.
  if (made->InitRows(size)) return made;
  delete made;
  return nullptr;
}

CNfLongSubtraction* CNfLongSubtraction::Make(int size) {
  // Keeps the constructor's three rows, the only count that MostRows allows.
  auto* made = new CNfLongSubtraction;
  if (made->InitRows(size)) return made;
  delete made;
  return nullptr;
}

CNfLongMultiplication* CNfLongMultiplication::Make(int rows, int size) {
  auto* made = new CNfLongMultiplication;
  made->SetRowsToMake(rows);
  if (made->InitRows(size)) return made;
  delete made;
  return nullptr;
}

bool CNfLongArithmetic::MakeBoxes(int level, int base) {
  // These are the same bounds InitRows checks; a count out of range builds no boxes.
  if (rows_ < LeastRows() || rows_ > MostRows()) return false;
  // Box 0 is the sign, so row i is box i + 1, as GetRow expects.
  if (AddSymbol(level, base, CEFaces::kKigou2, SignText()) == nullptr) return false;
  for (int i = 0; i < rows_; ++i) {
    if (AddBox(level, base) == nullptr) return false;
  }
  return true;
}

// Index 0 is the sign and index 1 is the first row, so only the second row onward has a box above
// it.
int CNfLongArithmetic::BoxAbove(std::size_t index) const { return index > 1 ? static_cast<int>(index - 1) : -1; }

int CNfLongArithmetic::BoxBelow(std::size_t index) const {
  // The sign (index 0) and the last row have nothing below them.
  return index >= 1 && index + 1 < GetBoxes().size() ? static_cast<int>(index + 1) : -1;
}

void CNfLongArithmetic::LayoutRows(CEFontMetrics& metrics) {
  MeasureChildren(metrics);
  const CEGlyphBox sign = GetSign()->GetGlyphBox();
  long long widest = 0;
  for (int i = 0; i < GetRowCount(); ++i) widest = std::max<long long>(widest, GetRow(i)->GetGlyphBox().width);
  // This is every row's right edge: a sign 100 wide, a widest row of 400 and kSignGap of 30 put it
  // at 530, so a row 250 wide starts at 280.
  const long long right = 0LL + sign.width + widest + kSignGap;
  long long y = 0;
  for (int i = 0; i < GetRowCount(); ++i) {
    const CEGlyphBox row = GetRow(i)->GetGlyphBox();
    PlaceChild(*GetRow(i), Cell(right - row.width, y, row.width, row.height));
    y += 0LL + row.height + kRowGap;
  }
  const CNfContainer* level = GetRow(SignRow());
  // With the default SignRow and three rows, the sign sits level with row 1, the second operand;
  // if that row is missing, the sign goes to the top.
  PlaceChild(*GetSign(), Cell(0, level != nullptr ? level->GetCellRect().top : 0, sign.width, sign.height));
  // The baseline is the first row's; with no rows it is 0.
  SetSizeFromBoxes(GetRowCount() > 0 ? GkClampToInt(0LL + GetRow(0)->GetCellRect().top + GetRow(0)->GetGlyphBox().ascent)
                                     : 0);
}

bool CNfLongArithmetic::DrawPart(GkSurface& surface) {
  const bool drawn = CNfNumericalFormula::DrawPart(surface);
  const GkRect r = PageRect();
  GkSurfaceStateGuard guard(surface);
  surface.SelectPen(GkPen::Solid(kRule, GetInkColor()));
  // Each rule spans the whole construct at the bottom of its row; the guard restores the pen
  // afterwards.
  for (const int i : RuledRows()) {
    const CNfContainer* row = GetRow(i);
    if (row == nullptr) continue;
    const int y = row->GetRect().bottom;
    surface.MoveTo({r.left, y});
    surface.LineTo({r.right, y});
  }
  return drawn;
}

// The 1 counts the sign stored ahead of the counted rows (the long division passes 0), and the row
// count is bounded by LeastRows … MostRows.
void CNfLongArithmetic::SerializeFields(GkArchive& ar) { SerializeCounted(ar, 1, LeastRows(), MostRows()); }

std::vector<int> CNfLongMultiplication::RuledRows() const {
  // Row 1 is the second operand. With more than three rows, a second rule goes under row n − 2, so
  // five rows are ruled under rows 1 and 3.
  if (GetRowCount() > 3) return {1, GetRowCount() - 2};
  return {1};
}

bool CNfDivision::MakeBoxes(int level, int base) {
  // The second box is added only when the first one succeeds.
  return AddBox(level, base) != nullptr && AddBox(level, base) != nullptr;
}

void CNfDivision::LayoutRows(CEFontMetrics& metrics) {
  MeasureChildren(metrics);
  const std::vector<CNfContainer*>& boxes = GetBoxes();
  const CEGlyphBox divisor = GetDivisor()->GetGlyphBox();
  long long widest = 0;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    if (i != DivisorIndex()) widest = std::max<long long>(widest, boxes[i]->GetGlyphBox().width);
  }
  // A divisor 200 wide, a widest stacked box of 600 and kBracketRoom of 150 give a right edge of
  // 950 for every stacked box.
  const long long right = 0LL + divisor.width + widest + kBracketRoom;
  long long y = 0;
  long long ascent = -1;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    if (i == DivisorIndex()) continue;
    const CEGlyphBox box = boxes[i]->GetGlyphBox();
    PlaceChild(*boxes[i], Cell(right - box.width, y, box.width, box.height));
    // ascent starts at −1 so that only the first stacked box sets the baseline: the dividend here,
    // and the quotient in a long division.
    if (ascent < 0) ascent = y + box.ascent;
    y += 0LL + box.height + kGap;
  }
  PlaceChild(*GetDivisor(), Cell(0, GetDividend()->GetCellRect().top, divisor.width, divisor.height));
  SetSizeFromBoxes(GkClampToInt(ascent));
  CEGlyphBox size = GetGlyphBox();
  size.width = GkClampToInt(right);
  SetGlyphBox(size);
}

bool CNfDivision::DrawPart(GkSurface& surface) {
  const bool drawn = CNfNumericalFormula::DrawPart(surface);
  const GkRect dividend = GetDividend()->GetRect();
  // The bracket stands left of every box under it, so a dividend wider
  // than the quotient is not cut through.
  long long edge = dividend.left;
  for (std::size_t i = 0; i < GetBoxes().size(); ++i) {
    if (i != DivisorIndex()) edge = std::min<long long>(edge, GetBox(i)->GetRect().left);
  }
  const long long high = 0LL + dividend.bottom - dividend.top;
  const long long y1 = 0LL + dividend.top + kGap;
  const long long y2 = dividend.bottom;
  // The arc sits left of edge and is sized by the dividend's height: a height of 90 and an edge of
  // 500 give m = 490, d = 430 and e = 470, where the arc's ends and the overline meet.
  const long long m = edge - high / 9;
  const long long d = edge - high * 7 / 9;
  const long long e = d + (m - d) * 2 / 3;
  const GkRect box{GkClampToInt(d), GkClampToInt(y1), GkClampToInt(m), GkClampToInt(y2)};
  const std::vector<GkPoint> arc =
      ArcPoints(box, {GkClampToInt(e), GkClampToInt(y2)}, {GkClampToInt(e), GkClampToInt(y1)});
  GkSurfaceStateGuard guard(surface);
  surface.SelectPen(GkPen::Solid(kPen, GetInkColor()));
  surface.Polyline(arc.data(), static_cast<int>(arc.size()));
  surface.MoveTo({GkClampToInt(e), GkClampToInt(y1)});
  // The overline runs from the arc's top end to the construct's right edge.
  surface.LineTo({PageRect().right, GkClampToInt(y1)});
  return drawn;
}

CNfLongDivision* CNfLongDivision::Make(int boxes, int size) {
  // A count below the minimum is refused before anything is allocated, so nothing needs deleting.
  if (boxes < kLeastBoxes) return nullptr;
  auto* made = new CNfLongDivision(boxes);
  if (!made->InitContent(size)) {
    delete made;
    return nullptr;
  }
  return made;
}

bool CNfLongDivision::MakeBoxes(int level, int base) {
  if (count_ < kLeastBoxes) return false;
  for (int i = 0; i < count_; ++i) {
    if (AddBox(level, base) == nullptr) return false;
  }
  return true;
}

// Up and Down walk every box in order, the divisor included.
int CNfLongDivision::BoxAbove(std::size_t index) const { return index > 0 ? static_cast<int>(index - 1) : -1; }

int CNfLongDivision::BoxBelow(std::size_t index) const {
  return index + 1 < GetBoxes().size() ? static_cast<int>(index + 1) : -1;
}

bool CNfLongDivision::DrawPart(GkSurface& surface) {
  const bool drawn = CNfDivision::DrawPart(surface);
  const int right = PageRect().right;
  GkSurfaceStateGuard guard(surface);
  surface.SelectPen(GkPen::Solid(kPen, GetInkColor()));
  // Boxes 3, 5, 7 … are the products (0 is the quotient, 1 the divisor, 2 the dividend, then
  // products and remainders in turn). Each product gets a rule from its left edge to the
  // construct's right edge.
  for (std::size_t i = 3; i < GetBoxes().size(); i += 2) {
    const GkRect row = GetBox(i)->GetRect();
    surface.MoveTo({row.left, row.bottom});
    surface.LineTo({right, row.bottom});
  }
  return drawn;
}

// There are no leading fixed boxes, and the box count must be at least kLeastBoxes.
void CNfLongDivision::SerializeFields(GkArchive& ar) { SerializeCounted(ar, 0, kLeastBoxes, INT_MAX); }

CNfLongCordMultiplication* CNfLongCordMultiplication::Make(int size) {
  auto* made = new CNfLongCordMultiplication;
  if (!made->InitContent(size)) {
    delete made;
    return nullptr;
  }
  return made;
}

bool CNfLongCordMultiplication::MakeBoxes(int level, int base) {
  for (int i = 0; i < 6; ++i) {
    if (AddBox(level, base) == nullptr) return false;
  }
  return true;
}

CNfContainer* CNfLongCordMultiplication::GetCell(int row, int column) const {
  if (row < 0 || row > 1 || column < 0 || column > 2) return nullptr;
  // Boxes are numbered row by row, so (1, 2) is box 5, the second row's product.
  return GetBox(static_cast<std::size_t>(row) * 3 + column);
}

void CNfLongCordMultiplication::LayoutRows(CEFontMetrics& metrics) {
  MeasureChildren(metrics);
  long long widths[3] = {0, 0, 0};
  long long heights[2] = {0, 0};
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < 3; ++c) {
      const CEGlyphBox& box = GetCell(r, c)->GetGlyphBox();
      widths[c] = std::max<long long>(widths[c], box.width);
      heights[r] = std::max<long long>(heights[r], box.height);
    }
  }
  // Widths of 100, 80 and 200 with a kColumnGap of 250 give column lefts of 0, 350 and 680.
  const long long lefts[3] = {0, widths[0] + kColumnGap, widths[0] + widths[1] + 2LL * kColumnGap};
  const long long tops[2] = {0, heights[0] + kRowGap};
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < 3; ++c) {
      const CEGlyphBox& box = GetCell(r, c)->GetGlyphBox();
      PlaceChild(*GetCell(r, c), Cell(lefts[c] + (widths[c] - box.width) / 2, tops[r] + (heights[r] - box.height) / 2,
                                      box.width, box.height));
    }
  }
  // With those widths the strokes run from x = 140 to x = 310, and the rule stands at 680 − 125 =
  // 555. Row heights of 120 and 100 put the row tops at 0 and 240 and the row middles at 60 and
  // 290.
  crossLeft_ = widths[0] + kCrossInset;
  crossRight_ = lefts[1] - kCrossInset;
  middle0_ = heights[0] / 2;
  middle1_ = tops[1] + heights[1] / 2;
  rule_ = lefts[2] - kColumnGap / 2;
  const CNfContainer* first = GetCell(0, 0);
  // The baseline is the top-left factor's.
  SetSizeFromBoxes(GkClampToInt(0LL + first->GetCellRect().top + first->GetGlyphBox().ascent));
}

bool CNfLongCordMultiplication::DrawPart(GkSurface& surface) {
  const bool drawn = CNfNumericalFormula::DrawPart(surface);
  const GkRect r = PageRect();
  // The layout values are offsets within the construct, so they are added to the page rect's
  // top-left corner here.
  const auto at = [&r](long long x, long long y) { return GkPoint{GkClampToInt(r.left + x), GkClampToInt(r.top + y)}; };
  GkSurfaceStateGuard guard(surface);
  surface.SelectPen(GkPen::Solid(kPen, GetInkColor()));
  // The two strokes cross between the factor columns, each joining one row's middle to the other
  // row's middle.
  surface.MoveTo(at(crossLeft_, middle0_));
  surface.LineTo(at(crossRight_, middle1_));
  surface.MoveTo(at(crossLeft_, middle1_));
  surface.LineTo(at(crossRight_, middle0_));
  surface.MoveTo(at(rule_, 0));
  // The rule runs from the construct's top to its bottom.
  surface.LineTo({at(rule_, 0).x, r.bottom});
  return drawn;
}
