#include "support/GkDraw.h"

#include "platform/GkNumeric.h"
#include "platform/GkSurface.h"
#include "support/GkMath.h"

namespace {

enum class StrokeKind { kSolid, kDashed, kNone };

StrokeKind KindOf(int style) {
  if (style == 0 || style == 1) return StrokeKind::kSolid;
  if (style >= 2 && style <= 5) return StrokeKind::kDashed;
  return StrokeKind::kNone;
}

// Every element at least 1 unit long, so the walk along a segment always
// advances; written so that NaN also becomes 1.
double UsableLength(double length) { return length >= 1 ? length : 1; }

void StrokeSolid(GkSurface& surface, GkPoint a, GkPoint b) {
  surface.MoveTo(a);
  surface.LineTo(b);
}

// One segment in any style; returns the dash state at its end.
GkDashState DrawSegment(GkSurface& surface, GkPoint a, GkPoint b, StrokeKind kind,
                        const GkDashPattern& pattern, GkDashState state) {
  if (kind == StrokeKind::kSolid) StrokeSolid(surface, a, b);
  if (kind == StrokeKind::kDashed) return GkDraw::DrawDashedSegment(surface, a, b, pattern, state);
  return state;
}

}  // namespace

GkDashPattern GkDraw::GetLinePattern(int style, int width) {
  // In double: width + 100 must not overflow for any int width.
  const double w = width;
  const double dashGap = UsableLength(w + 100);
  const double dotGap = UsableLength(w + 50);
  switch (style) {
    case 2: return {2, {500, dashGap}};
    case 3: return {2, {50, dotGap}};
    case 4: return {4, {300, dotGap, 50, dotGap}};
    case 5: return {6, {300, dotGap, 50, dotGap, 50, dotGap}};
    default: return {};
  }
}

void GkDraw::DrawStyledLine(GkSurface& surface, int x1, int y1, int x2, int y2, int style,
                            int width) {
  const StrokeKind kind = KindOf(style);
  DrawSegment(surface, {x1, y1}, {x2, y2}, kind, GetLinePattern(style, width), {});
}

void GkDraw::DrawStyledPolyline(GkSurface& surface, const GkPoint* points, int count, int style,
                                int width) {
  if (points == nullptr || count < 2) return;
  const StrokeKind kind = KindOf(style);
  if (kind == StrokeKind::kSolid) {
    // One stroke through every point covers what stroking each segment
    // would, and maps each point and makes the pen once.
    surface.Polyline(points, count);
    return;
  }
  const GkDashPattern pattern = GetLinePattern(style, width);
  GkDashState state;
  for (int i = 1; i < count; ++i) state = DrawSegment(surface, points[i - 1], points[i], kind, pattern, state);
}

void GkDraw::DrawStyledPolygon(GkSurface& surface, const GkPoint* points, int count, int style,
                               int width) {
  if (points == nullptr || count < 2) return;
  const StrokeKind kind = KindOf(style);
  if (kind == StrokeKind::kSolid && count >= 3) {
    // The surface fills the even-odd interior and strokes the closed
    // outline in one go, mapping each point once.
    surface.Polygon(points, count);
    return;
  }
  if (count >= 3 && surface.State().brush.style != GkBrush::kNull) {
    // Filled on the device in one go; a region in page units would be a
    // rectangle per page-unit row.
    const GkPen pen = surface.SelectPen(GkPen::Null());
    surface.Polygon(points, count);
    surface.SelectPen(pen);
  }
  if (kind == StrokeKind::kSolid) {
    const GkPoint thereAndBack[3] = {points[0], points[1], points[0]};
    surface.Polyline(thereAndBack, 3);
    return;
  }
  const GkDashPattern pattern = GetLinePattern(style, width);
  GkDashState state;
  for (int i = 1; i < count; ++i) state = DrawSegment(surface, points[i - 1], points[i], kind, pattern, state);
  DrawSegment(surface, points[count - 1], points[0], kind, pattern, state);
}

GkDashState GkDraw::DrawDashedSegment(GkSurface& surface, GkPoint a, GkPoint b,
                                      const GkDashPattern& pattern, GkDashState state) {
  if (a == b) return state;
  const int m = pattern.count;
  if (m <= 0 || m > static_cast<int>(pattern.lengths.size())) {
    StrokeSolid(surface, a, b);
    return state;
  }
  double lengths[6];
  double period = 0;
  for (int i = 0; i < m; ++i) {
    lengths[i] = UsableLength(pattern.lengths[i]);
    period += lengths[i];
  }
  // A state from elsewhere may be unreduced or negative; only its place in
  // the pattern matters.
  int e = ((state.element % m) + m) % m;
  double c = state.used >= 0 ? state.used : 0;

  const double ax = a.x;
  const double ay = a.y;
  const double theta = GkMath::GetRadian(ax, ay, b.x, b.y);
  double rx;
  double ry;
  GkMath::RotatePoint(ax, ay, -theta, b.x, b.y, rx, ry);
  const double len = rx - ax;

  // An element used up exactly at the end of the previous segment is
  // started again whole rather than skipped.
  double rest = c < lengths[e] ? lengths[e] - c : lengths[e];

  if (len < rest) {
    if (e % 2 == 0) StrokeSolid(surface, a, b);
    return {e, c + len};
  }

  // At most one element end per element length beyond the first, so this
  // bounds the number of pieces before any is drawn.
  if ((len / period + 2) * m > kMaxDashPieces) {
    StrokeSolid(surface, a, b);
    return state;
  }

  // The element ends are walked in order and each piece is drawn as soon as
  // its end is known; piece k belongs to element e0 + k.
  GkPoint from = a;
  auto piece = [&](double distance, int element) {
    double x;
    double y;
    GkMath::RotatePoint(ax, ay, theta, ax + distance, ay, x, y);
    const GkPoint to{GkToInt(x), GkToInt(y)};
    if (element % 2 == 0 && from != to) StrokeSolid(surface, from, to);
    from = to;
  };
  piece(rest, e);
  e = (e + 1) % m;
  double remaining = len - rest;
  while (remaining - lengths[e] > 0) {
    piece(len - remaining + lengths[e], e);
    remaining -= lengths[e];
    e = (e + 1) % m;
  }
  if (e % 2 == 0 && from != b) StrokeSolid(surface, from, b);
  return {e, remaining};
}
