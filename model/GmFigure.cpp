/*
 * Builds drawing, XOR previews, bounds, part regions and hit tests on the one virtual Render, each
 * passing its own surface and mode. Points reach the page through PlacePoint: the placement
 * matrix, then an optional GmPreview, clamped to 16 bits. Hit tests reject points outside the
 * grown bounds, then draw the figure in white around the point. Setters announce changes through
 * Update; the reader and InitAttributes assign silently.
 */
#include "model/GmFigure.h"

#include <algorithm>

#include "model/GmHitTestView.h"
#include "model/GmLabelFonts.h"
#include "model/GmModelManager.h"
#include "platform/GkArchive.h"
#include "platform/GkCp932.h"
#include "platform/GkHitTest.h"
#include "platform/GkInformationSurface.h"
#include "platform/GkNumeric.h"
#include "platform/GkPathSurface.h"
#include "platform/GkRegion.h"
#include "platform/GkSurface.h"
#include "resources/PlotwisePatterns.h"

const GkClassInfo GmFigure::kClassInfo{"GmFigure", 100, &GmObject::kClassInfo, nullptr};

namespace {

/// The version from which figures store their fill pattern.
constexpr int kFillPatternVersion = 105;

// Makes transform act about (x, y) by moving that point to the origin and back, and applies it
// after m.
GkMatrix About(const GkMatrix& m, int x, int y, const GkMatrix& transform) {
  const float fx = static_cast<float>(x);
  const float fy = static_cast<float>(y);
  GkMatrix r = GkMath::MultiplyMatrix(m, GkMath::SetTranslateMatrix(-fx, -fy));
  r = GkMath::MultiplyMatrix(r, transform);
  return GkMath::MultiplyMatrix(r, GkMath::SetTranslateMatrix(fx, fy));
}

// Keeps coordinates in signed 16 bits: 40000 becomes 32767, -50000 becomes -32768.
int ClampToShort(int v) { return std::clamp(v, -32768, 32767); }

/// A local point through a placement, truncated and kept within 16 bits.
GkPoint Place(const GkMatrix& m, int x, int y) {
  // Truncation happens only at the end: a placed x of -3.9 becomes -3.
  const GkPointD placed = GkMath::TransformPoint({static_cast<double>(x), static_cast<double>(y)}, m);
  return {ClampToShort(GkToInt(placed.x)), ClampToShort(GkToInt(placed.y))};
}

}  // namespace

// Exact comparisons: a default preview is neutral, while even an angle of 0.001 is not.
bool GmPreview::IsNeutral() const {
  return dx == 0 && dy == 0 && cx == 0 && cy == 0 && sx == 1.0f && sy == 1.0f && rx == 0 && ry == 0 && angle == 0.0f;
}

// Each factory sets only its own fields, leaving the rest neutral.
GmPreview GmPreview::Moved(int dx, int dy) {
  GmPreview p;
  p.dx = dx;
  p.dy = dy;
  return p;
}

GmPreview GmPreview::Scaled(int cx, int cy, float sx, float sy) {
  GmPreview p;
  p.cx = cx;
  p.cy = cy;
  p.sx = sx;
  p.sy = sy;
  return p;
}

GmPreview GmPreview::Rotated(int rx, int ry, float angle) {
  GmPreview p;
  p.rx = rx;
  p.ry = ry;
  p.angle = angle;
  return p;
}

// Starts from the general FigureDefaults; the virtual per-class default accessors are not
// consulted here.
GmFigure::GmFigure()
    : fillColor_(FigureDefaults().fillColor),
      lineStyle_(FigureDefaults().lineStyle),
      lineWidth_(FigureDefaults().lineWidth),
      lineColor_(FigureDefaults().lineColor),
      fillPattern_(FigureDefaults().fillPattern) {
  SetCategory(kFigureCategory);
}

