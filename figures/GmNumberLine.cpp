/*
 * Implements the number line. The axis runs from minimum to maximum starting at leftEnd_, and each
 * value maps to an x 100 page units per unit length from the left end. Up to kDomainCount domain
 * rows are drawn offset from the axis. Every setter writes both the line's values and a class-wide
 * last-used record, which each new line copies when it is constructed. Serialize reads everything
 * first, then replaces out-of-rule fields with defaults. The same Render draws to the screen,
 * gives the bounds through a path surface, and RenderDomain in part-path mode gives each row's
 * region.
 */
#include "figures/GmNumberLine.h"

#include <cmath>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "figures/GmFigurePoints.h"
#include "formula/CEFormulaSettings.h"
#include "model/GmObjectKind.h"
#include "platform/GkArchive.h"
#include "platform/GkFaces.h"
#include "platform/GkNumeric.h"
#include "platform/GkPathSurface.h"
#include "platform/GkRegion.h"

const GkClassInfo GmNumberLine::kClassInfo{"GmNumberLine", 101, &GmArrowHeadBase::kClassInfo,
                                           []() -> GkObject* { return new GmNumberLine; }};

namespace {

/// The A4 page's width: ticks and labels are only laid where it can show them.
constexpr double kPageWidth = 21000;
/// Widths and distances of the drawing, in page units.
constexpr int kAxisPenWidth = 20;
// Row r lies kFirstRowHeight + r * kRowSpacing below leftEnd_.y, so row 2 is at y - 1600.
constexpr int kFirstRowHeight = 800;
constexpr int kRowSpacing = 400;
// Each tick runs from y - k to y + k, so the zero tick is 400 long and the others 200.
constexpr int kZeroTick = 200;
constexpr int kTick = 100;
constexpr int kEndTick = 200;
// The circle at a domain end is 200 across.
constexpr int kEndRadius = 100;
constexpr int kLabelGap = 200;
constexpr int kNameGap = 100;
// This is used negated as the font height for every label.
constexpr int kLabelHeight = 400;
/// The height the label font records keep.
constexpr int kLabelFontHeight = -10;
/// The anchor of a scale dragged by the right side lies this far left of
/// the left end (the bounds grow by the line width).
constexpr int kRightSideAnchor = 25;

// Only the height and face are set; the other fields keep their defaults.
GkLogFont LabelFont(std::string_view face) {
  GkLogFont font;
  font.lfHeight = kLabelFontHeight;
  font.SetFaceName(face);
  return font;
}

// The value is truncated toward zero, so 2.37 becomes 2.3.
double CutToOneDecimal(double u) { return std::trunc(10 * u) / 10; }

// Only these two modes select pens, brushes and colours. The path modes get geometry only.
bool IsDrawingMode(GmRenderMode mode) { return mode == kRenderScreen || mode == kRenderExport; }

// snprintf cuts the text at 63 characters. With "%g", 0.5 prints as 0.5 and 2.0 as 2.
std::string Format(const char* format, double v) {
  char text[64];
  std::snprintf(text, sizeof text, format, v);
  return text;
}

}  // namespace

// The record is a function-local static shared by every number line and constructed on first use.
GmNumberLineValues& GmNumberLine::LastUsed() {
  static GmNumberLineValues values;
  return values;
}

// Changing these through SetDefaultArrowHeadType affects only lines constructed afterwards.
std::array<int, 2>& GmNumberLine::DefaultArrowHeadTypes() {
  static std::array<int, 2> defaults{0, 4};
  return defaults;
}

// values_ starts as a copy of the last-used record, so a new line repeats the last settings. The
// domains are not taken from that record.
GmNumberLine::GmNumberLine()
    : GmArrowHeadBase(DefaultArrowHeadTypes()),
      values_(LastUsed()),
      labelFonts_{LabelFont(GkFaces::kJuniorRomanItalic), LabelFont(GkFaces::kRomanItalic)} {
  SetKind(kKindNumberLine);
  ApplySchoolType();
}

