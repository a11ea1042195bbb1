#include "formula/CNfCharacter.h"

#include "formula/CECharacterAttributeManager.h"
#include "formula/CESymbolTable.h"
#include "platform/GkArchive.h"

const GkClassInfo CNfCharacter::kClassInfo{"CNfCharacter", 100, &CECharacter::kClassInfo, &CNfCharacter::Create};

GkObject* CNfCharacter::Create() { return new CNfCharacter; }

CNfCharacter* CNfCharacter::Make(int code, int size, std::string_view bytes) {
  const CESymbolRow* row = CESymbolTable::FindByCode(code);
  if (row == nullptr) return nullptr;
  const bool typed = CESymbolTable::IsBaseRow(*row);
  if (typed && (bytes.empty() || bytes.size() > 2)) return nullptr;
  const CESymbolStyle style = CESymbolTable::MadeStyle(*row);
  const CECharacterAttribute* attribute =
      CECharacterAttributeManager::GetInstance().GetAttribute(style.face, size, style.bold, style.italic);
  auto* character = new CNfCharacter;
  character->id_ = row->id;
  if (typed) {
    character->SetText(bytes, attribute);
  } else {
    character->SetCharacter(row->glyph, attribute);
  }
  return character;
}

const CESymbolRow& CNfCharacter::GetSymbolRow() const {
  const CESymbolRow* row = CESymbolTable::FindByIdAndGlyph(id_, GetByte1());
  return row != nullptr ? *row : CESymbolTable::First();
}

int CNfCharacter::GetCode() const { return GetSymbolRow().code; }

void CNfCharacter::SerializeFields(GkArchive& ar) {
  CECharacter::SerializeFields(ar);
  if (ar.IsStoring()) {
    ar << id_;
    return;
  }
  ar >> id_;
  if (CESymbolTable::FindById(id_) == nullptr) id_ = CESymbolTable::First().id;
}

void CNfCharacter::CopyCharacterFrom(const CECharacter& from) {
  CECharacter::CopyCharacterFrom(from);
  id_ = static_cast<const CNfCharacter&>(from).id_;
}
