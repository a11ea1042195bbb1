#include "formula/CEPartContainer.h"

#include <climits>
#include <cstdint>

#include "formula/CEContainerLine.h"
#include "formula/CEFieldSerialization.h"
#include "formula/CEReadSession.h"
#include "formula/CESpecialCharacters.h"
#include "platform/GkArchive.h"

const GkClassInfo CEPartContainer::kClassInfo{"CEPartContainer", 100, &CEContainer::kClassInfo,
                                              &CEPartContainer::Create};
const GkClassInfo CEHorizontalContainer::kClassInfo{"CEHorizontalContainer", 100, &CEPartContainer::kClassInfo,
                                                    &CEHorizontalContainer::Create};
const GkClassInfo CEVerticalContainer::kClassInfo{"CEVerticalContainer", 100, &CEPartContainer::kClassInfo,
                                                  &CEVerticalContainer::Create};

GkObject* CEPartContainer::Create() { return new CEPartContainer; }
GkObject* CEHorizontalContainer::Create() { return new CEHorizontalContainer; }
GkObject* CEVerticalContainer::Create() { return new CEVerticalContainer; }

namespace {

// Origins read from files can be anything.
int SaturatingAdd(int a, int b) {
  const std::int64_t sum = std::int64_t{a} + b;
  return sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : static_cast<int>(sum);
}

}  // namespace

CEPartContainer::~CEPartContainer() { delete firstLine_; }

std::vector<CEContainerLine*> CEPartContainer::GetLineRecords() const {
  std::vector<CEContainerLine*> records = CEContainer::GetLineRecords();
  if (firstLine_ != nullptr) records.push_back(firstLine_);
  return records;
}

void CEPartContainer::OffsetAll(GkPoint offset) {
  origin_ = {SaturatingAdd(origin_.x, offset.x), SaturatingAdd(origin_.y, offset.y)};
  GkRect cell = GetCellRect();
  cell.OffsetRect(offset.x, offset.y);
  CEContainer::SetCellRect(cell);
}

void CEPartContainer::MakeFirstLine() {
  if (firstLine_ != nullptr) return;
  firstLine_ = new CEContainerLine;
  firstLine_->SetContainer(this);
}

bool CEPartContainer::AppendEndMarker(const CECharacterAttribute* attribute) {
  if (!CEContainer::AppendEndMarker(attribute)) return false;
  MakeFirstLine();
  if (firstLine_->GetFirstElement() == nullptr) firstLine_->SetFirstElement(GetFirstChild());
  GetEndMarker()->AttachLine(firstLine_);
  return true;
}

void CEPartContainer::SerializeFields(GkArchive& ar) {
  CEContainer::SerializeFields(ar);
  if (ar.IsStoring()) {
    ar.WriteObject(firstLine_);
    CESerializePoint(ar, origin_);
    return;
  }
  GkObject* line = ar.ReadObject(&CEContainerLine::kClassInfo);
  if (line != nullptr) {
    if (!CEReadSession::Find(ar)->Claim(line)) {
      throw GkArchiveException(GkArchiveError::kBadIndex, "a line record owned twice");
    }
    firstLine_ = static_cast<CEContainerLine*>(line);
  }
  CESerializePoint(ar, origin_);
}

void CEPartContainer::FinishReading() {
  CEContainer::FinishReading();
  MakeFirstLine();
  GetFirstChild()->AttachLine(firstLine_);
}
