/*
 * Computes and draws arrow heads. Each kind's shape comes from a small table per family, indexed
 * by the kind's size within that family, and Place scales each table point by scale_ (set from the
 * line width), rotates it by the head's direction and moves it to the tip. Draw and GetHeadRect
 * record the tip and direction before any check, so they are kept even when the kind is rejected.
 * Open heads are stroked; the triangle, notched and diamond kinds are filled polygons and dots are
 * ellipses in the box of their corners, each filled with a brush taken from the current pen, which
 * is then put back.
 */
#include "figures/GmArrowHead.h"

#include <algorithm>
#include <cstdint>

#include "platform/GkArchive.h"
#include "platform/GkNumeric.h"
#include "platform/GkRegion.h"
#include "platform/GkSurface.h"
#include "support/GkMath.h"

// Heads are stored as their figure's kinds list, never as objects of their
// own, so the archive never makes one.
const GkClassInfo GmArrowHead::kClassInfo{"GmArrowHead", 100, nullptr, nullptr};

namespace {

// Head shapes in 0.01 mm at nominal size, tip at the origin, pointing +x.
struct Barbs {
  int length, half;
};
struct Notched {
  int length, half, notch;
};
constexpr Barbs kBarbs[3] = {{160, 80}, {240, 120}, {320, 160}};  // open heads and triangles
constexpr Notched kNotched[3] = {{200, 100, 120}, {300, 150, 180}, {400, 200, 240}};
constexpr int kDiamond[3] = {100, 150, 200};
constexpr Barbs kDot[3] = {{180, 80}, {270, 120}, {360, 160}};  // length of the box, half its height

// Clamps to -32768..32767, so 40000 becomes 32767 and every placed point stays within 16-bit
// coordinates.
int ClampToShort(long long v) { return static_cast<int>(std::clamp(v, -32768LL, 32767LL)); }

}  // namespace

void GmArrowHead::Serialize(GkArchive& ar) {
  if (ar.IsStoring()) {
    // No range check on load; unknown kinds are kept and simply draw nothing.
    ar << type_;
  } else {
    ar >> type_;
  }
}

bool GmArrowHead::SetLineWidth(int width) {
  // Width 50 gives scale 2.0, so every table distance doubles.
  scale_ = static_cast<double>(static_cast<std::uint32_t>(width)) / kNominalLineWidth;
  return true;
}

// Gives 0, 1 or 2 for small, medium or large: kNotchedLarge (9) gives 8 % 3 = 2. GetHeadPoints
// reaches it only for kinds 1 to 15.
int GmArrowHead::SizeIndex() const { return (type_ - 1) % 3; }

GkPoint GmArrowHead::Place(int x, int y, double direction, GkPoint tip) const {
  // Each coordinate is scaled and truncated before rotation; the rotated offset is added to the
  // tip in 64 bits and only then clamped.
  const int sx = GkToInt(x * scale_);
  const int sy = GkToInt(y * scale_);
  double rx = 0, ry = 0;
  GkMath::RotatePoint(0, 0, direction, sx, sy, rx, ry);
  return {ClampToShort(static_cast<long long>(tip.x) + GkToInt(rx)),
          ClampToShort(static_cast<long long>(tip.y) + GkToInt(ry))};
}

std::vector<GkPoint> GmArrowHead::GetOpenHeadPoints(double direction, GkPoint tip) const {
  const Barbs b = kBarbs[SizeIndex()];
  // Negative x puts the barbs behind the tip: a medium head at scale 1 has them at (-240, 120) and
  // (-240, -120) before rotation.
  return {Place(0, 0, direction, tip), Place(-b.length, b.half, direction, tip),
          Place(-b.length, -b.half, direction, tip)};
}

std::vector<GkPoint> GmArrowHead::GetTriangleHeadPoints(double direction, GkPoint tip) const {
  // The same three points as the open head; only Draw's choice to fill them makes the difference.
  return GetOpenHeadPoints(direction, tip);
}

std::vector<GkPoint> GmArrowHead::GetNotchedHeadPoints(double direction, GkPoint tip) const {
  const Notched n = kNotched[SizeIndex()];
  // A small head has its notch 120 behind the tip, short of the barbs at (-200, 100) and (-200,
  // -100).
  return {Place(-n.notch, 0, direction, tip), Place(-n.length, -n.half, direction, tip), Place(0, 0, direction, tip),
          Place(-n.length, n.half, direction, tip)};
}

std::vector<GkPoint> GmArrowHead::GetDiamondHeadPoints(double direction, GkPoint tip) const {
  const int d = kDiamond[SizeIndex()];
  // The back corner lies 2d behind the tip and the sides at (-d, d) and (-d, -d), so a small
  // diamond is 200 long.
  return {Place(-2 * d, 0, direction, tip), Place(-d, d, direction, tip), Place(0, 0, direction, tip),
          Place(-d, -d, direction, tip)};
}

