/*
 * Implements the base formula element. It stores a real flag, a cell rectangle, a glyph box and a
 * style flag, and places them on the page by adding the origins of the enclosing part containers
 * and the line's offset. Most virtual operations are defaults that either do nothing or pass the
 * question to the parent. The destructor unlinks the element from its parent, and Delete detaches
 * it before deleting.
 */
#include "formula/CEPart.h"

#include "formula/CEContainer.h"
#include "formula/CEContainerLine.h"
#include "formula/CEPartContainer.h"
#include "formula/CEReadSession.h"
#include "platform/GkArchive.h"
#include "platform/GkNumeric.h"

const GkClassInfo CEPart::kClassInfo{"CEPart", 100, nullptr, &CEPart::Create};
const GkClassInfo CEDummyPart::kClassInfo{"CEDummyPart", 100, &CEPart::kClassInfo, &CEDummyPart::Create};

GkObject* CEPart::Create() { return new CEPart; }
GkObject* CEDummyPart::Create() { return new CEDummyPart; }

CEPart::~CEPart() {
  // Unlinking keeps the parent from holding a pointer to a destroyed element.
  if (parent_ != nullptr) parent_->Unlink(*this);
  CEReadSession::Forget(this);
}

void CEPart::Serialize(GkArchive& ar) {
  // FinishReading runs only on loading, after every field has been read and inside the read
  // session.
  CEReadSession::Serialize(ar, *this, [&] {
    SerializeFields(ar);
    if (ar.IsLoading()) FinishReading();
  });
}

void CEPart::SerializeFields(GkArchive& ar) {
  // Storing and loading use the same order: real flag, cell rectangle, the four glyph box values,
  // style flag.
  if (ar.IsStoring()) {
    ar << realFlag_;
    ar.WriteRect(cellRect_);
    ar << glyphBox_.xOffset << glyphBox_.ascent << glyphBox_.width << glyphBox_.height << styleFlag_;
  } else {
    ar >> realFlag_;
    cellRect_ = ar.ReadRect();
    ar >> glyphBox_.xOffset >> glyphBox_.ascent >> glyphBox_.width >> glyphBox_.height >> styleFlag_;
  }
}

// The id and background are copied as well, but not the parent, siblings or line.
void CEPart::CopyPartFields(const CEPart& from) {
  realFlag_ = from.realFlag_;
  cellRect_ = from.cellRect_;
  glyphBox_ = from.glyphBox_;
  styleFlag_ = from.styleFlag_;
  background_ = from.background_;
  id_ = from.id_;
}

// ---------------------------------------------------------------------------
// Layout, drawing and where the element is

bool CEPart::BuildExpression(CMExContainer&) const { return true; }

void CEPart::Measure(CEFontMetrics&) {}
bool CEPart::DrawPart(GkSurface&) { return true; }
bool CEPart::DrawEditFrame(GkSurface&) { return true; }

GkPoint CEPart::GetFrameOrigin() const {
  // Sums of many nested origins are kept in 64 bits and clamped only at the end.
  long long x = 0;
  long long y = 0;
  for (const CEContainer* c = parent_; c != nullptr; c = c->GetParent()) {
    // Only part containers add an origin; other ancestors are passed over.
    if (const auto* frame = dynamic_cast<const CEPartContainer*>(c)) {
      x += frame->GetOrigin().x;
      y += frame->GetOrigin().y;
    }
  }
  return {GkClampToInt(x), GkClampToInt(y)};
}

GkPoint CEPart::GetLineOffset() const {
  return line_ != nullptr ? GkPoint{line_->GetX(), line_->GetTopY()} : GkPoint{};
}

GkRect CEPart::GetRect() const {
  const GkPoint frame = GetFrameOrigin();
  const GkPoint line = GetLineOffset();
  GkRect rect = cellRect_;
  // The cell rectangle is shifted by the frame origin plus the line offset, which is (0, 0)
  // without a line.
  rect.OffsetRect(GkClampToInt(0LL + frame.x + line.x), GkClampToInt(0LL + frame.y + line.y));
  return rect;
}

GkRect CEPart::GetGlyphRect() const {
  const GkPoint frame = GetFrameOrigin();
  long long left = 0LL + frame.x + cellRect_.left;
  long long top = 0LL + frame.y + cellRect_.top;
  if (line_ != nullptr) {
    // Frame (0, 0), cell left 10 and top 0, line x 100, baseline 50, xOffset 5, ascent 40, width
    // 20 and height 50 give (105, 10, 125, 60).
    left += 0LL + line_->GetX() - glyphBox_.xOffset;
    top += 0LL + line_->GetBaselineY() - glyphBox_.ascent;
  }
  return {GkClampToInt(left), GkClampToInt(top), GkClampToInt(left + glyphBox_.width),
          GkClampToInt(top + glyphBox_.height)};
}