// Figures without figure attributes store nothing more. Files before version 105 hold four values,
// so the pattern reads as 0, which is drawn as no pattern.
void GmFigure::Serialize(GkArchive& ar) {
  GmObject::Serialize(ar);
  if (!HasFigureAttributes()) return;
  if (ar.IsStoring()) {
    ar << static_cast<std::int32_t>(fillColor_) << static_cast<std::int32_t>(lineStyle_)
       << static_cast<std::int32_t>(lineWidth_) << static_cast<std::int32_t>(lineColor_)
       << static_cast<std::int32_t>(fillPattern_);
    return;
  }
  // Reading into locals first keeps all five attributes unchanged if a read throws.
  std::int32_t fill = 0, style = 0, width = 0, line = 0, pattern = 0;
  ar >> fill >> style >> width >> line;
  if (ar.GetFileVersion() >= kFillPatternVersion) ar >> pattern;
  // Only assign: nobody hears about a figure that is half read.
  fillColor_ = static_cast<COLORREF>(fill);
  lineStyle_ = style;
  lineWidth_ = width;
  lineColor_ = static_cast<COLORREF>(line);
  fillPattern_ = pattern;
}

void GmFigure::InitAttributes(const GmFigureDefaults& values) {
  fillColor_ = values.fillColor;
  lineStyle_ = values.lineStyle;
  lineWidth_ = values.lineWidth;
  lineColor_ = values.lineColor;
  fillPattern_ = values.fillPattern;
}

// Each setter assigns, announces the change through Update, and always returns true.
bool GmFigure::SetFillColor(COLORREF c) {
  fillColor_ = c;
  Update();
  return true;
}

// Each getter writes through out unchecked, so out must be valid.
bool GmFigure::GetFillColor(COLORREF* out) {
  *out = fillColor_;
  return true;
}

bool GmFigure::SetLineStyle(int style) {
  lineStyle_ = style;
  Update();
  return true;
}

bool GmFigure::GetLineStyle(int* out) {
  *out = lineStyle_;
  return true;
}

bool GmFigure::SetLineWidth(int width) {
  lineWidth_ = width;
  Update();
  return true;
}

bool GmFigure::GetLineWidth(int* out) {
  *out = lineWidth_;
  return true;
}

bool GmFigure::SetLineColor(COLORREF c) {
  lineColor_ = c;
  Update();
  return true;
}

bool GmFigure::GetLineColor(COLORREF* out) {
  *out = lineColor_;
  return true;
}

bool GmFigure::SetFillPattern(int bitmapId) {
  fillPattern_ = bitmapId;
  Update();
  return true;
}

bool GmFigure::GetFillPattern(int* out) {
  *out = fillPattern_;
  return true;
}

GkMatrix GmFigure::PlacementWith(const GmPreview& p) const { return PlacementWith(GetMatrix(), p); }

// A neutral preview leaves the placement as it is; otherwise rotation about (rx, ry), scale about
// (cx, cy) and move by (dx, dy) follow in that order. Moved(10, -5) only shifts by (10, -5).
GkMatrix GmFigure::PlacementWith(const GkMatrix& placement, const GmPreview& p) {
  GkMatrix m = placement;
  if (!p.IsNeutral()) {
    m = About(m, p.rx, p.ry, SetRotateMatrix(p.angle));
    m = About(m, p.cx, p.cy, SetScaleMatrix(p.sx, p.sy));
    m = MultiplyMatrix(m, SetTranslateMatrix(static_cast<float>(p.dx), static_cast<float>(p.dy)));
  }
  return m;
}

GkPoint GmFigure::PlacePoint(int x, int y, const GmPreview& p) const { return Place(PlacementWith(p), x, y); }

std::vector<GkPoint> GmFigure::PlacePoints(const std::vector<GkPoint>& local, const GmPreview& p) const {
  return PlacePointsFrom(GetMatrix(), local, p);
}

// The combined matrix is worked out once for the whole list.
std::vector<GkPoint> GmFigure::PlacePointsFrom(const GkMatrix& placement, const std::vector<GkPoint>& local,
                                               const GmPreview& p) {
  const GkMatrix m = PlacementWith(placement, p);
  std::vector<GkPoint> page;
  page.reserve(local.size());
  for (const GkPoint& point : local) page.push_back(Place(m, point.x, point.y));
  return page;
}

