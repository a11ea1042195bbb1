/*
 * Holds one font record and turns it into a drawing font. GetLogFont builds an upright and a
 * vertical font on first use and caches them. Serialize writes or reads the four values, and hands
 * a read record to the attribute manager; the manager's managed_ flag keeps DeleteUnclaimed from
 * deleting it.
 */
#include "formula/CECharacterAttribute.h"

#include <algorithm>

#include "formula/CECharacterAttributeManager.h"
#include "formula/CEFaces.h"
#include "platform/GkArchive.h"

const GkClassInfo CECharacterAttribute::kClassInfo{"CECharacterAttribute", 100, nullptr, &CECharacterAttribute::Create};

GkObject* CECharacterAttribute::Create() { return new CECharacterAttribute; }

CECharacterAttribute::CECharacterAttribute(std::string_view face, int size, int bold, int italic)
    : face_(face), size_(size), bold_(bold), italic_(italic) {}

bool CECharacterAttribute::HasValues(std::string_view face, int size, int bold, int italic) const {
  return face_ == face && size_ == size && bold_ == bold && italic_ == italic;
}

const GkLogFont& CECharacterAttribute::GetLogFont(bool vertical) const {
  // Slot 1 caches the vertical font and slot 0 the upright one. The optional is filled before its
  // fields are set, so later calls return this same object.
  std::optional<GkLogFont>& made = logFonts_[vertical ? 1 : 0];
  if (made) return *made;
  GkLogFont& font = made.emplace();
  std::string_view face = face_;
  if (face == CEFaces::kTimesNewRoman) face = CEFaces::kRoman;
  if (vertical && face == CEFaces::kEudc) face = CEFaces::kVerticalEudc;
  font.SetFaceName(face);
  // Tenths of a point to 0.01 mm: x 254 / 720, reduced.
  const long long height = static_cast<long long>(size_) * 127 / 36;
  // The product is taken in long long so a huge size cannot overflow int, and a zero or negative
  // size is clamped up to a height of 1.
  font.lfHeight = -static_cast<std::int32_t>(std::clamp<long long>(height, 1, kMaxCharacterHeight));
  font.lfWeight = bold_ != 0 ? 700 : 400;
  font.lfItalic = italic_ != 0 ? 1 : 0;
  if (vertical) {
    font.lfEscapement = 2700;
    font.lfOrientation = 2700;
  }
  return font;
}

void CECharacterAttribute::Serialize(GkArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteString(face_);
    ar << size_ << bold_ << italic_;
    return;
  }
  face_ = ar.ReadString();
  ar >> size_ >> bold_ >> italic_;
  // The cached fonts were made from the old values, so they are dropped before the record is
  // adopted.
  logFonts_ = {};
  CECharacterAttributeManager::GetInstance().Adopt(this);
}

void CECharacterAttribute::DeleteUnclaimed() {
  if (!managed_) delete this;
}
