/*
 * Checks the grid figure, a rectangle ruled into square cells of one size, by the strokes it
 * leaves on a recording surface. The fixture builds grids through SetGrid. It can also rebuild a
 * blank grid's record with new trailing integers, so damaged records are read back as they would
 * be from disk. The cases cover which lines are ruled, bad cell sizes, reversed and huge
 * rectangles, dashes, the record layout, segment lookup and copies.
 */
#include "figures/GmGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "FigureTestKit.h"
#include "model/GmObjectKind.h"
#include "platform/testing/GkRecordingSurface.h"

namespace {

using Strokes = std::vector<std::string>;

class GridTest : public FigureKindsTest {
 protected:
  // Passes both corners to SetGrid as given, so a rectangle dragged from the bottom right reaches
  // the grid unchanged.
  static std::unique_ptr<GmGrid> Grid(GkRect r, int cell) {
    auto grid = std::make_unique<GmGrid>();
    grid->SetGrid(r.left, r.top, r.right, r.bottom, cell);
    return grid;
  }
  // Hit-test mode is the default because it strokes each line solid, so every ruled line shows up
  // as exactly one "(x,y)-(x,y)" string.
  static Strokes Drawn(GmGrid& grid, GmRenderMode mode = kRenderHitTest) {
    GkRecordingSurface surface;
    grid.Render(mode, {}, &surface);
    return surface.Strokes();
  }
  /// A grid record with its own seven integers replaced.
  static std::unique_ptr<GmGrid> Stored(std::initializer_list<std::int32_t> fields) {
    // Keeps only the shared figure part of a new grid's record and appends the given integers
    // after it, so every field but these seven is a fresh grid's.
    GmGrid blank;
    std::vector<std::uint8_t> bytes = Record(blank);
    bytes.resize(kFigurePartSize);
    Append(bytes, fields);
    return ReadRecord<GmGrid>(bytes);
  }
};

TEST_F(GridTest, OnlyWholeCellsAreRuled) {
  struct Case {
    const char* name;
    GkRect rect;
    int cell;
    Strokes expected;
  };
  const Case cases[] = {
      {"2500 x 1500 in 1 cm cells",
       {0, 0, 2500, 1500},
       1000,
       {"(0,0)-(2000,0)", "(0,1000)-(2000,1000)", "(0,0)-(0,1000)", "(1000,0)-(1000,1000)", "(2000,0)-(2000,1000)"}},
      {"dragged from the bottom right", {2500, 1500, 0, 0}, 1000, {"(0,0)-(2000,0)", "(0,1000)-(2000,1000)",
                                                                     "(0,0)-(0,1000)", "(1000,0)-(1000,1000)",
                                                                     "(2000,0)-(2000,1000)"}},
      {"narrower than a cell", {0, 0, 999, 5000}, 1000, {}},
      {"lower than a cell", {0, 0, 5000, 999}, 1000, {}},
      {"cell size 0", {0, 0, 5000, 5000}, 0, {}},
      {"negative cell size", {0, 0, 5000, 5000}, -1000, {}},
  };
  // With 2500 x 1500 and 1000 cells, two whole columns and one whole row fit: rows at y 0 and 1000
  // run to x 2000, columns at x 0, 1000 and 2000 run to y 1000, and the half cells are left
  // unruled.
  for (const Case& c : cases) {
    auto grid = Grid(c.rect, c.cell);
    EXPECT_EQ(Drawn(*grid), c.expected) << c.name;
  }
  auto grid = Grid({0, 0, 2500, 1500}, 1000);
  EXPECT_EQ(grid->GetKind(), kKindGrid);
  EXPECT_EQ(grid->GetBounds(), (GkRect{-25, -25, 2025, 1025})) << "the ruled area and the line width";
}

TEST_F(GridTest, DamagedRecordsRuleWithinReason) {
  // A stored rectangle that runs backwards rules toward its far side
  // (placed by the stored matrix, here none).
  auto reversed = Stored({1000, 1000, -1500, -500, 5000, 5000, 1000});
  // Local rectangle (1000,1000)-(-1500,-500) with cells of 1000: two whole cells leftward give
  // columns at 1000, 0 and -1000, and one cell upward gives rows at 1000 and 0. The stored origin
  // (5000,5000) does not shift them.
  EXPECT_EQ(Drawn(*reversed), (Strokes{"(1000,1000)-(-1000,1000)", "(1000,0)-(-1000,0)", "(1000,1000)-(1000,0)",
                                       "(0,1000)-(0,0)", "(-1000,1000)-(-1000,0)"}));
  // Millions of cells: only the outline, never millions of lines.
  auto dense = Stored({-10000, -10000, 10000, 10000, 10000, 15000, 1});
  // A 20000-wide square in cells of 1 would mean hundreds of millions of cells, so only the four
  // sides are stroked, going round the rectangle.
  EXPECT_EQ(Drawn(*dense), (Strokes{"(-10000,-10000)-(10000,-10000)", "(10000,-10000)-(10000,10000)",
                                    "(10000,10000)-(-10000,10000)", "(-10000,10000)-(-10000,-10000)"}));
  // Corners at the int32 limits make a width that does not fit in 32 bits; the outline is still
  // four strokes, and recalculating the bounds must return.
  auto extreme = Stored({INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, 0, 0, 1});
  EXPECT_EQ(Drawn(*extreme).size(), 4u);
  extreme->RecalcBounds();
  // The most negative cell size rules nothing, as zero and other negative sizes do.
  EXPECT_TRUE(Drawn(*Stored({0, 0, 5000, 5000, 0, 0, INT32_MIN})).empty());
}

// The 2500 square holds 2 x 2 whole cells, so six lines; more than six strokes shows that at least
// one line was broken into dashes.
TEST_F(GridTest, EachLineStartsItsOwnDashPattern) {
  auto grid = Grid({0, 0, 2500, 2500}, 1000);
  grid->SetLineStyle(2);
  const Strokes drawn = Drawn(*grid, kRenderScreen);
  ASSERT_GT(drawn.size(), 6u) << "dashed";
  // (0,0) starts both the top row and the left column, so five starts cover all six lines.
  for (const char* start : {"(0,0)-", "(0,1000)-", "(0,2000)-", "(1000,0)-", "(2000,0)-"}) {
    EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [&](const std::string& s) { return s.rfind(start, 0) == 0; }))
        << "a dash starts each line at " << start;
  }
}

