/*
 * Implements the segment mark. SetMark computes the tick across P-Q and keeps the centre, P, Q and
 * the tick ends relative to the centre, placing the figure by a translation to it. Size changes,
 * style changes with rebuild and Reflect all take the current page positions and pass them back
 * through SetMark. Render draws by style, RecalcBounds measures that drawing on a path surface,
 * and Serialize stores twelve 32-bit integers after the figure part.
 */
#include "figures/GmMark.h"

#include "figures/GmFigurePoints.h"
#include "figures/GmMirror.h"
#include "model/GmObjectKind.h"
#include "platform/GkArchive.h"
#include "platform/GkNumeric.h"
#include "platform/GkPathSurface.h"
#include "platform/GkSurface.h"

const GkClassInfo GmMark::kClassInfo{"GmMark", 100, &GmAngle::kClassInfo, []() -> GkObject* { return new GmMark; }};

namespace {

// This is used to turn the tick's direction a quarter turn for the triangle.
constexpr double kPi = 3.141592653589793;

void Stroke(GkSurface& surface, GkPoint from, GkPoint to) {
  surface.MoveTo(from);
  surface.LineTo(to);
}

void WritePoint(GkArchive& ar, GkPoint p) { ar << static_cast<std::int32_t>(p.x) << static_cast<std::int32_t>(p.y); }

}  // namespace

GmMark::GmMark() { SetKind(kKindMark); }

bool GmMark::SetAngleSize(int size) {
  // Only P and Q are passed on; the tick is recomputed from them.
  const std::vector<GkPoint> page = GetDefiningPoints();
  const GkPoint c = PlacePoint(0, 0);
  return SetMark(c.x, c.y, size, page[0].x, page[0].y, page[1].x, page[1].y, GetAngleStyle());
}

void GmMark::SetAngleStyle(int style, int rebuild) {
  // Any value other than 1 only stores the size and style, and leaves the tick geometry unchanged.
  if (rebuild != 1) {
    StoreSizeAndStyle(GetAngleSize(), style);
    return;
  }
  const std::vector<GkPoint> page = GetDefiningPoints();
  const GkPoint c = PlacePoint(0, 0);
  SetMark(c.x, c.y, GetAngleSize(), page[0].x, page[0].y, page[1].x, page[1].y, style);
}

bool GmMark::SetMark(int cx, int cy, int size, int px, int py, int qx, int qy, int style) {
  const GkPoint c{cx, cy};
  // The tick is computed before any member changes. size / 2 is an integer division, so size 101
  // reaches 50 each way.
  const auto [t1, t2] = MakeTick({px, py}, {qx, qy}, size / 2);
  center_ = c;
  StoreSizeAndStyle(size, style);
  p_ = SubtractPoints({px, py}, c);
  q_ = SubtractPoints({qx, qy}, c);
  t1_ = SubtractPoints(t1, c);
  t2_ = SubtractPoints(t2, c);
  // The translation to c matches keeping every point relative to c.
  SetMatrix(TranslationTo(c));
  Update();
  return true;
}

std::vector<GkPoint> GmMark::GetDefiningPoints() const { return PlacePoints({p_, q_, t1_, t2_}); }

void GmMark::Serialize(GkArchive& ar) {
  GmFigure::Serialize(ar);
  if (ar.IsStoring()) {
    WritePoint(ar, center_);
    ar << static_cast<std::int32_t>(GetAngleSize()) << static_cast<std::int32_t>(GetAngleStyle());
    for (const GkPoint& p : {p_, q_, t1_, t2_}) WritePoint(ar, p);
    return;
  }
  // Two values hold the centre, then one each for the size and style, then eight for the four
  // points. This order must match the store above.
  std::int32_t v[12] = {};
  for (std::int32_t& value : v) ar >> value;
  center_ = {v[0], v[1]};
  StoreSizeAndStyle(v[2], v[3]);
  p_ = {v[4], v[5]};
  q_ = {v[6], v[7]};
  t1_ = {v[8], v[9]};
  t2_ = {v[10], v[11]};
}

