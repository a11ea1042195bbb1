/*
 * Builds and draws an angle mark at a vertex on top of GmBaseEllipse. SetAngle stores the ray
 * points relative to the vertex, builds the arc outline from whole degrees and a second arc for
 * the double-arc style, then updates the figure. SetAngleSize, SetAngleStyle and Reflect all
 * rebuild by reading the vertex, A and B back from the page and calling SetAngle again, so the
 * stored size, style and sides flag carry over. Render places everything through the preview and
 * hands the style to one arc, tip, right-angle, tick or degrees helper before the base draws its
 * own part.
 */
#include "figures/GmAngle.h"

#include <cmath>
#include <cstdio>

#include "figures/GmFigurePoints.h"
#include "figures/GmMirror.h"
#include "figures/GmPointRecords.h"
#include "model/GmObjectKind.h"
#include "platform/GkArchive.h"
#include "platform/GkFaces.h"
#include "platform/GkNumeric.h"
#include "platform/GkSurface.h"

// Registers the name, the base class's info and a factory that makes an empty GmAngle.
const GkClassInfo GmAngle::kClassInfo{"GmAngle", 100, &GmBaseEllipse::kClassInfo,
                                      []() -> GkObject* { return new GmAngle; }};

namespace {

/// The version from which the sides flag is stored.
constexpr int kSidesFlagVersion = 107;

constexpr double kPi = 3.141592653589793;

/// The degree sign: CP932 in the Japanese face, its own byte in the Roman face.
constexpr char kDegreeCp932[] = "\x81\x8B";
constexpr char kDegreeRoman[] = "\xB8";

// Modes that stroke marks as lines; every other mode, hit tests among them, gets filled shapes so
// the mark has area to hit.
bool IsStroking(GmRenderMode mode) {
  return mode == kRenderScreen || mode == kRenderMovePreview || mode == kRenderScalePreview ||
         mode == kRenderRotatePreview || mode == kRenderExport;
}

// Only these two modes paint with the figure's own line colour; the preview modes keep whatever
// pen and brush the surface holds.
bool IsDrawing(GmRenderMode mode) { return mode == kRenderScreen || mode == kRenderExport; }

// Sums in 64 bits so two large coordinates cannot overflow int; the division truncates toward
// zero, so (-3, 0) and (0, 0) give (-1, 0).
GkPoint Midpoint(GkPoint a, GkPoint b) {
  return {static_cast<int>((static_cast<long long>(a.x) + b.x) / 2),
          static_cast<int>((static_cast<long long>(a.y) + b.y) / 2)};
}

/// The degree text's font: size/40 points high.
GkLogFont DegreesFont(int size, std::string_view face) {
  GkLogFont font;
  // The factor 2540/72 turns points into hundredths of a millimetre: size 720 gives 18 points and
  // a height of -635.
  font.lfHeight = -GkToInt(size / 40.0 * 2540 / 72);
  font.lfCharSet = face == GkFaces::kGothic ? 128 : 0;  // Shift-JIS for the Japanese face
  font.SetFaceName(face);
  return font;
}

}  // namespace

// Only the kind is set; points, size and style keep their defaults until SetAngle.
GmAngle::GmAngle() { SetKind(kKindAngle); }

// GetAngleDegreeCeil rounds up to a whole degree, so the turn can differ from the segment's true
// direction by under one degree, and MakeTick's tick leans by as much.
double GmAngle::SegmentTurn(GkPoint p, GkPoint q) { return GetAngleDegreeCeil(p.x, p.y, q.x, q.y) * kPi / 180; }

GkPoint GmAngle::RotatedAbout(GkPoint about, double angle, GkPoint p) {
  double x = 0, y = 0;
  RotatePoint(about.x, about.y, angle, p.x, p.y, x, y);
  return {GkToInt(x), GkToInt(y)};
}

