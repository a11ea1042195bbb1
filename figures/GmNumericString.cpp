/*
 * Implements the formula figure. A new one holds a numerical formula that has only an end marker,
 * and its numeric format is kept in step with the size on that marker, both at setup and after
 * reading. Changing the format rescales the formula, lays it out again and updates the figure.
 */
#include "figures/GmNumericString.h"

#include "formula/CECharacter.h"
#include "formula/CECharacterAttribute.h"
#include "formula/CESpecialCharacters.h"
#include "formula/CENumericalFormula.h"
#include "model/GmObjectKind.h"
#include "platform/GkArchive.h"

const GkClassInfo GmNumericString::kClassInfo{"GmNumericString", 100, &GmBaseString::kClassInfo,
                                              []() -> GkObject* { return new GmNumericString; }};

namespace {

/// The frame and root parameters of formula texts.
constexpr int kFrameParameter = 2;
constexpr int kRootParameter = 2;

}  // namespace

GmNumericString::GmNumericString() : GmBaseString(kFrameParameter, kRootParameter) { SetKind(kKindNumericString); }

void GmNumericString::InitializeContent() {
  auto* formula = new CENumericalFormula;
  formula->AppendEndMarker(nullptr);
  ReplaceContent(formula);
  numericFormat_ = FormatOfContent();
}

// Falls back to the stored format when there is no formula, no end marker, or a marker without an
// attribute.
int GmNumericString::FormatOfContent() const {
  const CENumericalFormula* formula = GetFormula();
  const CEEoc* end = formula == nullptr ? nullptr : formula->GetEndMarker();
  if (end == nullptr || end->GetAttribute() == nullptr) return numericFormat_;
  return end->GetAttribute()->GetSize();
}

void GmNumericString::SetNumericFormat(int format) {
  if (format == numericFormat_) return;
  // Rescaling needs the old format, so it runs before numericFormat_ is overwritten; with no
  // formula only the stored value changes.
  if (CENumericalFormula* formula = GetFormula()) formula->RescaleSize(numericFormat_, format);
  numericFormat_ = format;
  LayoutContent();
  Update();
}

void GmNumericString::Serialize(GkArchive& ar) {
  GmBaseString::Serialize(ar);
  if (ar.IsLoading()) numericFormat_ = FormatOfContent();
}