CEPart* CEPart::HitAnswer(GkPoint point, const GkRect& hit) {
  const bool vertical = parent_ != nullptr && parent_->IsVerticalWriting();
  // Both sides are doubled to avoid halving: for left 10 and right 30, middle2 is 40.
  const long long middle2 = vertical ? 0LL + hit.top + hit.bottom : 0LL + hit.left + hit.right;
  const long long at2 = 2LL * (vertical ? point.y : point.x);
  // A point at or past the middle answers the next element (x 20 gives at2 40, hence next), unless
  // there is none.
  return at2 >= middle2 && next_ != nullptr ? next_ : this;
}

CEPart* CEPart::HitTest(GkPoint point) {
  // The glyph rectangle is tried before the cell rectangle.
  for (const GkRect& hit : {GetGlyphRect(), GetRect()}) {
    if (hit.PtInRect(point)) return HitAnswer(point, hit);
  }
  return nullptr;
}

// ---------------------------------------------------------------------------
// Questions and the rest

int CEPart::ChildQuery1(int, int) { return 0; }
CEPart* CEPart::ChildQuery2(int, int) { return nullptr; }
int CEPart::ChildQuery3(int, int, int, int) { return 0; }

// Neighbour questions go to the parent, with this element as the one asked about.
CEPart* CEPart::GetPartBefore(CEPart*) { return parent_ != nullptr ? parent_->GetPartBefore(this) : nullptr; }
CEPart* CEPart::GetPartAfter(CEPart*) { return parent_ != nullptr ? parent_->GetPartAfter(this) : nullptr; }
CEPart* CEPart::GetPartAbove(CEPart*) { return parent_ != nullptr ? parent_->GetPartAbove(this) : nullptr; }
CEPart* CEPart::GetPartBelow(CEPart*) { return parent_ != nullptr ? parent_->GetPartBelow(this) : nullptr; }

bool CEPart::Delete() {
  // When detaching fails, nothing is deleted and the answer is false; an element without a parent
  // is deleted directly.
  if (parent_ != nullptr && !Detach()) return false;
  delete this;
  return true;
}

// Detaching succeeds only when the parent's RemoveChild hands back this very element.
bool CEPart::Detach() { return parent_ != nullptr && parent_->RemoveChild(this) == this; }

CEPart* CEPart::GetEditTarget(int) { return this; }

void CEPart::GetText(std::string&) const {}

bool CEPart::IsQuestionMode1() const { return parent_ != nullptr && parent_->IsQuestionMode1(); }
bool CEPart::IsQuestionMode2() const { return parent_ != nullptr && parent_->IsQuestionMode2(); }
bool CEPart::IsQuestionMode3() const { return parent_ != nullptr && parent_->IsQuestionMode3(); }
int CEPart::GetQuestionValueA() const { return parent_ != nullptr ? parent_->GetQuestionValueA() : 0; }
int CEPart::GetQuestionValueB() const { return parent_ != nullptr ? parent_->GetQuestionValueB() : 0; }
COLORREF CEPart::GetInkColor() const { return parent_ != nullptr ? parent_->GetInkColor() : 0; }

bool CEPart::IsInsideSubtype401() const {
  // Checks every ancestor up to the root, not only the parent.
  for (const CEContainer* c = parent_; c != nullptr; c = c->GetParent()) {
    if (c->GetPartSubType() == 401) return true;
  }
  return false;
}

// A base element can find only itself.
CEPart* CEPart::FindById(int id) { return id_ == id ? this : nullptr; }

void CEPart::SerializeIds(GkArchive& ar) {
  if (ar.IsStoring()) {
    ar << id_;
  } else {
    ar >> id_;
  }
}

void CEPart::ClearIds() { id_ = 0; }

void CEPart::OffsetAll(GkPoint) {}

CEPart* CEPart::FindPart(const CEPart* element) { return element == this ? this : nullptr; }

void CEPart::SetBold(int) {}
void CEPart::SetItalic(int) {}
int CEPart::IsBold(int&) const { return 0; }
int CEPart::IsItalic(int&) const { return 0; }

// The base copy is a CEDummyPart carrying only the base fields, whatever the element's own type.
CEPart* CEPart::Clone() const {
  auto* copy = new CEDummyPart;
  copy->CopyPartFields(*this);
  return copy;
}

void CEPart::CopyAttributes(const CEPart&) {}
void CEPart::RescaleSize(int, int) {}
void CEPart::SetJapaneseFace(int) {}
void CEPart::SetRomanFace(int) {}
void CEPart::SetBlankValue(int) {}
bool CEPart::IsBlankFrame() const { return false; }
void CEPart::SetBlankRect(int, int, int, int, int, int) {}
void CEPart::GetMaxSize(int&) const {}
