/*
 * Turns one typed character, given as one or two bytes, into a new formula element. Line breaks,
 * tabs and spaces become special characters. Two-byte characters and bytes in the half-width
 * katakana range are made from the Japanese symbol row. Other characters come from the base row,
 * and are set in that row's italic face when the caret's container classifies the input as an
 * italic letter.
 */
#include "controllers/GcTypedElement.h"

#include "formula/CECharacterAttributeManager.h"
#include "formula/CESpecialCharacters.h"
#include "formula/CESymbolTable.h"
#include "formula/CNfCharacter.h"
#include "formula/CNfContainer.h"
#include "platform/GkCp932.h"

namespace {

/// The symbol table's rows typed characters are made of.
constexpr int kBaseRow = 0;
constexpr int kJapaneseRow = 2;
/// ClassifyInput's class of a letter set in italics.
constexpr int kItalicLetter = 4;

// Single bytes from 0xA1 to 0xDF count as half-width katakana.
bool IsHalfWidthKatakana(unsigned char b) { return b >= 0xA1 && b <= 0xDF; }

CECharacter* Special(CECharacter* element) {
  element->InitSpecial(nullptr);
  return element;
}

}  // namespace

CEPart* GcMakeTypedElement(std::string_view bytes, const CEPart* caret, int size) {
  // Empty input, or input longer than two bytes, makes nothing.
  if (bytes.empty() || bytes.size() > 2) return nullptr;
  const auto first = static_cast<unsigned char>(bytes.front());
  if (bytes.size() == 1) {
    // Both carriage return and line feed become a line break.
    if (first == '\r' || first == '\n') return Special(new CEReturnChar);
    if (first == '\t') return Special(new CETabChar);
    if (first == ' ') return Special(new CESpaceChar);
    // Control characters, DEL and a lone lead byte make nothing; a lead byte alone is only half of
    // a two-byte character.
    if (first < 0x20 || first == 0x7F || GkCp932::IsLeadByte(first)) return nullptr;
  }
  if (bytes.size() == 2 || IsHalfWidthKatakana(first)) return CNfCharacter::Make(kJapaneseRow, size, bytes);
  CNfCharacter* character = CNfCharacter::Make(kBaseRow, size, bytes);
  // The container is the caret's parent, and only when it is a CNfContainer. With no caret, the
  // character keeps the base row's regular attribute.
  const auto* box = caret == nullptr ? nullptr : dynamic_cast<const CNfContainer*>(caret->GetParent());
  const CESymbolRow* row = CESymbolTable::FindByCode(kBaseRow);
  // The italic face is used only when the character was made, a container exists, the row exists
  // with a non-empty italic face, and the container classifies the bytes as an italic letter.
  if (character != nullptr && box != nullptr && row != nullptr && !row->italicFace.empty() &&
      box->ClassifyInput(bytes) == kItalicLetter) {
    character->SetText(bytes, CECharacterAttributeManager::GetInstance().GetAttribute(row->italicFace, size, 0, 0));
  }
  return character;
}