// The matrix is reset to identity, so leftEnd_ is a page position with no translation on top of
// it.
void GmNumberLine::SetLeftEnd(int x, int y) {
  leftEnd_ = {x, y};
  SetMatrix(GkMatrix{});
  Update();
}

bool GmNumberLine::SetRange(int minimum, int maximum) {
  // An equal or reversed range, such as (5, 5), is refused and nothing changes.
  if (minimum >= maximum) return false;
  values_.minimum = LastUsed().minimum = minimum;
  values_.maximum = LastUsed().maximum = maximum;
  Update();
  return true;
}

bool GmNumberLine::SetUnitLength(double unit) {
  // The negated comparison also refuses NaN. The value is cut to one decimal only after it passes
  // the check.
  if (!(unit >= kMinimumUnitLength)) return false;
  values_.unitLength = LastUsed().unitLength = CutToOneDecimal(unit);
  Update();
  return true;
}

bool GmNumberLine::SetTickStep(double step) {
  if (!(step >= kMinimumTickStep)) return false;
  values_.tickStep = LastUsed().tickStep = step;
  Update();
  return true;
}

void GmNumberLine::SetAxisColor(COLORREF c) {
  // Like every setter here, this writes the line and the last-used record alike.
  values_.axisColor = LastUsed().axisColor = c;
  Update();
}

void GmNumberLine::SetRangeColor(COLORREF c) {
  values_.rangeColor = LastUsed().rangeColor = c;
  Update();
}

void GmNumberLine::SetRangeLabelsShown(int flag) {
  values_.rangeLabelsShown = LastUsed().rangeLabelsShown = flag;
  Update();
}

void GmNumberLine::SetArrowHeadsShown(int flag) {
  values_.arrowHeadsShown = LastUsed().arrowHeadsShown = flag;
  Update();
}

void GmNumberLine::SetZeroAndNameShown(int flag) {
  values_.zeroAndNameShown = LastUsed().zeroAndNameShown = flag;
  Update();
}

void GmNumberLine::SetTicksShown(int flag) {
  values_.ticksShown = LastUsed().ticksShown = flag;
  Update();
}

void GmNumberLine::SetName(const std::string& cp932) {
  values_.name = LastUsed().name = cp932;
  Update();
}

bool GmNumberLine::SetDomain(int row, int shown, int start, int end, int startKind, int endKind) {
  // Rows outside 0 to kDomainCount - 1 are refused. The values themselves are not checked, and a
  // start after the end is still drawn, by the direction in RenderDomain.
  if (row < 0 || row >= kDomainCount) return false;
  GmNumberLineDomain& d = domains_[static_cast<std::size_t>(row)];
  d.shown = shown;
  d.start = start;
  d.end = end;
  d.startKind = startKind;
  d.endKind = endKind;
  Update();
  return true;
}

bool GmNumberLine::SetDomainShortening(int row, int atStart, int atEnd) {
  if (row < 0 || row >= kDomainCount) return false;
  // These flags take effect only when the matching end is of the open kind.
  domains_[static_cast<std::size_t>(row)].shortenStart = atStart;
  domains_[static_cast<std::size_t>(row)].shortenEnd = atEnd;
  Update();
  return true;
}

const GkLogFont& GmNumberLine::GetLabelFont() const { return labelFonts_[static_cast<std::size_t>(labelFont_)]; }

void GmNumberLine::ApplySchoolType() { labelFont_ = CEFormulaSettings::Program().schoolType == 2 ? 0 : 1; }

// at() throws std::out_of_range for any index other than 0 or 1.
int GmNumberLine::GetDefaultArrowHeadType(int i) { return DefaultArrowHeadTypes().at(static_cast<std::size_t>(i)); }

void GmNumberLine::SetDefaultArrowHeadType(int i, int kind) {
  DefaultArrowHeadTypes().at(static_cast<std::size_t>(i)) = kind;
}