void GmFigure::Draw(GkSurface* surface) {
  if (surface == nullptr) return;
  GkSurfaceStateGuard restore(*surface);
  // No fill gives a null brush; a non-zero pattern with known bits gives a pattern brush in the
  // fill colour; pattern 0 or an unknown id gives a solid brush.
  if (IsFillNone()) {
    surface->SelectBrush(GkBrush::Null());
  } else if (const auto bits = fillPattern_ != 0 ? GetFillPatternBits(fillPattern_) : std::nullopt) {
    surface->SetTextColor(fillColor_);
    surface->SelectBrush(GkBrush::Pattern(*bits, fillColor_));
  } else {
    surface->SelectBrush(GkBrush::Solid(fillColor_));
  }
  // A line colour of GK_COLOR_NONE draws no outline.
  surface->SelectPen(lineColor_ == GK_COLOR_NONE ? GkPen::Null() : GkPen::Solid(lineWidth_, lineColor_));
  const GmRenderMode mode = GmModelManager::GetInstance().GetDatabase().GetDrawMode();
  // Red highlight, or black when the line is red, so the highlight always differs from the line.
  const GkPen highlightPen = GkPen::Solid(lineWidth_, lineColor_ == kHighlightColor ? GkRgb(0, 0, 0) : kHighlightColor);
  const GkPoint spot = GetHighlightPoint();
  // The hover highlight is the screen's business; pictures never show it.
  const bool highlighted = GetHighlight() == 1 && mode != kRenderExport;

  // With a spot, the figure is drawn normally and only the side GetSegmentAt finds there is traced
  // in the highlight pen; at (0, 0) the whole figure takes that pen.
  if (highlighted && (spot.x != 0 || spot.y != 0)) {
    Render(mode, {}, surface);
    surface->SelectPen(highlightPen);
    std::vector<GkPoint> side;
    if (GetSegmentAt(spot.x, spot.y, side) && side.size() >= 2) {
      surface->MoveTo(side[0]);
      surface->LineTo(side[1]);
    }
  } else if (highlighted) {
    surface->SelectPen(highlightPen);
    Render(mode, {}, surface);
  } else {
    Render(mode, {}, surface);
  }
}

// Feedback pen, no brush and XOR drawing: drawing the same preview twice restores what lay
// beneath.
void GmFigure::DrawPreview(const GmPreview& preview, GmRenderMode mode, GkSurface* surface) {
  if (surface == nullptr) return;
  GkSurfaceStateGuard restore(*surface);
  surface->SelectPen(GkPen::Feedback());
  surface->SelectBrush(GkBrush::Null());
  surface->SetRop(GkRop::kXor);
  surface->SetBkTransparent(true);
  Render(mode, preview, surface);
}

void GmFigure::DrawMovePreview(int dx, int dy, GkSurface* surface) {
  DrawPreview(GmPreview::Moved(dx, dy), kRenderMovePreview, surface);
}

void GmFigure::DrawScalePreview(int cx, int cy, float sx, float sy, GkSurface* surface) {
  DrawPreview(GmPreview::Scaled(cx, cy, sx, sy), kRenderScalePreview, surface);
}

void GmFigure::DrawRotatePreview(int cx, int cy, float angle, GkSurface* surface) {
  DrawPreview(GmPreview::Rotated(cx, cy, angle), kRenderRotatePreview, surface);
}

// Points outside the bounds grown by the line width fail before any drawing; kWhenFilled fills the
// white rendering only when the figure has a fill colour.
bool GmFigure::HitTestRendered(int x, int y, int penWidth, HitInterior interior) {
  GkRect near = GetBounds();
  near.NormalizeRect();
  near.InflateRect(lineWidth_, lineWidth_);
  if (!near.PtInRect({x, y})) return false;

  const bool filled = interior == HitInterior::kAlways || (interior == HitInterior::kWhenFilled && !IsFillNone());
  return HitTestDrawing(x, y, [&](GkSurface& surface) {
    const COLORREF white = GkRgb(255, 255, 255);
    surface.SelectPen(GkPen::Solid(penWidth, white));
    surface.SelectBrush(filled ? GkBrush::Solid(white) : GkBrush::Null());
    Render(kRenderHitTest, {}, &surface);
  });
}

// Without an installed view, the default mapping applies and no visible rectangle limits the test.
bool GmFigure::HitTestDrawing(int x, int y, const std::function<void(GkSurface&)>& draw) {
  // Render only the few device pixels around the point, mapped as the
  // active view shows the page.
  const GmHitTestView* view = GmHitTestView::Installed();
  const GkMapping mapping = view != nullptr ? view->GetPageMapping() : GkDefaultHitTestMapping();
  const std::optional<GkRect> visible = view != nullptr ? std::optional(view->GetClientDeviceRect()) : std::nullopt;
  return GkHitTestDrawing(mapping, {x, y}, visible, draw);
}

