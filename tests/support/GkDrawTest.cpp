/*
 * Tests GkDraw's software dashing, which turns a line style and pen width into a dash pattern and
 * splits lines, polylines and polygons into solid strokes on a surface. GkRecordingSurface logs
 * each call with the pen and brush in force, and Strokes() lists the strokes as "(x,y)-(x,y)"
 * strings. Each segment returns a GkDashState, an element index plus the length already used of
 * it, which is fed into the next segment; this carries the pattern across polyline corners and the
 * polygon's closing edge. Odd styles, widths, NaNs and extreme coordinates are pinned down too.
 */
#include "support/GkDraw.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <string>
#include <vector>

#include "platform/testing/GkRecordingSurface.h"

namespace {

using Strokes = std::vector<std::string>;
using Op = GkRecordingSurface::Op;

// ---------------------------------------------------------------- patterns

TEST(GkDrawPattern, DashedStylesGrowTheirGapsWithTheWidth) {
  struct Case {
    int style, width;
    GkDashPattern expected;
  };
  // Dashes keep their length and only gaps grow by the width: style 2 width 25 gives 500 then 100
  // + 25 = 125, style 3 width 30 gives 50 then 80, and styles 4 and 5 widen each gap to 50 + 10 =
  // 60 while their dots stay 50.
  const Case cases[] = {
      {2, 0, {2, {500, 100}}},
      {2, 25, {2, {500, 125}}},
      {3, 0, {2, {50, 50}}},
      {3, 30, {2, {50, 80}}},
      {4, 0, {4, {300, 50, 50, 50}}},
      {4, 10, {4, {300, 60, 50, 60}}},
      {5, 0, {6, {300, 50, 50, 50, 50, 50}}},
      {5, 10, {6, {300, 60, 50, 60, 50, 60}}},
      // Hostile widths: no overflow, and no element shorter than 1.
      {2, INT_MAX, {2, {500, 2147483747.0}}},
      {5, INT_MAX, {6, {300, 2147483697.0, 50, 2147483697.0, 50, 2147483697.0}}},
      {2, -1000000, {2, {500, 1}}},
      {4, INT_MIN, {4, {300, 1, 50, 1}}},
      {3, -50, {2, {50, 1}}},
      {3, -49, {2, {50, 1}}},
      {3, -48, {2, {50, 2}}},
  };
  // With INT_MAX the gap 100 + 2147483647 = 2147483747 is held as a double, so it does not wrap;
  // negative widths clamp the gap to 1, so width -49 gives 50 - 49 = 1 and -48 gives 2.
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "style " << c.style << ", width " << c.width);
    const GkDashPattern p = GkDraw::GetLinePattern(c.style, c.width);
    EXPECT_EQ(c.expected.count, p.count);
    EXPECT_EQ(c.expected.lengths, p.lengths);
  }
}

TEST(GkDrawPattern, SolidAndUnknownStylesHaveNoPattern) {
  // All of these report count 0; the line tests below show that styles 0 and 1 still stroke solid
  // while style 6 and style -1 draw nothing.
  for (int style : {0, 1, 6, -1, 100, INT_MIN}) {
    SCOPED_TRACE(::testing::Message() << "style " << style);
    EXPECT_EQ(0, GkDraw::GetLinePattern(style, 25).count);
  }
}

// ---------------------------------------------------------------- lines