// The offsets are moved onto the apex before turning about it, so the apex stays fixed and theta
// alone sets where the base lies.
std::vector<GkPoint> GmAngle::TriangleAt(GkPoint apex, double theta, int halfBase) {
  std::vector<GkPoint> triangle;
  for (const GkPoint& p : {GkPoint{0, 0}, GkPoint{-halfBase, 100}, GkPoint{halfBase, 100}}) {
    triangle.push_back(RotatedAbout(apex, theta, AddPoints(apex, p)));
  }
  return triangle;
}

// In the preview modes nothing is selected, so a tip fills with whatever brush the surface already
// holds.
void GmAngle::SelectInkBrush(GmRenderMode mode, GkSurface& surface) {
  if (IsDrawing(mode)) {
    surface.SelectBrush(GkBrush::Solid(RawLineColor()));
  } else if (mode == kRenderHitTest) {
    surface.SelectBrush(GkBrush::Solid(surface.State().pen.color));
  }
}

std::pair<GkPoint, GkPoint> GmAngle::MakeTick(GkPoint p, GkPoint q, int e) {
  // The 1:1 inner division point is the midpoint of p-q.
  const GkPoint m = GetInnerDivisionPoint(p, q, 1, 1);
  const double phi = SegmentTurn(p, q);
  // Turned about p, the segment lies along +x and the tick is vertical.
  const GkPoint turned = RotatedAbout(p, phi, m);
  // The offset is added in 64 bits before narrowing back to int.
  const GkPoint t1{turned.x, static_cast<int>(static_cast<long long>(turned.y) - e)};
  const GkPoint t2{turned.x, static_cast<int>(static_cast<long long>(turned.y) + e)};
  return {RotatedAbout(p, -phi, t1), RotatedAbout(p, -phi, t2)};
}

// Rebuilds with the stored style; the three points come back in the vertex, A, B order that
// SetAngle's arguments expect.
bool GmAngle::SetAngleSize(int size) {
  const std::vector<GkPoint> page = GetDefiningPoints();
  return SetAngle(page[0].x, page[0].y, size, page[1].x, page[1].y, page[2].x, page[2].y, style_);
}

// Any rebuild value other than 1 only stores the style, leaving the outline and second arc as
// built until the next SetAngle.
void GmAngle::SetAngleStyle(int style, int rebuild) {
  if (rebuild != 1) {
    style_ = style;
    return;
  }
  const std::vector<GkPoint> page = GetDefiningPoints();
  SetAngle(page[0].x, page[0].y, size_, page[1].x, page[1].y, page[2].x, page[2].y, style);
}

bool GmAngle::SetAngle(int cx, int cy, int size, int ax, int ay, int bx, int by, int style) {
  const GkPoint c{cx, cy};
  // The base circle's defining point lies at (size, size) from the vertex.
  SetCircleGeometry(c, AddPoints(c, {size, size}));
  a_ = SubtractPoints({ax, ay}, c);
  b_ = SubtractPoints({bx, by}, c);
  size_ = size;
  style_ = style;
  // Directions are rounded up to whole degrees: A at 44.2 degrees and B at 90 give an arc from 45
  // to 90.
  const int from = GkToInt(GetAngleDegreeCeil(cx, cy, ax, ay));
  const int to = GkToInt(GetAngleDegreeCeil(cx, cy, bx, by));
  MakeArcPoints(from, to);
  // The second arc lies a quarter of the size inside without sides and outside with them; integer
  // division drops the remainder, so size 402 gives radius 302 or 502.
  const long long quarter = size / 4;
  const long long radius2 = sides_ == 0 ? size - quarter : size + quarter;
  // A negative size keeps a positive radius: size -400 gives -300 or -500, used as 300 or 500.
  const unsigned r2 = static_cast<unsigned>(std::llabs(radius2));
  arc2_ = ArcPoints(cx, cy, r2, r2, from, to);
  if (sides_ == 0) {
    // With A first and B last the outline is one chain from ray point through the arc to ray
    // point; ArcCount leaves these two out.
    std::vector<GkPoint>& outline = Outline();
    outline.insert(outline.begin(), a_);
    outline.push_back(b_);
  }
  Update();
  return true;
}

