#include "formula/CEFontMetrics.h"

#include <algorithm>

#include "formula/CECharacterAttribute.h"
#include "formula/CEFakeFontMetrics.h"

namespace {

CEFontMetrics* installed = nullptr;

}  // namespace

const CEFontInfo& CEFontMetrics::Select(const CECharacterAttribute& attribute) {
  return SelectFont(attribute.GetLogFont(attribute.IsVertical()));
}

const CEFontInfo& CEFontMetrics::SelectFont(const GkLogFont& font) {
  // Layout selects one character's font after another: mostly the same.
  if (any_ && font == selected_) return info_;
  // Fonts of constructs are computed from content sizes, which can be
  // anything: never a zero or overflowing font.
  constexpr int kMax = CECharacterAttribute::kMaxCharacterHeight;
  GkLogFont bounded = font;
  bounded.lfHeight =
      bounded.lfHeight < 0 ? std::clamp(bounded.lfHeight, -kMax, -1) : std::clamp(bounded.lfHeight, 1, kMax);
  bounded.lfWidth = std::clamp(bounded.lfWidth, -kMax, kMax);
  if (any_ && bounded == selected_) return info_;
  info_ = Load(bounded);
  selected_ = bounded;
  any_ = true;
  return info_;
}

CEFontMetrics& CEFontMetrics::Current() {
  static CEFakeFontMetrics fake;
  return installed != nullptr ? *installed : fake;
}

void CEFontMetrics::Install(CEFontMetrics* metrics) { installed = metrics; }

CEFontMetricsInstallation::CEFontMetricsInstallation(CEFontMetrics& metrics) : previous_(installed) {
  CEFontMetrics::Install(&metrics);
}

CEFontMetricsInstallation::~CEFontMetricsInstallation() { CEFontMetrics::Install(previous_); }
