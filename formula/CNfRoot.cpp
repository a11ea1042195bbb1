/*
 * Lays out and draws the radical sign in terms of a unit a taken from the end marker's width.
 * LayoutRows places the index and the radicand from a. DrawPart takes a again and draws every
 * stroke relative to the radicand's placed rectangle, so it relies on a finished layout. CNfRoot
 * makes the index box first, which keeps the radicand the last box in both classes.
 */
#include "formula/CNfRoot.h"

#include <algorithm>

#include "expression/CMExLeaves.h"
#include "expression/CMExNodes.h"
#include "formula/CEExpressionBuilding.h"
#include "formula/CESpecialCharacters.h"
#include "platform/GkNumeric.h"
#include "platform/GkSurface.h"

const GkClassInfo CNfRoot2::kClassInfo{"CNfRoot2", 100, &CNfNumericalFormula::kClassInfo, &CNfRoot2::Create};
const GkClassInfo CNfRoot::kClassInfo{"CNfRoot", 100, &CNfRoot2::kClassInfo, &CNfRoot::Create};

namespace {
// The room above and below the sign.
constexpr int kMargin = 30;
}  // namespace

GkObject* CNfRoot2::Create() { return new CNfRoot2; }
GkObject* CNfRoot::Create() { return new CNfRoot; }

// The order is required: GetIndex reads box 0 and GetRadicand the last box. If either box cannot
// be made, this returns false.
bool CNfRoot::MakeBoxes(int level, int base) {
  return AddBox(kScriptLevel, base) != nullptr && AddBox(level, base) != nullptr;
}

int CNfRoot2::Unit() const {
  const CEEoc* end = GetEndMarker();
  // An end marker 250 wide gives a = 100; without an end marker a is 0.
  return end != nullptr ? GkClampToInt(end->GetGlyphBox().width * 4LL / 10) : 0;
}

void CNfRoot2::LayoutRows(CEFontMetrics& metrics) {
  MeasureChildren(metrics);
  const long long a = Unit();
  const CEGlyphBox radicand = GetRadicand()->GetGlyphBox();
  const CEGlyphBox index = GetIndex() != nullptr ? GetIndex()->GetGlyphBox() : CEGlyphBox{};
  // Example with a = 100, a radicand 600 high and an index 150 wide and 200 high: index top 100,
  // index left 250, radicand left 250 + 150 + 200 = 600. For the square root the index is empty,
  // so the radicand left is 400 + 200 = 600.
  const long long c = radicand.height / 2;
  long long indexTop = c - index.height;
  if (indexTop < 0) indexTop = 0;
  // An index wider than 4a starts at the left edge and pushes the radicand right instead.
  const long long indexLeft = std::max(0LL, 4 * a - index.width);
  const long long radicandLeft = indexLeft + index.width + 2 * a;
  const long long radicandTop = a;
  if (GetIndex() != nullptr) {
    PlaceChild(*GetIndex(), Cell(indexLeft, indexTop + kMargin, index.width, index.height));
  }
  PlaceChild(*GetRadicand(), Cell(radicandLeft, radicandTop + kMargin, radicand.width, radicand.height));
  // The construct's baseline is the radicand's, since the ascent is its top plus its own ascent.
  SetSizeFromBoxes(GkClampToInt(radicandTop + kMargin + radicand.ascent));
  CEGlyphBox box = GetGlyphBox();
  // The boxes' extent is widened by a on the right and given kMargin more room below.
  box.width = GkClampToInt(box.width + a);
  box.height = GkClampToInt(0LL + box.height + kMargin);
  SetGlyphBox(box);
}

bool CNfRoot2::DrawPart(GkSurface& surface) {
  const bool drawn = CNfNumericalFormula::DrawPart(surface);
  const GkRect rect = PageRect();
  const GkRect radicand = GetRadicand()->GetRect();
  const int a = Unit();
  // The tick runs from (x0, y), 3a left of the radicand and 1.5a above its bottom, one unit right
  // and up.
  const int x0 = GkClampToInt(0LL + radicand.left - 3 * a);
  const int y = GkClampToInt(0LL + radicand.bottom - 3 * a / 2);
  const int foot = GkClampToInt(0LL + rect.bottom - a / 4);
  const int overline = GkClampToInt(0LL + rect.top + 5);
  GkSurfaceStateGuard guard(surface);
  surface.SelectPen(GkPen::Solid(10, GetInkColor()));
  surface.MoveTo({x0, y});
  surface.LineTo({x0 + a, y - a});
  surface.SelectPen(GkPen::Solid(20, GetInkColor()));
  // A thicker down stroke runs from the tick's top to 2a right of x0, near the construct's bottom.
  surface.MoveTo({x0 + a, y - a + 5});
  surface.LineTo({x0 + 2 * a, foot - 5});
  surface.SelectPen(GkPen::Solid(10, GetInkColor()));
  // The rising stroke ends where the overline starts, half a unit left of
  // the radicand.
  const GkPoint rising[] = {{x0 + 2 * a, foot}, {GkClampToInt(0LL + radicand.left - a / 2), overline},
                            {rect.right, overline}};
  surface.Polyline(rising, 3);
  return drawn;
}

bool CNfRoot2::BuildExpression(CMExContainer& target) const {
  CMExExpression* index = nullptr;
  if (GetIndex() != nullptr) {
    index = CEBuildBox(GetIndex());
  } else {
    // A square root has no index box, so its index is an expression holding the value 2.
    index = new CMExExpression;
    index->AddTail(new CMExValue(2));
  }
  return CEAppendNode(target, new CMExRoot, {index, CEBuildBox(GetRadicand())});
}