int GmNumberLine::ValueX(double value) const {
  // With minimum -5, unit length 1.0 and leftEnd_.x = 1000, the value 0 maps to 1000 + 5 * 100 =
  // 1500.
  return GkToInt(leftEnd_.x + (value - values_.minimum) * values_.unitLength * 100);
}

void GmNumberLine::Serialize(GkArchive& ar) {
  GmArrowHeadBase::Serialize(ar);
  if (ar.IsStoring()) {
    // The fields are written in this order, and the load reads them back into temporaries in the
    // same order.
    ar << static_cast<std::int32_t>(leftEnd_.x) << static_cast<std::int32_t>(leftEnd_.y) << values_.minimum
       << values_.maximum << values_.unitLength << static_cast<std::uint32_t>(values_.axisColor)
       << static_cast<std::uint32_t>(values_.rangeColor) << values_.rangeLabelsShown << values_.arrowHeadsShown
       << values_.zeroAndNameShown << values_.ticksShown << values_.tickStep;
    ar.WriteString(values_.name);
    for (const GmNumberLineDomain& d : domains_) {
      ar << d.shown << d.start << d.end << d.startKind << d.endKind << d.shortenStart << d.shortenEnd;
    }
    return;
  }
  std::int32_t x = 0, y = 0;
  GmNumberLineValues v;
  std::uint32_t axisColor = 0, rangeColor = 0;
  ar >> x >> y >> v.minimum >> v.maximum >> v.unitLength >> axisColor >> rangeColor >> v.rangeLabelsShown >>
      v.arrowHeadsShown >> v.zeroAndNameShown >> v.ticksShown >> v.tickStep;
  v.name = ar.ReadString();
  std::array<GmNumberLineDomain, kDomainCount> domains{};
  for (GmNumberLineDomain& d : domains) {
    ar >> d.shown >> d.start >> d.end >> d.startKind >> d.endKind >> d.shortenStart >> d.shortenEnd;
  }
  // Everything read: only now does the line change, each field held to
  // the setters' rules.
  const GmNumberLineValues start;
  // A reversed or equal range falls back to both defaults of a fresh values record.
  if (v.minimum >= v.maximum) {
    v.minimum = start.minimum;
    v.maximum = start.maximum;
  }
  // A unit length of 0 is kept, and Render and GetPartRegion then draw nothing. A NaN, infinite or
  // too-small length takes the default.
  if (v.unitLength != 0 && !(v.unitLength >= kMinimumUnitLength && std::isfinite(v.unitLength))) {
    v.unitLength = start.unitLength;
  }
  if (!(v.tickStep >= kMinimumTickStep && std::isfinite(v.tickStep))) v.tickStep = start.tickStep;
  v.axisColor = axisColor;
  v.rangeColor = rangeColor;
  leftEnd_ = {x, y};
  // Loading never touches the last-used record.
  values_ = std::move(v);
  domains_ = domains;
}

bool GmNumberLine::CanScaleAt(int handle) { return handle == 1 || handle == 2 || handle == 6; }

bool GmNumberLine::AnchoredAtLeft(int cx) const {
  // The comparison is made in long long so that subtracting 25 cannot overflow. Scaling acts only
  // when the anchor is exactly 25 left of the placed left end.
  return static_cast<long long>(cx) == static_cast<long long>(PlacePoint(leftEnd_.x, leftEnd_.y).x) - kRightSideAnchor;
}

void GmNumberLine::Scale(int cx, int /*cy*/, float sx, float /*sy*/) {
  if (!AnchoredAtLeft(cx)) return;
  // Only sx counts. Going through SetUnitLength keeps the minimum and the one-decimal cut, so 2.0
  // * 1.26 becomes 2.5. This also updates the last-used record.
  SetUnitLength(values_.unitLength * sx);
}

void GmNumberLine::DrawScalePreview(int cx, int cy, float sx, float /*sy*/, GkSurface* surface) {
  if (!AnchoredAtLeft(cx)) return;
  // The preview is anchored on the left end itself, with sy forced to 1, so it only stretches
  // horizontally.
  GmArrowHeadBase::DrawScalePreview(PlacePoint(leftEnd_.x, leftEnd_.y).x, cy, sx, 1.0f, surface);
}