std::vector<GkPoint> GmArrowHead::GetDotHeadPoints(double direction, GkPoint tip) const {
  const Barbs k = kDot[SizeIndex()];
  // The order runs top front, top back, bottom front, bottom back: corners for a box, not a
  // polygon outline.
  return {Place(0, k.half, direction, tip), Place(-k.length, k.half, direction, tip),
          Place(0, -k.half, direction, tip), Place(-k.length, -k.half, direction, tip)};
}

std::vector<GkPoint> GmArrowHead::GetHeadPoints(double direction, GkPoint tip) const {
  // kNone and any value outside 1 to 15 fall to the default and give no points.
  switch (type_) {
    case kOpenSmall: case kOpenMedium: case kOpenLarge:
      return GetOpenHeadPoints(direction, tip);
    case kTriangleSmall: case kTriangleMedium: case kTriangleLarge:
      return GetTriangleHeadPoints(direction, tip);
    case kNotchedSmall: case kNotchedMedium: case kNotchedLarge:
      return GetNotchedHeadPoints(direction, tip);
    case kDiamondSmall: case kDiamondMedium: case kDiamondLarge:
      return GetDiamondHeadPoints(direction, tip);
    case kDotSmall: case kDotMedium: case kDotLarge:
      return GetDotHeadPoints(direction, tip);
    default:
      return {};
  }
}

bool GmArrowHead::Draw(GkSurface* surface, int x1, int y1, int x2, int y2) {
  direction_ = GkMath::GetRadian(x1, y1, x2, y2);
  tip_ = {x2, y2};
  // Kinds outside 0 to 15 report false, yet leave the tip and direction set above.
  if (type_ < kNone || type_ >= kTypeCount) return false;
  // A null surface only records the geometry.
  if (surface == nullptr || type_ == kNone) return true;
  // The enum's order lets ranges pick the family: 1 to 3 open, 4 to 12 filled polygons, 13 to 15
  // dots.
  if (type_ <= kOpenLarge) {
    DrawOpenHead(*surface);
  } else if (type_ <= kDiamondLarge) {
    DrawFilledPolygon(*surface, GetHeadPoints(direction_, tip_));
  } else {
    DrawDotHead(*surface);
  }
  return true;
}

void GmArrowHead::DrawOpenHead(GkSurface& surface) const {
  const std::vector<GkPoint> p = GetOpenHeadPoints(direction_, tip_);
  surface.MoveTo(p[0]);
  surface.LineTo(p[1]);
  surface.MoveTo(p[0]);
  surface.LineTo(p[2]);
}

namespace {

/// The brush of a filled head: the pen's colour, and no fill at all when
/// the figure has no line colour (a null pen), so an invisible line does
/// not leave black heads behind.
GkBrush HeadBrush(const GkSurface& surface) {
  const GkPen& pen = surface.State().pen;
  return pen.style == GkPen::kNull ? GkBrush::Null() : GkBrush::Solid(pen.color);
}

}  // namespace

void GmArrowHead::DrawFilledPolygon(GkSurface& surface, const std::vector<GkPoint>& points) const {
  // The previous brush is put back after filling so the figure's own brush stays as it was.
  const GkBrush previous = surface.SelectBrush(HeadBrush(surface));
  surface.Polygon(points.data(), static_cast<int>(points.size()));
  surface.SelectBrush(previous);
}

void GmArrowHead::DrawDotHead(GkSurface& surface) const {
  const std::vector<GkPoint> corners = GetDotHeadPoints(direction_, tip_);
  // The box starts at the first corner and grows to hold all four; rotated corners give a larger,
  // axis-aligned box for a slanted head.
  GkRect box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (const GkPoint& p : corners) {
    box.left = std::min(box.left, p.x);
    box.top = std::min(box.top, p.y);
    box.right = std::max(box.right, p.x);
    box.bottom = std::max(box.bottom, p.y);
  }
  const GkBrush previous = surface.SelectBrush(HeadBrush(surface));
  surface.Ellipse(box);
  surface.SelectBrush(previous);
}

GkRect GmArrowHead::GetHeadRect(int x1, int y1, int x2, int y2) {
  direction_ = GkMath::GetRadian(x1, y1, x2, y2);
  tip_ = {x2, y2};
  // Normalised first so left <= right and top <= bottom whichever way the segment runs.
  GkRect rect{x1, y1, x2, y2};
  rect.NormalizeRect();
  if (type_ < kOpenSmall || type_ >= kTypeCount) {
    // The growth comes from scale_: scale 2 grows the box by 50 on every side.
    const int width = GkToInt(scale_ * kNominalLineWidth);
    rect.InflateRect(width, width);
    return rect;
  }
  const std::vector<GkPoint> points = GetHeadPoints(direction_, tip_);
  // Only outlines of three or more points have area: open and triangle heads give three points,
  // the others four.
  if (points.size() >= 3) {
    // A head without area (a line of width 0) adds nothing, rather than
    // making the union of two empty rectangles nothing at all.
    const GkRect box = GkRegion::FromPolygon(points.data(), static_cast<int>(points.size())).GetBoundingBox();
    if (!box.IsRectEmpty()) rect.UnionRect(rect, box);
  }
  return rect;
}
