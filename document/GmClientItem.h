#pragma once
// An object of another application embedded in the page. This platform
// cannot run such objects: an item read from a file keeps its record, its
// position and its storage exactly as they were, so saving the document
// again carries it through unchanged.

#include <cstdint>

#include "platform/GkCompoundFile.h"
#include "platform/GkGeometry.h"
#include "platform/GkObject.h"

class GmClientItem : public GkObject {
  GK_DECLARE_CLASS()

 public:
  /// The only item record layout there is.
  static constexpr std::int32_t kRecordVersion = 256;

  void Serialize(GkArchive& ar) override;

  std::uint32_t GetItemNumber() const { return itemNumber_; }
  /// The name of the item's storage in the document file.
  std::string GetStorageName() const;
  const GkRect& GetItemPosition() const { return position_; }
  const GkStorageEntry& GetStorage() const { return storage_; }
  void SetStorage(GkStorageEntry storage) { storage_ = std::move(storage); }

 private:
  std::uint32_t itemNumber_ = 0;
  std::uint32_t itemState_ = 0;
  std::uint16_t itemFlags_ = 0;
  std::uint32_t drawAspect_ = 1;
  GkRect position_{10, 10, 210, 210};
  GkStorageEntry storage_;
};
