/*
 * Checks the fill figure: a fill is given a rectangle and a clicked point, put on the page, and
 * its region is the part of the rectangle that holds the click and is bounded by the outlines of
 * the other figures on the page. Circles, lines and groups are built with the helpers below and
 * added to the page database before or after the fill. The page then keeps the fill's region in
 * step as those figures are added, moved, removed or undone. The checks read the region's area,
 * containment and bounding box, record what the fill draws on a recording surface, and read and
 * write its record, including records with extreme values.
 */
#include "figures/GmPaint.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <memory>

#include "FigureTestKit.h"
#include "figures/GmEllipse.h"
#include "figures/GmLine.h"
#include "model/GmGroup.h"
#include "model/GmObjectDatabase.h"
#include "model/GmObjectKind.h"
#include "platform/testing/GkRecordingSurface.h"

namespace {

using Op = GkRecordingSurface::Op;

constexpr double kPi = 3.14159265358979323846;

// Adds up width times height of the rectangles the region is made of; the product is taken in 64
// bits, so regions as large as INT32 coordinates allow cannot overflow the sum.
long long AreaOf(const GkRegion& region) {
  long long area = 0;
  for (const GkRect& r : region.GetRects()) area += static_cast<long long>(r.Width()) * r.Height();
  return area;
}

/// Fills over figures on the page: a 6000-square rectangle from (2000, 2000)
/// to (8000, 8000) around them.
class PaintTest : public FigureKindsTest {
 protected:
  // The default paint colour is shared static state that FillsKeepTheirOwnDefaultColour changes to
  // red; resetting it to grey here keeps later fills at the grey the drawing check expects.
  void TearDown() override {
    GmPaint::DefaultPaintColor() = GkRgb(128, 128, 128);
    FigureKindsTest::TearDown();
  }
  static GmObjectDatabase& Page() { return Model().GetDatabase(); }
  // SetEllipse gets the centre and the point (centre + radius, centre + radius); for centre 5000
  // and radius 1000 the disc check below finds the box 4000 to 6000. Only filled circles get a
  // blue fill colour.
  static GmEllipse* Circle(GkPoint centre, int radius, bool filled = false) {
    auto* circle = new GmEllipse;
    if (filled) circle->SetFillColor(GkRgb(0, 0, 255));
    circle->SetEllipse(centre.x, centre.y, centre.x + radius, centre.y + radius);
    return circle;
  }
  static GmLine* Line(GkPoint a, GkPoint b) {
    auto* line = new GmLine;
    line->SetPoints(a.x, a.y, b.x, b.y);
    return line;
  }
  /// A fill of the square clicked at a point, put on the page.
  static GmPaint* Fill(GkPoint clicked) {
    auto* paint = new GmPaint;
    // The first four values are the corners of the rectangle, the last two the clicked point.
    paint->SetPaint(2000, 2000, 8000, 8000, clicked.x, clicked.y);
    Page().AddObject(paint, true);
    return paint;
  }
  // 36,000,000: the area of a fill that no figure cuts.
  static constexpr long long kSquare = 6000LL * 6000LL;
};

TEST_F(PaintTest, AClickInsideACirclePaintsTheDiscAndOutsideItTheRectangleWithAHole) {
  Page().AddObject(Circle({5000, 5000}, 1000), true);
  // pi times 1000 squared is about 3,141,593; the region is built from rectangles, so the area is
  // only matched within 1 % (31,415).
  const long long disc = std::llround(kPi * 1000 * 1000);

  GmPaint* inside = Fill({5000, 5000});
  EXPECT_NEAR(AreaOf(inside->GetRegion()), disc, disc / 100);
  EXPECT_TRUE(inside->GetRegion().Contains({5000, 5000}));
  EXPECT_FALSE(inside->GetRegion().Contains({3000, 3000}));
  const GkRect box = inside->GetRegion().GetBoundingBox();
  EXPECT_NEAR(box.left, 4000, 5);
  EXPECT_NEAR(box.right, 6000, 5);

  // The outer fill is the square less the disc, about 36,000,000 minus 3,141,593, or 32,858,407;
  // its box is still the whole rectangle because the hole touches no edge.
  GmPaint* outside = Fill({3000, 3000});
  EXPECT_NEAR(AreaOf(outside->GetRegion()), kSquare - disc, disc / 100);
  EXPECT_TRUE(outside->GetRegion().Contains({3000, 3000}));
  EXPECT_TRUE(outside->GetRegion().Contains({7900, 7900}));
  EXPECT_FALSE(outside->GetRegion().Contains({5000, 5000}));
  EXPECT_EQ(outside->GetRegion().GetBoundingBox(), (GkRect{2000, 2000, 8000, 8000}));
}

TEST_F(PaintTest, ALineAcrossTheRectangleSplitsItAndTheClickedSideIsPainted) {
  // The line runs from x 0 to 10000, past both sides of the rectangle, so it cuts the rectangle
  // into two closed halves.
  Page().AddObject(Line({0, 5000}, {10000, 5000}), true);
  struct Case {
    GkPoint clicked;
    GkRect painted;
  };
  // Each half is 6000 wide and 3000 high, 18,000,000 in area, and its box ends at the line's y of
  // 5000.
  for (const Case& c : {Case{{5000, 3000}, {2000, 2000, 8000, 5000}}, Case{{5000, 7000}, {2000, 5000, 8000, 8000}}}) {
    GmPaint* paint = Fill(c.clicked);
    EXPECT_EQ(paint->GetRegion().GetBoundingBox(), c.painted) << c.clicked.y;
    EXPECT_EQ(AreaOf(paint->GetRegion()), 6000LL * 3000LL) << c.clicked.y;
  }
}

TEST_F(PaintTest, FiguresInsideGroupsBoundTheFillAndFillsNeverBoundFills) {
  GmGroup* group = Model().GetFactory().CreateGroup(0);
  group->AddMember(Circle({5000, 5000}, 1000));
  group->AddMember(Line({0, 9000}, {10000, 9000}));  // outside the rectangle
  Page().AddObject(group, true);
  // The circle is a member of a group, yet it still cuts this fill; the line at y 9000 lies below
  // the rectangle and cuts nothing.
  GmPaint* under = Fill({3000, 3000});
  GmPaint* disc = Fill({5000, 5000});
  EXPECT_FALSE(under->GetRegion().Contains({5000, 5000}));
  EXPECT_TRUE(disc->GetRegion().Contains({5000, 5000}));
  under->Update();  // the disc fill above it is no outline
  EXPECT_TRUE(under->GetRegion().Contains({3000, 3000}));
  EXPECT_FALSE(under->GetRegion().Contains({5000, 5000}));
}

TEST_F(PaintTest, AFilledCircleAroundTheClickBoundsTheFillAndFiguresBelowItStillCut) {
  // A small open circle under a large filled one: the click lies in the
  // large one only, so the fill is its disc without the small one.
  Page().AddObject(Circle({5000, 5000}, 500), true);
  Page().AddObject(Circle({5000, 5000}, 2000, true), true);
  // The click is 1000 from the centre: inside the radius-2000 circle, outside the radius-500 one.
  GmPaint* paint = Fill({5000, 4000});
  EXPECT_TRUE(paint->GetRegion().Contains({5000, 4000}));
  EXPECT_FALSE(paint->GetRegion().Contains({5000, 5000}));
  // (5000, 2500) is 2500 from the centre, past the large circle, so its outline bounds the fill.
  EXPECT_FALSE(paint->GetRegion().Contains({5000, 2500}));
}

TEST_F(PaintTest, TheFillFollowsEveryFigureThatMeetsItComingGoingOrChanging) {
  GmPaint* paint = Fill({3000, 3000});
  EXPECT_EQ(AreaOf(paint->GetRegion()), kSquare);
  GmEllipse* circle = Circle({5000, 5000}, 1000);
  // The fill is not updated by hand here: adding, moving and removing the circle are enough for
  // its region to change.
  Page().AddObject(circle, true);
  EXPECT_FALSE(paint->GetRegion().Contains({5000, 5000})) << "added";
  // Moved 2000 to the right, the circle's centre is at (7000, 5000), so the hole follows it and
  // (5000, 5000) is painted again.
  circle->Move(2000, 0);
  EXPECT_TRUE(paint->GetRegion().Contains({5000, 5000})) << "moved";
  EXPECT_FALSE(paint->GetRegion().Contains({7000, 5000})) << "moved";
  Page().RemoveObject(circle, true);
  EXPECT_EQ(AreaOf(paint->GetRegion()), kSquare) << "removed";
  // After the undo the fill is looked up again by kind on the page rather than through the earlier
  // pointer; its region again leaves out the moved circle at (7000, 5000).
  Page().Undo();
  auto* restored = dynamic_cast<GmPaint*>(Page().GetObjectsOfKind(kKindPaint).at(0));
  ASSERT_NE(restored, nullptr);
  EXPECT_FALSE(restored->GetRegion().Contains({7000, 5000})) << "undone";
}

TEST_F(PaintTest, AMovedFillPaintsWhereItNowIs) {
  // The line reaches x 20000 so that it still crosses the rectangle after the fill moves 4000 to
  // the right.
  Page().AddObject(Line({0, 5000}, {20000, 5000}), true);
  GmPaint* paint = Fill({5000, 3000});
  paint->Move(4000, 0);
  // Rectangle and clicked point move together: 2000..8000 becomes 6000..12000, and the click
  // (5000, 3000) becomes (9000, 3000), still above the line.
  EXPECT_EQ(paint->GetRegion().GetBoundingBox(), (GkRect{6000, 2000, 12000, 5000}));
  EXPECT_EQ(paint->GetClickedPoint(), (GkPoint{9000, 3000}));
}

TEST_F(PaintTest, FillsDrawTheRegionWithTheFillBrushAndTheRectangleOtherwise) {
  Page().AddObject(Line({0, 5000}, {10000, 5000}), true);
  GmPaint* paint = Fill({5000, 3000});
  COLORREF fill = 0;
  ASSERT_TRUE(paint->GetFillColor(&fill));
  EXPECT_EQ(fill, GkRgb(128, 128, 128));
  EXPECT_FALSE(paint->CanHighlight());

  GkRecordingSurface screen;
  // On screen the fill is one region call with a solid brush in its grey fill colour.
  paint->Draw(&screen);
  ASSERT_EQ(screen.Calls().size(), 1u);
  EXPECT_EQ(screen.Calls()[0].op, Op::kRegion);
  EXPECT_EQ(screen.Calls()[0].state.brush, GkBrush::Solid(GkRgb(128, 128, 128)));

  GkRecordingSurface part;
  // The part path mode draws nothing, while the bounds, hit-test and move-preview modes draw the
  // rectangle's four corners rather than the region.
  paint->Render(kRenderPartPath, {}, &part);
  EXPECT_TRUE(part.Calls().empty());
  for (GmRenderMode mode : {kRenderBoundsPath, kRenderHitTest, kRenderMovePreview}) {
    GkRecordingSurface surface;
    paint->Render(mode, {}, &surface);
    ASSERT_EQ(surface.Calls().size(), 1u) << mode;
    EXPECT_EQ(surface.Calls()[0].points, (std::vector<GkPoint>{{2000, 2000}, {8000, 2000}, {8000, 8000}, {2000, 8000}}))
        << mode;
  }
}

TEST_F(PaintTest, FillsKeepTheirOwnDefaultColour) {
  // The default set through one fill is seen by a fill made after it, but not by a line, so fills
  // keep a default colour apart from other figures.
  GmPaint paint;
  paint.SetDefaultFillColor(GkRgb(255, 0, 0));
  GmPaint next;
  COLORREF fill = 0;
  next.GetFillColor(&fill);
  EXPECT_EQ(fill, GkRgb(255, 0, 0));
  GmLine line;
  line.GetFillColor(&fill);
  EXPECT_NE(fill, GkRgb(255, 0, 0));
}

TEST_F(PaintTest, TheRecordHoldsTenIntegersWithTheClickedPointTwiceAndTheFirstIsRead) {
  GmPaint paint;
  // Corners are given reversed and with a 1 in the bottom edge: the record holds the rectangle
  // normalised to (2000, 2001, 8000, 8000), each value less 5000, the stored point (5000, 5000);
  // (2001 + 8000) / 2 truncates to 5000. The clicked point (3000, 3500) is stored as (-2000,
  // -1500) before and after that point.
  paint.SetPaint(8000, 8000, 2000, 2001, 3000, 3500);
  std::vector<std::uint8_t> bytes = Record(paint);
  // Ten 32-bit integers follow the figure part: 40 bytes.
  ASSERT_EQ(bytes.size(), kFigurePartSize + 40);
  EXPECT_EQ(Int32sFrom(bytes, kFigurePartSize),
            (std::vector<std::int32_t>{-3000, -2999, 3000, 3000, -2000, -1500, 5000, 5000, -2000, -1500}));
  // A record whose second clicked point differs: the first counts.
  bytes.resize(bytes.size() - 8);
  // The last 8 bytes hold the second copy of the clicked point; they are replaced by (100, 100).
  Append(bytes, {100, 100});
  const auto read = ReadRecord<GmPaint>(bytes);
  EXPECT_EQ(read->GetClickedPoint(), (GkPoint{3000, 3500}));
  // Written again, the read fill repeats its first clicked point in the last two integers, 32
  // bytes past the figure part.
  EXPECT_EQ(Int32sFrom(Record(*read), kFigurePartSize + 32), (std::vector<std::int32_t>{-2000, -1500}));
  ExpectEveryPrefixRefused<GmPaint>(Record(paint));
}

TEST_F(PaintTest, HostileRecordsReadAndFillWithoutHarm) {
  GmPaint paint;
  paint.SetPaint(2000, 2000, 8000, 8000, 3000, 3000);
  const std::vector<std::uint8_t> good = Record(paint);
  Page().AddObject(Circle({5000, 5000}, 1000), true);
  // Each of the ten integers is overwritten with each of these five values in turn, 50 records in
  // all; the check passes as long as reading, updating, drawing and removing each one runs
  // through.
  const std::int32_t extremes[] = {INT32_MIN, INT32_MAX, -1, 0, 1 << 30};
  for (std::size_t field = 0; field < 10; ++field) {
    for (const std::int32_t value : extremes) {
      std::vector<std::uint8_t> bytes = good;
      // Integer number field starts field * 4 bytes past the figure part.
      std::memcpy(bytes.data() + kFigurePartSize + field * 4, &value, 4);
      auto read = ReadRecord<GmPaint>(bytes);
      GmPaint* placed = read.release();
      Page().AddObject(placed, false);
      placed->Update();
      GkRecordingSurface screen;
      placed->Draw(&screen);
      Page().RemoveObject(placed, false);
    }
  }
}

}  // namespace
