/*
 * Keeps an ellipse-like figure as a centre, a defining point, two radii and an outline of one
 * point per degree relative to the centre, with the placement set to the translation to the
 * centre. SetCircleGeometry derives the radii from the two points; MakeArcPoints builds the
 * outline from the stored centre and radii, so it has to come after the geometry is set. Serialize
 * reads everything into locals and assigns the members only once every read has succeeded. Render
 * draws only the centre dot and label; the outline is drawn through RenderOutline or
 * RenderPolygon.
 */
#include "figures/GmBaseEllipse.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "figures/GmFigurePoints.h"
#include "figures/GmMirror.h"
#include "figures/GmPointRecords.h"
#include "formula/CEFaces.h"
#include "platform/GkArchive.h"
#include "platform/GkNumeric.h"
#include "platform/GkSurface.h"

const GkClassInfo GmBaseEllipse::kClassInfo{"GmBaseEllipse", 100, &GmFigure::kClassInfo, nullptr};

namespace {

/// The version from which the centre mark and label are stored.
constexpr int kCenterMarkVersion = 105;
/// What older files show at the centre, were the mark switched on.
constexpr char kOldLabel[] = "O";

constexpr double kPi = 3.141592653589793;

// Saturates to the int range, so a coordinate near INT_MAX plus an offset does not wrap when
// narrowed.
int Clamp(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

// The difference is taken in long long, so INT_MAX and INT_MIN give 4294967295, which still fits
// in unsigned.
unsigned Distance(int a, int b) { return static_cast<unsigned>(std::llabs(static_cast<long long>(a) - b)); }

}  // namespace

GmBaseEllipse::GmBaseEllipse() = default;

GkPoint GmBaseEllipse::GetEllipsePointAtDegree(int a, int cx, int cy, unsigned rx, unsigned ry) {
  // 90 and 270 are handled exactly because tan is unbounded there; 90 points up, so y decreases on
  // screen.
  if (a == 90) return {cx, Clamp(static_cast<long long>(cy) - ry)};
  if (a == 270) return {cx, Clamp(static_cast<long long>(cy) + ry)};
  // Degrees 91 to 269 lie in the left half; their x is negated below.
  const bool left = 91 <= a && a <= 269;
  if (rx == 0 || ry == 0) {
    // The formula divides zero by zero here; its limit is what a ray meets.
    const long long x = ry == 0 && a % 180 == 0 ? rx : 0;
    return {Clamp(cx + (left ? -x : x)), cy};
  }
  const double drx = rx;
  const double dry = ry;
  const double t = std::tan(a * kPi / 180);
  // x comes from intersecting y = x·tan(a) with the ellipse; for rx = ry = 100 at 45 degrees, it
  // is about 70.7 before conversion to int.
  int x = GkToInt(drx * dry / std::sqrt(t * t * drx * drx + dry * dry));
  if (left) x = -x;
  // y follows from the ellipse equation using the integer x, then is negated for 0 to 179 because
  // screen y grows downwards.
  double y = dry * std::sqrt(1 - static_cast<double>(x) * x / (drx * drx));
  if (a <= 179) y = -y;
  return {Clamp(static_cast<long long>(cx) + x), GkToInt(y + cy)};
}

std::vector<GkPoint> GmBaseEllipse::ArcPoints(int cx, int cy, unsigned rx, unsigned ry, int start, int end) {
  // Out-of-range degrees are pinned, so -10 becomes 0 and 400 becomes 360.
  start = std::clamp(start, 0, 360);
  end = std::clamp(end, 0, 360);
  if (end == 0) end = 360;
  // Wrapping arcs add 360: start 350 and end 10 give 20 points. An equal non-zero start and end
  // give 0 points.
  const int count = end < start ? end - start + 360 : end - start;
  std::vector<GkPoint> points;
  points.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    int a = start + i;
    // Past 360 only when the arc wraps: 361 becomes 1.
    if (a > 360) a -= 360;
    // Subtracting the centre keeps the points relative to it, as outline_ is stored.
    points.push_back(SubtractPoints(GetEllipsePointAtDegree(a, cx, cy, rx, ry), {cx, cy}));
  }
  return points;
}

void GmBaseEllipse::GetNearestOutlinePoint(const GkPoint* points, int count, int x, int y, GkPoint& point,
                                           int& index) {
  point = {0, 0};
  double best = 0;
  for (int k = 0; k < count; ++k) {
    const double d = GetDistance(points[k].x, points[k].y, x, y);
    // The first point seeds the minimum, and the strict < keeps the first of equally near points.
    if (k == 0 || d < best) {
      best = d;
      point = points[k];
      index = k;
    }
  }
}

