/*
 * Implements the text figure: a CP932 string drawn in its font record's face, with a box that
 * Render resets to the measured extent on every draw and an origin that holds the placement's
 * translation. SetTextRect, Move and CloneFigure keep origin_ and the matrix in step. Serialize
 * writes and reads the same sequence of parts, so a change on one side needs the same change on
 * the other. New texts take their attributes from one function-local static shared by every text.
 */
#include "figures/GmString.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>

#include "figures/GmFigurePoints.h"
#include "model/GmObjectKind.h"
#include "platform/GkArchive.h"
#include "platform/GkPathSurface.h"
#include "platform/GkSurface.h"

const GkClassInfo GmString::kClassInfo{"GmString", 100, &GmFigure::kClassInfo,
                                       []() -> GkObject* { return new GmString; }};

namespace {

/// The version from which texts store their five attributes.
constexpr int kTextAttributesVersion = 105;

void SerializeRect(GkArchive& ar, GkRect& r) {
  if (ar.IsStoring()) {
    ar.WriteRect(r);
  } else {
    r = ar.ReadRect();
  }
}

}  // namespace

GmFigureDefaults& GmString::TextDefaults() {
  // A single static: the default setters in the header change it for every text created
  // afterwards.
  static GmFigureDefaults defaults{
      .fillColor = GK_COLOR_NONE, .lineStyle = 1, .lineWidth = 25, .lineColor = GK_COLOR_NONE, .fillPattern = 0};
  return defaults;
}

GkLogFont& GmString::TextPageFont() {
  // Built once, on first call, by the lambda; every caller gets a reference to the same record.
  static GkLogFont font = [] {
    GkLogFont f;
    f.lfHeight = -10;
    f.lfCharSet = 128;
    f.SetFaceName("\x82\x6c\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4e");  // ＭＳ ゴシック
    return f;
  }();
  return font;
}

int GmString::PageHeightOfPoints(int points) {
  // The magnitude is taken first, so -10 and 10 both give 10 × 2540 ÷ 72 = 352 (352.7 truncated);
  // the 64-bit product keeps large heights from overflowing before the division.
  return static_cast<int>(std::llabs(static_cast<long long>(points)) * 2540 / 72);
}

GmString::GmString() {
  SetKind(kKindString);
  InitAttributes(TextDefaults());
}

void GmString::SetTextRect(int left, int top, int right, int bottom) {
  // Summed in 64 bits so extreme coordinates do not overflow: left 100 and right 301 give x 200
  // (truncated).
  origin_ = {static_cast<int>((0LL + left + right) / 2), static_cast<int>((0LL + top + bottom) / 2)};
  SetMatrix(TranslationTo(origin_));
  GkRect box{left, top, right, bottom};
  // Relative to that origin, 100..301 becomes -100..101; normalising swaps reversed edges so left
  // ≤ right and top ≤ bottom.
  box.OffsetRect(-origin_.x, -origin_.y);
  box.NormalizeRect();
  box_ = box;
  Update();
}

void GmString::SetText(const std::string& cp932) {
  text_ = cp932;
  Update();
}

GkLogFont GmString::GetPageFont() const {
  GkLogFont font;
  GetLogFont(&font);
  // The record may hold a positive or negative point size; the result is always a negative page
  // height, so the font is matched by character height.
  font.lfHeight = -PageHeightOfPoints(font.lfHeight);
  return font;
}

GkSize GmString::Measure(std::string_view cp932) const {
  // A private measuring surface, so the result does not depend on any target surface's zoom or
  // state.
  GkPathSurface measure;
  measure.SelectFont(GetPageFont());
  return measure.GetTextExtent(cp932);
}

GkRect GmString::GetCaretRect(std::size_t index) const {
  // An index past the end is clamped to the text's length, so the caret then stands after the last
  // byte.
  const GkSize before = Measure(std::string_view(text_).substr(0, std::min(index, text_.size())));
  const GkPoint left = PlacePoint(box_.left, box_.top);
  // One unit wide and at least one unit high, even when the box is flat.
  return {left.x + before.cx, left.y, left.x + before.cx + 1, left.y + std::max(box_.Height(), 1)};
}

