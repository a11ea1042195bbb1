#include "formula/CENumericalFormula.h"

#include "formula/CEFormulaSettings.h"
#include "formula/CESpecialCharacters.h"
#include "platform/GkArchive.h"

const GkClassInfo CENumericalFormula::kClassInfo{"CENumericalFormula", 100, &CEPartContainer::kClassInfo,
                                                 &CENumericalFormula::Create};

namespace {

// What documents older than version 104 stand for.
constexpr int kOldSchoolType = 3;
constexpr int kOldDisplaySetting = 0;
constexpr int kVersionWithSchoolType = 104;

// The children CopyChildrenFrom copies, in order.
bool IsCopied(const CEPart& child) { return !CEIsEndMarker(child) && !CEIsSoftBreak(child); }

}  // namespace

GkObject* CENumericalFormula::Create() { return new CENumericalFormula; }

CENumericalFormula::CENumericalFormula()
    : schoolType_(CEFormulaSettings::Program().schoolType),
      displaySetting_(CEFormulaSettings::Program().displaySetting) {
  SetBackgroundColor(kBackground);
}

bool CENumericalFormula::SetContent(CEPartContainer* construct) {
  if (construct == nullptr || construct->GetParent() != nullptr || construct == this) return false;
  if (GetEndMarker() == nullptr) AppendEndMarker(nullptr);
  if (!InsertBefore(GetEndMarker(), construct)) return false;
  if (content_ != nullptr) content_->Delete();
  content_ = construct;
  construct->AttachLine(GetFirstLine());
  return true;
}

void CENumericalFormula::SetSchoolType(int schoolType) {
  schoolType_ = schoolType;
  SetRomanFace(schoolType);
}

void CENumericalFormula::CopyChildrenFrom(const CEContainer& source) {
  const auto* formula = dynamic_cast<const CENumericalFormula*>(&source);
  // Where the content sits among the children copied (read before copying:
  // source may be this formula).
  int contentIndex = -1;
  if (formula != nullptr && formula->content_ != nullptr) {
    int index = 0;
    source.ForEachChild([&](const CEPart& child) {
      if (&child == formula->content_) contentIndex = index;
      if (IsCopied(child)) ++index;
    });
    contentSize_ = formula->contentSize_;
    schoolType_ = formula->schoolType_;
    displaySetting_ = formula->displaySetting_;
  }
  CEPartContainer::CopyChildrenFrom(source);
  content_ = nullptr;
  int index = 0;
  ForEachChild([&](CEPart& child) {
    if (index++ == contentIndex) content_ = static_cast<CEPartContainer*>(&child);
  });
}

void CENumericalFormula::ChildLeaving(CEPart& child) {
  CEPartContainer::ChildLeaving(child);
  if (&child == content_) content_ = nullptr;
}

void CENumericalFormula::SerializeFields(GkArchive& ar) {
  CEPartContainer::SerializeFields(ar);
  if (ar.IsStoring()) {
    ar.WriteObject(content_);
    ar << contentSize_ << schoolType_ << displaySetting_;
    return;
  }
  auto* content = static_cast<CEPartContainer*>(ar.ReadObject(&CEPartContainer::kClassInfo));
  if (content != nullptr && content->GetParent() != this) {
    throw GkArchiveException(GkArchiveError::kBadValue, "a formula whose content is not its child");
  }
  content_ = content;
  ar >> contentSize_;
  if (ar.GetFileVersion() >= kVersionWithSchoolType) {
    ar >> schoolType_ >> displaySetting_;
  } else {
    schoolType_ = kOldSchoolType;
    displaySetting_ = kOldDisplaySetting;
  }
}

void CENumericalFormula::FinishReading() {
  CEPartContainer::FinishReading();
  if (content_ != nullptr) content_->AttachLine(GetFirstLine());
}
