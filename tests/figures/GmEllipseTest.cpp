/*
 * Tests GmEllipse and the static GmBaseEllipse helpers that make its outline: the point where a
 * ray at a whole degree meets the ellipse, and runs of such points for arcs. SetEllipse takes a
 * centre and a defining point, derives the radii from the offset between them, and builds 360
 * outline points relative to the centre, with a translation to the centre as the figure's matrix.
 * The tests cover flat and zero radii, the plain-circle rectangle used by tangent tools, record
 * layouts at versions 108 and 104, refused records that must leave the figure untouched,
 * out-of-range settings, how the centre mark and label are drawn, mirroring, copying and the XOR
 * centre cross.
 */
#include "figures/GmEllipse.h"

#include <gtest/gtest.h>

#include <memory>

#include "../common/QtApplication.h"
#include "FigureTestKit.h"
#include "model/GmObjectKind.h"
#include "platform/testing/GkRecordingSurface.h"

namespace {

using Points = std::vector<GkPoint>;
using Op = GkRecordingSurface::Op;

class EllipseTest : public FigureKindsTest {
 protected:
  static std::unique_ptr<GmEllipse> Ellipse(GkPoint c, GkPoint d, int width = 25) {
    auto ellipse = std::make_unique<GmEllipse>();
    // The width counts in the bounds: 1000 - 500 - 25 = 475 on the left.
    ellipse->SetLineWidth(width);
    ellipse->SetEllipse(c.x, c.y, d.x, d.y);
    return ellipse;
  }
};

TEST_F(EllipseTest, PointsAtWholeDegrees) {
  struct Case {
    int degree;
    GkPoint center;
    unsigned rx, ry;
    GkPoint expected;
  };
  const Case cases[] = {
      {0, {1000, 1000}, 500, 300, {1500, 1000}},
      {90, {1000, 1000}, 500, 300, {1000, 700}},
      {180, {1000, 1000}, 500, 300, {500, 1000}},
      {270, {1000, 1000}, 500, 300, {1000, 1300}},
      {360, {1000, 1000}, 500, 300, {1500, 1000}},
      // x is truncated first (353.55 -> 353), y from it (354.1), then the
      // centre is added before y is truncated: the outline depends on where
      // the centre is.
      {45, {1000, 1000}, 500, 500, {1353, 645}},
      {45, {0, 0}, 500, 500, {353, -354}},
      {45, {-1000, -1000}, 500, 500, {-647, -1354}},
      {135, {0, 0}, 500, 500, {-353, -354}},
      {225, {0, 0}, 500, 500, {-353, 354}},
      {315, {0, 0}, 500, 500, {353, 354}},
      {30, {0, 0}, 400, 200, {261, -151}},
  };
  // The point is where the ray at that angle meets the ellipse, not the parametric angle. For 30
  // degrees on 400 by 200, y = x tan 30 on the ellipse gives x = 261.9, truncated to 261. Then y =
  // 200 * sqrt(1 - 261² / 400²) = 151.6, which gives -151 with y upwards negative.
  for (const Case& c : cases) {
    EXPECT_EQ(GmBaseEllipse::GetEllipsePointAtDegree(c.degree, c.center.x, c.center.y, c.rx, c.ry), c.expected)
        << c.degree << " degrees about (" << c.center.x << "," << c.center.y << ")";
  }
}

TEST_F(EllipseTest, FlatEllipsesMeetRaysAtTheCentreOrTheAxisEnds) {
  struct Case {
    const char* name;
    unsigned rx, ry;
    int degree;
    GkPoint expected;  // relative to the centre (2000, 3000)
  };
  // With one radius 0, only rays along the remaining axis reach past the centre; any other ray,
  // and every ray on a zero-size ellipse, gives the centre.
  const Case cases[] = {
      {"upright, up", 0, 300, 90, {0, -300}},      {"upright, down", 0, 300, 270, {0, 300}},
      {"upright, off axis", 0, 300, 45, {0, 0}},   {"upright, across", 0, 300, 0, {0, 0}},
      {"lying, right", 500, 0, 0, {500, 0}},       {"lying, left", 500, 0, 180, {-500, 0}},
      {"lying, full turn", 500, 0, 360, {500, 0}}, {"lying, off axis", 500, 0, 10, {0, 0}},
      {"lying, up", 500, 0, 90, {0, 0}},           {"a point", 0, 0, 123, {0, 0}},
  };
  for (const Case& c : cases) {
    const GkPoint p = GmBaseEllipse::GetEllipsePointAtDegree(c.degree, 2000, 3000, c.rx, c.ry);
    EXPECT_EQ((GkPoint{p.x - 2000, p.y - 3000}), c.expected) << c.name;
  }
  // A circle dragged to nothing has the centre 360 times, not garbage.
  const auto point = Ellipse({2000, 3000}, {2000, 3000});
  // Defining point equal to the centre gives radii 0 and 0.
  ASSERT_EQ(point->GetOutline().size(), 360u);
  for (const GkPoint& p : point->GetOutline()) ASSERT_EQ(p, (GkPoint{0, 0}));
}

TEST_F(EllipseTest, ArcsRunCounterClockwiseAndLeaveOutTheirEnd) {
  struct Case {
    int start, end;
    std::size_t count;
    int lastDegree;
  };
  // Points run counter-clockwise from start and stop before end. 90 to 0 wraps through 359 (270
  // points), 350 to 10 gives 20 points ending at 9, and 360 acts like 0. Equal ends give a full
  // turn at 0 but no points at 45.
  const Case cases[] = {
      {0, 90, 90, 89}, {90, 0, 270, 359}, {0, 0, 360, 359}, {0, 360, 360, 359},
      {45, 45, 0, 0},  {350, 10, 20, 9},  {360, 90, 90, 89},
  };
  for (const Case& c : cases) {
    const Points arc = GmBaseEllipse::ArcPoints(1000, 1000, 500, 300, c.start, c.end);
    ASSERT_EQ(arc.size(), c.count) << c.start << " to " << c.end;
    if (arc.empty()) continue;
    const GkPoint last = GmBaseEllipse::GetEllipsePointAtDegree(c.lastDegree, 1000, 1000, 500, 300);
    // Arc points are relative to the centre, so the expected absolute point is shifted back by it.
    EXPECT_EQ(arc.back(), (GkPoint{last.x - 1000, last.y - 1000})) << c.start << " to " << c.end;
  }
}

TEST_F(EllipseTest, SettingTheEllipseMakesThreeHundredSixtyPoints) {
  const auto ellipse = Ellipse({1000, 1000}, {1500, 1300});
  EXPECT_EQ(ellipse->GetKind(), kKindEllipse);
  EXPECT_EQ(ellipse->GetRadiusX(), 500u);
  EXPECT_EQ(ellipse->GetRadiusY(), 300u);
  const Points& outline = ellipse->GetOutline();
  ASSERT_EQ(outline.size(), 360u);
  EXPECT_EQ(outline[0], (GkPoint{500, 0}));
  EXPECT_EQ(outline[90], (GkPoint{0, -300}));
  EXPECT_EQ(outline[180], (GkPoint{-500, 0}));
  EXPECT_EQ(outline[270], (GkPoint{0, 300}));
  EXPECT_EQ(ellipse->GetMatrix(), GkMath::SetTranslateMatrix(1000, 1000));
  // Centre plus or minus each radius, widened by the line width 25: 1000 - 300 - 25 = 675.
  EXPECT_EQ(ellipse->GetBounds(), (GkRect{475, 675, 1525, 1325}));
  // The defining point may lie on any side of the centre.
  EXPECT_EQ(Ellipse({1000, 1000}, {500, 1300})->GetRadiusX(), 500u);
}

TEST_F(EllipseTest, ACircleDraggedToAnOffCornerPointKeepsTheLargerOffset) {
  // The tools give the corner (cx + r, cy + r) with r the larger of |dx|
  // and |dy|: dragged from (5000, 5000) to (5300, 5100) that is 300, not
  // the distance 316.
  const auto circle = Ellipse({5000, 5000}, {5300, 5300});
  EXPECT_EQ(circle->GetRadiusX(), 300u);
  EXPECT_EQ(circle->GetRadiusY(), 300u);
  EXPECT_EQ(circle->GetOutline()[0], (GkPoint{300, 0}));
  GkRect rect;
  ASSERT_TRUE(circle->GetEllipseRect(rect));
  // Centre (5000, 5000) plus or minus the radius 300.
  EXPECT_EQ(rect, (GkRect{4700, 4700, 5300, 5300}));
  circle->Move(100, 0);
  ASSERT_TRUE(circle->GetEllipseRect(rect));
  EXPECT_EQ(rect, (GkRect{4800, 4700, 5400, 5300}));
  // Scaling by 2 in x only makes the figure an ellipse.
  circle->Scale(5000, 5000, 2.0f, 1.0f);
  EXPECT_FALSE(circle->GetEllipseRect(rect)) << "no plain circle any more";
}

TEST_F(EllipseTest, RecordIsTheEllipsePartAtVersion108) {
  auto ellipse = Ellipse({1000, 1000}, {1003, 998});
  ellipse->SetCenterShown(1);
  ellipse->SetCenterDotSize(120);
  ellipse->SetLabelShown(1);
  ellipse->SetLabel("O");
  const std::vector<std::uint8_t> bytes = Record(*ellipse);
  // Seven int32s (count, C, D, radii), the points, three int32s (centre shown, dot size, label
  // shown), then a length byte and the one label character.
  ASSERT_EQ(bytes.size(), kFigurePartSize + 28 + 360 * 8 + 12 + 2);
  EXPECT_EQ(Int32sFrom(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + kFigurePartSize + 44), kFigurePartSize),
            (std::vector<std::int32_t>{360, 1000, 1000, 1003, 998, 3, 2,  // count, C, D, radii
                                       3, 0, 2, -2}));                   // the first two points
  const std::size_t tail = kFigurePartSize + 28 + 360 * 8;
  EXPECT_EQ(Int32sFrom(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + tail + 12), tail),
            (std::vector<std::int32_t>{1, 120, 1}));
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + tail + 12, bytes.end()), (std::vector<std::uint8_t>{1, 'O'}));

  const auto read = ReadRecord<GmEllipse>(bytes);
  EXPECT_EQ(read->GetOutline(), ellipse->GetOutline());
  EXPECT_EQ(read->GetCenter(), (GkPoint{1000, 1000}));
  EXPECT_EQ(read->GetDefiningPoint(), (GkPoint{1003, 998}));
  EXPECT_EQ(read->GetCenterDotSize(), 120);
  EXPECT_EQ(read->GetLabel(), "O");
  EXPECT_EQ(Record(*read), bytes);
  // Read as version 105, the same bytes still write back identically.
  EXPECT_EQ(Record(*ReadRecord<GmEllipse>(bytes, 105)), bytes);
}

