/*
 * Builds and lays out the script constructs, where each subclass picks which stored box is the
 * superscript and which the subscript. MakeBoxes creates StoredBoxCount boxes at the script level,
 * and BoxAbove and BoxBelow link the two boxes of the combined form. LayoutRows measures the base
 * and the boxes, then places the boxes around a baseline it derives from the base's ascent. The
 * superscript-only form also turns itself into a power expression.
 */
#include "formula/CNfScripts.h"

#include <algorithm>

#include "expression/CMExNodes.h"
#include "formula/CEExpressionBuilding.h"
#include "formula/CEFontMetrics.h"
#include "platform/GkNumeric.h"

const GkClassInfo CNfUpperFormula::kClassInfo{"CNfUpperFormula", 100, &CNfFitContainer::kClassInfo,
                                              &CNfUpperFormula::Create};
const GkClassInfo CNfBottomFormula::kClassInfo{"CNfBottomFormula", 100, &CNfFitContainer::kClassInfo,
                                               &CNfBottomFormula::Create};
const GkClassInfo CNfUpperBottomFormula::kClassInfo{"CNfUpperBottomFormula", 100, &CNfFitContainer::kClassInfo,
                                                    &CNfUpperBottomFormula::Create};

GkObject* CNfUpperFormula::Create() { return new CNfUpperFormula; }
GkObject* CNfBottomFormula::Create() { return new CNfBottomFormula; }
GkObject* CNfUpperBottomFormula::Create() { return new CNfUpperBottomFormula; }


// Every box is made at kScriptLevel whatever level is passed, and the first failed AddBox makes
// the whole call fail.
bool CNfScripts::MakeBoxes(int, int base) {
  for (std::size_t i = 0; i < StoredBoxCount(); ++i) {
    if (AddBox(kScriptLevel, base) == nullptr) return false;
  }
  return true;
}

// Only the two-box form has neighbours, with box 0 above box 1; -1 answers every other case.
int CNfScripts::BoxAbove(std::size_t index) const { return StoredBoxCount() == 2 && index == 1 ? 0 : -1; }
int CNfScripts::BoxBelow(std::size_t index) const { return StoredBoxCount() == 2 && index == 0 ? 1 : -1; }

void CNfScripts::LayoutRows(CEFontMetrics& metrics) {
  RefreshBase();
  // A pre-script's base comes after it in its row, so it is measured here.
  if (GetBase() != nullptr && IsPreScript()) GetBase()->Measure(metrics);
  MeasureChildren(metrics);
  const long long baseAscent =
      GetBase() != nullptr ? GetBase()->GetGlyphBox().ascent : ConstructFont(metrics).ascent;
  const CNfContainer* upper = GetSuperscript();
  const CNfContainer* lower = GetSubscript();
  const CEGlyphBox up = upper != nullptr ? upper->GetGlyphBox() : CEGlyphBox{};
  const CEGlyphBox down = lower != nullptr ? lower->GetGlyphBox() : CEGlyphBox{};
  // The baseline lies below the superscript's bottom by half the base's
  // ascent, and at least half the subscript's height below the top.
  const long long baseline = std::max(0LL + up.height + baseAscent / 2, lower != nullptr ? 0LL + down.height / 2 : 0LL);
  const long long width = std::max(up.width, down.width);
  const auto place = [&](CNfContainer* box, const CEGlyphBox& size, long long top) {
    const long long left = IsPreScript() ? width - size.width : 0;
    PlaceChild(*box, Cell(left, top, size.width, size.height));
  };
  // With those numbers the superscript's top is 350 - 150 - 200 = 0, and the subscript's top is
  // 350 - 200 = 150.
  if (upper != nullptr) place(GetSuperscript(), up, baseline - baseAscent / 2 - up.height);
  if (lower != nullptr) place(GetSubscript(), down, baseline - down.height / 2);
  // The width then becomes the wider script's width, and the height is raised to at least the
  // baseline.
  SetSizeFromBoxes(GkClampToInt(baseline));
  CEGlyphBox box = GetGlyphBox();
  box.width = GkClampToInt(width);
  box.height = std::max(box.height, GkClampToInt(baseline));
  SetGlyphBox(box);
}

bool CNfUpperFormula::BuildExpression(CMExContainer& target) const {
  return CEAppendNode(target, new CMExPower, {CEBuildBox(GetSuperscript())});
}