// Every rebuild indexes into this vertex, A, B order.
std::vector<GkPoint> GmAngle::GetDefiningPoints() const {
  return {GetCenterPoint(), PlacePoint(a_.x, a_.y), PlacePoint(b_.x, b_.y)};
}

void GmAngle::Serialize(GkArchive& ar) {
  GmBaseEllipse::Serialize(ar);
  if (ar.IsStoring()) {
    ar << static_cast<std::int32_t>(a_.x) << static_cast<std::int32_t>(a_.y) << static_cast<std::int32_t>(b_.x)
       << static_cast<std::int32_t>(b_.y) << static_cast<std::int32_t>(size_) << static_cast<std::int32_t>(style_);
    WritePointCount(ar, arc2_);
    WritePoints(ar, arc2_);
    ar << static_cast<std::int32_t>(sides_);
    return;
  }
  // The fields are read into locals and stored only after the last value, so the members are all
  // assigned together at the end.
  std::int32_t v[6] = {};
  for (std::int32_t& value : v) ar >> value;
  const std::uint32_t count = ReadPointCount(ar);
  std::vector<GkPoint> arc2 = ReadPoints(ar, count);
  // Files older than kSidesFlagVersion load with 1, the same flag a new mark starts with.
  std::int32_t sides = 1;
  if (ar.GetFileVersion() >= kSidesFlagVersion) ar >> sides;
  a_ = {v[0], v[1]};
  b_ = {v[2], v[3]};
  size_ = v[4];
  style_ = v[5];
  arc2_ = std::move(arc2);
  sides_ = sides;
}

int GmAngle::MirroredStyle(int style) {
  if (style == kStyleTipAtEnd) return kStyleTipAtStart;
  if (style == kStyleTipAtStart) return kStyleTipAtEnd;
  return style;
}

// Null mirror points leave the mark as it is.
void GmAngle::Reflect(const GkPoint* p1, const GkPoint* p2) {
  if (p1 == nullptr || p2 == nullptr) return;
  std::vector<GkPoint> page = GetDefiningPoints();
  MirrorPagePoints(*p1, *p2, page);
  // The size is kept, so only the vertex and the ray directions move.
  SetAngle(page[0].x, page[0].y, size_, page[2].x, page[2].y, page[1].x, page[1].y, MirroredStyle(style_));
}

// Checks for fewer than two points before subtracting, so a short outline counts as no arc instead
// of wrapping the unsigned count.
std::size_t GmAngle::ArcCount() const {
  const std::size_t n = GetOutline().size();
  if (sides_ != 0) return n;
  return n >= 2 ? n - 2 : 0;
}