TEST_F(EllipseTest, Version104HoldsNoCentreMarkAndReadsAsHiddenWithTheLabelO) {
  auto ellipse = Ellipse({1000, 1000}, {1500, 1300});
  ellipse->SetCenterShown(1);
  const std::vector<std::uint8_t> bytes = Record(*ellipse);
  // Without the fill pattern and the centre fields (three integers and an
  // empty label).
  std::vector<std::uint8_t> old = Without(bytes, bytes.size() - 13, 13);
  old = Without(old, kFillPatternOffset, 4);
  const auto read = ReadRecord<GmEllipse>(old, 104);
  EXPECT_EQ(read->GetCenterShown(), 0);
  EXPECT_EQ(read->GetCenterDotSize(), 80);
  EXPECT_EQ(read->GetLabelShown(), 0);
  EXPECT_EQ(read->GetLabel(), "O");
  EXPECT_EQ(read->GetOutline(), ellipse->GetOutline());
  // Written again, it is a version-108 record.
  EXPECT_EQ(Record(*read).size(), bytes.size() + 1);
}

TEST_F(EllipseTest, HostileRecordsAreRefusedWithoutTouchingTheFigure) {
  auto ellipse = Ellipse({1000, 1000}, {1010, 1010});
  ellipse->SetLabel("label");
  const std::vector<std::uint8_t> good = Record(*ellipse);
  ExpectEveryPrefixRefused<GmEllipse>(good);
  // Version 104: no fill pattern, and none of the 18 bytes of centre fields.
  ExpectEveryPrefixRefused<GmEllipse>(Without(Without(good, good.size() - 18, 18), kFillPatternOffset, 4), 104);
  struct Case {
    const char* name;
    std::size_t offset;
    std::int32_t value;
    GkArchiveError cause;
  };
  const Case cases[] = {
      {"negative count", kFigurePartSize, -1, GkArchiveError::kBadValue},
      {"count beyond the data", kFigurePartSize, 400, GkArchiveError::kEndOfData},
      {"vast count", kFigurePartSize, 0x7FFFFFFF, GkArchiveError::kEndOfData},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> bytes = good;
    std::memcpy(bytes.data() + c.offset, &c.value, 4);
    GmEllipse read;
    read.SetEllipse(0, 0, 1, 1);
    EXPECT_EQ(ReadFailure(bytes, read), c.cause) << c.name;
    // Each refused read leaves the radius, outline and empty label that SetEllipse(0, 0, 1, 1)
    // gave.
    EXPECT_EQ(read.GetRadiusX(), 1u) << c.name;
    EXPECT_EQ(read.GetOutline().size(), 360u) << c.name;
    EXPECT_EQ(read.GetLabel(), "") << c.name;
  }
  // A label longer than what is left.
  std::vector<std::uint8_t> bytes = good;
  // Six bytes from the end is the label's length byte, just before "label"; 200 claims more
  // characters than remain.
  bytes[bytes.size() - 6] = 200;
  GmEllipse read;
  EXPECT_EQ(ReadFailure(bytes, read), GkArchiveError::kEndOfData);
}

