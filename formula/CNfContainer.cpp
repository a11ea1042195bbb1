/*
 * Defines the row box that every construct builds on, and the fixed-symbol box derived from it. A
 * box is readied by InitBox or InitBoxAt, which record the size level and append an end marker
 * sized through LevelSize. Content then goes in through InsertBeforeEnd, so nothing can be
 * inserted until that marker exists. CNfSymbol::InitSymbolAt keeps this order: it readies the box
 * first, then adds one character per CP932 byte or lead-byte pair. Layout and serialization extend
 * the horizontal container's versions, adding the ascent rule and the stored level.
 */
#include "formula/CNfContainer.h"

#include "formula/CECharacter.h"
#include "formula/CECharacterAttributeManager.h"
#include "formula/CEContainerLine.h"
#include "formula/CEFieldSerialization.h"
#include "formula/CEFormulaSettings.h"
#include "formula/CESpecialCharacters.h"
#include "platform/GkArchive.h"
#include "platform/GkCp932.h"

// Each class is registered with its parent's class info and its own factory; CNfSymbol hangs under
// CNfContainer, and CNfContainer under CEHorizontalContainer.
const GkClassInfo CNfContainer::kClassInfo{"CNfContainer", 100, &CEHorizontalContainer::kClassInfo,
                                           &CNfContainer::Create};
const GkClassInfo CNfSymbol::kClassInfo{"CNfSymbol", 100, &CNfContainer::kClassInfo, &CNfSymbol::Create};

GkObject* CNfContainer::Create() { return new CNfContainer; }
GkObject* CNfSymbol::Create() { return new CNfSymbol; }

bool CNfContainer::InsertBeforeEnd(CEPart* element) {
  // The marker is checked first so that InsertBefore is never given a null anchor; a box not yet
  // readied refuses every element.
  return GetEndMarker() != nullptr && InsertBefore(GetEndMarker(), element);
}

int CNfContainer::LevelSize(int level, int base) {
  using Manager = CECharacterAttributeManager;
  // Each level picks one rung of the manager's ladder at base; kBaseLevel and any unknown level
  // both fall to the base rung.
  switch (level) {
    case kScriptLevel: return Manager::LadderSize(base, Manager::kScriptRung);
    case kEnlargedLevel: return Manager::LadderSize(base, Manager::kEnlargedRung);
    case kLargeOperatorLevel: return Manager::LadderSize(base, Manager::kLargeOperatorRung);
    default: return Manager::LadderSize(base, Manager::kBaseRung);
  }
}

bool CNfContainer::InitBoxAt(int level, int base) {
  CECharacterAttributeManager& attributes = CECharacterAttributeManager::GetInstance();
  // The level is stored before the marker is appended, so it stays set even when AppendEndMarker
  // fails.
  sizeLevel_ = level;
  return AppendEndMarker(
      attributes.GetAttribute(CECharacterAttributeManager::GetRoleFace(0), LevelSize(level, base), 0, 0));
}

bool CNfContainer::InitBox(int level) {
  // Uses the manager's own base size; InitBoxAt takes a formula's base instead.
  return InitBoxAt(level, CECharacterAttributeManager::GetInstance().GetBaseSize());
}

int CNfContainer::ClassifyInput(std::string_view text) const {
  if (text.empty()) return 0;
  // The cast makes bytes above 127 compare as 128…255 rather than negative. Only the first byte
  // counts, so "x1" classes as 4 and "1x" as 9.
  const auto first = static_cast<unsigned char>(text.front());
  if (first > 127 || GkCp932::IsLeadByte(first)) return 2;
  if (first >= '0' && first <= '9') return 9;
  if (first >= 'a' && first <= 'z') return 4;
  // A capital classes like a lower-case letter (4) only when the program's capitalItalic setting
  // is exactly 1.
  if (first >= 'A' && first <= 'Z') return CEFormulaSettings::Program().capitalItalic == 1 ? 4 : 13;
  return 1;
}

void CNfContainer::LayoutRows(CEFontMetrics& metrics) {
  // The base layout runs first, then its glyph box is adjusted. The ascent becomes the first
  // line's top-to-baseline distance, e.g. top 20 and baseline 140 give 120; with no line, the base
  // ascent stays.
  CEHorizontalContainer::LayoutRows(metrics);
  CEGlyphBox box = GetGlyphBox();
  box.xOffset = 0;
  if (const CEContainerLine* first = GetFirstLine()) box.ascent = first->GetBaselineY() - first->GetTopY();
  SetGlyphBox(box);
}

void CNfContainer::SerializeFields(GkArchive& ar) {
  // Base fields first, then the level, so reading must keep the same order.
  CEHorizontalContainer::SerializeFields(ar);
  CESerializeInt32(ar, sizeLevel_);
}

bool CNfSymbol::InitSymbolAt(int level, int base, std::string_view face, std::string_view text) {
  // The box is readied first so the end marker exists for InsertBeforeEnd; all the symbol's
  // characters then share one attribute, in face, at the level's size.
  if (!InitBoxAt(level, base)) return false;
  const CECharacterAttribute* attribute =
      CECharacterAttributeManager::GetInstance().GetAttribute(face, LevelSize(level, base), 0, 0);
  for (std::size_t i = 0; i < text.size();) {
    // A lead byte with a byte after it makes a two-byte character, while a lead byte at the very
    // end is taken alone. For example, lead, trail, 'x' gives bytes 0–1 and then byte 2.
    const bool pair = GkCp932::IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size();
    auto* character = new CECharacter;
    character->SetText(text.substr(i, pair ? 2 : 1), attribute);
    // A character that is refused is deleted and false returned; characters inserted before it
    // stay in the box.
    if (!InsertBeforeEnd(character)) {
      delete character;
      return false;
    }
    i += pair ? 2 : 1;
  }
  return true;
}
