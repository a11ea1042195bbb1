/*
 * Checks the point figures (black dot, white dot and cross), each placed by a page position and a
 * radius. The square of side twice the radius around the position gives the bounds, whatever the
 * line width; scaling is ignored, and rotation moves a point only while the static point-symmetry
 * flag is set. Reflection moves the position and keeps the radius. The render checks run every
 * mode through a recording surface with a pen and brush already selected, to tell the figure's own
 * colours from the selected ones, and the record checks compare the integers after the object part
 * and read each kind back.
 */
#include "figures/GmPointFigure.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "FigureTestKit.h"
#include "figures/GmBlackPoint.h"
#include "figures/GmWhitePoint.h"
#include "figures/GmXPoint.h"
#include "model/GmObjectKind.h"
#include "platform/testing/GkRecordingSurface.h"

namespace {

using Points = std::vector<GkPoint>;
using Op = GkRecordingSurface::Op;

/// Where a point's own fields start: the object part only (no attributes).
constexpr std::size_t kObjectPartSize = 92;

class PointFigureTest : public FigureKindsTest {
 protected:
  // The point-symmetry flag is static; leaving it set would make every later rotation move points.
  void TearDown() override {
    GmPointFigure::SetPointSymmetryRunning(false);
    FigureKindsTest::TearDown();
  }
  template <typename Point>
  static std::unique_ptr<Point> At(int x, int y, int radius) {
    auto point = std::make_unique<Point>();
    point->SetPoint(x, y, radius);
    return point;
  }
  /// What a figure draws first in a mode, with a blue pen and a green
  /// brush selected; nothing when it draws nothing.
  static std::optional<GkRecordingSurface::Call> DrawnIn(GmFigure& figure, GmRenderMode mode) {
    GkRecordingSurface surface;
    // A 50-wide blue pen and a green brush are selected first so that a mode that draws with the
    // selected pen and brush can be told from one that sets its own.
    surface.SelectPen(GkPen::Solid(50, GkRgb(0, 0, 255)));
    surface.SelectBrush(GkBrush::Solid(GkRgb(0, 255, 0)));
    figure.Render(mode, {}, &surface);
    if (surface.Calls().empty()) return std::nullopt;
    return surface.Calls()[0];
  }
};

TEST_F(PointFigureTest, ABlackPointKeepsItsSquareOfTheRadius) {
  auto point = At<GmBlackPoint>(1000, 2000, 100);
  EXPECT_EQ(point->GetKind(), kKindBlackPoint);
  // Position (1000, 2000) with radius 100 gives the square 900..1100 by 1900..2100.
  EXPECT_EQ(point->GetBounds(), (GkRect{900, 1900, 1100, 2100}));
  // The dot's rectangle is kept relative to the position.
  EXPECT_EQ(point->GetDotRect(), (GkRect{-100, -100, 100, 100}));
  point->SetLineWidth(200);
  EXPECT_EQ(point->GetBounds(), (GkRect{900, 1900, 1100, 2100})) << "no line width";

  point->Move(10, 0);
  // After the move the position is (1010, 2000); radius 50 gives 960..1060 by 1950..2050.
  point->SetRadius(50);
  EXPECT_EQ(point->GetPagePosition(), (GkPoint{1010, 2000}));
  EXPECT_EQ(point->GetRadius(), 50);
  EXPECT_EQ(point->GetBounds(), (GkRect{960, 1950, 1060, 2050}));
}

TEST_F(PointFigureTest, PointsKeepTheirSizeAndTurnOnlyForPointSymmetry) {
  auto point = At<GmWhitePoint>(1000, 1000, 80);
  EXPECT_FALSE(point->CanScale());
  EXPECT_FALSE(point->CanRotate());
  EXPECT_FALSE(point->CanHighlight());
  EXPECT_TRUE(point->CanReflect());
  EXPECT_FALSE(point->HasFigureAttributes());
  // Scaling by 2 leaves the square at 1000 plus or minus 80.
  point->Scale(0, 0, 2.0f, 2.0f);
  EXPECT_EQ(point->GetBounds(), (GkRect{920, 920, 1080, 1080}));
  point->Rotate(2000, 1000, 180.0f);
  EXPECT_EQ(point->GetPagePosition(), (GkPoint{1000, 1000})) << "other rotations leave it";
  GmPointFigure::SetPointSymmetryRunning(true);
  // With the flag set, a half turn about (2000, 1000) takes (1000, 1000) to (3000, 1000), and the
  // square moves along unchanged in size.
  point->Rotate(2000, 1000, 180.0f);
  EXPECT_EQ(point->GetPagePosition(), (GkPoint{3000, 1000}));
  EXPECT_EQ(point->GetBounds(), (GkRect{2920, 920, 3080, 1080}));
}

TEST_F(PointFigureTest, MirroringMovesThePointOnly) {
  auto point = At<GmXPoint>(1000, 1000, 80);
  const GkPoint p1{1500, 0}, p2{1500, 100};
  // The mirror line is x = 1500, so x 1000 becomes 2000 while y and the radius stay.
  point->Reflect(&p1, &p2);
  EXPECT_EQ(point->GetPagePosition(), (GkPoint{2000, 1000}));
  EXPECT_EQ(point->GetPosition(), (GkPoint{2000, 1000}));
  EXPECT_EQ(point->GetRadius(), 80);
  std::unique_ptr<GmObject> copy(point->Clone(point.get()));
  auto* clone = dynamic_cast<GmXPoint*>(copy.get());
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->GetBounds(), point->GetBounds());
}