void GmAngle::Render(GmRenderMode mode, const GmPreview& preview, GkSurface* surface) {
  if (surface == nullptr || (a_.x == 0 && a_.y == 0)) return;
  if (ArcCount() > 0 && style_ > kStyleNone && style_ <= kStyleDegrees) {
    // Placed through the preview so a move, scale or rotation in progress draws at its preview
    // position.
    const std::vector<GkPoint> outline = PlacePoints(GetOutline(), preview);
    const GkPoint v = PlacePoint(0, 0, preview);
    const GkPoint a = PlacePoint(a_.x, a_.y, preview);
    const GkPoint b = PlacePoint(b_.x, b_.y, preview);
    // kStyleArc, the double arc, the ticks, both tips and kStyleArc2 fall to the default and draw
    // the plain arc; the additions below go on top of it.
    switch (style_) {
      case kStyleRightAngle:
        RenderRightAngle(mode, outline, v, a, b, *surface);
        break;
      case kStyleDegrees:
        RenderDegrees(mode, outline, *surface);
        break;
      default:
        RenderArc(mode, outline, v, *surface);
        break;
    }
    // The B tip sits at the outline's last point and turns with the vertex-to-B direction; the A
    // tip sits at the first point with A's direction turned by pi.
    if (style_ == kStyleTipAtEnd) RenderTip(mode, outline.back(), GetRadian(v.x, v.y, b.x, b.y), *surface);
    if (style_ == kStyleTipAtStart) RenderTip(mode, outline.front(), GetRadian(v.x, v.y, a.x, a.y) + kPi, *surface);
    // The second arc is stroked with the surface's current pen in every mode, with no filled shape
    // of its own for hit tests.
    if (style_ == kStyleDoubleArc && !arc2_.empty()) {
      const std::vector<GkPoint> arc2 = PlacePoints(arc2_, preview);
      surface->Polyline(arc2.data(), static_cast<int>(arc2.size()));
    }
    if (style_ == kStyleTick || style_ == kStyleTick2) RenderTick(mode, outline, *surface);
  }
  GmBaseEllipse::Render(mode, preview, surface);
}

void GmAngle::RenderArc(GmRenderMode mode, const std::vector<GkPoint>& outline, GkPoint v, GkSurface& surface) {
  const int count = static_cast<int>(outline.size());
  if (!IsStroking(mode)) {
    // Regions and hit tests see the sector the arc closes with the vertex.
    std::vector<GkPoint> sector = outline;
    sector.push_back(v);
    // The polygon holds the outline's points plus the vertex, hence count + 1.
    surface.Polygon(sector.data(), count + 1);
  } else if (sides_ == 0) {
    // With the sides flag 0 the chain A, arc, B takes the figure's line style and width; otherwise
    // the arc is a plain polyline in the selected pen.
    DrawStyledPolyline(surface, outline.data(), count, RawLineStyle(), RawLineWidth());
  } else {
    surface.Polyline(outline.data(), count);
  }
}

void GmAngle::RenderTip(GmRenderMode mode, GkPoint tip, double theta, GkSurface& surface) {
  const std::vector<GkPoint> triangle = TriangleAt(tip, theta, kTipHalfBase);
  // The guard puts back the brush that SelectInkBrush replaces once the tip is filled.
  GkSurfaceStateGuard restore(surface);
  SelectInkBrush(mode, surface);
  surface.Polygon(triangle.data(), 3);
}

void GmAngle::RenderRightAngle(GmRenderMode mode, const std::vector<GkPoint>& outline, GkPoint v, GkPoint a, GkPoint b,
                               GkSurface& surface) {
  const GkPoint first = outline.front();
  const GkPoint last = outline.back();
  // The corner: through the first point along B's ray, through the last
  // along A's. Rays along one line have no corner (and no square).
  const long long ax = static_cast<long long>(a.x) - v.x, ay = static_cast<long long>(a.y) - v.y;
  const long long bx = static_cast<long long>(b.x) - v.x, by = static_cast<long long>(b.y) - v.y;
  // A zero cross product means both rays lie on one line: A (100, 0) and B (-50, 0) from the
  // vertex give 100*0 - 0*(-50) = 0.
  if (ax * by - ay * bx == 0) return;
  const GkPoint k = GetCrossPoint(first, AddPoints(first, {static_cast<int>(bx), static_cast<int>(by)}), last,
                                  AddPoints(last, {static_cast<int>(ax), static_cast<int>(ay)}));
  // A crossing reported as (0, 0) is treated as none, and nothing is drawn.
  if (k.x == 0 && k.y == 0) return;
  // Stroking draws two separate strokes that meet at the corner; other modes fill the square
  // first, corner, last, vertex.
  if (IsStroking(mode)) {
    surface.MoveTo(first);
    surface.LineTo(k);
    surface.MoveTo(last);
    surface.LineTo(k);
  } else {
    const GkPoint square[4] = {first, k, last, v};
    surface.Polygon(square, 4);
  }
}

