/*
 * Builds formula characters from symbol-table rows and maps them back to those rows. Make creates
 * the character, and InitFromRow finds the row by code, takes the attribute from the row's style,
 * and sets either the typed bytes or the row's glyph; only the row id is kept. GetSymbolRow finds
 * the row again from the id and the first byte, and GetCode and BuildExpression rely on it.
 * CNfRetio widens the ratio glyph's box on both sides in Measure and shifts the text by that room
 * in DrawPart.
 */
#include "formula/CNfCharacter.h"

#include "expression/CMExLeaves.h"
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
  // A failed init leaves a half-made object, so it is deleted here; the caller gets either a ready
  // character or null.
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
  // Base-face rows show the typed bytes, so an empty sequence or one longer than two bytes is
  // refused; other rows ignore bytes.
  if (typed && (bytes.empty() || bytes.size() > 2)) return false;
  const CESymbolStyle style = CESymbolTable::MadeStyle(*row);
  const CECharacterAttribute* attribute =
      CECharacterAttributeManager::GetInstance().GetAttribute(style.face, size, style.bold, style.italic);
  // id_ is set only after every check has passed, so a false return leaves the character
  // unchanged.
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
  // When no row has this id with this byte, the table's first row stands in, so callers always get
  // a row.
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
  // An unknown id falls back to the first row's id so that GetSymbolRow keeps working; the bytes
  // read by the base class stay as stored.
  if (CESymbolTable::FindById(id_) == nullptr) id_ = CESymbolTable::First().id;
}

void CNfCharacter::CopyCharacterFrom(const CECharacter& from) {
  CECharacter::CopyCharacterFrom(from);
  // Assumes from is a CNfCharacter; the id is copied along with the base fields.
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
  // The room is a sixth of the font height: a height of 60 gives a room of 10 and widens the box
  // by 20. Vertical writing gets no room.
  room_ = metrics.Select(*GetAttribute()).height / 6;
  CEGlyphBox box = GetGlyphBox();
  box.width = GkClampToInt(box.width + 2LL * room_);
  SetGlyphBox(box);
}

bool CNfRetio::DrawPart(GkSurface& surface) {
  // With no room the plain glyph is drawn; otherwise the text starts room_ in from the glyph
  // rect's left, centring it in the widened box.
  if (room_ == 0) return CNfCharacter::DrawPart(surface);
  surface.SelectFont(GetAttribute()->GetLogFont(false));
  const GkRect glyph = GetGlyphRect();
  surface.TextOut({GkClampToInt(0LL + glyph.left + room_), glyph.top}, ShownBytes());
  return true;
}

bool CNfCharacter::BuildExpression(CMExContainer& target) const {
  const CESymbolRow& row = GetSymbolRow();
  const int code = row.code;
  const char latin = CESymbolTable::LatinCharacter(row, GetByte1(), GetByte2());
  CMExPart* leaf = nullptr;
  // Codes are tested before the Latin character, and 'e' before digits and letters, so e never
  // becomes a variable. For example, '7' gives the value 7 and 'x' gives a variable; a row with no
  // Latin character fails without adding anything.
  if (code == 100 || code == 315) {
    leaf = new CMExFixedValue(CMExConstants::kPi);
  } else if (code == 108 || latin == 'e') {
    leaf = new CMExFixedValue(CMExConstants::kE);
  } else if (code == 106) {
    leaf = new CMExDegree;
  } else if (code == 180) {
    leaf = new CMExSign('+');
  } else if (code == 181) {
    leaf = new CMExSign('-');
  } else if (code == 182 || code == 903) {
    leaf = new CMExSign('*');
  } else if (code == 183) {
    leaf = new CMExSign('/');
  } else if (code == 907) {
    leaf = new CMExEqual;
  } else if (latin == '.') {
    leaf = new CMExPoint;
  } else if (latin >= '0' && latin <= '9') {
    leaf = new CMExValue(latin - '0');
  } else if (latin != 0) {
    leaf = new CMExVariable(latin);
  } else {
    return false;
  }
  target.AddTail(leaf);
  return true;
}
