#include "formula/CEElementClipboard.h"

#include <unordered_set>

#include "formula/CECharacterAttributeManager.h"
#include "formula/CEContainer.h"
#include "formula/CESpecialCharacters.h"
#include "platform/GkArchive.h"

namespace CEElementClipboard {

std::vector<std::uint8_t> ToBytes(const std::vector<const CEPart*>& elements) {
  // Each element is owned once in the data: one that lies inside another
  // listed element goes with it, one named twice goes once.
  const std::unordered_set<const CEPart*> listed(elements.begin(), elements.end());
  const auto insideListed = [&listed](const CEPart& element) {
    for (const CEPart* p = element.GetParent(); p != nullptr; p = p->GetParent()) {
      if (listed.count(p) != 0) return true;
    }
    return false;
  };
  std::unordered_set<const CEPart*> written;
  std::vector<GkObject*> list;
  for (const CEPart* element : elements) {
    if (element == nullptr || CEIsEndMarker(*element) || insideListed(*element)) continue;
    if (written.insert(element).second) list.push_back(const_cast<CEPart*>(element));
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