TEST(GkDrawLine, StrokesTheDashesOfEachStyle) {
  struct Case {
    const char* what;
    int style, width;
    GkPoint a, b;
    Strokes expected;
  };
  // Width 25 makes the style 2 gap 125, so after the 500 dash the next starts at 625 and is cut at
  // 1000; the diagonals truncate the gap end 600/sqrt(2) to 424 and the next dash end 1100/sqrt(2)
  // to 777 the same way.
  const Case cases[] = {
      {"dashed, wide gap", 2, 25, {0, 0}, {1000, 0}, {"(0,0)-(500,0)", "(625,0)-(1000,0)"}},
      {"dashed, backwards", 2, 25, {1000, 0}, {0, 0}, {"(1000,0)-(500,0)", "(375,0)-(0,0)"}},
      {"dashed, downwards", 2, 0, {0, 0}, {0, 700}, {"(0,0)-(0,500)", "(0,600)-(0,700)"}},
      {"shorter than the first dash", 2, 0, {10, 20}, {300, 20}, {"(10,20)-(300,20)"}},
      {"dotted", 3, 0, {0, 0}, {220, 0}, {"(0,0)-(50,0)", "(100,0)-(150,0)", "(200,0)-(220,0)"}},
      {"dash-dot", 4, 0, {0, 0}, {1000, 0},
       {"(0,0)-(300,0)", "(350,0)-(400,0)", "(450,0)-(750,0)", "(800,0)-(850,0)",
        "(900,0)-(1000,0)"}},
      {"dash-dot-dot, ends in a gap", 5, 0, {0, 0}, {1000, 0},
       {"(0,0)-(300,0)", "(350,0)-(400,0)", "(450,0)-(500,0)", "(550,0)-(850,0)",
        "(900,0)-(950,0)"}},
      {"dash-dot-dot, width widens the gaps", 5, 10, {0, 0}, {700, 0},
       {"(0,0)-(300,0)", "(360,0)-(410,0)", "(470,0)-(520,0)", "(580,0)-(700,0)"}},
      // Break points are rotated onto the segment and truncated toward
      // zero: 500/sqrt(2) = 353.55 gives 353 (and -353, not -354).
      {"diagonal", 2, 0, {0, 0}, {1000, 1000},
       {"(0,0)-(353,353)", "(424,424)-(777,777)", "(848,848)-(1000,1000)"}},
      {"diagonal, negative", 2, 0, {0, 0}, {-1000, -1000},
       {"(0,0)-(-353,-353)", "(-424,-424)-(-777,-777)", "(-848,-848)-(-1000,-1000)"}},
      {"diagonal, mixed signs", 2, 0, {100, -100}, {1100, -1100},
       {"(100,-100)-(453,-453)", "(524,-524)-(877,-877)", "(948,-948)-(1100,-1100)"}},
      {"solid 0", 0, 25, {0, 0}, {1000, 0}, {"(0,0)-(1000,0)"}},
      {"solid 1", 1, 25, {5, 5}, {-7, 9}, {"(5,5)-(-7,9)"}},
      {"style 6", 6, 25, {0, 0}, {1000, 0}, {}},
      {"negative style", -1, 25, {0, 0}, {1000, 0}, {}},
      {"dashed, equal points", 2, 0, {40, 40}, {40, 40}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GkRecordingSurface surface;
    // DrawStyledLine builds the pattern from style and width and strokes one segment from a fresh
    // state; an empty expected list means not one stroke was made.
    GkDraw::DrawStyledLine(surface, c.a.x, c.a.y, c.b.x, c.b.y, c.style, c.width);
    EXPECT_EQ(c.expected, surface.Strokes());
  }
}

TEST(GkDrawLine, StrokesWithTheSelectedPen) {
  GkRecordingSurface surface;
  // Width 40 makes the gap 140, giving two dashes, 0 to 500 and 640 to 1000, and each must be
  // drawn with the pen selected here.
  surface.SelectPen(GkPen::Solid(40, GkRgb(200, 0, 0)));
  GkDraw::DrawStyledLine(surface, 0, 0, 1000, 0, 2, 40);
  ASSERT_EQ(2u, surface.Calls().size());
  for (const auto& call : surface.Calls()) EXPECT_EQ(GkPen::Solid(40, GkRgb(200, 0, 0)), call.state.pen);
}

// ---------------------------------------------------------------- one segment

TEST(GkDrawDashedSegment, ReturnsWhereThePatternStops) {
  const GkDashPattern dashed = GkDraw::GetLinePattern(2, 25);
  const GkDashPattern dotted = GkDraw::GetLinePattern(3, 0);
  struct Case {
    const char* what;
    GkDashPattern pattern;
    GkPoint a, b;
    GkDashState in;
    Strokes strokes;
    GkDashState out;
  };
  // Traced for the fresh dashed line: dash 0-500, gap 500-625, then 375 of the next dash is used
  // at b, so the state out is {0, 375}; starting at {1, 20} on dots leaves 30 of the gap, so the
  // dot runs 30 to 80 and 20 of the next gap is used.
  const Case cases[] = {
      {"fresh dashed line", dashed, {0, 0}, {1000, 0}, {0, 0}, {"(0,0)-(500,0)", "(625,0)-(1000,0)"},
       {0, 375}},
      {"inside the first dot", dotted, {0, 0}, {30, 0}, {0, 0}, {"(0,0)-(30,0)"}, {0, 30}},
      {"rest of a dot, a gap, a dot", dotted, {30, 0}, {130, 0}, {0, 30},
       {"(30,0)-(50,0)", "(100,0)-(130,0)"}, {0, 30}},
      {"starting inside a gap", dotted, {0, 0}, {100, 0}, {1, 20}, {"(30,0)-(80,0)"}, {1, 20}},
      {"gap longer than the segment", dotted, {0, 0}, {10, 0}, {1, 20}, {}, {1, 30}},
      // A dot used up exactly is repeated whole, not skipped.
      {"element used up exactly", dotted, {0, 0}, {80, 0}, {0, 50}, {"(0,0)-(50,0)"}, {1, 30}},
      // The first element end falling on b moves on to the next element;
      // the empty piece at b is not stroked.
      {"gap ends exactly at b", dotted, {0, 0}, {30, 0}, {1, 20}, {}, {0, 0}},
      {"dot ends exactly at b", dotted, {0, 0}, {50, 0}, {0, 0}, {"(0,0)-(50,0)"}, {1, 0}},
      // States from elsewhere are read modulo the pattern length.
      {"unreduced element", dotted, {0, 0}, {40, 0}, {3, 0}, {}, {1, 40}},
      {"negative element", dotted, {0, 0}, {40, 0}, {-2, 0}, {"(0,0)-(40,0)"}, {0, 40}},
      {"negative used", dotted, {0, 0}, {40, 0}, {0, -500}, {"(0,0)-(40,0)"}, {0, 40}},
      {"equal points keep any state", dotted, {7, 7}, {7, 7}, {5, -3}, {}, {5, -3}},
      {"no pattern strokes solid", GkDashPattern{}, {0, 0}, {900, 0}, {1, 20}, {"(0,0)-(900,0)"},
       {1, 20}},
      {"elements below 1 count as 1", GkDashPattern{2, {2, -5}}, {0, 0}, {7, 0}, {0, 0},
       {"(0,0)-(2,0)", "(3,0)-(5,0)", "(6,0)-(7,0)"}, {0, 1}},
  };
  // A state with used equal to the element's length repeats that element whole, but when the first
  // element end inside the segment lands on b the state moves on to the next element at 0; the
  // pattern {2, {2, -5}} acts as {2, 1}, giving dot 0-2, gap, dot 3-5, gap, dot 6-7 and ending at
  // {0, 1}.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GkRecordingSurface surface;
    const GkDashState out = GkDraw::DrawDashedSegment(surface, c.a, c.b, c.pattern, c.in);
    EXPECT_EQ(c.strokes, surface.Strokes());
    EXPECT_EQ(c.out.element, out.element);
    EXPECT_DOUBLE_EQ(c.out.used, out.used);
  }
}

