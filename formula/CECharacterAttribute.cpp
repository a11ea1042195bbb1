#include "formula/CECharacterAttribute.h"

#include "formula/CECharacterAttributeManager.h"
#include "platform/GkArchive.h"

const GkClassInfo CECharacterAttribute::kClassInfo{"CECharacterAttribute", 100, nullptr, &CECharacterAttribute::Create};

GkObject* CECharacterAttribute::Create() { return new CECharacterAttribute; }

CECharacterAttribute::CECharacterAttribute(std::string_view face, int size, int bold, int italic)
    : face_(face), size_(size), bold_(bold), italic_(italic) {}

bool CECharacterAttribute::HasValues(std::string_view face, int size, int bold, int italic) const {
  return face_ == face && size_ == size && bold_ == bold && italic_ == italic;
}

void CECharacterAttribute::Serialize(GkArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteString(face_);
    ar << size_ << bold_ << italic_;
    return;
  }
  face_ = ar.ReadString();
  ar >> size_ >> bold_ >> italic_;
  CECharacterAttributeManager::GetInstance().Adopt(this);
}

void CECharacterAttribute::DeleteUnclaimed() {
  if (!managed_) delete this;
}
