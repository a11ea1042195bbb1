/*
 * Builds and lays out the integral, the indefinite integral and the sum. Each MakeBoxes adds its
 * boxes in the order the header's getters index them. Each LayoutRows then measures the children,
 * places them relative to the sign, shifts them so that none has a negative top, and sizes the
 * construct from the boxes. The sign is a symbol box, so the cursor passes over it.
 */
#include "formula/CNfIntegral.h"

#include <algorithm>

#include "formula/CEFaces.h"
#include "platform/GkNumeric.h"

// The parent in each class info follows the C++ base class, so CNfIndefiniteIntegral registers
// under CNfIntegral.
const GkClassInfo CNfIntegral::kClassInfo{"CNfIntegral", 100, &CNfNumericalFormula::kClassInfo, &CNfIntegral::Create};
const GkClassInfo CNfIndefiniteIntegral::kClassInfo{"CNfIndefiniteIntegral", 100, &CNfIntegral::kClassInfo,
                                                    &CNfIndefiniteIntegral::Create};
const GkClassInfo CNfSigma::kClassInfo{"CNfSigma", 100, &CNfNumericalFormula::kClassInfo, &CNfSigma::Create};

namespace {

// The signs: the integral sign of the "Symbol" face, the summation sign of
// the Roman face.
constexpr std::string_view kIntegralFace = CEFaces::kSymbol;
constexpr std::string_view kIntegralSign = "\xF2";
constexpr std::string_view kSigmaFace = CEFaces::kRoman;
constexpr std::string_view kSigmaSign = "\xBD";

/// The width a limit takes: its own, or kEmptyLimitWidth while it holds
/// only its end marker.
long long LimitWidth(const CNfContainer& limit) {
  // A limit always holds its end marker, so a count of one means it has no content yet; a fixed
  // width keeps an empty limit visible.
  return limit.GetChildCount() <= 1 ? CNfIntegral::kEmptyLimitWidth : limit.GetGlyphBox().width;
}

}  // namespace

GkObject* CNfIntegral::Create() { return new CNfIntegral; }
GkObject* CNfIndefiniteIntegral::Create() { return new CNfIndefiniteIntegral; }
GkObject* CNfSigma::Create() { return new CNfSigma; }

bool CNfIntegral::MakeBoxes(int level, int base) {
  // Adds upper limit, sign, lower limit and integrand, in that order; the `&&` chain stops at the
  // first failed add.
  return AddBox(kScriptLevel, base) != nullptr &&
         AddSymbol(kLargeOperatorLevel, base, kIntegralFace, kIntegralSign) != nullptr &&
         AddBox(kScriptLevel, base) != nullptr && AddBox(level, base) != nullptr;
}

bool CNfIndefiniteIntegral::MakeBoxes(int level, int base) {
  // Only the sign and the integrand, so GetSign is box 0 and GetIntegrand the last box.
  return AddSymbol(kLargeOperatorLevel, base, kIntegralFace, kIntegralSign) != nullptr &&
         AddBox(level, base) != nullptr;
}

bool CNfSigma::MakeBoxes(int level, int base) {
  return AddBox(kScriptLevel, base) != nullptr &&
         AddSymbol(kLargeOperatorLevel, base, kSigmaFace, kSigmaSign) != nullptr &&
         AddBox(kScriptLevel, base) != nullptr && AddBox(level, base) != nullptr;
}

void CNfIntegral::LayoutRows(CEFontMetrics& metrics) {
  MeasureChildren(metrics);
  const CEGlyphBox sign = GetSign()->GetGlyphBox();
  const CEGlyphBox integrand = GetIntegrand()->GetGlyphBox();
  const long long d = sign.width;
  const long long a = sign.height;
  const long long c = GetUpperLimit() != nullptr ? GetUpperLimit()->GetGlyphBox().height : 0;
  // The sign drops by a fifth of the upper limit only when that limit is taller than a third of
  // the sign. Example: sign 300×900 and upper limit height 400 gives 300 < 400, so signTop is 80.
  // The indefinite integral has c = 0, so signTop is 0.
  const long long signTop = a / 3 < c ? c / 5 : 0;
  PlaceChild(*GetSign(), Cell(0, signTop, d, a));
  long long limitsRight = d;
  // h is the sign's height plus the drop. In the example it is 980, so the lower limit is centred
  // at 686.
  const long long h = a + c / 5;
  if (GetUpperLimit() != nullptr) {
    const long long width = LimitWidth(*GetUpperLimit());
    PlaceChild(*GetUpperLimit(), Cell(d + d / 10, 0, width, c));
    limitsRight = std::max(limitsRight, d + d / 10 + width);
  }
  if (GetLowerLimit() != nullptr) {
    const long long width = LimitWidth(*GetLowerLimit());
    const long long height = GetLowerLimit()->GetGlyphBox().height;
    PlaceChild(*GetLowerLimit(), Cell(3 * d / 5, h * 21 / 30 - height / 2, width, height));
    limitsRight = std::max(limitsRight, 3 * d / 5 + width);
  }
  // With the example numbers this is (980 − 80) / 2 + 80 = 530 minus the integrand's ascent. That
  // puts its baseline at the sign's middle, 80 + 450.
  const long long integrandTop = (h - c / 5) / 2 + c / 5 - integrand.ascent;
  PlaceChild(*GetIntegrand(), Cell(limitsRight, integrandTop, integrand.width, integrand.height));
  // The ascent below reads the integrand's cell after this shift. Reading it earlier would miss
  // the offset added to a negative top.
  MoveBoxesBelowTop();
  SetSizeFromBoxes(GkClampToInt(0LL + GetIntegrand()->GetCellRect().top + integrand.ascent));
}

void CNfSigma::LayoutRows(CEFontMetrics& metrics) {
  MeasureChildren(metrics);
  const CEGlyphBox upper = GetUpperLimit()->GetGlyphBox();
  const CEGlyphBox sign = GetSign()->GetGlyphBox();
  const CEGlyphBox lower = GetLowerLimit()->GetGlyphBox();
  const CEGlyphBox summand = GetSummand()->GetGlyphBox();
  // Upper limit, sign and lower limit share one column as wide as the widest of them, and each is
  // centred in it.
  const long long column = std::max({upper.width, sign.width, lower.width});
  const long long signTop = upper.height;
  PlaceChild(*GetUpperLimit(), Cell((column - upper.width) / 2, 0, upper.width, upper.height));
  PlaceChild(*GetSign(), Cell((column - sign.width) / 2, signTop, sign.width, sign.height));
  // The lower limit starts 20 below the sign's baseline, not below its full height.
  PlaceChild(*GetLowerLimit(),
             Cell((column - lower.width) / 2, signTop + sign.ascent + 20, lower.width, lower.height));
  const long long signRight = (column - sign.width) / 2 + sign.width;
  // The summand begins at the sign's right edge, with its baseline 11/20 of the way down the sign.
  PlaceChild(*GetSummand(), Cell(signRight, signTop + sign.height * 11 / 20 - summand.ascent, summand.width,
                                 summand.height));
  MoveBoxesBelowTop();
  SetSizeFromBoxes(GkClampToInt(0LL + GetSummand()->GetCellRect().top + summand.ascent));
}