TEST_F(EllipseTest, OutOfRangeValuesAreKeptAndDrawNothingOfTheirOwn) {
  auto ellipse = Ellipse({1000, 1000}, {1500, 1500});
  ellipse->SetCenterShown(7);
  ellipse->SetCenterDotSize(-5);
  ellipse->SetLineStyle(9);
  GkRecordingSurface screen;
  screen.SelectBrush(GkBrush::Solid(0));
  ellipse->Render(kRenderScreen, {}, &screen);
  // Line style 9 draws no outline (null pen), and centre shown 7 does not count as shown.
  ASSERT_EQ(screen.Calls().size(), 1u) << "the fill, no outline, no mark";
  EXPECT_EQ(screen.Calls()[0].op, Op::kPolygon);
  EXPECT_EQ(screen.Calls()[0].state.pen, GkPen::Null());
  EXPECT_FALSE(ellipse->IsCenterMarkShown());
  ellipse->SetCenterShown(1);
  screen.Clear();
  ellipse->Render(kRenderScreen, {}, &screen);
  // With a dot size of -5, turning the mark on still adds no call.
  EXPECT_EQ(screen.Calls().size(), 1u) << "a dot radius below 1 draws no dot";
  const auto read = ReadRecord<GmEllipse>(Record(*ellipse));
  EXPECT_EQ(read->GetCenterDotSize(), -5);
  int style = 0;
  read->GetLineStyle(&style);
  EXPECT_EQ(style, 9);
}