GkPoint GmNumberLine::Place(double x, long long y, const GmPreview& preview) const {
  // y comes as long long so that row offsets can be computed first and converted only here.
  return PlacePoint(GkToInt(x), GkToInt(static_cast<double>(y)), preview);
}

std::vector<double> GmNumberLine::TickValues() const {
  const double perUnit = values_.unitLength * 100;
  // The values the page shows: the line may have been moved off its left end.
  const double shift = GetMatrix().m[6];
  // lo and hi invert ValueX at page x 0 and at kPageWidth, clipped to the range. With minimum 0,
  // 100 units per value, leftEnd_.x = 1000 and no shift, lo is 0 and hi is min(maximum, 200).
  const double lo = std::max<double>(values_.minimum, values_.minimum + (0 - shift - leftEnd_.x) / perUnit);
  const double hi = std::min<double>(values_.maximum, values_.minimum + (kPageWidth - shift - leftEnd_.x) / perUnit);
  const double step = values_.tickStep;
  std::vector<double> ticks;
  // The result is empty when no part of the range is on the page, or when the unit length is 0.
  if (!(lo <= hi) || !(perUnit > 0)) return ticks;
  // Counted from the first multiple on the page, never stepped from 0, so
  // a far-off minimum costs nothing; a page holds at most 21000 / 10 ticks.
  const double first = std::ceil(lo / step);
  const double last = std::floor(hi / step);
  for (double k = first; k <= last && ticks.size() <= static_cast<std::size_t>(kPageWidth); ++k) {
    const double v = k * step;
    // The minimum and maximum themselves get no tick, except 0. For minimum -2, maximum 3 and step
    // 1, the ticks are -1, 0, 1 and 2.
    if ((v > values_.minimum && v < values_.maximum) || k == 0) ticks.push_back(v);
  }
  return ticks;
}

void GmNumberLine::Render(GmRenderMode mode, const GmPreview& preview, GkSurface* surface) {
  if (surface == nullptr || values_.unitLength == 0) return;
  // The guard restores the pen, brush and font choices made below.
  GkSurfaceStateGuard restore(*surface);
  const long long y = leftEnd_.y;
  const double left = ValueX(values_.minimum);
  const double right = ValueX(values_.maximum);
  if (IsDrawingMode(mode)) {
    surface->SelectPen(GkPen::Solid(kAxisPenWidth, values_.axisColor));
    surface->SelectBrush(GkBrush::Null());
  }
  // Part-path mode draws only the domain rows and returns right after them.
  if (mode != kRenderPartPath) {
    const GkPoint axis[2] = {Place(left, y, preview), Place(right, y, preview)};
    surface->Polyline(axis, 2);
    if (values_.arrowHeadsShown != 0) {
      // Head 0 is given the axis from right to left, and head 1 from left to right.
      GetArrowHead(0)->Draw(surface, axis[1].x, axis[1].y, axis[0].x, axis[0].y);
      GetArrowHead(1)->Draw(surface, axis[0].x, axis[0].y, axis[1].x, axis[1].y);
    }
  }
  for (int row = 0; row < kDomainCount; ++row) RenderDomain(row, mode, preview, *surface);
  if (mode == kRenderPartPath) return;
  RenderTicks(mode, preview, *surface);
  // Text is drawn only in these modes, so the labels count toward the bounds.
  if (mode == kRenderScreen || mode == kRenderBoundsPath || mode == kRenderExport) RenderLabels(mode, preview, *surface);
}

