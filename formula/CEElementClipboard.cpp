#include "formula/CEElementClipboard.h"

#include "formula/CECharacterAttributeManager.h"
#include "formula/CESpecialCharacters.h"
#include "platform/GkArchive.h"

namespace CEElementClipboard {

std::vector<std::uint8_t> ToBytes(const std::vector<const CEPart*>& elements) {
  std::vector<GkObject*> list;
  for (const CEPart* element : elements) {
    if (element != nullptr && !CEIsEndMarker(*element)) list.push_back(const_cast<CEPart*>(element));
  }
  GkMemoryStream stream;
  GkArchive ar(stream, GkArchive::kStoring);
  ar.WriteObjectList(list);
  return stream.Bytes();
}

std::vector<std::unique_ptr<CEPart>> FromBytes(const std::vector<std::uint8_t>& bytes) {
  // Whatever happens, the attributes only this read referred to go with it.
  struct ReleaseAttributes {
    ~ReleaseAttributes() { CECharacterAttributeManager::GetInstance().ReleaseDiscarded(); }
  } release;
  std::vector<std::unique_ptr<CEPart>> elements;
  GkMemoryStream stream(bytes);
  GkArchive ar(stream, GkArchive::kLoading);
  std::vector<GkObject*> read;
  ar.ReadObjectList(read, &CEPart::kClassInfo, true);
  bool damaged = false;
  for (GkObject* object : read) {
    auto* element = static_cast<CEPart*>(object);
    if (element == nullptr || CEIsEndMarker(*element)) damaged = true;
    elements.emplace_back(element);
  }
  if (damaged) throw GkArchiveException(GkArchiveError::kBadValue, "an end marker or nothing on the clipboard");
  return elements;
}

}  // namespace CEElementClipboard