TEST_F(EllipseTest, TheCentreMarkIsADotOfTheLineColourAndTheLabelBesideIt) {
  auto circle = Ellipse({1000, 1000}, {1500, 1500}, 50);
  circle->SetLineColor(GkRgb(0, 0, 200));
  circle->SetLabel("O");
  circle->SetLabelShown(1);
  GkRecordingSurface screen;
  circle->Render(kRenderScreen, {}, &screen);
  for (const auto& call : screen.Calls()) EXPECT_NE(call.op, Op::kText) << "no label without the centre mark";

  circle->SetCenterShown(1);
  screen.Clear();
  screen.SelectPen(GkPen::Solid(50, GkRgb(0, 0, 200)));
  circle->Render(kRenderScreen, {}, &screen);
  const auto& calls = screen.Calls();
  ASSERT_GE(calls.size(), 2u);
  const auto& dot = calls[calls.size() - 2];
  EXPECT_EQ(dot.op, Op::kEllipse);
  // A dot of radius 80 about the centre (1000, 1000).
  EXPECT_EQ(dot.points, (Points{{920, 1080}, {1080, 920}}));
  EXPECT_EQ(dot.state.brush, GkBrush::Solid(GkRgb(0, 0, 200)));
  const auto& label = calls.back();
  EXPECT_EQ(label.op, Op::kText);
  EXPECT_EQ(label.text, "O");
  // The label's position is the centre moved 50 in x and y.
  EXPECT_EQ(label.points, (Points{{1050, 1050}}));
  EXPECT_EQ(label.state.font.FaceName(), "Zelvo Roman");
  EXPECT_EQ(label.state.font.lfHeight, -333);
  EXPECT_EQ(label.state.textColor, GkRgb(0, 0, 200));
  EXPECT_TRUE(label.state.transparentBackground);
  // The brush used for the dot is taken away again; the surface ends with a white brush.
  EXPECT_EQ(screen.State().brush, GkBrush::White()) << "the surface is left as it was";

  // Other modes see the label's box (fake metrics: half the height wide).
  GkRecordingSurface hit;
  hit.SelectPen(GkPen::Solid(50, GkRgb(255, 255, 255)));
  circle->Render(kRenderHitTest, {}, &hit);
  EXPECT_EQ(hit.Calls().back().op, Op::kRectangle);
  // The fake metrics give a box 166 wide (half of 333) and 333 high from the label's position.
  EXPECT_EQ(hit.Calls().back().points, (Points{{1050, 1050}, {1216, 1383}}));
  // In hit testing the dot's brush follows the selected pen's white rather than the blue line
  // colour.
  EXPECT_EQ(hit.Calls()[hit.Calls().size() - 2].state.brush, GkBrush::Solid(GkRgb(255, 255, 255)));
  // The label's box (measured with the real face) belongs to the bounds;
  // the mark stays put in previews.
  EnsureQtApplication();
  circle->Update();
  // The bounds reach at least the label box's bottom (1050 + 333) plus the line width of 50.
  EXPECT_GE(circle->GetBounds().bottom, 1050 + 333 + 50);
  GkRecordingSurface moving;
  circle->Render(kRenderMovePreview, GmPreview::Moved(300, 0), &moving);
  // Moving by 300 leaves the dot at the unmoved centre.
  EXPECT_EQ(moving.Calls()[moving.Calls().size() - 2].points, (Points{{920, 1080}, {1080, 920}}));
}