void GmNumberLine::RenderDomain(int row, GmRenderMode mode, const GmPreview& preview, GkSurface& surface) {
  const GmNumberLineDomain& d = domains_[static_cast<std::size_t>(row)];
  if (d.shown == 0) return;
  // This is computed in long long. Row 1 lies at y - 1200.
  const long long y = static_cast<long long>(leftEnd_.y) - kFirstRowHeight - static_cast<long long>(kRowSpacing) * row;
  const bool startBounded = d.startKind != GmNumberLineDomain::kUnbounded;
  const bool endBounded = d.endKind != GmNumberLineDomain::kUnbounded;
  // An unbounded end runs to the matching end of the axis.
  const double startX = startBounded ? ValueX(d.start) : ValueX(values_.minimum);
  const double endX = endBounded ? ValueX(d.end) : ValueX(values_.maximum);
  // The drawing flags pull the line back from an open end by one step.
  const double shortening = 200.0 + 200.0 * row;
  // The sign makes the pull-back move inward even when the start lies right of the end. For
  // example, start 2000 and end 1000 make from 1800.
  const double direction = endX >= startX ? 1 : -1;
  double from = startX, to = endX;
  if (d.shortenStart != 0 && d.startKind == GmNumberLineDomain::kOpen) from += direction * shortening;
  if (d.shortenEnd != 0 && d.endKind == GmNumberLineDomain::kOpen) to -= direction * shortening;
  if (mode == kRenderPartPath) {
    // The band is the row's line widened to the axis pen width, and it becomes the part's region.
    const GkPoint band[4] = {Place(from, y - kAxisPenWidth / 2, preview), Place(to, y - kAxisPenWidth / 2, preview),
                             Place(to, y + kAxisPenWidth / 2, preview), Place(from, y + kAxisPenWidth / 2, preview)};
    surface.Polygon(band, 4);
    return;
  }
  const GkPoint line[2] = {Place(from, y, preview), Place(to, y, preview)};
  surface.Polyline(line, 2);
  // End marks sit at the unshortened ends. A closed end is filled with the range colour and an
  // open end with white.
  const auto endPoint = [&](double x, int kind) {
    if (kind == GmNumberLineDomain::kUnbounded) return;
    const GkPoint tick[2] = {Place(x, y - kEndTick, preview), Place(x, y + kEndTick, preview)};
    surface.Polyline(tick, 2);
    if (IsDrawingMode(mode)) {
      surface.SelectBrush(kind == GmNumberLineDomain::kClosed ? GkBrush::Solid(values_.rangeColor) : GkBrush::White());
    }
    const GkPoint a = Place(x - kEndRadius, y - kEndRadius, preview);
    const GkPoint b = Place(x + kEndRadius, y + kEndRadius, preview);
    surface.Ellipse({a.x, a.y, b.x, b.y});
  };
  endPoint(startX, d.startKind);
  endPoint(endX, d.endKind);
  // The brush is reset so that later shapes stay unfilled.
  if (IsDrawingMode(mode)) surface.SelectBrush(GkBrush::Null());
}

void GmNumberLine::RenderTicks(GmRenderMode /*mode*/, const GmPreview& preview, GkSurface& surface) {
  const long long y = leftEnd_.y;
  // The zero tick is drawn whether or not ticksShown is set, whenever minimum < 1 and maximum >=
  // 0.
  if (values_.minimum < 1 && values_.maximum >= 0) {
    const GkPoint tick[2] = {Place(ValueX(0), y - kZeroTick, preview), Place(ValueX(0), y + kZeroTick, preview)};
    surface.Polyline(tick, 2);
  }
  if (values_.ticksShown == 0) return;
  for (double v : TickValues()) {
    const GkPoint tick[2] = {Place(ValueX(v), y - kTick, preview), Place(ValueX(v), y + kTick, preview)};
    surface.Polyline(tick, 2);
  }
}

void GmNumberLine::CentredText(GmRenderMode mode, GkSurface& surface, GkPoint top, const std::string& text) {
  const GkSize size = MeasureText(mode, text, &surface);
  // Only x is centred by half the measured width; top.y is used unchanged.
  surface.TextOut({GkToInt(top.x - size.cx / 2.0), top.y}, text);
}