TEST(GkDrawDashedSegment, NaNElementsAndStatesStillAdvance) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  GkRecordingSurface surface;
  // NaN elements act as length 1 and a NaN used as 0, so five units give dot, gap, dot, gap, dot,
  // and the last dot leaves used at 1.
  const GkDashState out = GkDraw::DrawDashedSegment(surface, {0, 0}, {5, 0}, GkDashPattern{2, {nan, nan}},
                                                    GkDashState{0, nan});
  EXPECT_EQ((Strokes{"(0,0)-(1,0)", "(2,0)-(3,0)", "(4,0)-(5,0)"}), surface.Strokes());
  EXPECT_EQ(0, out.element);
  EXPECT_DOUBLE_EQ(1, out.used);
}

// ---------------------------------------------------------------- polylines

TEST(GkDrawPolyline, CarriesThePatternAcrossCorners) {
  struct Case {
    const char* what;
    int style, width;
    std::vector<GkPoint> points;
    Strokes expected;
  };
  const Case cases[] = {
      {"dotted, 30 then 100", 3, 0, {{0, 0}, {30, 0}, {130, 0}},
       {"(0,0)-(30,0)", "(30,0)-(50,0)", "(100,0)-(130,0)"}},
      {"repeated point changes nothing", 3, 0, {{0, 0}, {30, 0}, {30, 0}, {130, 0}},
       {"(0,0)-(30,0)", "(30,0)-(50,0)", "(100,0)-(130,0)"}},
      {"dot ends at the corner: a whole new dot follows", 3, 0, {{0, 0}, {150, 0}, {150, 100}},
       {"(0,0)-(50,0)", "(100,0)-(150,0)", "(150,0)-(150,50)"}},
      // The first dot's own end on the corner: the gap comes next.
      {"first dot ends at the corner", 3, 0, {{0, 0}, {50, 0}, {50, 200}},
       {"(0,0)-(50,0)", "(50,50)-(50,100)", "(50,150)-(50,200)"}},
      {"dashed around a corner", 2, 0, {{0, 0}, {400, 0}, {400, 400}},
       {"(0,0)-(400,0)", "(400,0)-(400,100)", "(400,200)-(400,400)"}},
      {"solid: one stroke through every segment", 1, 0, {{0, 0}, {10, 0}, {10, 10}, {0, 0}},
       {"(0,0)-(10,0)", "(10,0)-(10,10)", "(10,10)-(0,0)"}},
      {"style 6", 6, 0, {{0, 0}, {10, 0}, {10, 10}}, {}},
  };
  // Dotted at 50/50, the first leg uses 30 of a dot and the next leg draws the other 20 before its
  // gap; a repeated point is a zero-length leg and keeps the state. When the dot ending at the
  // corner is not the leg's first element end, used stays equal to 50 and the next leg repeats the
  // dot whole.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GkRecordingSurface surface;
    GkDraw::DrawStyledPolyline(surface, c.points.data(), static_cast<int>(c.points.size()), c.style,
                               c.width);
    EXPECT_EQ(c.expected, surface.Strokes());
  }
}

