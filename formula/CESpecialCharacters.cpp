/*
 * Implements the characters that are not glyphs of their own. Each class has a class info naming
 * its base and factory, and InitSpecial gives each its fixed code. The three predicates tell line
 * breaks, soft breaks and end markers apart by part type, subtype, real flag and class. A text run
 * is measured one shown character at a time and keeps each advance, which DrawPart reuses, so
 * drawing lines up only after Measure has run. Spaces take their size from the cell that layout
 * gives them, and tabs and line breaks carry extra values that copying, and for line breaks
 * serializing, carry along.
 */
#include "formula/CESpecialCharacters.h"

#include <algorithm>

#include "formula/CECharacterAttribute.h"
#include "formula/CEFontMetrics.h"
#include "formula/CEFormulaSettings.h"
#include "platform/GkArchive.h"
#include "platform/GkFaceEncoding.h"
#include "platform/GkNumeric.h"
#include "platform/GkSurface.h"

const GkClassInfo CEString::kClassInfo{"CEString", 100, &CECharacter::kClassInfo, &CEString::Create};
const GkClassInfo CESpaceChar::kClassInfo{"CESpaceChar", 100, &CECharacter::kClassInfo, &CESpaceChar::Create};
const GkClassInfo CETabChar::kClassInfo{"CETabChar", 100, &CECharacter::kClassInfo, &CETabChar::Create};
const GkClassInfo CEReturnChar::kClassInfo{"CEReturnChar", 100, &CECharacter::kClassInfo, &CEReturnChar::Create};
// The end marker names CEReturnChar as its base, yet CEIsLineBreak still leaves it out, because it
// reports part type 6, not 1.
const GkClassInfo CEEoc::kClassInfo{"CEEoc", 100, &CEReturnChar::kClassInfo, &CEEoc::Create};

GkObject* CEString::Create() { return new CEString; }
GkObject* CESpaceChar::Create() { return new CESpaceChar; }
GkObject* CETabChar::Create() { return new CETabChar; }
GkObject* CEReturnChar::Create() { return new CEReturnChar; }
GkObject* CEEoc::Create() { return new CEEoc; }

// Among these classes only CEReturnChar answers type 1 with subtype 1; space and tab are also type
// 1, but with subtypes 3 and 2.
bool CEIsLineBreak(const CEPart& element) { return element.GetPartType() == 1 && element.GetPartSubType() == 1; }
bool CEIsSoftBreak(const CEPart& element) { return CEIsLineBreak(element) && element.GetRealFlag() == 0; }
bool CEIsEndMarker(const CEPart& element) { return element.IsKindOf(CEEoc::kClassInfo); }

// ---------------------------------------------------------------------------
// CEString

void CEString::GetText(std::string& out) const { out += text_; }

void CEString::InitSpecial(const CECharacterAttribute* attribute) { SetCharacter(0, attribute); }

namespace {

// Calls f(character bytes) for each character the face shows in text.
template <typename F>
void ForEachShownCharacter(const CECharacterAttribute& attribute, std::string_view text, F&& f) {
  // at is the byte offset of the next shown character, so each call to f gets exactly the bytes,
  // one or more, that the face encoding groups into that character.
  std::size_t at = 0;
  for (const GkFaceEncoding::ShownCharacter& c : GkFaceEncoding::Characters(attribute.GetFace(), text)) {
    f(text.substr(at, c.bytes));
    at += c.bytes;
  }
}

}  // namespace

void CEString::Measure(CEFontMetrics& metrics) {
  const CECharacterAttribute& attribute = *GetAttribute();
  const CEFontInfo& font = metrics.Select(attribute);
  // Cleared first so that advances_ holds one entry per shown character of the current text, in
  // order; DrawPart reads it by index.
  advances_.clear();
  // Summed in long long and clamped to int, so a long run cannot overflow the box width or height.
  long long advance = 0;
  bool twoBytes = false;
  ForEachShownCharacter(attribute, text_, [&](std::string_view character) {
    const int extent = metrics.Extent(character).cx;
    // In vertical writing a character advances by its measured extent as it is; horizontally the
    // advance comes from CECharacter::Advance, given the font, the character and that extent.
    advances_.push_back(attribute.IsVertical() ? extent : Advance(font, character, extent));
    advance += advances_.back();
    twoBytes = twoBytes || character.size() > 1;
  });
  CEGlyphBox box;
  if (!attribute.IsVertical()) {
    box.width = GkClampToInt(advance);
    box.height = font.height;
    box.ascent = font.ascent;
  } else {
    // Column width is the full font height for a fixed-pitch font or when any character took more
    // than one byte, otherwise half of it. For example, height 20 with only single-byte characters
    // in a proportional font gives width 10 and xOffset 5, the column's centre.
    box.width = font.fixedPitch || twoBytes ? font.height : font.height / 2;
    box.height = GkClampToInt(advance);
    box.xOffset = box.width / 2;
  }
  SetGlyphBox(box);
}

