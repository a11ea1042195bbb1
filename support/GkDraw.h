#pragma once
// Line styles drawn piece by piece with plain solid strokes of whatever pen
// the caller selected, so a dashed line keeps its pattern at any pen width
// (a surface's own dashed pens scale with the width, or ignore it). GkDraw
// is a stateless mix-in of the figures and some tools: every operation is
// static and uses the surface's current pen and brush.
//
// Line styles: 0 and 1 solid, 2 dashed, 3 dotted, 4 dash-dot,
// 5 dash-dot-dot; any other style strokes nothing (a polygon is still
// filled). Dash and gap lengths are page units (0.01 mm); the gaps grow
// with the line width so that thick lines keep visible gaps.

#include <array>

#include "platform/GkGeometry.h"

class GkSurface;

/// Alternating dash and gap lengths: even positions are dashes (drawn),
/// odd positions gaps. count 0 means "no pattern".
struct GkDashPattern {
  int count = 0;
  std::array<double, 6> lengths{};
};

/// Where along its pattern a styled outline is: the current element and
/// how much of it is already used. It is carried from segment to segment
/// so that a polyline's pattern runs on around its corners.
struct GkDashState {
  int element = 0;
  double used = 0;
  bool operator==(const GkDashState&) const = default;
};

class GkDraw {
 public:
  /// A dashed segment whose pattern would need more pieces than this is
  /// drawn solid: such lengths (hundreds of metres of page) come only from
  /// corrupt coordinates, and pieces by the million would stall drawing.
  static constexpr double kMaxDashPieces = 1000000;

  /// The pattern of a dashed style (2 to 5) for a line `width` units wide;
  /// count 0 for the solid styles and for styles that stroke nothing. An
  /// element never comes out shorter than 1 unit, whatever the width.
  static GkDashPattern GetLinePattern(int style, int width);

  /// One segment from (x1, y1) to (x2, y2), the pattern starting afresh
  /// with a dash.
  static void DrawStyledLine(GkSurface& surface, int x1, int y1, int x2, int y2, int style,
                             int width);

  /// The count - 1 segments between consecutive points, the pattern
  /// running on from each segment into the next. Fewer than two points (or
  /// none at all) draw nothing. A solid chain is one polyline of the
  /// surface.
  static void DrawStyledPolyline(GkSurface& surface, const GkPoint* points, int count,
                                 int style, int width);

  /// Fills the even-odd interior with the current brush (not for a null
  /// brush, nor for fewer than three points, which enclose nothing), then
  /// strokes the outline, closing segment included, as one pattern run.
  /// The fill does not depend on the style. Fewer than two points draw
  /// nothing. A solid outline is one closed polygon of the surface, filled
  /// and stroked in one call.
  static void DrawStyledPolygon(GkSurface& surface, const GkPoint* points, int count,
                                int style, int width);

  /// Draws the segment a->b with `pattern` from `state` on and returns the
  /// state at b. a == b draws nothing and returns `state` unchanged. A
  /// pattern without elements (or with more than six) strokes the segment
  /// solid. Elements shorter than 1 unit (or NaN) count as 1 unit. A
  /// segment needing more than kMaxDashPieces pieces is stroked solid and
  /// leaves `state` unchanged. Pieces that truncate to a single point are
  /// not stroked: they would paint nothing on a device context.
  static GkDashState DrawDashedSegment(GkSurface& surface, GkPoint a, GkPoint b,
                                       const GkDashPattern& pattern, GkDashState state);
};