// The hit tests differ only in pen and interior: HitTest fills filled figures, HitTestArea always
// fills, HitTestOutline never does, and HitTestLoose uses a 200-unit pen.
bool GmFigure::HitTest(int x, int y) { return HitTestRendered(x, y, lineWidth_, HitInterior::kWhenFilled); }

bool GmFigure::HitTestArea(int x, int y) { return HitTestRendered(x, y, lineWidth_, HitInterior::kAlways); }

bool GmFigure::HitTestOutline(int x, int y) { return HitTestRendered(x, y, lineWidth_, HitInterior::kNever); }

bool GmFigure::HitTestLoose(int x, int y) { return HitTestRendered(x, y, kLooseHitWidth, HitInterior::kWhenFilled); }

// Normalizes the stored bounds in place, not just a copy.
bool GmFigure::HitTestBounds(int x, int y) {
  Bounds().NormalizeRect();
  return GetBounds().PtInRect({x, y});
}

// Bounds lie inside rect exactly when their union with rect equals rect; null gives false.
bool GmFigure::IsInRect(const GkRect* rect) {
  if (rect == nullptr) return false;
  Bounds().NormalizeRect();
  GkRect both;
  both.UnionRect(GetBounds(), *rect);
  return both == *rect;
}

// Region box for a path with area, points box for a zero-area line, old bounds for an empty path;
// then grown by the line width, so a width-25 line from (0, 0) to (100, 0) gets (-25, -25) to
// (125, 25).
void GmFigure::RecalcBounds() {
  GkPathSurface path;
  Render(kRenderBoundsPath, {}, &path);
  GkRect box;
  const GkRegion region = path.GetRegion();
  if (!region.IsEmpty()) {
    box = region.GetBoundingBox();
  } else if (!path.IsEmpty()) {
    // A path without area (a straight line) still has a place on the page.
    box = path.GetPointsBox();
  } else {
    return;  // nothing drawn: keep what we had
  }
  box.InflateRect(lineWidth_, lineWidth_);
  Bounds() = box;
}

// A null region or a part outside 0 to GetPartCount() - 1 leaves region untouched; otherwise the
// part path render fills it.
void GmFigure::GetPartRegion(int part, GkRegion* region, void* /*context*/) {
  if (region == nullptr || part < 0 || part >= GetPartCount()) return;
  GkPathSurface path;
  Render(kRenderPartPath, {}, &path);
  *region = path.GetRegion();
}

// Export measures on an information surface with the same font, so exported text gets the
// display's sizes; a null surface gives an empty size.
GkSize GmFigure::MeasureText(GmRenderMode mode, const std::string& cp932, GkSurface* surface) {
  if (surface == nullptr) return {};
  if (mode != kRenderExport) return surface->GetTextExtent(cp932);
  const auto info = GkCreateInformationSurface();
  info->SelectFont(surface->State().font);
  return info->GetTextExtent(cp932);
}

// Measures only the first character, in the font fonts picks for it; empty text or a null surface
// gives an empty size.
GkSize GmFigure::MeasureLabelChar(const GmLabelFonts& fonts, GkSurface* surface, const std::string& cp932) {
  const std::string ch = GmLabelFonts::FirstChar(cp932);
  if (surface == nullptr || ch.empty()) return {};
  GkSurfaceStateGuard restore(*surface);
  surface->SelectFont(fonts.FontFor(ch));
  surface->SetBkTransparent(true);
  return surface->GetTextExtent(ch);
}

// Draws only the first character, in its label font, with a transparent background; mode is
// unused.
void GmFigure::DrawLabelChar(const GmLabelFonts& fonts, GmRenderMode /*mode*/, GkSurface* surface, int x, int y,
                             const std::string& cp932) {
  const std::string ch = GmLabelFonts::FirstChar(cp932);
  if (surface == nullptr || ch.empty()) return;
  GkSurfaceStateGuard restore(*surface);
  surface->SelectFont(fonts.FontFor(ch));
  surface->SetBkTransparent(true);
  surface->TextOut({x, y}, ch);
}