void GmNumberLine::RenderLabels(GmRenderMode mode, const GmPreview& preview, GkSurface& surface) {
  GkLogFont font;
  // Weight 400 is the normal weight, and the negative height sizes the characters themselves.
  font.lfHeight = -kLabelHeight;
  font.lfWeight = 400;
  font.SetFaceName(GkFaces::kRoman);
  surface.SelectFont(font);
  surface.SetBkTransparent(true);
  surface.SetTextColor(values_.axisColor);
  const long long y = leftEnd_.y;
  if (values_.zeroAndNameShown != 0) {
    // "0" is labelled only when the range includes 0.
    if (values_.minimum <= 0 && values_.maximum >= 0) CentredText(mode, surface, Place(ValueX(0), y + kLabelGap, preview), "0");
    if (!values_.name.empty()) {
      GkLogFont italic = GetLabelFont();
      italic.lfHeight = -kLabelHeight;
      surface.SelectFont(italic);
      const GkSize size = MeasureText(mode, values_.name, &surface);
      // The name ends at the maximum's x: it starts its measured width to the left, in the italic
      // label face.
      surface.TextOut(Place(static_cast<double>(ValueX(values_.maximum)) - size.cx, y + kNameGap, preview), values_.name);
      surface.SelectFont(font);
    }
  }
  if (values_.ticksShown != 0) {
    for (double v : TickValues()) CentredText(mode, surface, Place(ValueX(v), y + kLabelGap, preview), Format("%g", v));
  }
  if (values_.rangeLabelsShown == 0) return;
  surface.SetTextColor(values_.rangeColor);
  for (int row = 0; row < kDomainCount; ++row) {
    const GmNumberLineDomain& d = domains_[static_cast<std::size_t>(row)];
    if (d.shown == 0) continue;
    // The range labels sit under each shown row, and the integer ends are printed with to_string.
    const long long rowY = y - kFirstRowHeight - static_cast<long long>(kRowSpacing) * row;
    if (d.startKind != GmNumberLineDomain::kUnbounded) {
      CentredText(mode, surface, Place(ValueX(d.start), rowY + kLabelGap, preview), std::to_string(d.start));
    }
    if (d.endKind != GmNumberLineDomain::kUnbounded) {
      CentredText(mode, surface, Place(ValueX(d.end), rowY + kLabelGap, preview), std::to_string(d.end));
    }
  }
}

void GmNumberLine::GetPartRegion(int part, GkRegion* region, void* /*context*/) {
  // Part numbers are row indices; anything else, or a unit length of 0, leaves region as it is.
  if (region == nullptr || part < 0 || part >= kDomainCount || values_.unitLength == 0) return;
  GkPathSurface path;
  RenderDomain(part, kRenderPartPath, {}, path);
  *region = path.GetRegion();
}

void GmNumberLine::RecalcBounds() {
  GkPathSurface path;
  Render(kRenderBoundsPath, {}, &path);
  if (path.IsEmpty()) return;  // nothing drawn: keep what we had
  GkRect box = path.GetPointsBox();
  const GkRegion region = path.GetRegion();
  // The region adds the filled shapes, such as the end circles, to the box of the drawn points.
  if (!region.IsEmpty()) box.UnionRect(GkRect(box), region.GetBoundingBox());
  int width = 0;
  GetLineWidth(&width);
  box.InflateRect(width, width);
  Bounds() = box;
}

GmObject* GmNumberLine::CloneFigure(GmObject* source) {
  const auto* line = dynamic_cast<const GmNumberLine*>(source);
  if (line == nullptr) return nullptr;
  std::unique_ptr<GmNumberLine> copy = MakeFigureOfKind<GmNumberLine>(line->GetKind());
  if (copy == nullptr) return nullptr;
  // Taken as they are: a stored line's fields already keep the rules, and
  // a copy must not become the class's last-used values.
  copy->values_ = line->values_;
  copy->domains_ = line->domains_;
  // SetLeftEnd resets the matrix and updates, so the copy starts at leftEnd_ without the source's
  // later moves. Its arrow heads and label font come from its own constructor.
  copy->SetLeftEnd(line->leftEnd_.x, line->leftEnd_.y);
  return copy.release();
}