bool CEString::DrawPart(GkSurface& surface) {
  const CECharacterAttribute& attribute = *GetAttribute();
  const bool vertical = attribute.IsVertical();
  surface.SelectFont(attribute.GetLogFont(vertical));
  const GkRect glyph = GetGlyphRect();
  // at starts at the glyph rect's top (vertical) or left (horizontal) and moves on by each
  // advance. It is kept in long long and clamped at each draw.
  long long at = vertical ? glyph.top : glyph.left;
  std::size_t index = 0;
  ForEachShownCharacter(attribute, text_, [&](std::string_view character) {
    if (vertical) {
      const int thickness = surface.GetTextExtent(character).cy;
      // Each vertical character is drawn right of the column centre by half its own text height.
      // For example, left 100, box width 20 and thickness 16 give x 118.
      surface.TextOut({GkClampToInt(0LL + glyph.left + GetGlyphBox().width / 2 + thickness / 2), GkClampToInt(at)},
                      character);
    } else {
      surface.TextOut({GkClampToInt(at), glyph.top}, character);
    }
    // The advances of the last measuring (none before it: drawn on top of
    // one another rather than guessed).
    if (index < advances_.size()) at += advances_[index++];
  });
  return true;
}

// The text follows the base CECharacter fields; advances_ is not stored, and the next Measure
// rebuilds it.
void CEString::SerializeFields(GkArchive& ar) {
  CECharacter::SerializeFields(ar);
  if (ar.IsStoring()) {
    ar.WriteString(text_);
  } else {
    text_ = ar.ReadString();
  }
}

void CEString::CopyCharacterFrom(const CECharacter& from) {
  CECharacter::CopyCharacterFrom(from);
  // from must be a CEString; advances_ stays as it was until the next Measure.
  text_ = static_cast<const CEString&>(from).text_;
}

// ---------------------------------------------------------------------------
// CESpaceChar

void CESpaceChar::SetCellRect(const GkRect& rect) {
  // The base cell is set first. The glyph is then stretched to the cell along the writing
  // direction, so the layout decides how wide (or high) a space is; the other extent is kept.
  CECharacter::SetCellRect(rect);
  CEGlyphBox box = GetGlyphBox();
  if (GetAttribute()->IsVertical()) {
    box.height = rect.Height();
  } else {
    box.width = rect.Width();
  }
  SetGlyphBox(box);
}

void CESpaceChar::InitSpecial(const CECharacterAttribute* attribute) { SetCharacter(kCode, attribute); }

// ---------------------------------------------------------------------------
// CETabChar

void CETabChar::InitSpecial(const CECharacterAttribute* attribute) { SetCharacter(kCode, attribute); }

void CETabChar::CopyCharacterFrom(const CECharacter& from) {
  CECharacter::CopyCharacterFrom(from);
  // from must be a CETabChar, so that its tab width comes along with the base fields.
  width_ = static_cast<const CETabChar&>(from).width_;
}

// ---------------------------------------------------------------------------
// CEReturnChar

CEReturnChar::CEReturnChar() : pair_(CEFormulaSettings::Program().returnPair) {}

int CEReturnChar::GetValue(int index) const {
  // Indices outside 0 … 6 read as 0, and SetValue ignores them, so nothing writes past values_.
  return index >= 0 && index < kValueCount ? values_[static_cast<std::size_t>(index)] : 0;
}

void CEReturnChar::SetValue(int index, int value) {
  if (index >= 0 && index < kValueCount) values_[static_cast<std::size_t>(index)] = value;
}

void CEReturnChar::InitSpecial(const CECharacterAttribute* attribute) { SetCharacter(kCode, attribute); }

void CEReturnChar::SerializeFields(GkArchive& ar) {
  // Storing and reading walk one pointer table, so the order is the same both ways: nine 32-bit
  // values after the base fields.
  CECharacter::SerializeFields(ar);
  // r1, r2, r3, r4, the pair, r5, r6, r7.
  std::int32_t* const order[] = {&values_[0], &values_[1], &values_[2], &values_[3], &pair_[0],
                                 &pair_[1],   &values_[4], &values_[5], &values_[6]};
  for (std::int32_t* value : order) {
    if (ar.IsStoring()) {
      ar << *value;
    } else {
      ar >> *value;
    }
  }
}

void CEReturnChar::CopyCharacterFrom(const CECharacter& from) {
  CECharacter::CopyCharacterFrom(from);
  const auto& other = static_cast<const CEReturnChar&>(from);
  // Both arrays are copied, so the copy keeps the source's pair rather than the program's default
  // from the constructor.
  values_ = other.values_;
  pair_ = other.pair_;
}

// ---------------------------------------------------------------------------
// CEEoc

void CEEoc::InitSpecial(const CECharacterAttribute* attribute) { SetCharacter(kCode, attribute); }
