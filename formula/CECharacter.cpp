#include "formula/CECharacter.h"

#include <algorithm>
#include <array>

#include "formula/CECharacterAttribute.h"
#include "formula/CECharacterAttributeManager.h"
#include "formula/CEFaces.h"
#include "formula/CEFormulaSettings.h"
#include "formula/CESymbolTable.h"
#include "platform/GkArchive.h"

const GkClassInfo CECharacter::kClassInfo{"CECharacter", 100, &CEPart::kClassInfo, &CECharacter::Create};

namespace {

CECharacterAttributeManager& Attributes() { return CECharacterAttributeManager::GetInstance(); }

// The rows TrimRelationSpaces and the like treat as relations.
constexpr std::array<int, 18> kRelationCodes{905, 906, 908, 909, 911, 912, 913, 914, 910,
                                             800, 801, 802, 803, 806, 807, 808, 809, 810};

// The glyph older documents stored for what the italic face now has at 0xC4.
constexpr std::uint8_t kOldItalicGlyph = 0xB7;
constexpr std::uint8_t kItalicGlyph = 0xC4;

}  // namespace

GkObject* CECharacter::Create() { return new CECharacter; }

CECharacter::CECharacter() : attribute_(Attributes().GetDefaultAttribute()) {}

void CECharacter::SetAttribute(const CECharacterAttribute* attribute) {
  if (attribute != nullptr) attribute_ = attribute;
}

void CECharacter::GetText(std::string& out) const {
  if (b1_ == 0) return;
  out.push_back(static_cast<char>(b1_));
  if (b2_ != 0) out.push_back(static_cast<char>(b2_));
}

void CECharacter::SetBold(int bold) { attribute_ = Attributes().WithBold(*attribute_, bold); }
void CECharacter::SetItalic(int italic) { attribute_ = Attributes().WithItalic(*attribute_, italic); }

int CECharacter::IsBold(int& all) const {
  const int bold = attribute_->GetBold();
  if (bold == 0) all = 0;
  return bold;
}

int CECharacter::IsItalic(int& all) const {
  const int italic = attribute_->GetItalic();
  if (italic == 0) all = 0;
  return italic;
}

CEPart* CECharacter::Clone() const {
  auto* copy = static_cast<CECharacter*>(GetClassInfo().create());
  copy->CopyCharacterFrom(*this);
  return copy;
}

void CECharacter::CopyCharacterFrom(const CECharacter& from) {
  CopyPartFields(from);
  b1_ = from.b1_;
  b2_ = from.b2_;
  attribute_ = from.attribute_;
}

void CECharacter::CopyAttributes(const CEPart& from) {
  if (const auto* character = dynamic_cast<const CECharacter*>(&from)) attribute_ = character->attribute_;
}

void CECharacter::RescaleSize(int from, int to) {
  attribute_ = Attributes().WithSize(*attribute_, CECharacterAttributeManager::RescaleSize(from, to, attribute_->GetSize()));
}

void CECharacter::ReplaceFace(std::string_view from, std::string_view to) {
  if (attribute_->GetFace() == from) attribute_ = Attributes().WithFace(*attribute_, to);
}

void CECharacter::SetJapaneseFace(int mode) {
  if (mode == 1) ReplaceFace(CEFaces::kPMincho, CEFaces::kPGothic);
  if (mode == 2) ReplaceFace(CEFaces::kPGothic, CEFaces::kPMincho);
}

void CECharacter::SetRomanFace(int schoolType) {
  if (schoolType == 3) ReplaceFace(CEFaces::kJuniorRomanItalic, CEFaces::kRomanItalic);
  if (schoolType == 2) ReplaceFace(CEFaces::kRomanItalic, CEFaces::kJuniorRomanItalic);
}

void CECharacter::GetMaxSize(int& size) const { size = std::max(size, attribute_->GetSize()); }

void CECharacter::SetText(std::string_view bytes, const CECharacterAttribute* attribute) {
  b1_ = bytes.size() > 0 ? static_cast<std::uint8_t>(bytes[0]) : 0;
  b2_ = bytes.size() > 1 ? static_cast<std::uint8_t>(bytes[1]) : 0;
  SetAttribute(attribute);
}

void CECharacter::SetCharacter(int code, const CECharacterAttribute* attribute) {
  b1_ = static_cast<std::uint8_t>(code);
  b2_ = 0;
  SetAttribute(attribute);
}

bool CECharacter::IsRelationSymbol() const {
  const std::string& face = attribute_->GetFace();
  if (b2_ != 0 || (face != CEFaces::kKigou1 && face != CEFaces::kKigou2)) return false;
  return std::any_of(kRelationCodes.begin(), kRelationCodes.end(), [&](int code) {
    const CESymbolRow& row = *CESymbolTable::FindByCode(code);
    const CESymbolStyle style = CESymbolTable::MadeStyle(row);
    return row.glyph == b1_ && attribute_->HasValues(style.face, attribute_->GetSize(), style.bold, style.italic);
  });
}

void CECharacter::InitSpecial(const CECharacterAttribute* attribute) { SetAttribute(attribute); }

void CECharacter::SerializeFields(GkArchive& ar) {
  CEPart::SerializeFields(ar);
  if (ar.IsStoring()) {
    ar << b1_ << b2_ << std::uint8_t{0};
    ar.WriteObject(attribute_);
    return;
  }
  std::uint8_t terminator = 0;
  ar >> b1_ >> b2_ >> terminator;
  const auto* read = static_cast<const CECharacterAttribute*>(ar.ReadObject(&CECharacterAttribute::kClassInfo));
  if (read == nullptr) throw GkArchiveException(GkArchiveError::kBadValue, "a character without attribute");
  std::string_view face = read->GetFace();
  if (face == CEFaces::kOldKigou1) face = CEFaces::kKigou1;
  if (face == CEFaces::kOldKigou2) face = CEFaces::kKigou2;
  if (face == CEFaces::kRomanItalic && b1_ == kOldItalicGlyph && b2_ == 0) b1_ = kItalicGlyph;
  attribute_ = Attributes().GetAttribute(face, read->GetSize(), read->GetBold(), read->GetItalic());
  SetJapaneseFace(CEFormulaSettings::Program().japaneseFaceWhileReading);
}