GkPoint GmBaseEllipse::GetCenterPoint() const { return PlacePoint(0, 0); }

bool GmBaseEllipse::GetEllipseRect(GkRect& out) const {
  // Once scaled, turned or mirrored, the placed defining point and its reflection no longer bound
  // an axis-aligned ellipse.
  if (IsTransformed()) return false;
  const GkPoint local = SubtractPoints(defining_, center_);
  const GkPoint d = PlacePoint(local.x, local.y);
  const GkPoint c = GetCenterPoint();
  // The reflection is 2C - D: with C (100,100) and D (150,130), it is (50,70), giving the
  // rectangle {50,70,150,130} after normalising.
  const GkPoint reflected = SubtractPoints(AddPoints(c, c), d);
  out = {d.x, d.y, reflected.x, reflected.y};
  out.NormalizeRect();
  return true;
}

std::vector<GkPoint> GmBaseEllipse::GetDefiningPoints() const {
  // defining_ is kept in page coordinates, so it is made local to the centre before the current
  // placement is applied.
  const GkPoint d = SubtractPoints(defining_, center_);
  return {GetCenterPoint(), PlacePoint(d.x, d.y)};
}

void GmBaseEllipse::SetCenterShown(int flag) {
  centerShown_ = flag;
  Update();
}

void GmBaseEllipse::SetLabelShown(int flag) {
  labelShown_ = flag;
  Update();
}

void GmBaseEllipse::SetCenterDotSize(int radius) {
  dotRadius_ = radius;
  Update();
}

void GmBaseEllipse::SetLabel(const std::string& cp932) {
  label_ = cp932;
  Update();
}

void GmBaseEllipse::DrawCenterCross(int x, int y, GkSurface* surface) {
  if (surface == nullptr) return;
  GkSurfaceStateGuard restore(*surface);
  surface->SelectPen(GkPen::Feedback());
  surface->SelectBrush(GkBrush::Null());
  surface->SetRop(GkRop::kXor);
  surface->MoveTo({Clamp(static_cast<long long>(x) - kCenterCrossArm), y});
  surface->LineTo({Clamp(static_cast<long long>(x) + kCenterCrossArm), y});
  surface->MoveTo({x, Clamp(static_cast<long long>(y) - kCenterCrossArm)});
  surface->LineTo({x, Clamp(static_cast<long long>(y) + kCenterCrossArm)});
}

void GmBaseEllipse::Serialize(GkArchive& ar) {
  GmFigure::Serialize(ar);
  if (ar.IsStoring()) {
    WriteCentredOutline(ar, center_, defining_, rx_, ry_, outline_);
    ar << static_cast<std::int32_t>(centerShown_) << static_cast<std::int32_t>(dotRadius_)
       << static_cast<std::int32_t>(labelShown_);
    ar.WriteString(label_);
    return;
  }
  GmStoredOutline stored = ReadCentredOutline(ar);
  // These defaults are what files before kCenterMarkVersion read as.
  std::int32_t centerShown = 0, dotRadius = kDefaultCenterDotSize, labelShown = 0;
  std::string label = kOldLabel;
  if (ar.GetFileVersion() >= kCenterMarkVersion) {
    ar >> centerShown >> dotRadius >> labelShown;
    label = ar.ReadString();
  }
  // Members change only from here, so a read that throws leaves the figure as it was.
  center_ = stored.center;
  defining_ = stored.defining;
  rx_ = stored.rx;
  ry_ = stored.ry;
  outline_ = std::move(stored.points);
  centerShown_ = centerShown;
  dotRadius_ = dotRadius;
  labelShown_ = labelShown;
  label_ = std::move(label);
}

void GmBaseEllipse::Render(GmRenderMode mode, const GmPreview& /*preview*/, GkSurface* surface) {
  // Only the value 1 shows the mark; other values are kept but draw nothing.
  if (surface == nullptr || centerShown_ != 1) return;
  const GkPoint c = GetCenterPoint();
  DrawCenterDot(mode, c.x, c.y, surface);
  if (labelShown_ == 1) DrawLabel(mode, c.x, c.y, surface);
}

void GmBaseEllipse::SetCircleGeometry(GkPoint c, GkPoint d) {
  center_ = c;
  defining_ = d;
  // Half the distance from D to its reflection through C, which is |D - C|.
  rx_ = Distance(d.x, c.x);
  // As with rx_, this is the vertical offset of D from C.
  ry_ = Distance(d.y, c.y);
  // Only the placement changes here; the caller updates.
  SetMatrix(TranslationTo(c));
}