TEST(GkDrawPolyline, EachCallStartsWithADash) {
  const GkPoint pts[] = {{0, 0}, {30, 0}};
  GkRecordingSurface surface;
  // Each call starts the pattern afresh, so the 30 of a dot used by the first call does not carry
  // into the second.
  GkDraw::DrawStyledPolyline(surface, pts, 2, 3, 0);
  GkDraw::DrawStyledPolyline(surface, pts, 2, 3, 0);
  EXPECT_EQ((Strokes{"(0,0)-(30,0)", "(0,0)-(30,0)"}), surface.Strokes());
}

// ---------------------------------------------------------------- polygons

TEST(GkDrawPolygon, FillsFirstThenStrokesTheClosedOutline) {
  const std::vector<GkPoint> square = {{0, 0}, {350, 0}, {350, 350}, {0, 350}};
  const GkPen pen = GkPen::Solid(0, GkRgb(0, 0, 0));
  const GkBrush blue = GkBrush::Solid(GkRgb(0, 0, 255));
  struct Case {
    const char* what;
    int style;
    GkBrush brush;
    bool filled;
    Strokes expected;
  };
  const Case cases[] = {
      // The closing edge continues the pattern (restarted, it would be one
      // dash from (0,350) to (0,0)).
      {"dashed", 2, GkBrush::White(), true,
       {"(0,0)-(350,0)", "(350,0)-(350,150)", "(350,250)-(350,350)", "(350,350)-(0,350)",
        "(0,350)-(0,300)", "(0,200)-(0,0)"}},
      {"style 6 still fills", 6, blue, true, {}},
      {"dotted, no brush: outline only", 3, GkBrush::Null(), false,
       {"(0,0)-(50,0)", "(100,0)-(150,0)", "(200,0)-(250,0)", "(300,0)-(350,0)", "(350,0)-(350,50)",
        "(350,100)-(350,150)", "(350,200)-(350,250)", "(350,300)-(350,350)", "(350,350)-(300,350)",
        "(250,350)-(200,350)", "(150,350)-(100,350)", "(50,350)-(0,350)", "(0,350)-(0,300)", "(0,250)-(0,200)",
        "(0,150)-(0,100)", "(0,50)-(0,0)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GkRecordingSurface surface;
    surface.SelectPen(pen);
    surface.SelectBrush(c.brush);
    GkDraw::DrawStyledPolygon(surface, square.data(), 4, c.style, 0);
    EXPECT_EQ(c.expected, surface.Strokes());
    const auto& calls = surface.Calls();
    // With a brush, the first call must be a polygon with the caller's brush and the null pen, so
    // the fill draws no outline of its own; the dashes follow as separate strokes.
    if (c.filled) {
      // Filled first, on its own, without an outline.
      ASSERT_FALSE(calls.empty());
      EXPECT_EQ(Op::kPolygon, calls[0].op);
      EXPECT_EQ(square, calls[0].points);
      EXPECT_EQ(c.brush, calls[0].state.brush);
      EXPECT_EQ(GkPen::Null(), calls[0].state.pen);
    }
    // Only the fill may be a polygon call: with a null brush none is made, and the dashed outline
    // never is one.
    int polygons = 0;
    for (const auto& call : calls) polygons += call.op == Op::kPolygon ? 1 : 0;
    EXPECT_EQ(c.filled ? 1 : 0, polygons);
    EXPECT_EQ(pen, surface.State().pen) << "the pen is put back";
  }
  // A solid outline: the surface fills and strokes the closed polygon in
  // one call, with or without a brush.
  for (const GkBrush& brush : {blue, GkBrush::Null()}) {
    GkRecordingSurface surface;
    surface.SelectPen(pen);
    surface.SelectBrush(brush);
    // Style 1 needs no splitting, so a single polygon call carries both the pen and the brush.
    GkDraw::DrawStyledPolygon(surface, square.data(), 4, 1, 0);
    ASSERT_EQ(1u, surface.Calls().size());
    EXPECT_EQ(Op::kPolygon, surface.Calls()[0].op);
    EXPECT_EQ(square, surface.Calls()[0].points);
    EXPECT_EQ(pen, surface.Calls()[0].state.pen);
    EXPECT_EQ(brush, surface.Calls()[0].state.brush);
  }
}

// ---------------------------------------------------------------- bad input

TEST(GkDrawInput, TooFewOrNoPointsDrawNothing) {
  const GkPoint one[] = {{10, 10}};
  struct Case {
    const GkPoint* points;
    int count;
  };
  // A null array and zero, negative or single-point counts must draw nothing for solid style 1 and
  // dashed style 2 alike, fill included.
  const Case cases[] = {{nullptr, 3}, {one, 0}, {one, -5}, {one, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "count " << c.count << (c.points ? "" : ", no points"));
    for (int style : {1, 2}) {
      GkRecordingSurface surface;
      GkDraw::DrawStyledPolyline(surface, c.points, c.count, style, 0);
      GkDraw::DrawStyledPolygon(surface, c.points, c.count, style, 0);
      EXPECT_TRUE(surface.Calls().empty());
    }
  }
}

TEST(GkDrawInput, TwoPointPolygonIsStrokedThereAndBackWithoutFill) {
  const GkPoint pts[] = {{0, 0}, {30, 0}};
  GkRecordingSurface surface;
  GkDraw::DrawStyledPolygon(surface, pts, 2, 3, 0);
  // Two points make no fill, but the outline still closes: the first edge uses 30 of a 50 dot, and
  // the way back draws the other 20, from 30 to 10.
  EXPECT_EQ((Strokes{"(0,0)-(30,0)", "(30,0)-(10,0)"}), surface.Strokes());
  EXPECT_EQ(2u, surface.Calls().size());
}

TEST(GkDrawInput, HostileWidthsAndLengthsFinishQuickly) {
  struct Case {
    const char* what;
    int style, width;
    GkPoint a, b;
    Strokes expected;
  };
  // Width -1000000 clamps the gap to 1, so the dash 0-500 is followed by 501-1001. With width
  // INT_MAX the gap is 2147483747, so across the whole int range the second dash starts at
  // -2147483148 + 2147483747 = 599 and the next gap runs past INT_MAX.
  const Case cases[] = {
      {"negative width leaves 1-unit gaps", 2, -1000000, {0, 0}, {1002, 0},
       {"(0,0)-(500,0)", "(501,0)-(1001,0)"}},
      {"huge width: one dash then the gap", 2, INT_MAX, {0, 0}, {3000, 0}, {"(0,0)-(500,0)"}},
      {"huge width across the whole int range", 2, INT_MAX, {INT_MIN, 0}, {INT_MAX, 0},
       {"(-2147483648,0)-(-2147483148,0)", "(599,0)-(1099,0)"}},
      // Too many pieces to draw one by one: the segment is stroked solid.
      {"whole int range, dotted", 3, 0, {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX},
       {"(-2147483648,-2147483648)-(2147483647,2147483647)"}},
      {"whole int range, 1-unit gaps", 5, INT_MIN, {INT_MAX, INT_MIN}, {INT_MIN, INT_MAX},
       {"(2147483647,-2147483648)-(-2147483648,2147483647)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GkRecordingSurface surface;
    GkDraw::DrawStyledLine(surface, c.a.x, c.a.y, c.b.x, c.b.y, c.style, c.width);
    EXPECT_EQ(c.expected, surface.Strokes());
  }
}

TEST(GkDrawInput, SolidFallbackKeepsTheStateAndLongPageLinesStayDashed) {
  const GkDashPattern dotted = GkDraw::GetLinePattern(3, 0);
  GkRecordingSurface surface;
  const GkDashState out =
      GkDraw::DrawDashedSegment(surface, {INT_MIN, 0}, {INT_MAX, 0}, dotted, GkDashState{1, 20});
  // Across the whole int range the dotted segment is stroked solid as one piece, and the state
  // passed in comes back unchanged instead of being advanced by the length.
  EXPECT_EQ((GkDashState{1, 20}), out);
  EXPECT_EQ(1u, surface.Strokes().size());

  // Ten metres of dotted line is far beyond any page and still dotted.
  surface.Clear();
  // A million units at 100 per dot and gap gives exactly 10000 dots; the last starts at 999900,
  // and its trailing gap ends at 1000000.
  GkDraw::DrawStyledLine(surface, 0, 0, 1000000, 0, 3, 0);
  const Strokes strokes = surface.Strokes();
  ASSERT_EQ(10000u, strokes.size());
  EXPECT_EQ("(999900,0)-(999950,0)", strokes.back());
}

}  // namespace
