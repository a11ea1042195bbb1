/*
 * Lays out, draws, stores and converts a fraction of two boxes: numerator (box 0) and denominator
 * (box 1). LayoutRows measures both, centres them in one width, records the bar's y in barY_ and
 * sets the glyph box. DrawPart then strokes the bar at that y across the page rectangle, so layout
 * must run before drawing.
 */
#include "formula/CNfFraction.h"

#include <algorithm>

#include "expression/CMExNodes.h"
#include "formula/CEExpressionBuilding.h"
#include "formula/CEFieldSerialization.h"
#include "formula/CEFontMetrics.h"
#include "platform/GkArchive.h"
#include "platform/GkNumeric.h"
#include "platform/GkSurface.h"

const GkClassInfo CNfFraction::kClassInfo{"CNfFraction", 100, &CNfNumericalFormula::kClassInfo, &CNfFraction::Create};

GkObject* CNfFraction::Create() { return new CNfFraction; }

bool CNfFraction::MakeBoxes(int level, int base) {
  // Numerator first, then denominator; a failed first box stops the second from being made.
  return AddBox(level, base) != nullptr && AddBox(level, base) != nullptr;
}

void CNfFraction::LayoutRows(CEFontMetrics& metrics) {
  MeasureChildren(metrics);
  const CEFontInfo font = ConstructFont(metrics);
  const CEGlyphBox& top = Measured(0);
  const CEGlyphBox& bottom = Measured(1);
  // Example: widths 300 and 180 with font height 200 give a width of 300 + 2·50 = 400, the
  // numerator at x 50 and the denominator at x 110. With a numerator height of 240, the
  // denominator's top is 240 + 30 = 270.
  const long long width = std::max(top.width, bottom.width) + 2LL * (font.height / 4);
  const long long topLeft = (width - top.width) / 2;
  const long long bottomLeft = (width - bottom.width) / 2;
  const long long bottomTop = 0LL + top.height + 3 * kBar;
  PlaceChild(*GetNumerator(), Cell(topLeft, 0, top.width, top.height));
  PlaceChild(*GetDenominator(), Cell(bottomLeft, bottomTop, bottom.width, bottom.height));
  // The bar sits at the numerator's bottom, leaving the rest of the 3·kBar gap below it.
  barY_ = top.height;
  // The height runs from the numerator's top to the denominator's bottom. The ascent is the
  // numerator's height plus a fifth of the font height plus the font's height minus its ascent.
  SetGlyphBox({0, GkClampToInt(0LL + font.height / 5 + top.height + font.height - font.ascent), GkClampToInt(width),
               GkClampToInt(bottomTop + bottom.height)});
}

bool CNfFraction::DrawPart(GkSurface& surface) {
  const bool drawn = CNfNumericalFormula::DrawPart(surface);
  const GkRect rect = PageRect();
  // The boxes are drawn before the guarded pen change, and the boxes' result is returned whatever
  // the bar does.
  GkSurfaceStateGuard guard(surface);
  surface.SelectPen(GkPen::Solid(kBar, GetInkColor()));
  const int y = GkClampToInt(0LL + rect.top + barY_);
  surface.MoveTo({rect.left, y});
  surface.LineTo({rect.right, y});
  return drawn;
}

void CNfFraction::SerializeFields(GkArchive& ar) {
  CNfNumericalFormula::SerializeFields(ar);
  // barY_ is written after the base fields; the next layout recomputes it anyway.
  CESerializeInt32(ar, barY_);
}

bool CNfFraction::BuildExpression(CMExContainer& target) const {
  return CEAppendNode(target, new CMExFraction, {CEBuildBox(GetNumerator()), CEBuildBox(GetDenominator())});
}
