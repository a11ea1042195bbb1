#pragma once
// Marks over, under and around one content box: the arc (CNfArc), the
// vector arrow (CNfVector), the underline, the cancel strokes, the frame
// (CNfFrameContainer, the base of the fill-in-the-blank frame) and the bar
// of a complementary set (CNfRemainderSetContainer). Each lays its content
// out and draws its strokes in the ink colour.

#include <cstdint>

#include "formula/CNfNumericalFormula.h"

/// What the marks share: one content box.
class CNfMark : public CNfNumericalFormula {
 public:
  CNfContainer* GetContent() const { return GetBox(0); }
  /// A mark only decorates its content: the content is the value.
  bool BuildExpression(CMExContainer& target) const override;

 protected:
  /// The (measured) content moved down by band; the construct as wide as
  /// the content and higher (and its baseline lower) by band, then by
  /// extra below.
  void PlaceContentBelow(int band, int extra = 0);
  /// The end marker's size: (w, h) of the marks that scale with the font.
  CEGlyphBox EndMarkerSize() const;
};

/// An arc over the content.
class CNfArc : public CNfMark {
  GK_DECLARE_CLASS()

 public:
  static constexpr int kBand = 45;
  static constexpr int kPen = 15;
  static constexpr int kArcHeight = 150;
  static constexpr int kEndDrop = 25;

  static GkObject* Create();
  /// The content kBand down.
  void LayoutRows(CEFontMetrics& metrics) override;
  /// The content, then the arc in the box from the construct's top-left
  /// to (right, top + kArcHeight), from (right, top + kEndDrop) over to
  /// (left, top + kEndDrop).
  bool DrawPart(GkSurface& surface) override;
};

/// An arrow over the content.
class CNfVector : public CNfMark {
  GK_DECLARE_CLASS()

 public:
  static constexpr int kShaft = 10;

  static GkObject* Create();
  /// The arrow's band: 40 − trunc(trunc(h ÷ −5) ÷ 4), h the end marker's
  /// height.
  int Band() const;
  /// The content a band down.
  void LayoutRows(CEFontMetrics& metrics) override;
  /// The content, then a filled head at the right end and the shaft.
  bool DrawPart(GkSurface& surface) override;
};

/// A line under the content.
class CNfUnderLineContainer : public CNfMark {
  GK_DECLARE_CLASS()

 public:
  static constexpr int kBelow = 100;
  static constexpr int kPen = 15;

  static GkObject* Create();
  /// The content at the top, kBelow of room under it.
  void LayoutRows(CEFontMetrics& metrics) override;
  /// The line along the content's bottom.
  bool DrawPart(GkSurface& surface) override;
};

/// A stroke across the content: from top-right to bottom-left (direction
/// 0), or from top-left to bottom-right (direction 1).
class CNfCancelLineContainer : public CNfMark {
  GK_DECLARE_CLASS()

 public:
  static constexpr int kPen = 15;

  static GkObject* Create();
  int GetDirection() const { return direction_; }
  void SetDirection(int direction) { direction_ = direction; }
  /// As large as the content.
  void LayoutRows(CEFontMetrics& metrics) override;
  bool DrawPart(GkSurface& surface) override;

 protected:
  /// The box, then the direction.
  void SerializeFields(GkArchive& ar) override;

 private:
  std::int32_t direction_ = 0;
};

/// The cancel stroke the other way.
class CNfReverseCancelLineContainer : public CNfCancelLineContainer {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();
  CNfReverseCancelLineContainer() { SetDirection(1); }
};

/// A frame around the content, in margins that are percentages of the end
/// marker's size (0 for a plain frame).
class CNfFrameContainer : public CNfMark {
  GK_DECLARE_CLASS()

 public:
  static constexpr int kPen = 15;
  /// The room above and below the margins.
  static constexpr int kRoom = 100;

  /// Percentages of the end marker's width (left, right) and height (top,
  /// bottom).
  struct Margins {
    std::int32_t top = 0, bottom = 0, left = 0, right = 0;
    bool operator==(const Margins&) const = default;
  };

  static GkObject* Create();
  const Margins& GetMargins() const { return margins_; }
  void SetMargins(const Margins& margins) { margins_ = margins; }
  /// The content at (w × left ÷ 100, h × top ÷ 100 + kRoom); the construct
  /// wider by both side margins, higher by the top margin and kRoom above
  /// and the bottom margin and kRoom below, its baseline the content's.
  void LayoutRows(CEFontMetrics& metrics) override;
  /// The content, then the frame.
  bool DrawPart(GkSurface& surface) override;
  /// The frame on the page: the content's rectangle widened by the
  /// margins.
  GkRect FrameRect() const;

 protected:
  /// The frame in the ink colour.
  void DrawFrame(GkSurface& surface) const;

 private:
  Margins margins_;  // a plain frame's are 0 and not stored
};

/// A bar over a set: its complement.
class CNfRemainderSetContainer : public CNfMark {
  GK_DECLARE_CLASS()

 public:
  static constexpr int kPen = 15;
  static constexpr int kRise = 60;

  static GkObject* Create();
  /// The content kRise + kPen down.
  void LayoutRows(CEFontMetrics& metrics) override;
  /// The bar kRise above the content, across it.
  bool DrawPart(GkSurface& surface) override;
};
