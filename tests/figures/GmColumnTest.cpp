/*
 * Tests GmColumn, a cylinder or cone drawn from a base ellipse about a centre, a defining point
 * that sets the radii, a top or apex point and a kind. The fixture's Column helper builds each
 * figure through SetColumn, and Screen renders it on a recording surface that already has a solid
 * black pen selected, so tests can read every recorded call with its points and the pen in force
 * at that moment. GetDrawing gives the plan the tests check first: up to two side lines plus
 * outline runs marked hidden or visible. Later tests check how each render mode turns that plan
 * into calls, which side line lies under a point, and the record's byte layout and round trip.
 */
#include "figures/GmColumn.h"

#include <gtest/gtest.h>

#include <memory>

#include "FigureTestKit.h"
#include "model/GmObjectKind.h"
#include "platform/testing/GkRecordingSurface.h"

// gtest prints runs in failures through this.
void PrintTo(const GmColumn::Run& r, std::ostream* out) {
  *out << '[' << r.first << ".." << r.last << (r.hidden ? " hidden]" : "]");
}

namespace {

using Op = GkRecordingSurface::Op;
using Runs = std::vector<GmColumn::Run>;
using OutlineRun = GmColumn::Run;

// The colour the hidden arcs are dashed in; a recorded call in this colour marks part of a hidden
// run.
constexpr COLORREF kGrey = GkRgb(128, 128, 128);
const GkPen kInk = GkPen::Solid(25, GkRgb(0, 0, 0));

class ColumnTest : public FigureKindsTest {
 protected:
  /// A column about (5000, 5000) with radii 1000 and 500 and its top at t.
  static std::unique_ptr<GmColumn> Column(GkPoint t, int kind, GkPoint d = {6000, 5500}) {
    auto column = std::make_unique<GmColumn>();
    column->SetColumn(5000, 5000, d.x, d.y, t.x, t.y, kind);
    return column;
  }
  /// Normal drawing with the figure's pen selected.
  static GkRecordingSurface Screen(GmColumn& column) {
    GkRecordingSurface screen;
    // Selected before rendering so a test can check the figure puts this pen back afterwards.
    screen.SelectPen(kInk);
    column.Render(kRenderScreen, {}, &screen);
    return screen;
  }
};

TEST_F(ColumnTest, SetColumnKeepsTheDefiningPointRelativeToTheCentre) {
  auto cone = Column({5000, 3000}, GmColumn::kCone, {4000, 5500});
  EXPECT_EQ(cone->GetKind(), kKindColumn);
  EXPECT_EQ(cone->GetCenter(), (GkPoint{5000, 5000}));
  // Stored relative to the centre: (4000 - 5000, 5500 - 5000) = (-1000, 500).
  EXPECT_EQ(cone->GetDefiningPoint(), (GkPoint{-1000, 500}));
  EXPECT_EQ(cone->GetRadiusX(), 1000u);
  EXPECT_EQ(cone->GetRadiusY(), 500u);
  ASSERT_EQ(cone->GetOutline().size(), 360u);
  // Outline index is the degree, and y grows downwards, so 90 degrees is the top of the base at
  // (0, -500).
  EXPECT_EQ(cone->GetOutline()[90], (GkPoint{0, -500}));
  EXPECT_EQ(cone->GetMatrix(), GkMath::SetTranslateMatrix(5000, 5000));
  // Unlike GetDefiningPoint, these are absolute: centre, defining point, then top.
  EXPECT_EQ(cone->GetDefiningPoints(), (std::vector<GkPoint>{{5000, 5000}, {4000, 5500}, {5000, 3000}}));
  EXPECT_FALSE(cone->CanReflect());
  EXPECT_FALSE(cone->CanPointReflect());
}

TEST_F(ColumnTest, AnUprightCylinderHidesTheUpperHalfOfItsBaseAndDrawsItsTopWhole) {
  auto cylinder = Column({5000, 3000}, GmColumn::kCylinder);
  const GmColumn::Drawing drawing = cylinder->GetDrawing();
  ASSERT_TRUE(drawing.sides);
  // Side lines stand at centre x plus and minus rx (6000 and 4000) and run from the base's y of
  // 5000 up to the top's y of 3000.
  EXPECT_EQ((*drawing.sides)[0].from, (GkPoint{6000, 5000}));
  EXPECT_EQ((*drawing.sides)[0].to, (GkPoint{6000, 3000}));
  EXPECT_EQ((*drawing.sides)[1].from, (GkPoint{4000, 5000}));
  EXPECT_EQ((*drawing.sides)[1].to, (GkPoint{4000, 3000}));
  // Indices 0 to 179 are the half above the centre (90 is straight up), so the upper half of the
  // base is hidden and 180 to 359 is drawn solid.
  EXPECT_EQ(drawing.runs, (Runs{{0, 179, true}, {180, 359, false}}));

  const GkRecordingSurface screen = Screen(*cylinder);
  // Side lines, the hidden half in grey dashes, the visible half, the top
  // as one open chain of 360 points, the side lines again.
  const auto& calls = screen.Calls();
  ASSERT_GE(calls.size(), 6u);
  EXPECT_EQ(calls[0].op, Op::kPolyline);
  EXPECT_EQ(calls[0].points, (std::vector<GkPoint>{{6000, 5000}, {6000, 3000}}));
  std::size_t greyCalls = 0;
  for (const auto& call : calls) {
    if (call.state.pen.color == kGrey) {
      ++greyCalls;
      EXPECT_EQ(call.state.pen.width, 25);
      // Each hidden point has y at or above the centre's 5000.
      for (const GkPoint& p : call.points) EXPECT_LE(p.y, 5000) << "only the upper half is hidden";
    }
  }
  EXPECT_GT(greyCalls, 10u) << "dashed";
  // The top is third from last because the two side lines are drawn again after it.
  const auto& top = calls[calls.size() - 3];
  ASSERT_EQ(top.points.size(), 360u);
  EXPECT_EQ(top.state.pen, kInk);
  EXPECT_EQ(top.points[0], (GkPoint{6000, 3000}));
  // The top is the base outline moved to (5000, 3000), so index 270, the lowest point, is at 3000
  // + 500.
  EXPECT_EQ(top.points[270], (GkPoint{5000, 3500}));
  EXPECT_EQ(calls.back().points, (std::vector<GkPoint>{{4000, 5000}, {4000, 3000}}));
  EXPECT_EQ(screen.State().pen, kInk) << "the pen is put back";
  for (const auto& call : calls) EXPECT_NE(call.op, Op::kPolygon) << "nothing is filled";
}

TEST_F(ColumnTest, AnUprightConeHidesTheArcBetweenItsTangentsThroughPointNinety) {
  auto cone = Column({5000, 3000}, GmColumn::kCone);
  const GmColumn::Drawing drawing = cone->GetDrawing();
  ASSERT_TRUE(drawing.sides);
  ASSERT_EQ(drawing.runs.size(), 2u);
  const OutlineRun hidden = drawing.runs[0];
  EXPECT_TRUE(hidden.hidden);
  // The hidden arc is symmetric about 90 degrees, so its ends add up to 180; for example, a run
  // from 60 to 120.
  EXPECT_EQ(hidden.first + hidden.last, 180) << ::testing::PrintToString(hidden);
  EXPECT_LT(hidden.first, 90);
  // The rest is one visible run from j round past 359 to i - 1.
  EXPECT_EQ(drawing.runs[1], (OutlineRun{hidden.last, 360 + hidden.first - 1, false}));
  // A cone's side lines end at the apex rather than at a top outline.
  EXPECT_EQ((*drawing.sides)[0].to, (GkPoint{5000, 3000}));
  EXPECT_GT((*drawing.sides)[0].from.x, 5000) << "the first tangent point lies right of the apex";
}

TEST_F(ColumnTest, TheHiddenArcFacesTheApexOrTheTop) {
  struct Case {
    const char* name;
    GkPoint top;
    int kind;
    Runs runs;
  };
  const Case cases[] = {
      {"cylinder, top to the right", {8000, 5000}, GmColumn::kCylinder, {{270, 359, true}, {0, 89, true}, {90, 269, false}}},
      {"cylinder, top to the left", {2000, 5000}, GmColumn::kCylinder, {{90, 269, true}, {270, 359, false}, {0, 89, false}}},
      // The mend: the Part leaves the lower half undrawn.
      {"cylinder, top straight below", {5000, 7000}, GmColumn::kCylinder, {{180, 359, true}, {0, 179, false}}},
      // No side lines: the whole base, visible and closed.
      {"cone, apex inside the base", {5100, 5100}, GmColumn::kCone, {{0, 360, false}}},
      {"cylinder, top on the base centre", {5000, 5000}, GmColumn::kCylinder, {{0, 360, false}}},
  };
  for (const Case& c : cases) {
    auto column = Column(c.top, c.kind);
    EXPECT_EQ(column->GetDrawing().runs, c.runs) << c.name;
  }
  // A defining point with x equal to the centre's gives rx 0.
  auto flat = Column({5000, 3000}, GmColumn::kCylinder, {5000, 5500});
  EXPECT_FALSE(flat->GetDrawing().sides) << "a base of no width";
  EXPECT_EQ(flat->GetDrawing().runs, (Runs{{0, 360, false}}));

  // The closed base is one chain back to its first point.
  auto inside = Column({5100, 5100}, GmColumn::kCone);
  const GkRecordingSurface screen = Screen(*inside);
  ASSERT_EQ(screen.Calls().size(), 1u);
  // 361 points are indices 0 to 360, and 360 lands back on point 0, which closes the chain.
  ASSERT_EQ(screen.Calls()[0].points.size(), 361u);
  EXPECT_EQ(screen.Calls()[0].points.front(), screen.Calls()[0].points.back());
  EXPECT_EQ(screen.Calls()[0].state.pen, kInk);
}

TEST_F(ColumnTest, PreviewsAndPathsDrawSideLinesAndOutlines) {
  auto cylinder = Column({5000, 3000}, GmColumn::kCylinder);
  GkRecordingSurface scaling;
  // Scaling by 2 in x about (5000, 5000) moves the side lines from 6000 and 4000 to 7000 and 3000.
  cylinder->Render(kRenderScalePreview, GmPreview::Scaled(5000, 5000, 2.0f, 1.0f), &scaling);
  ASSERT_EQ(scaling.Calls().size(), 2u) << "the scale preview shows only the side lines";
  EXPECT_EQ(scaling.Strokes(), (std::vector<std::string>{"(7000,5000)-(7000,3000)", "(3000,5000)-(3000,3000)"}));

  GkRecordingSurface moving;
  cylinder->Render(kRenderMovePreview, GmPreview::Moved(100, 0), &moving);
  ASSERT_EQ(moving.Calls().size(), 4u);
  // After a move of 100 in x, the polygon starts at the base's point 0, (6000, 5000), moved to
  // (6100, 5000). The next call starts at the top's point 0.
  EXPECT_EQ(moving.Calls()[2].op, Op::kPolygon);
  EXPECT_EQ(moving.Calls()[2].points[0], (GkPoint{6100, 5000}));
  EXPECT_EQ(moving.Calls()[3].points[0], (GkPoint{6100, 3000}));

  // A cone's bounds hold the square about its apex.
  auto cone = Column({5000, 3000}, GmColumn::kCone);
  GkRecordingSurface bounds;
  cone->Render(kRenderBoundsPath, {}, &bounds);
  ASSERT_EQ(bounds.Calls().size(), 4u);
  EXPECT_EQ(bounds.Calls()[2].op, Op::kRectangle);
  // A square 100 on each side of the apex (5000, 3000).
  EXPECT_EQ(bounds.Calls()[2].points, (std::vector<GkPoint>{{4900, 2900}, {5100, 3100}}));
  EXPECT_LE(cone->GetBounds().top, 2900);
}

TEST_F(ColumnTest, TheSideLineUnderAPointRunsFromTheBaseToTheTop) {
  auto cylinder = Column({5000, 3000}, GmColumn::kCylinder);
  EXPECT_EQ(SegmentAt(*cylinder, {6000, 4000}), "(6000,5000)-(6000,3000)");
  EXPECT_EQ(SegmentAt(*cylinder, {4000, 4000}), "(4000,5000)-(4000,3000)");
  // The base centre is on neither side line.
  EXPECT_EQ(SegmentAt(*cylinder, {5000, 4000}), "none");
  auto inside = Column({5100, 5100}, GmColumn::kCone);
  EXPECT_EQ(SegmentAt(*inside, {5100, 5100}), "none") << "no side lines";
}

TEST_F(ColumnTest, TheRecordHoldsTheCentreDefiningPointTopKindRadiiAndOutline) {
  auto cone = Column({5000, 3000}, GmColumn::kCone, {4000, 5500});
  const std::vector<std::uint8_t> bytes = Record(*cone);
  // Ten int32 fields (40 bytes), then 360 outline points of two int32s each.
  ASSERT_EQ(bytes.size(), kFigurePartSize + 40 + 360 * 8);
  const std::vector<std::int32_t> fields = Int32sFrom(bytes, kFigurePartSize);
  EXPECT_EQ(std::vector<std::int32_t>(fields.begin(), fields.begin() + 12),
            (std::vector<std::int32_t>{360, 5000, 5000, -1000, 500, 5000, 3000, 1, 1000, 500, 1000, 0}));
  const auto read = ReadRecord<GmColumn>(bytes);
  EXPECT_EQ(Record(*read), bytes);
  EXPECT_EQ(read->GetDrawing().runs, cone->GetDrawing().runs);
  // Only the ten fields and the first two outline points (56 bytes) are passed, so refusal is
  // checked across truncations of those bytes.
  ExpectEveryPrefixRefused<GmColumn>(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + kFigurePartSize + 56));