TEST_F(PointFigureTest, TheCrossIsTheDiagonalsOfItsSquare) {
  auto cross = At<GmXPoint>(1000, 1000, 80);
  EXPECT_TRUE(cross->IsFillNone());
  // Corners come in the order top-left, bottom-left, top-right, bottom-right, relative to the
  // position; the two strokes below join the first to the fourth and the third to the second.
  EXPECT_EQ(cross->GetCorners(), (std::array<GkPoint, 4>{GkPoint{-80, -80}, GkPoint{-80, 80}, GkPoint{80, -80}, GkPoint{80, 80}}));
  EXPECT_EQ(cross->GetBounds(), (GkRect{920, 920, 1080, 1080}));
  // In these five modes the cross draws its two diagonals with the selected pen.
  for (const GmRenderMode mode : {kRenderScreen, kRenderMovePreview, kRenderPartPath, kRenderHitTest, kRenderExport}) {
    GkRecordingSurface surface;
    surface.SelectPen(GkPen::Solid(50, GkRgb(0, 0, 255)));
    cross->Render(mode, {}, &surface);
    EXPECT_EQ(surface.Strokes(), (std::vector<std::string>{"(920,920)-(1080,1080)", "(1080,920)-(920,1080)"})) << mode;
    EXPECT_EQ(surface.Calls()[0].state.pen, GkPen::Solid(50, GkRgb(0, 0, 255))) << "the selected pen";
  }
  GkRecordingSurface surface;
  // The rotate preview draws nothing.
  cross->Render(kRenderRotatePreview, {}, &surface);
  EXPECT_TRUE(surface.Calls().empty());
}