void GmAngle::RenderTick(GmRenderMode mode, const std::vector<GkPoint>& outline, GkSurface& surface) {
  // Size 500 gives 250 each way and size 600 gives 300, while 601 jumps to the kTickLimitHalf of
  // 400.
  const int half = size_ <= kTickFullUpTo ? size_ / 2 : kTickLimitHalf;
  // The tick is made across the chord from the first outline point to the last, at right angles to
  // it.
  auto [t1, t2] = MakeTick(outline.front(), outline.back(), half);
  // Moved so that the tick's middle lies on the arc's middle point.
  const GkPoint middle = outline[outline.size() / 2];
  const GkPoint shift = SubtractPoints(middle, Midpoint(t1, t2));
  t1 = AddPoints(t1, shift);
  t2 = AddPoints(t2, shift);
  if (IsStroking(mode)) {
    surface.MoveTo(t1);
    surface.LineTo(t2);
  } else {
    // Non-stroking modes see only a 200-unit square about the tick's second end.
    surface.Rectangle({t2.x - 100, t2.y - 100, t2.x + 100, t2.y + 100});
  }
}

void GmAngle::RenderDegrees(GmRenderMode mode, const std::vector<GkPoint>& outline, GkSurface& surface) {
  // Scale and rotate previews draw no text at all.
  if (mode == kRenderScalePreview || mode == kRenderRotatePreview) return;
  // Measured from A's direction to B's and wrapped into 0 to 360: A at 300 and B at 30 give -270 +
  // 360 = 90.
  double degrees = GetAngleDegree(0, 0, b_.x, b_.y) - GetAngleDegree(0, 0, a_.x, a_.y);
  if (degrees < 0) degrees += 360;
  char number[16];
  // Half a degree is added before GkToInt, so 89.6 becomes 90.1 and shows 90.
  std::snprintf(number, sizeof number, "%d", GkToInt(degrees + 0.5));
  // The number with the CP932 sign is used for measuring and for the non-drawing modes; drawing
  // itself uses two pieces.
  const std::string text = std::string(number) + kDegreeCp932;

  GkSurfaceStateGuard restore(surface);
  surface.SelectFont(DegreesFont(size_, GkFaces::kGothic));
  const GkSize box = MeasureText(mode, text, &surface);
  // Centred 400 beyond the arc's middle, away from the chord.
  const GkPoint middle = outline[outline.size() / 2];
  const GkPoint chord = Midpoint(outline.front(), outline.back());
  // The direction runs from the chord's midpoint out through the arc's middle point.
  const double theta = GetRadian(chord.x, chord.y, middle.x, middle.y);
  const int cx = GkToInt(middle.x + kDegreesDistance * std::cos(theta));
  const int cy = GkToInt(middle.y + kDegreesDistance * std::sin(theta));
  // Moved back by half the measured box so the text is centred on (cx, cy).
  const GkPoint at{cx - box.cx / 2, cy - box.cy / 2};
  if (IsDrawing(mode)) {
    surface.SetBkTransparent(true);
    surface.SetTextColor(RawLineColor());
    // The number is written in the Gothic face, then the degree sign in the Roman face just after
    // the number's measured width.
    surface.TextOut(at, number);
    const GkSize numberSize = MeasureText(mode, number, &surface);
    surface.SelectFont(DegreesFont(size_, GkFaces::kRoman));
    surface.TextOut({at.x + numberSize.cx, at.y}, kDegreeRoman);
  } else if (mode == kRenderMovePreview) {
    // A move preview shows only the text's box.
    surface.Rectangle({at.x, at.y, at.x + box.cx, at.y + box.cy});
  } else {
    // The remaining modes, hit tests among them, write the whole text in one piece.
    surface.TextOut(at, text);
  }
}