void GmMark::Reflect(const GkPoint* p1, const GkPoint* p2) {
  if (p1 == nullptr || p2 == nullptr) return;
  std::vector<GkPoint> page = {PlacePoint(0, 0), PlacePoint(p_.x, p_.y), PlacePoint(q_.x, q_.y)};
  MirrorPagePoints(*p1, *p2, page);
  SetMark(page[0].x, page[0].y, GetAngleSize(), page[1].x, page[1].y, page[2].x, page[2].y, GetAngleStyle());
}

void GmMark::RecalcBounds() {
  // Every point drawn counts: the ticks are lines without area.
  GkPathSurface path;
  Render(kRenderBoundsPath, {}, &path);
  if (path.IsEmpty()) return;  // nothing drawn: keep what we had
  GkRect box = path.GetPointsBox();
  int width = 0;
  GetLineWidth(&width);
  // The box is widened by the line width so that the stroke's thickness is counted.
  box.InflateRect(width, width);
  Bounds() = box;
}

void GmMark::Render(GmRenderMode mode, const GmPreview& preview, GkSurface* surface) {
  // P is kept relative to the centre, so this means P lies on the centre.
  if (surface == nullptr || (p_.x == 0 && p_.y == 0)) return;
  const std::vector<GkPoint> page = PlacePoints({t1_, t2_, p_, q_}, preview);
  const GkPoint t1 = page[0], t2 = page[1], p = page[2], q = page[3];
  switch (GetAngleStyle()) {
    case kSingleTick:
    case kTickTriangle:
      Stroke(*surface, t1, t2);
      break;
    case kDoubleTick:
    case kDoubleTickTriangle:
      RenderDoubleTick(p, q, t1, t2, *surface);
      break;
    default:
      // Returning here also skips the triangle, so an unknown style draws nothing at all.
      return;
  }
  // In the triangle styles, the ticks are drawn first and the triangle on top of them.
  if (GetAngleStyle() == kTickTriangle || GetAngleStyle() == kDoubleTickTriangle) RenderTriangle(mode, t1, t2, *surface);
}

void GmMark::RenderDoubleTick(GkPoint p, GkPoint q, GkPoint t1, GkPoint t2, GkSurface& surface) const {
  // Turned about P the segment runs along +x and the tick is vertical.
  const double phi = SegmentTurn(p, q);
  GkPoint a = RotatedAbout(p, phi, t1);
  GkPoint b = RotatedAbout(p, phi, t2);
  // The a end moves 70 toward b. For example, a.y = -100 with b.y = 100 becomes -30.
  if (GetAngleStyle() == kDoubleTickTriangle) a.y += a.y < b.y ? kShortening : -kShortening;
  // The copies sit at -20 and +40 along the segment from the original tick, so they are 60 apart.
  for (const int shift : {kFirstTickShift, kSecondTickShift}) {
    Stroke(surface, RotatedAbout(p, -phi, {a.x + shift, a.y}), RotatedAbout(p, -phi, {b.x + shift, b.y}));
  }
}

void GmMark::RenderTriangle(GmRenderMode mode, GkPoint t1, GkPoint t2, GkSurface& surface) {
  // This is the direction from T1 to T2 as GetRadian gives it, less a quarter turn.
  const double theta = GetRadian(t1.x, t1.y, t2.x, t2.y) - kPi / 2;
  const std::vector<GkPoint> triangle = TriangleAt(t1, theta, kTriangleHalfBase);
  // The guard restores the surface's state after the ink brush is selected.
  GkSurfaceStateGuard restore(surface);
  SelectInkBrush(mode, surface);
  if (mode == kRenderScreen || mode == kRenderExport) {
    DrawStyledPolygon(surface, triangle.data(), 3, RawLineStyle(), RawLineWidth());
  } else {
    surface.Polygon(triangle.data(), 3);
  }
}