TEST_F(EllipseTest, MirroringMovesTheCentreMarkAndMarksTheFigureTransformed) {
  auto circle = Ellipse({1000, 1000}, {1500, 1500});
  circle->SetCenterShown(1);
  const GkPoint p1{3000, 0}, p2{3000, 100};  // x = 3000
  ASSERT_TRUE(circle->CanReflect());
  // Mirroring in the line x = 3000 takes x = 1000 to 5000 and the defining point's 1500 to 4500,
  // so outline point 0 flips from (500, 0) to (-500, 0).
  circle->Reflect(&p1, &p2);
  EXPECT_EQ(circle->GetCenter(), (GkPoint{5000, 1000}));
  EXPECT_EQ(circle->GetCenterPoint(), (GkPoint{5000, 1000}));
  EXPECT_EQ(circle->GetDefiningPoint(), (GkPoint{4500, 1500}));
  EXPECT_EQ(circle->GetOutline()[0], (GkPoint{-500, 0}));
  EXPECT_EQ(circle->GetOutline()[90], (GkPoint{0, -500}));
  EXPECT_EQ(circle->GetRadiusX(), 500u);
  EXPECT_EQ(circle->GetMatrix(), GkMath::SetTranslateMatrix(5000, 1000));
  EXPECT_TRUE(circle->IsTransformed());
  GkRect rect;
  EXPECT_FALSE(circle->GetEllipseRect(rect)) << "the tangent tools refuse a mirrored circle";
  GkRecordingSurface screen;
  circle->Render(kRenderScreen, {}, &screen);
  // The centre dot follows the mirrored centre: 5000 plus or minus 80.
  EXPECT_EQ(screen.Calls().back().points, (Points{{4920, 1080}, {5080, 920}}));
}

TEST_F(EllipseTest, ACopyHasTheSameRadiiAndLeavesTheSourceAlone) {
  auto ellipse = Ellipse({1000, 1000}, {1500, 1300});
  ellipse->SetCenterShown(1);
  ellipse->Move(200, 0);
  const std::vector<std::uint8_t> before = Record(*ellipse);
  std::unique_ptr<GmObject> copy(ellipse->Clone(ellipse.get()));
  auto* made = dynamic_cast<GmEllipse*>(copy.get());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetRadiusX(), 500u);
  EXPECT_EQ(made->GetRadiusY(), 300u);
  // The copy's centre point is (1000, 1000) even though the source was moved by 200.
  EXPECT_EQ(made->GetCenterPoint(), (GkPoint{1000, 1000}));
  EXPECT_EQ(made->GetCenterShown(), 0) << "a copy has the defaults";
  // Cloning leaves the source's record unchanged.
  EXPECT_EQ(Record(*ellipse), before);
}

TEST_F(EllipseTest, TheCentreCrossIsAnXorFeedbackCross) {
  GmEllipse ellipse;
  GkRecordingSurface surface;
  ellipse.DrawCenterCross(1000, 2000, &surface);
  // Arms reach 150 each way from (1000, 2000).
  EXPECT_EQ(surface.Strokes(), (std::vector<std::string>{"(850,2000)-(1150,2000)", "(1000,1850)-(1000,2150)"}));
  for (const auto& call : surface.Calls()) {
    EXPECT_EQ(call.state.pen, GkPen::Feedback());
    EXPECT_EQ(call.state.rop, GkRop::kXor);
  }
  // The raster operation goes back to copy after the XOR strokes.
  EXPECT_EQ(surface.State().rop, GkRop::kCopy);
}

}  // namespace
