#pragma once
// A horizontal number line: an axis from the minimum to the maximum value
// with optional ticks and numbers, the variable's name, arrow heads, and up
// to five marked ranges (the domains of inequalities) in rows above the
// axis with open or closed end points.

#include <array>
#include <cstdint>
#include <string>

#include "figures/GmArrowHeadBase.h"
#include "platform/GkSurface.h"

/// One marked range of a number line.
struct GmNumberLineDomain {
  /// How an end of a range is drawn.
  enum EndKind : std::int32_t { kOpen = 0, kClosed = 1, kUnbounded = 2 };

  std::int32_t shown = 0;
  std::int32_t start = 0;
  std::int32_t end = 0;
  std::int32_t startKind = kOpen;
  std::int32_t endKind = kOpen;
  /// Whether the range line stops short of an open end circle, at the
  /// start and at the end.
  std::int32_t shortenStart = 0;
  std::int32_t shortenEnd = 0;

  bool operator==(const GmNumberLineDomain&) const = default;
};

/// The fields a number line is made of; new lines start from the values
/// the setters last stored.
struct GmNumberLineValues {
  std::int32_t minimum = -10;
  std::int32_t maximum = 10;
  double unitLength = 5.0;  // millimetres per unit
  COLORREF axisColor = 0;
  COLORREF rangeColor = 0;
  std::int32_t rangeLabelsShown = 1;
  std::int32_t arrowHeadsShown = 1;
  std::int32_t zeroAndNameShown = 1;
  std::int32_t ticksShown = 0;
  double tickStep = 1.0;
  std::string name = "x";
};

class GmNumberLine : public GmArrowHeadBase {
  GK_DECLARE_CLASS()

 public:
  static constexpr int kDomainCount = 5;
  static constexpr double kMinimumUnitLength = 1.0;
  static constexpr double kMinimumTickStep = 0.1;

  GmNumberLine();

  /// The values new number lines take (each setter stores its value here).
  static GmNumberLineValues& LastUsed();
  /// The head kinds new number lines take: 0 at the left, 4 at the right.
  static std::array<int, 2>& DefaultArrowHeadTypes();

  /// Puts the left end of the axis at a page point; the placement becomes
  /// the identity. Then the figure updates.
  void SetLeftEnd(int x, int y);
  GkPoint GetLeftEnd() const { return leftEnd_; }

  /// Takes the range only when minimum < maximum.
  bool SetRange(int minimum, int maximum);
  /// Takes a unit length of 1.0 mm or more, cut to one decimal.
  bool SetUnitLength(double unit);
  /// Takes a tick step of 0.1 or more.
  bool SetTickStep(double step);
  void SetAxisColor(COLORREF c);
  void SetRangeColor(COLORREF c);
  void SetRangeLabelsShown(int flag);
  void SetArrowHeadsShown(int flag);
  void SetZeroAndNameShown(int flag);
  void SetTicksShown(int flag);
  void SetName(const std::string& cp932);
  /// Sets a row's shown flag, values and end kinds (its drawing flags
  /// stay); false for a row outside 0 … 4.
  bool SetDomain(int row, int shown, int start, int end, int startKind, int endKind);
  /// Sets a row's two drawing flags.
  bool SetDomainShortening(int row, int atStart, int atEnd);
  const GmNumberLineValues& GetValues() const { return values_; }
  const std::array<GmNumberLineDomain, kDomainCount>& GetDomains() const { return domains_; }
  /// The face of the label font in use (by the school type).
  const GkLogFont& GetLabelFont() const;
  /// The page x of a value on the axis.
  int ValueX(double value) const;

  /// The heads' kinds, the left end, minimum, maximum, unit length (double),
  /// both colours, the four flags, the tick step (double), the name and
  /// the five rows of seven 32-bit integers. A field read against the
  /// setters' rules is taken as it is at program start, except a unit
  /// length of 0, which is kept (such a line draws nothing).
  void Serialize(GkArchive& ar) override;

  int GetDefaultArrowHeadType(int i) override;
  void SetDefaultArrowHeadType(int i, int kind) override;
  bool HasFillColor() override { return false; }
  bool CanHighlight() override { return false; }
  bool CanRotate() override { return false; }
  void Rotate(int /*cx*/, int /*cy*/, float /*angle*/) override {}
  bool IsFillNone() override { return true; }
  /// Only the selection frame's right side and its right corners.
  bool CanScaleAt(int handle) override;
  /// Dragged by its right side (anchored 25 units left of the left end),
  /// the unit length grows by sx under the unit-length rule; otherwise
  /// nothing changes.
  void Scale(int cx, int cy, float sx, float sy) override;
  void DrawScalePreview(int cx, int cy, float sx, float sy, GkSurface* surface) override;
  /// Picks the label font of the program's school type.
  void ApplySchoolType() override;

  /// Everything drawn, the axis and ticks included (lines enclose no
  /// area), grown by the line width.
  void RecalcBounds() override;
  /// A new number line of the source's kind at the source's left end with
  /// its scale, colours, flags, name and range rows (a copy must never be
  /// missing from a copied group).
  GmObject* CloneFigure(GmObject* source) override;
  /// One part per range row.
  int GetPartCount() override { return kDomainCount; }
  /// The area of that row's range line.
  void GetPartRegion(int part, GkRegion* region, void* context) override;
  void Render(GmRenderMode mode, const GmPreview& preview, GkSurface* surface) override;

 private:
  /// Whether the anchor of a scale is the one dragging the right side.
  bool AnchoredAtLeft(int cx) const;
  /// A local point of the figure on the page with the preview.
  GkPoint Place(double x, long long y, const GmPreview& preview) const;
  /// Draws one range row (the range line, or its polygon in the path
  /// mode; end ticks and circles in the drawing modes).
  void RenderDomain(int row, GmRenderMode mode, const GmPreview& preview, GkSurface& surface);
  void RenderTicks(GmRenderMode mode, const GmPreview& preview, GkSurface& surface);
  void RenderLabels(GmRenderMode mode, const GmPreview& preview, GkSurface& surface);
  /// Text with its top centred on a page point.
  void CentredText(GmRenderMode mode, GkSurface& surface, GkPoint top, const std::string& text);
  /// The values of ticks on the axis and on the page, never more than the
  /// page can show.
  std::vector<double> TickValues() const;

  GkPoint leftEnd_;
  GmNumberLineValues values_;
  std::array<GmNumberLineDomain, kDomainCount> domains_{};
  std::array<GkLogFont, 2> labelFonts_;
  int labelFont_ = 1;  // 0 junior high school, 1 high school
};