TEST_F(GridTest, RecordIsFigurePartThenSevenIntegers) {
  // Centre (1600,1250) and half extents 1500 and 1050 give the local rectangle
  // (-1500,-1050)-(1500,1050); the record is that rectangle, then the centre, then the cell size.
  auto grid = Grid({100, 200, 3100, 2300}, 500);
  const std::vector<std::uint8_t> bytes = Record(*grid);
  ASSERT_EQ(bytes.size(), kFigurePartSize + 28);
  EXPECT_EQ(Int32sFrom(bytes, kFigurePartSize), (std::vector<std::int32_t>{-1500, -1050, 1500, 1050, 1600, 1250, 500}));
  const auto read = ReadRecord<GmGrid>(bytes);
  EXPECT_EQ(read->GetRect(), (GkRect{100, 200, 3100, 2300}));
  EXPECT_EQ(read->GetCellSize(), 500);
  EXPECT_EQ(Record(*read), bytes);
  ExpectEveryPrefixRefused<GmGrid>(bytes);
}

TEST_F(GridTest, LinesAreFoundOneByOneAndCopiesLieWhereTheSourceWasSet) {
  auto grid = Grid({0, 0, 3000, 2000}, 1000);
  EXPECT_EQ(SegmentAt(*grid, {1000, 1500}), "(1000,0)-(1000,2000)");
  EXPECT_EQ(SegmentAt(*grid, {2500, 1000}), "(0,1000)-(3000,1000)");
  EXPECT_EQ(SegmentAt(*grid, {1500, 500}), "none");
  // The copy is made after a move and still lies at the rectangle given to SetGrid.
  grid->Move(5000, 0);
  std::unique_ptr<GmObject> copy(grid->Clone(grid.get()));
  auto* made = dynamic_cast<GmGrid*>(copy.get());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetRect(), (GkRect{0, 0, 3000, 2000}));
  EXPECT_EQ(made->GetCellSize(), 1000);
}

}  // namespace