  // A copy is made through the record.
  Model();
  std::unique_ptr<GmObject> copy(cone->CloneFigure(cone.get()));
  auto* column = dynamic_cast<GmColumn*>(copy.get());
  ASSERT_NE(column, nullptr);
  EXPECT_EQ(column->GetDefiningPoints(), cone->GetDefiningPoints());
  EXPECT_EQ(column->GetColumnKind(), GmColumn::kCone);
}

TEST_F(ColumnTest, OddOutlinesAndKindsAreKeptAndOnlyTheColumnsOwnDraw) {
  auto cylinder = Column({5000, 3000}, GmColumn::kCylinder);
  std::vector<std::uint8_t> bytes(Record(*cylinder));
  bytes.resize(kFigurePartSize);
  // Count 3, centre, defining point, top, kind 0 and radii, then the three points (1, 2), (3, 4)
  // and (5, 6).
  Append(bytes, {3, 5000, 5000, 1000, 500, 5000, 3000, 0, 1000, 500, 1, 2, 3, 4, 5, 6});
  const auto odd = ReadRecord<GmColumn>(bytes);
  EXPECT_EQ(odd->GetOutline().size(), 3u);
  GkRecordingSurface screen;
  odd->Render(kRenderScreen, {}, &screen);
  odd->Render(kRenderHitTest, {}, &screen);
  // An outline that is not 360 points long gives no runs, so nothing is drawn in either mode, yet
  // it still writes back unchanged.
  EXPECT_TRUE(screen.Calls().empty());
  EXPECT_TRUE(odd->GetDrawing().runs.empty());
  EXPECT_EQ(Record(*odd), bytes);

  // Any kind but a cone has side lines like a cylinder; only a cylinder
  // has a top.
  auto other = Column({5000, 3000}, 7);
  EXPECT_EQ(other->GetDrawing().runs, (Runs{{0, 179, true}, {180, 359, false}}));
  const GkRecordingSurface drawn = Screen(*other);
  // No recorded call carries 360 points, so kind 7 draws no top outline.
  for (const auto& call : drawn.Calls()) EXPECT_LT(call.points.size(), 360u) << "no top outline";
  // The odd kind survives a write and a read.
  EXPECT_EQ(ReadRecord<GmColumn>(Record(*other))->GetColumnKind(), 7);
}

}  // namespace
