/*
 * Lays out, draws and hit-tests a three-box formula: prefix symbol (box 0), left (box 1) and right
 * (box 2). The leftShown_ and rightShown_ flags from SetShown steer all three methods. A hidden
 * box is still placed, sized as its end marker, so the prefix keeps its place, but it is neither
 * drawn nor hit. The resolution class reuses all of this unchanged.
 */
#include "formula/CNfFunctionBoxes.h"

#include <algorithm>

#include "formula/CEFaces.h"
#include "formula/CESpecialCharacters.h"
#include "platform/GkNumeric.h"

const GkClassInfo CNfFunctionRange::kClassInfo{"CNfFunctionRange", 100, &CNfNumericalFormula::kClassInfo,
                                               &CNfFunctionRange::Create};
const GkClassInfo CNfFunctionResolution::kClassInfo{"CNfFunctionResolution", 100, &CNfFunctionRange::kClassInfo,
                                                    &CNfFunctionResolution::Create};

GkObject* CNfFunctionRange::Create() { return new CNfFunctionRange; }
GkObject* CNfFunctionResolution::Create() { return new CNfFunctionResolution; }

bool CNfFunctionRange::MakeBoxes(int level, int base) {
  // The prefix symbol is made with empty text. This order fixes the indices the getters use:
  // prefix 0, left 1, right 2.
  return AddSymbol(level, base, CEFaces::kRoman, {}) != nullptr && AddBox(level, base) != nullptr &&
         AddBox(level, base) != nullptr;
}

void CNfFunctionRange::SetShown(bool left, bool right) {
  leftShown_ = left;
  rightShown_ = right;
}

void CNfFunctionRange::LayoutRows(CEFontMetrics& metrics) {
  MeasureChildren(metrics);
  // The gap between neighbours is a fifth of the construct font's height, e.g. 40 at height 200.
  const long long gap = ConstructFont(metrics).height / 5;
  // A hidden box takes the room of an empty one: its end marker's.
  const auto size = [](const CNfContainer& box, bool shown) {
    if (shown) return box.GetGlyphBox();
    const CEEoc* end = box.GetEndMarker();
    // A box with no end marker takes an all-zero size when hidden.
    return end != nullptr ? end->GetGlyphBox() : CEGlyphBox{};
  };
  const CEGlyphBox parts[] = {size(*GetLeft(), leftShown_), GetPrefix()->GetGlyphBox(),
                              size(*GetRight(), rightShown_)};
  // Placement runs left, prefix, right, not in box order, so the prefix ends up between the two
  // boxes.
  CNfContainer* boxes[] = {GetLeft(), GetPrefix(), GetRight()};
  long long x = 0;
  for (int i = 0; i < 3; ++i) {
    // Each top is minus the part's ascent, putting every baseline at y 0. x advances by width plus
    // gap, so widths 100, 60 and 80 with gap 40 land at 0, 140 and 240.
    PlaceChild(*boxes[i], Cell(x, -parts[i].ascent, parts[i].width, parts[i].height));
    x += parts[i].width + gap;
  }
  // After the shift below the top, the baseline is the prefix's new top plus its ascent.
  MoveBoxesBelowTop();
  SetSizeFromBoxes(GkClampToInt(0LL + GetPrefix()->GetCellRect().top + parts[1].ascent));
}

bool CNfFunctionRange::DrawPart(GkSurface& surface) {
  // The prefix is always drawn. Each shown box is drawn even after an earlier failure, and the
  // result is true only if every drawn part succeeded.
  bool drawn = GetPrefix()->DrawPart(surface);
  if (leftShown_) drawn = GetLeft()->DrawPart(surface) && drawn;
  if (rightShown_) drawn = GetRight()->DrawPart(surface) && drawn;
  return drawn;
}

CEPart* CNfFunctionRange::HitTestChildren(GkPoint point) {
  // Parts are tried left, prefix, right; hidden boxes are skipped and the first hit wins.
  for (CNfContainer* box : {GetLeft(), GetPrefix(), GetRight()}) {
    if ((box == GetLeft() && !leftShown_) || (box == GetRight() && !rightShown_)) continue;
    if (CEPart* hit = box->HitTest(point)) return hit;
  }
  return nullptr;
}
