#pragma once
// A fill-in-the-blank frame: a frame whose content is the answer, shown or
// hidden, with an optional label (a small one in the corner, style 11, or
// a larger one in the middle, style 12) drawn while the answer is hidden.

#include <cstdint>
#include <string>

#include "formula/CNfMarks.h"

class CNfBlankFrameContainer : public CNfFrameContainer {
  GK_DECLARE_CLASS()

 public:
  /// The styles: no label, a small label at kLabelOffset, a centred one.
  enum Style : int { kNoLabel = 10, kSmallLabel = 11, kCentredLabel = 12 };
  /// Where a small label sits from the frame's top-left corner.
  static constexpr GkPoint kLabelOffset{20, 10};

  static GkObject* Create();

  bool IsAnswerShown() const { return answerShown_ == 1; }
  const std::string& GetLabel() const { return label_; }
  /// The label (CP932 bytes, kept as given).
  void SetLabel(std::string label) { label_ = std::move(label); }
  int GetStyle() const { return style_; }
  /// Sets a style of 10 … 12; false (nothing changes) for any other.
  bool SetStyle(int style);
  /// The two values stored after the margins.
  std::int32_t GetExtra1() const { return extra1_; }
  std::int32_t GetExtra2() const { return extra2_; }

  /// 1 shows the answer, anything else hides it.
  void SetBlankValue(int value) override;
  bool IsBlankFrame() const override { return true; }
  /// The margins top, bottom, left, right (percent) and the two further
  /// values.
  void SetBlankRect(int top, int bottom, int left, int right, int extra1, int extra2) override;

  /// The answer only when shown; the label (styles 11, 12) only while it
  /// is hidden; then the frame.
  bool DrawPart(GkSurface& surface) override;
  /// The label's size: half (style 11) or four fifths (style 12) of the
  /// end marker's character size, at least 1.
  int LabelSize() const;

 protected:
  /// The box, int32 answer shown, the label, int32 style, then (a stored
  /// style of 10 or more) the margins top, bottom, left, right and the two
  /// further values; a stored style below 10 means margins 0 and the
  /// style + 10. A style other than 10 … 12 after that, or a negative
  /// margin, is refused.
  void SerializeFields(GkArchive& ar) override;

 private:
  std::int32_t answerShown_ = 1;
  std::string label_;
  std::int32_t style_ = kNoLabel;
  std::int32_t extra1_ = 0;
  std::int32_t extra2_ = 0;
};
