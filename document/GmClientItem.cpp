/*
 * Registers the class so archives can create it by name, and reads or writes its fixed record:
 * version, item number, state, flags, draw aspect, position rectangle.
 */
#include "document/GmClientItem.h"

#include "platform/GkArchive.h"

const GkClassInfo GmClientItem::kClassInfo{"GmClientItem", 0, nullptr, []() -> GkObject* { return new GmClientItem; }};

// Item 3 has the storage "Embedding 3".
std::string GmClientItem::GetStorageName() const { return "Embedding " + std::to_string(itemNumber_); }

void GmClientItem::Serialize(GkArchive& ar) {
  if (ar.IsStoring()) {
    ar << kRecordVersion << itemNumber_ << itemState_ << itemFlags_ << drawAspect_;
    ar.WriteRect(position_);
    return;
  }
  std::int32_t version = 0;
  ar >> version;
  if (version != kRecordVersion) throw GkArchiveException(GkArchiveError::kBadValue, "unknown embedded item record");
  std::uint32_t number = 0, state = 0, aspect = 0;
  std::uint16_t flags = 0;
  ar >> number >> state >> flags >> aspect;
  const GkRect position = ar.ReadRect();
  // Values are read into locals and assigned only after the whole record, rectangle included, was
  // read, so a throw partway leaves the item unchanged.
  itemNumber_ = number;
  itemState_ = state;
  itemFlags_ = flags;
  drawAspect_ = aspect;
  position_ = position;
}