void GmString::Serialize(GkArchive& ar) {
  if (ar.IsStoring() || ar.GetFileVersion() >= kTextAttributesVersion) {
    // The object part and the five attributes, as every figure writes them.
    GmFigure::Serialize(ar);
  } else {
    GmObject::Serialize(ar);
    // Fill colour, style and width are the values the object part just read; the line colour
    // becomes white and the pattern 0.
    InitAttributes({RawFillColor(), RawLineStyle(), RawLineWidth(), GkRgb(255, 255, 255), 0});
  }
  GmFontAttribute::Serialize(ar);
  SerializeRect(ar, box_);
  std::int32_t x = origin_.x, y = origin_.y;
  if (ar.IsStoring()) {
    ar << x << y;
    ar.WriteString(text_);
  } else {
    ar >> x >> y;
    origin_ = {x, y};
    text_ = ar.ReadString();
  }
}

std::optional<GkSize> GmString::MeasureBox() const {
  if (text_.empty()) return kEmptyBox;
  const GkSize size = Measure(text_);
  // A zero extent means no font could measure the text; nullopt tells Render to keep the box it
  // drew last.
  if (size.cx == 0 && size.cy == 0) return std::nullopt;
  return size;
}

void GmString::Move(int dx, int dy) {
  // origin_ must follow the placement, because Serialize stores it and CloneFigure rebuilds the
  // matrix from it.
  origin_ = AddPoints(origin_, {dx, dy});
  GmFigure::Move(dx, dy);
}

void GmString::Render(GmRenderMode mode, const GmPreview& preview, GkSurface* surface) {
  if (surface == nullptr) return;
  GkSurfaceStateGuard restore(*surface);
  surface->SelectFont(GetPageFont());
  // Render rewrites box_ to the measured size with its top-left at the local origin, replacing the
  // centred box SetTextRect set.
  if (const std::optional<GkSize> size = MeasureBox()) box_ = {0, 0, size->cx, size->cy};
  const std::vector<GkPoint> corners =
      PlacePoints({{box_.left, box_.top}, {box_.right, box_.top}, {box_.right, box_.bottom}, {box_.left, box_.bottom}},
                  preview);
  switch (mode) {
    case kRenderMovePreview:
    case kRenderScalePreview:
    case kRenderRotatePreview:
    case kRenderPartPath:
    case kRenderBoundsPath:
      surface->Polygon(corners.data(), 4);
      return;
    case kRenderHitTest:
      // The whole box picks the text, not only its letters.
      surface->SelectBrush(GkBrush::Solid(GkRgb(255, 255, 255)));
      surface->Polygon(corners.data(), 4);
      return;
    default:
      break;
  }
  // Every other mode draws the frame in the figure's line style and width; the text follows only
  // on screen and in export.
  DrawStyledPolygon(*surface, corners.data(), 4, RawLineStyle(), RawLineWidth());
  if (mode != kRenderScreen && mode != kRenderExport) return;
  const COLORREF color = GetTextColor();
  surface->SetTextColor(color == kBlackTextColor ? GkRgb(0, 0, 0) : color);
  surface->SetBkTransparent(true);
  surface->TextOut(corners[0], text_);
}

GmObject* GmString::CloneFigure(GmObject* source) {
  auto* text = dynamic_cast<GmString*>(source);
  if (text == nullptr) return nullptr;
  std::unique_ptr<GmString> copy = MakeFigureOfKind<GmString>(text->GetKind());
  if (copy == nullptr) return nullptr;
  int pattern = 0;
  text->GetFillPattern(&pattern);
  copy->InitAttributes(
      {text->RawFillColor(), text->RawLineStyle(), text->RawLineWidth(), text->RawLineColor(), pattern});
  // Assigns through the font-attribute base, so only the font record is copied, not the figure
  // part.
  static_cast<GmFontAttribute&>(*copy) = *text;
  copy->text_ = text->text_;
  // At the source's own place: the box is the text's, its corner at the origin.
  copy->origin_ = text->origin_;
  copy->box_ = text->box_;
  // A pure translation: texts are neither scaled nor turned, so the origin alone places the copy.
  copy->SetMatrix(TranslationTo(text->origin_));
  copy->Update();
  return copy.release();
}
