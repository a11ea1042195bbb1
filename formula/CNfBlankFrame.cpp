/*
 * Implements the fill-in-the-blank frame: a style of 10 … 12, a CP932 label and a flag that
 * decides whether the answer inside is drawn. DrawPart draws the answer or, while it is hidden,
 * the label, then draws the frame over either one. LabelSize sizes the label from the end marker's
 * font. SerializeFields writes the layout with margins, and reads both that layout and the shorter
 * one whose stored style is below 10.
 */
#include "formula/CNfBlankFrame.h"

#include <algorithm>

#include "formula/CECharacterAttribute.h"
#include "formula/CECharacterAttributeManager.h"
#include "formula/CEFaces.h"
#include "formula/CESpecialCharacters.h"
#include "platform/GkArchive.h"
#include "platform/GkNumeric.h"
#include "platform/GkSurface.h"

const GkClassInfo CNfBlankFrameContainer::kClassInfo{"CNfBlankFrameContainer", 100, &CNfFrameContainer::kClassInfo,
                                                     &CNfBlankFrameContainer::Create};

GkObject* CNfBlankFrameContainer::Create() { return new CNfBlankFrameContainer; }

namespace {
// Styles stored before margins were: 0 … 2.
constexpr int kOldStyleShift = 10;
}  // namespace

bool CNfBlankFrameContainer::SetStyle(int style) {
  // An out-of-range style leaves style_ untouched, so a caller can test the result and keep the
  // previous style.
  if (style < kNoLabel || style > kCentredLabel) return false;
  style_ = style;
  return true;
}

// The value is normalised to 0 or 1, so IsAnswerShown, which tests for exactly 1, sees what is
// stored; for example, 2 hides the answer.
void CNfBlankFrameContainer::SetBlankValue(int value) { answerShown_ = value == 1 ? 1 : 0; }

void CNfBlankFrameContainer::SetBlankRect(int top, int bottom, int left, int right, int extra1, int extra2) {
  SetMargins({top, bottom, left, right});
  extra1_ = extra1;
  extra2_ = extra2;
}

int CNfBlankFrameContainer::LabelSize() const {
  const CEEoc* end = GetEndMarker();
  const int size = end != nullptr ? end->GetAttribute()->GetSize() : 0;
  // The label is a fraction of the end marker's size: 120 gives 96 when centred and 60 otherwise.
  // With no end marker the size is 0, and the max keeps the label at 1.
  return std::max(1, style_ == kCentredLabel ? size * 8 / 10 : size * 5 / 10);
}

bool CNfBlankFrameContainer::DrawPart(GkSurface& surface) {
  bool drawn = true;
  // drawn reports only the answer's drawing; the label and the frame do not change it.
  if (IsAnswerShown()) drawn = CNfMark::DrawPart(surface);
  const GkRect frame = FrameRect();
  if (!IsAnswerShown() && !label_.empty() && style_ != kNoLabel) {
    const CECharacterAttribute* font =
        CECharacterAttributeManager::GetInstance().GetAttribute(CEFaces::kPMincho, LabelSize(), 0, 0);
    GkSurfaceStateGuard guard(surface);
    surface.SelectFont(font->GetLogFont(false));
    surface.SetTextColor(GetInkColor());
    surface.SetBkTransparent(true);
    // The surface shows the bytes through the face's encoding, so bytes
    // CP932 has no character for are drawn as replacement characters.
    GkPoint at{GkClampToInt(0LL + frame.left + kLabelOffset.x), GkClampToInt(0LL + frame.top + kLabelOffset.y)};
    // A centred label is placed by halving the space its extent leaves in the frame: a frame from
    // 100 to 300 and a label 80 wide give x = (100 + 300 − 80) / 2 = 160. The 0LL sums keep large
    // coordinates from overflowing int before they are clamped.
    if (style_ == kCentredLabel) {
      const GkSize extent = surface.GetTextExtent(label_);
      at = {GkClampToInt((0LL + frame.left + frame.right - extent.cx) / 2),
            GkClampToInt((0LL + frame.top + frame.bottom - extent.cy) / 2)};
    }
    surface.TextOut(at, label_);
  }
  // The frame is drawn last, over the answer or the label.
  DrawFrame(surface);
  return drawn;
}

void CNfBlankFrameContainer::SerializeFields(GkArchive& ar) {
  CNfMark::SerializeFields(ar);
  if (ar.IsStoring()) {
    const Margins& m = GetMargins();
    ar << answerShown_;
    ar.WriteString(label_);
    ar << style_ << m.top << m.bottom << m.left << m.right << extra1_ << extra2_;
    return;
  }
  ar >> answerShown_;
  label_ = ar.ReadString();
  ar >> style_;
  Margins m;
  // A style of 10 or more marks the layout that carries margins and the two extra values. A
  // smaller style is shifted up, so a stored 1 reads as 11 (small label) and m keeps the values it
  // was built with.
  if (style_ >= kOldStyleShift) {
    ar >> m.top >> m.bottom >> m.left >> m.right >> extra1_ >> extra2_;
  } else {
    style_ += kOldStyleShift;
  }
  // This check runs after the shift, so a stored 5 becomes 15 and a stored −3 becomes 7, and both
  // are refused.
  if (style_ < kNoLabel || style_ > kCentredLabel) {
    throw GkArchiveException(GkArchiveError::kBadValue, "a blank frame of an unknown style");
  }
  if (m.top < 0 || m.bottom < 0 || m.left < 0 || m.right < 0) {
    throw GkArchiveException(GkArchiveError::kBadValue, "a blank frame with a negative margin");
  }
  // The margins are applied only once every check has passed.
  SetMargins(m);
}
