#include "formula/CNfCharacter.h"

#include "formula/CECharacterAttributeManager.h"
#include "formula/CEFontMetrics.h"
#include "formula/CESymbolTable.h"
#include "platform/GkArchive.h"
#include "platform/GkNumeric.h"
#include "platform/GkSurface.h"

const GkClassInfo CNfCharacter::kClassInfo{"CNfCharacter", 100, &CECharacter::kClassInfo, &CNfCharacter::Create};

const GkClassInfo CNfRetio::kClassInfo{"CNfRetio", 100, &CNfCharacter::kClassInfo, &CNfRetio::Create};

GkObject* CNfCharacter::Create() { return new CNfCharacter; }
GkObject* CNfRetio::Create() { return new CNfRetio; }

CNfCharacter* CNfCharacter::Make(int code, int size, std::string_view bytes) {
  auto* character = new CNfCharacter;
  if (!character->InitFromRow(code, size, bytes)) {
    delete character;
    return nullptr;
  }
  return character;
}

bool CNfCharacter::InitFromRow(int code, int size, std::string_view bytes) {
  const CESymbolRow* row = CESymbolTable::FindByCode(code);
  if (row == nullptr) return false;
  const bool typed = CESymbolTable::IsBaseRow(*row);
  if (typed && (bytes.empty() || bytes.size() > 2)) return false;
  const CESymbolStyle style = CESymbolTable::MadeStyle(*row);
  const CECharacterAttribute* attribute =
      CECharacterAttributeManager::GetInstance().GetAttribute(style.face, size, style.bold, style.italic);
  id_ = row->id;
  if (typed) {
    SetText(bytes, attribute);
  } else {
    SetCharacter(row->glyph, attribute);
  }
  return true;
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

CNfRetio* CNfRetio::Make(int size) {
  auto* ratio = new CNfRetio;
  if (!ratio->InitFromRow(kCode, size, {})) {
    delete ratio;
    return nullptr;
  }
  return ratio;
}

void CNfRetio::Measure(CEFontMetrics& metrics) {
  CNfCharacter::Measure(metrics);
  if (GetAttribute()->IsVertical()) {
    room_ = 0;
    return;
  }
  room_ = metrics.Select(*GetAttribute()).height / 6;
  CEGlyphBox box = GetGlyphBox();
  box.width = GkClampToInt(box.width + 2LL * room_);
  SetGlyphBox(box);
}

bool CNfRetio::DrawPart(GkSurface& surface) {
  if (room_ == 0) return CNfCharacter::DrawPart(surface);
  surface.SelectFont(GetAttribute()->GetLogFont(false));
  const GkRect glyph = GetGlyphRect();
  surface.TextOut({GkClampToInt(0LL + glyph.left + room_), glyph.top}, ShownBytes());
  return true;
}
