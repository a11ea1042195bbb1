/*
 * Defines the twelve bracket classes, which share CNfParentheses' layout and drawing and differ
 * only in the glyph family each passes to the constructor. LayoutRows measures the children, then
 * PlaceAround chooses small or tall glyphs, builds a bracket font scaled to the content's height,
 * measures both glyphs and sizes the construct. The content box then goes just after the left
 * glyph. DrawPart reuses the font and offsets cached by the last layout, so drawing must follow a
 * layout.
 */
#include "formula/CNfParentheses.h"

#include <algorithm>

#include "expression/CMExNodes.h"
#include "formula/CEExpressionBuilding.h"
#include "formula/CECharacterAttribute.h"
#include "formula/CECharacterAttributeManager.h"
#include "formula/CEFaces.h"
#include "formula/CESpecialCharacters.h"
#include "platform/GkCp932.h"
#include "platform/GkNumeric.h"

// Gives each derived bracket class its class information, with CNfParentheses as parent, and its
// factory, matching the classes CNF_DECLARE_BRACKETS declares.
#define CNF_DEFINE_BRACKETS(Name)                                                                           \
  const GkClassInfo Name::kClassInfo{#Name, 100, &CNfParentheses::kClassInfo, &Name::Create};               \
  GkObject* Name::Create() { return new Name; }

const GkClassInfo CNfParentheses::kClassInfo{"CNfParentheses", 100, &CNfNumericalFormula::kClassInfo,
                                             &CNfParentheses::Create};
GkObject* CNfParentheses::Create() { return new CNfParentheses; }
CNF_DEFINE_BRACKETS(CNfLargeParentheses)
CNF_DEFINE_BRACKETS(CNfMiddleParentheses)
CNF_DEFINE_BRACKETS(CNfMiddleLargeParentheses)
CNF_DEFINE_BRACKETS(CNfLeftParentheses)
CNF_DEFINE_BRACKETS(CNfRightParentheses)
CNF_DEFINE_BRACKETS(CNfLargeLeftParentheses)
CNF_DEFINE_BRACKETS(CNfLargeRightParentheses)
CNF_DEFINE_BRACKETS(CNfMiddleLeftParentheses)
CNF_DEFINE_BRACKETS(CNfMiddleRightParentheses)
CNF_DEFINE_BRACKETS(CNfMiddleLargeLeftParentheses)
CNF_DEFINE_BRACKETS(CNfMiddleLargeRightParentheses)

#undef CNF_DEFINE_BRACKETS

namespace {
// A bracket font this wide or wider is drawn 300 wide, and so is one for
// content higher than kNarrowHeight: tall glyphs stay slender.
constexpr int kBracketWidth = 300;
// Used in PlaceAround: content higher than this forces the narrow width without trying the font's
// own width.
constexpr int kNarrowHeight = 400;
}  // namespace

CNfParentheses::Glyphs CNfParentheses::Round() { return {"\xA3", "\xA4", "\xC3", "\xC4"}; }
CNfParentheses::Glyphs CNfParentheses::Curly() { return {"\xAB", "\xAC", "\xC7", "\xC8"}; }
CNfParentheses::Glyphs CNfParentheses::Square() { return {"\xA5", "\xA6", "\xC5", "\xC6"}; }
CNfParentheses::Glyphs CNfParentheses::MiddleLarge() { return {"\xCB", "\xCC", "\xC9", "\xCA"}; }
// The emptied side draws nothing and measures 0 wide, so the construct ends right after the
// content.
CNfParentheses::Glyphs CNfParentheses::LeftOf(const Glyphs& family) {
  return {family.smallLeft, {}, family.tallLeft, {}};
}
CNfParentheses::Glyphs CNfParentheses::RightOf(const Glyphs& family) {
  return {{}, family.smallRight, {}, family.tallRight};
}

// An empty glyph measures 0. A fixed-pitch font or a CP932 double-byte glyph is measured by its
// extent; any other glyph counts the font's average width.
int CNfParentheses::GlyphWidth(CEFontMetrics& metrics, std::string_view glyph) const {
  if (glyph.empty()) return 0;
  const CEFontInfo& font = metrics.GetInfo();
  const bool doubleByte = GkCp932::IsLeadByte(static_cast<unsigned char>(glyph.front()));
  return font.fixedPitch || doubleByte ? metrics.Extent(glyph).cx : font.averageWidth;
}

void CNfParentheses::PlaceAround(CEFontMetrics& metrics, const GkRect& inner, const CEGlyphBox& content) {
  const long long h = 0LL + inner.bottom - inner.top;
  CECharacterAttributeManager& attributes = CECharacterAttributeManager::GetInstance();
  // The size comes from the content's end marker, else the construct's own, else the manager's
  // base size.
  const CEEoc* end = GetContent() != nullptr ? GetContent()->GetEndMarker() : GetEndMarker();
  const int size = end != nullptr && end->GetAttribute() != nullptr ? end->GetAttribute()->GetSize()
                                                                     : attributes.GetBaseSize();
  const CECharacterAttribute* face = attributes.GetAttribute(CEFaces::kKigou1, size, 0, 0);
  const CEFontInfo symbol = metrics.Select(*face);
  // Tall when the content is at least twice the symbol face's character height: with 240, content
  // 480 high is tall and 479 is small.
  tall_ = h >= 2LL * symbol.characterHeight;
  // The face's font is then given a height of 11/10 of the content, clamped: content 500 high
  // gives lfHeight -550.
  font_ = face->GetLogFont(false);
  // Never a zero or overflowing font, whatever the content.
  font_.lfHeight = -static_cast<int>(std::clamp<long long>(h * 11 / 10, 1, CECharacterAttribute::kMaxCharacterHeight));
  // Width 0 first, so the trial selection below measures the font at its own width.
  font_.lfWidth = 0;
  // Short-circuit: the trial SelectFont runs only when h is at most 400.
  if (h > kNarrowHeight || metrics.SelectFont(font_).averageWidth > kBracketWidth) font_.lfWidth = kBracketWidth;
  // Reselected because the width may have just changed, so both glyphs are measured in the font
  // that DrawPart uses.
  metrics.SelectFont(font_);
  leftWidth_ = GlyphWidth(metrics, Left());
  const int rightWidth = GlyphWidth(metrics, Right());
  const long long innerWidth = 0LL + inner.right - inner.left;
  // The right glyph starts where the content ends: left 120 and content 800 give 920, and with a
  // right glyph of 120 the construct is 1040 wide.
  rightLeft_ = GkClampToInt(leftWidth_ + innerWidth);
  // Keeps the content's offset and ascent, so the construct shares the content's baseline.
  SetGlyphBox({content.xOffset, content.ascent, GkClampToInt(0LL + rightLeft_ + rightWidth), GkClampToInt(h)});
}

void CNfParentheses::LayoutRows(CEFontMetrics& metrics) {
  MeasureChildren(metrics);
  const CEGlyphBox content = GetContent()->GetGlyphBox();
  PlaceAround(metrics, {0, 0, content.width, content.height}, content);
  // The content sits after the left glyph, top-aligned, since the construct is exactly as high as
  // the content.
  PlaceChild(*GetContent(), Cell(leftWidth_, 0, content.width, content.height));
}

bool CNfParentheses::DrawPart(GkSurface& surface) {
  // The content is drawn first so the glyphs lie over it; the content's result is what is
  // returned.
  const bool drawn = CNfNumericalFormula::DrawPart(surface);
  const GkRect rect = PageRect();
  GkSurfaceStateGuard guard(surface);
  surface.SelectFont(font_);
  surface.SetTextColor(GetInkColor());
  surface.SetBkTransparent(true);
  if (!Left().empty()) surface.TextOut({rect.left, rect.top}, Left());
  // The right glyph is drawn rightLeft_ from the construct's left edge, at the same top.
  if (!Right().empty()) surface.TextOut({GkClampToInt(0LL + rect.left + rightLeft_), rect.top}, Right());
  return drawn;
}

bool CNfParentheses::BuildExpression(CMExContainer& target) const {
  // One CMExParentheses node holding the nodes of the children in order.
  return CEAppendNodeOfChildren(target, new CMExParentheses, *this);
}
