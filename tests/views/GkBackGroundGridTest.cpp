/*
 * Checks GkBackGroundGrid through the grid of a FakeView that is made the active view for each
 * test. The grid's size is in millimetres and its page points are in hundredths of a millimetre: a
 * 10 mm grid steps by 1000 units. The tests cover how the size is clamped, when a setting
 * invalidates the view's client area, Alt snapping that works only while the grid is shown, and
 * drawing the grid as lines or as dots.
 */
#include "views/GkBackGroundGrid.h"

#include <gtest/gtest.h>

#include <climits>

#include "../common/ViewTestKit.h"
#include "platform/testing/GkFakeInputDevices.h"
#include "platform/testing/GkRecordingSurface.h"

namespace {

class GridTest : public ViewTest {
 protected:
  void SetUp() override { Views().SetActiveView(&view); }

  FakeView view;
  GkBackGroundGrid& grid = view.grid;
  GkFakeKeyState keys;
};

TEST_F(GridTest, SizeIsKeptBetweenOneAndThreeHundredMillimetres) {
  // Each pair is the size asked for and the size kept; zero, negative values and INT_MIN all
  // become 1, and anything above 300, up to INT_MAX, becomes 300.
  const std::pair<int, int> cases[] = {{10, 10}, {1, 1}, {0, 1}, {-5, 1}, {INT_MIN, 1},
                                       {300, 300}, {301, 300}, {INT_MAX, 300}};
  for (const auto& [asked, kept] : cases) {
    grid.SetSize(asked);
    EXPECT_EQ(grid.GetSize(), kept) << asked;
  }
}

TEST_F(GridTest, ASettingRedrawsTheViewOnlyWhenItChanges) {
  // These three calls repeat the grid's starting values, so none of them counts as a change or
  // invalidates anything.
  grid.SetSize(10);
  grid.SetVisible(false);
  grid.SetLineType(GkBackGroundGrid::kSolidLines);
  EXPECT_TRUE(view.invalidated.empty());

  grid.SetVisible(true);
  grid.SetSize(5);
  grid.SetLineType(GkBackGroundGrid::kDots);
  grid.SetSize(0);
  // SetSize(0) has already clamped the size to 1, so -3 changes nothing; the four invalidations
  // come from visible, 5, dots and 0.
  grid.SetSize(-3);  // 1 mm already
  ASSERT_EQ(view.invalidated.size(), 4u);
  for (const GkRect& r : view.invalidated) EXPECT_EQ(r, view.client);

  grid.SetLineType(7);  // anything else is lines
  EXPECT_EQ(grid.GetLineType(), GkBackGroundGrid::kSolidLines);
  EXPECT_EQ(view.invalidated.size(), 5u);
}

TEST_F(GridTest, AltAlignsPointsToTheShownGrid) {
  grid.SetVisible(true);
  EXPECT_EQ(grid.Snap(1234, 5678), (GkPoint{1234, 5678}));
  keys.Press(VK_MENU);
  EXPECT_TRUE(grid.IsSnapActive());
  // The size is 10 mm, or 1000 units, and points snap down to the step below them rather than to
  // the nearest one: 5678 gives 5000, not 6000. At 3 mm (300 units), 1234 / 300 = 4.11 gives 1200,
  // and 5678 / 300 = 18.93 gives 5400.
  EXPECT_EQ(grid.Snap(1234, 5678), (GkPoint{1000, 5000}));
  grid.SetSize(3);
  EXPECT_EQ(grid.Snap(1234, 5678), (GkPoint{1200, 5400}));
  grid.SetVisible(false);
  EXPECT_EQ(grid.Snap(1234, 5678), (GkPoint{1234, 5678}));
}

TEST_F(GridTest, LinesRunOverThePageEverySizeMillimetres) {
  grid.SetSize(100);
  GkRecordingSurface surface;
  grid.Draw(surface);
  EXPECT_TRUE(surface.Calls().empty());  // hidden

  grid.SetVisible(true);
  grid.Draw(surface);
  // At 100 mm the step is 10000. The vertical lines at x 0, 10000 and 20000 run the full 30000
  // down the page, and the horizontal lines at y 0, 10000 and 20000 run 21000 across.
  EXPECT_EQ(surface.Strokes(), (std::vector<std::string>{"(0,0)-(0,30000)", "(10000,0)-(10000,30000)",
                                                         "(20000,0)-(20000,30000)", "(0,0)-(21000,0)",
                                                         "(0,10000)-(21000,10000)", "(0,20000)-(21000,20000)"}));
  for (const auto& call : surface.Calls()) EXPECT_EQ(call.state.pen, GkPen::Solid(1, 0xC0C0C0));
  EXPECT_EQ(surface.State().pen, GkPen{});  // put back

  surface.Clear();
  // Only lines that cross the given rectangle are drawn; the horizontal lines at 10000 and 20000
  // lie above and below its 15000 to 16000 band.
  grid.Draw(surface, GkRect{9000, 15000, 12000, 16000});
  EXPECT_EQ(surface.Strokes(), (std::vector<std::string>{"(10000,0)-(10000,30000)"}));

  surface.Clear();
  grid.SetSize(300);  // wider grids draw the same: the lines through the corner
  grid.Draw(surface);
  EXPECT_EQ(surface.Strokes(), (std::vector<std::string>{"(0,0)-(0,30000)", "(0,0)-(21000,0)"}));
}

TEST_F(GridTest, DotsMarkWhereTheLinesWouldCross) {
  grid.SetVisible(true);
  grid.SetSize(100);
  grid.SetLineType(GkBackGroundGrid::kDots);
  GkRecordingSurface surface;
  grid.Draw(surface);
  std::vector<GkPoint> dots;
  for (const auto& call : surface.Calls()) {
    ASSERT_EQ(call.op, GkRecordingSurface::Op::kPixel);
    EXPECT_EQ(call.pixel, GkRgb(0, 0, 0));
    dots.push_back(call.points[0]);
  }
  EXPECT_EQ(dots, (std::vector<GkPoint>{{0, 0}, {0, 10000}, {0, 20000}, {10000, 0}, {10000, 10000}, {10000, 20000},
                                        {20000, 0}, {20000, 10000}, {20000, 20000}}));
}

}  // namespace
