/*
 * Registers the three ornament classes and gives each its measuring and drawing. Measuring
 * reserves only room above the baseline, at most the width of a dot, and drawing reads the marked
 * element's glyph rectangle at draw time. The mark therefore follows wherever the row placed that
 * element, so drawing must come after the row's layout.
 */
#include "formula/CNfOrnaments.h"

#include "formula/CECharacterAttribute.h"
#include "formula/CEFontMetrics.h"
#include "formula/CESpecialCharacters.h"
#include "platform/GkNumeric.h"
#include "platform/GkSurface.h"

const GkClassInfo CNfOrnamentation::kClassInfo{"CNfOrnamentation", 100, &CECharacter::kClassInfo,
                                               &CNfOrnamentation::Create};
const GkClassInfo CNfRecurringDecimal::kClassInfo{"CNfRecurringDecimal", 100, &CNfOrnamentation::kClassInfo,
                                                  &CNfRecurringDecimal::Create};
const GkClassInfo CNfRemainderSet::kClassInfo{"CNfRemainderSet", 100, &CNfOrnamentation::kClassInfo,
                                              &CNfRemainderSet::Create};

GkObject* CNfOrnamentation::Create() { return new CNfOrnamentation; }
GkObject* CNfRecurringDecimal::Create() { return new CNfRecurringDecimal; }
GkObject* CNfRemainderSet::Create() { return new CNfRemainderSet; }

// The next sibling counts only if it is a real element: the end marker and another type-15 part
// are refused, so of two ornaments in a row the first marks nothing.
const CEPart* CNfOrnamentation::GetMarked() const {
  const CEPart* next = GetNext();
  return next != nullptr && !CEIsEndMarker(*next) && next->GetPartType() != 15 ? next : nullptr;
}

// The base class reserves no room, draws nothing while reporting success, and adds no text.
void CNfOrnamentation::Measure(CEFontMetrics&) { SetGlyphBox({}); }

bool CNfOrnamentation::DrawPart(GkSurface&) { return true; }

void CNfOrnamentation::GetText(std::string&) const {}

void CNfRecurringDecimal::Measure(CEFontMetrics& metrics) {
  const CEFontInfo& font = metrics.Select(*GetAttribute());
  // Worked example: font height 240 and ascent 200 give dot 30, so the box stands 200 + 30 + 20 =
  // 250 above the baseline and is 30 wide and 30 high.
  const int dot = font.height / 8;
  SetGlyphBox({0, GkClampToInt(0LL + font.ascent + dot + kGap), dot, dot});
}

bool CNfRecurringDecimal::DrawPart(GkSurface& surface) {
  const GkRect own = GetGlyphRect();
  const int dot = GetGlyphBox().width;
  const CEPart* marked = GetMarked();
  // The dot's bottom lies kGap above the marked glyph's top; the sum is taken in 64 bits and
  // clamped.
  const long long top = marked != nullptr ? 0LL + marked->GetGlyphRect().top - kGap - dot : own.top;
  GkSurfaceStateGuard guard(surface);
  surface.SelectPen(GkPen::Null());
  surface.SelectBrush(GkBrush::Solid(GetInkColor()));
  // Horizontally the dot starts at the ornament's own left edge, and its diameter is the width
  // Measure stored.
  surface.Ellipse({own.left, GkClampToInt(top), GkClampToInt(0LL + own.left + dot), GkClampToInt(top + dot)});
  return true;
}

void CNfRemainderSet::Measure(CEFontMetrics& metrics) {
  const CEFontInfo& font = metrics.Select(*GetAttribute());
  // Reserves the rise and the bar above the ascent with zero width, so the row's spacing is
  // unchanged.
  SetGlyphBox({0, GkClampToInt(0LL + font.ascent + kRise + kBar), 0, kBar});
}

bool CNfRemainderSet::DrawPart(GkSurface& surface) {
  const CEPart* marked = GetMarked();
  // With nothing marked no bar is drawn, yet the call still succeeds.
  if (marked == nullptr) return true;
  const GkRect glyph = marked->GetGlyphRect();
  // A marked glyph with top 1000 puts the bar at y 940, spanning that glyph's left to right edge
  // in a 15-wide pen.
  const int y = GkClampToInt(0LL + glyph.top - kRise);
  GkSurfaceStateGuard guard(surface);
  surface.SelectPen(GkPen::Solid(kBar, GetInkColor()));
  surface.MoveTo({glyph.left, y});
  surface.LineTo({glyph.right, y});
  return true;
}