void GmBaseEllipse::SetStoredGeometry(GkPoint c, GkPoint d, unsigned rx, unsigned ry, std::vector<GkPoint> outline) {
  center_ = c;
  defining_ = d;
  rx_ = rx;
  ry_ = ry;
  outline_ = std::move(outline);
}

void GmBaseEllipse::MakeArcPoints(int start, int end) {
  // Uses the stored centre and radii, so the geometry must be set first.
  outline_ = ArcPoints(center_.x, center_.y, rx_, ry_, start, end);
}

void GmBaseEllipse::RenderOutline(GmRenderMode mode, const GmPreview& preview, GkSurface* surface, bool closed) {
  if (surface == nullptr || outline_.empty()) return;
  const std::vector<GkPoint> page = PlacePoints(outline_, preview);
  if (closed) {
    RenderPolygon(mode, surface, page);
  } else if (mode == kRenderScreen || mode == kRenderExport) {
    DrawStyledPolyline(*surface, page.data(), static_cast<int>(page.size()), RawLineStyle(), RawLineWidth());
  } else {
    surface->Polyline(page.data(), static_cast<int>(page.size()));
  }
}

void GmBaseEllipse::RenderPolygon(GmRenderMode mode, GkSurface* surface, const std::vector<GkPoint>& page) {
  if (surface == nullptr || page.empty()) return;
  const int count = static_cast<int>(page.size());
  if (mode == kRenderScreen || mode == kRenderExport) {
    DrawStyledPolygon(*surface, page.data(), count, RawLineStyle(), RawLineWidth());
  } else {
    surface->Polygon(page.data(), count);
  }
}

void GmBaseEllipse::DrawCenterDot(GmRenderMode mode, int x, int y, GkSurface* surface) {
  const int r = dotRadius_;
  // A radius of 0 or less, or above kMaxCenterDotSize, draws nothing.
  if (surface == nullptr || r <= 0 || r > kMaxCenterDotSize) return;
  GkSurfaceStateGuard restore(*surface);
  if (mode == kRenderScreen || mode == kRenderExport) {
    surface->SelectBrush(GkBrush::Solid(RawLineColor()));
  } else if (mode == kRenderHitTest) {
    // In hit tests, the dot is filled with the pen colour so that its inside counts as a hit.
    surface->SelectBrush(GkBrush::Solid(surface->State().pen.color));  // the dot is ink
  }
  // The box spans r on each side of (x, y), clamped, so a dot near the int limits does not wrap.
  surface->Ellipse({Clamp(static_cast<long long>(x) - r), Clamp(static_cast<long long>(y) + r),
                    Clamp(static_cast<long long>(x) + r), Clamp(static_cast<long long>(y) - r)});
}

void GmBaseEllipse::DrawLabel(GmRenderMode mode, int x, int y, GkSurface* surface) {
  if (surface == nullptr || label_.empty()) return;
  GkSurfaceStateGuard restore(*surface);
  GkLogFont font;
  font.lfHeight = -kLabelHeight;
  font.SetFaceName(CEFaces::kRoman);
  surface->SelectFont(font);
  const GkSize size = MeasureText(mode, label_, surface);
  const long long w = RawLineWidth();
  // The line width is widened to long long so that adding it to the coordinates cannot overflow
  // before clamping.
  const GkPoint at{Clamp(x + w), Clamp(y + w)};
  if (mode == kRenderScreen || mode == kRenderExport) {
    // The box is the text's own size, so its top left centres the text.
    surface->SetBkTransparent(true);
    surface->SetTextColor(RawLineColor());
    surface->TextOut(at, label_);
  } else {
    // Other modes get a box of the measured text size, so bounds and hit tests cover the label.
    surface->Rectangle({at.x, at.y, Clamp(static_cast<long long>(at.x) + size.cx),
                        Clamp(static_cast<long long>(at.y) + size.cy)});
  }
}

void GmBaseEllipse::MirrorGeometry(const GkPoint& p1, const GkPoint& p2, std::vector<GkPoint*> local) {
  GmFigure::Reflect(&p1, &p2);  // a mirrored figure counts as transformed
  MirrorCentredOutline(*this, p1, p2, center_, defining_, outline_, local);
  // The placement follows the mirrored centre, keeping local (0, 0) at the centre.
  SetMatrix(TranslationTo(center_));
}