TEST_F(PointFigureTest, TheDotsLookTheSameInEveryMode) {
  const COLORREF black = GkRgb(0, 0, 0), white = GkRgb(255, 255, 255);
  struct Case {
    GmRenderMode mode;
    bool drawn;
    GkPen pen;
    COLORREF blackFill, whiteFill;
  };
  const GkPen selected = GkPen::Solid(50, GkRgb(0, 0, 255));
  const COLORREF selectedFill = GkRgb(0, 255, 0);
  // Screen and export draw a black outline with black or white inside; the move preview uses the
  // selected pen and brush; the part, bounds and hit-test modes draw all in white; the scale and
  // rotate previews draw nothing.
  const Case cases[] = {
      {kRenderScreen, true, GkPen::Solid(0, black), black, white},
      {kRenderExport, true, GkPen::Solid(0, black), black, white},
      {kRenderMovePreview, true, selected, selectedFill, selectedFill},
      {kRenderPartPath, true, GkPen::Solid(0, white), white, white},
      {kRenderBoundsPath, true, GkPen::Solid(0, white), white, white},
      {kRenderHitTest, true, GkPen::Solid(0, white), white, white},
      {kRenderScalePreview, false, {}, 0, 0},
      {kRenderRotatePreview, false, {}, 0, 0},
  };
  auto blackDot = At<GmBlackPoint>(1000, 1000, 100);
  auto whiteDot = At<GmWhitePoint>(1000, 1000, 100);
  // The red line and fill set here never show: every mode draws with the colours in the table.
  blackDot->SetLineColor(GkRgb(255, 0, 0));
  blackDot->SetFillColor(GkRgb(255, 0, 0));
  for (const Case& c : cases) {
    const auto drawnBlack = DrawnIn(*blackDot, c.mode);
    const auto drawnWhite = DrawnIn(*whiteDot, c.mode);
    EXPECT_EQ(drawnBlack.has_value(), c.drawn) << c.mode;
    // A mode that draws nothing, or a dot that unexpectedly drew nothing, has no call to inspect.
    if (!c.drawn || !drawnBlack || !drawnWhite) continue;
    const auto& b = *drawnBlack;
    const auto& w = *drawnWhite;
    EXPECT_EQ(b.op, Op::kEllipse);
    EXPECT_EQ(b.points, (Points{{900, 900}, {1100, 1100}})) << c.mode;
    EXPECT_EQ(b.state.pen, c.pen) << c.mode;
    EXPECT_EQ(w.state.pen, c.pen) << c.mode;
    EXPECT_EQ(b.state.brush, GkBrush::Solid(c.blackFill)) << c.mode;
    EXPECT_EQ(w.state.brush, GkBrush::Solid(c.whiteFill)) << c.mode;
  }
}

TEST_F(PointFigureTest, RecordsHoldTheObjectPartThePointAndItsShape) {
  struct Case {
    std::unique_ptr<GmPointFigure> point;
    std::vector<std::int32_t> fields;
  };
  // Dots store x, y, radius and the dot rectangle (-r, -r, r, r); the cross stores x, y, radius
  // and its four corners instead, 11 integers.
  Case cases[] = {
      {At<GmBlackPoint>(1000, 2000, 100), {1000, 2000, 100, -100, -100, 100, 100}},
      {At<GmWhitePoint>(30, 40, 38), {30, 40, 38, -38, -38, 38, 38}},
      {At<GmXPoint>(500, 600, 80), {500, 600, 80, -80, -80, -80, 80, 80, -80, 80, 80}},
  };
  for (Case& c : cases) {
    const std::vector<std::uint8_t> bytes = Record(*c.point);
    EXPECT_EQ(Int32sFrom(bytes, kObjectPartSize), c.fields) << c.point->GetKind();
    std::unique_ptr<GmPointFigure> read;
    if (c.point->GetKind() == kKindXPoint) {
      read = ReadRecord<GmXPoint>(bytes);
      ExpectEveryPrefixRefused<GmXPoint>(bytes);
    } else if (c.point->GetKind() == kKindWhitePoint) {
      read = ReadRecord<GmWhitePoint>(bytes, 104);  // no attributes, so every version reads alike
      ExpectEveryPrefixRefused<GmWhitePoint>(bytes);
    } else {
      read = ReadRecord<GmBlackPoint>(bytes);
      ExpectEveryPrefixRefused<GmBlackPoint>(bytes);
    }
    // A read point writes back the same bytes it was read from.
    EXPECT_EQ(Record(*read), bytes);
    EXPECT_EQ(read->GetRadius(), c.fields[2]);
  }
}

}  // namespace
