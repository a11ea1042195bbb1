/*
 * Implements the root element of a formula, which owns one content construct among its children.
 * The Create operations build the content through CEMakeContent or a class factory, and all of
 * them go through TakeContent and SetContent, which place it before the end marker and attach it
 * to the first line. content_ is kept in step with the children by ChildLeaving, CopyChildrenFrom
 * and reading. Drawing adds a question frame and an editing mark after the children.
 */
#include "formula/CENumericalFormula.h"

#include "formula/CEFormulaSettings.h"
#include "formula/CESpecialCharacters.h"
#include "platform/GkArchive.h"
#include "platform/GkNumeric.h"
#include "platform/GkSurface.h"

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

// A new formula takes the program's current settings; reading a document overwrites them with the
// stored values.
CENumericalFormula::CENumericalFormula()
    : schoolType_(CEFormulaSettings::Program().schoolType),
      displaySetting_(CEFormulaSettings::Program().displaySetting) {
  SetBackgroundColor(kBackground);
}

bool CENumericalFormula::SetContent(CEPartContainer* construct) {
  // A null construct, one that already has a parent, or the formula itself is refused without any
  // change.
  if (construct == nullptr || construct->GetParent() != nullptr || construct == this) return false;
  // An end marker is made if missing, so there is always a place to insert before.
  if (GetEndMarker() == nullptr) AppendEndMarker(nullptr);
  // Insertion comes first: if it fails, the old content stays as it was.
  if (!InsertBefore(GetEndMarker(), construct)) return false;
  if (content_ != nullptr) content_->Delete();
  content_ = construct;
  // Attaching the construct to the first line gives its elements the line's offsets in GetRect and
  // GetGlyphRect.
  construct->AttachLine(GetFirstLine());
  return true;
}

bool CENumericalFormula::TakeContent(CEPartContainer* made, int size) {
  if (made == nullptr) return false;
  // A construct that could not be placed is deleted here, so the caller never has to.
  if (!SetContent(made)) {
    delete made;
    return false;
  }
  // The size is kept only when the content was placed.
  contentSize_ = size;
  return true;
}

bool CENumericalFormula::CreateContent(CEContentKind kind, const CEContentRequest& request) {
  return TakeContent(CEMakeContent(kind, request), request.size);
}

bool CENumericalFormula::CreateContentOfClass(const GkClassInfo& cls, int size) {
  // A class with no factory cannot be made.
  if (cls.create == nullptr) return false;
  GkObject* made = cls.create();
  auto* construct = dynamic_cast<CEPartContainer*>(made);
  // The object is deleted when it is not a part container or InitContent refuses the size.
  if (construct == nullptr || !construct->InitContent(size)) {
    delete made;
    return false;
  }
  return TakeContent(construct, size);
}

bool CENumericalFormula::CreateNumericalFormula(const CEContainer* source, int size) {
  return CreateContent(CEContentKind::kNumericalFormula, {.size = size, .source = source});
}

bool CENumericalFormula::CreateMatrix(int columns, int rows, int size) {
  // Counts are checked here for the matrix, table and plural formula; for the other kinds they are
  // left to CEMakeContent.
  if (columns <= 0 || rows <= 0) return false;
  return CreateContent(CEContentKind::kMatrix, {.size = size, .columns = columns, .rows = rows});
}

bool CENumericalFormula::CreateTable(int columns, int rows, int size, int style) {
  if (columns <= 0 || rows <= 0) return false;
  return CreateContent(CEContentKind::kTable, {.size = size, .columns = columns, .rows = rows, .style = style});
}

bool CENumericalFormula::CreatePluralFormula(int rows, int size) {
  if (rows <= 0) return false;
  return CreateContent(CEContentKind::kPluralFormula, {.size = size, .rows = rows});
}

bool CENumericalFormula::CreateLongMultiplication(int rows, int size) {
  return CreateContent(CEContentKind::kLongMultiplication, {.size = size, .rows = rows});
}

bool CENumericalFormula::CreateLongDivision(int rows, int size) {
  return CreateContent(CEContentKind::kLongDivision, {.size = size, .rows = rows});
}

bool CENumericalFormula::CreateLongAddition(int rows, int size) {
  return CreateContent(CEContentKind::kLongAddition, {.size = size, .rows = rows});
}

bool CENumericalFormula::CreateLongSubtraction(int size) {
  return CreateContent(CEContentKind::kLongSubtraction, {.size = size});
}

bool CENumericalFormula::CreateLongCordMultiplication(int size) {
  return CreateContent(CEContentKind::kLongCordMultiplication, {.size = size});
}

bool CENumericalFormula::DrawPart(GkSurface& surface) {
  // The guard restores the surface state the formula changed when DrawPart returns.
  GkSurfaceStateGuard guard(surface);
  surface.SetBkTransparent(true);
  surface.SelectBrush(GkBrush::Null());
  const bool drawn = CEPartContainer::DrawPart(surface);
  const GkRect glyph = GetGlyphRect();
  // The dotted frame is drawn only on screen, for question mode 2 with value B 0.
  if (IsQuestionMode2() && !surface.IsPrinting() && GetQuestionValueB() == 0) {
    surface.SelectPen({GkPen::kDot, 0, GkRgb(0, 0, 0)});
    surface.SelectBrush(GkBrush::Null());
    surface.Rectangle(glyph);
  }
  if (editing_) {
    // An open box: up a quarter of the height at both sides.
    GkRect box = glyph;
    // With a glyph from 0 to 460, the box spans 30 to 430 and rise is 100, so the sides run from
    // 330 down to 430 and are joined along the bottom.
    box.DeflateRect(0, 30);
    const int rise = GkClampToInt((0LL + box.bottom - box.top) / 4);
    const GkPoint mark[] = {{box.left, box.bottom - rise}, {box.left, box.bottom},
                            {box.right, box.bottom}, {box.right, box.bottom - rise}};
    surface.SelectPen(GkPen::Solid(0, 0xFF0000));
    surface.Polyline(mark, 4);
  }
  return drawn;
}

CEPart* CENumericalFormula::HitTestChildren(GkPoint point) {
  // The content is tried first, so its elements win over other children that overlap it.
  if (content_ != nullptr) {
    if (CEPart* hit = content_->HitTest(point)) return hit;
  }
  return CEPartContainer::HitTestChildren(point);
}

void CENumericalFormula::SetSchoolType(int schoolType) {
  // The school type is also passed to SetRomanFace.
  schoolType_ = schoolType;
  SetRomanFace(schoolType);
}

void CENumericalFormula::CopyChildrenFrom(const CEContainer& source) {
  const auto* formula = dynamic_cast<const CENumericalFormula*>(&source);
  // Where the content sits among the children copied (read before copying:
  // source may be this formula).
  int contentIndex = -1;
  // The index counts only the children that will be copied: for source children A, content, end
  // marker, contentIndex is 1.
  if (formula != nullptr && formula->content_ != nullptr) {
    int index = 0;
    source.ForEachChild([&](const CEPart& child) {
      if (&child == formula->content_) contentIndex = index;
      if (IsCopied(child)) ++index;
    });
    // Size, school type and display setting are read before copying as well, since source may be
    // this formula.
    contentSize_ = formula->contentSize_;
    schoolType_ = formula->schoolType_;
    displaySetting_ = formula->displaySetting_;
  }
  CEPartContainer::CopyChildrenFrom(source);
  // Reset so content_ never keeps pointing at a child the copy replaced; it stays null when the
  // source had no content.
  content_ = nullptr;
  int index = 0;
  ForEachChild([&](CEPart& child) {
    // The cast relies on the copy at that index being a part container, as the source's content
    // was.
    if (index++ == contentIndex) content_ = static_cast<CEPartContainer*>(&child);
  });
}

void CENumericalFormula::ChildLeaving(CEPart& child) {
  CEPartContainer::ChildLeaving(child);
  // Clearing content_ when the content leaves keeps it from pointing at a removed child.
  if (&child == content_) content_ = nullptr;
}

void CENumericalFormula::SerializeFields(GkArchive& ar) {
  CEPartContainer::SerializeFields(ar);
  if (ar.IsStoring()) {
    ar.WriteObject(content_);
    ar << contentSize_ << schoolType_ << displaySetting_;
    return;
  }
  // The base fields, children included, are read first, so the content arrives as a reference that
  // must already be one of this formula's children.
  auto* content = static_cast<CEPartContainer*>(ar.ReadObject(&CEPartContainer::kClassInfo));
  if (content != nullptr && content->GetParent() != this) {
    throw GkArchiveException(GkArchiveError::kBadValue, "a formula whose content is not its child");
  }
  content_ = content;
  ar >> contentSize_;
  // Documents before version 104 carry no school type or display setting and take the constants
  // instead.
  if (ar.GetFileVersion() >= kVersionWithSchoolType) {
    ar >> schoolType_ >> displaySetting_;
  } else {
    schoolType_ = kOldSchoolType;
    displaySetting_ = kOldDisplaySetting;
  }
}

void CENumericalFormula::FinishReading() {
  CEPartContainer::FinishReading();
  // Done after the whole read, as SetContent does for new content.
  if (content_ != nullptr) content_->AttachLine(GetFirstLine());
}
