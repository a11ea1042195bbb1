/*
 * Tests GmUndoHistory, which stores pages (byte vectors) recorded before each action and returns
 * them through Undo and Redo against the caller's current page. The unit tests record pages
 * directly, cap the history by levels and by bytes, and read back the first byte of each page to
 * see which steps survived and in what order. The last test goes through GmObjectDatabase instead,
 * taking a snapshot before each move of a box, to check a thousand-level cap from end to end.
 */
#include <gtest/gtest.h>

#include "../common/ModelTest.h"
#include "../common/TestFigures.h"
#include "model/GmObjectDatabase.h"
#include "model/GmUndoHistory.h"

namespace {

using Page = GmUndoHistory::Page;

/// A page of size bytes, all of them value.
Page PageOf(std::uint8_t value, std::size_t size = 1) {
  Page page(size, value);
  page.shrink_to_fit();
  return page;
}

/// The first byte of each page Undo gives until none is left.
std::vector<int> UndoAll(GmUndoHistory& history, Page current) {
  std::vector<int> pages;
  // Stops either when CanUndo turns false or when Undo returns nothing. Each returned page becomes
  // the current page for the next Undo, as a caller restoring it would. Only the first byte is
  // recorded, so every page must be nonempty.
  while (history.CanUndo()) {
    std::optional<Page> step = history.Undo(current);
    if (!step) break;
    pages.push_back((*step)[0]);
    current = *step;
  }
  return pages;
}

TEST(GmUndoHistory, TheOldestStepsGoBeyondTheLevels) {
  GmUndoHistory history;
  history.SetLimits(3, GmUndoHistory::kDefaultMemory);
  // With 3 levels, recording pages 0 to 4 drops 0 and 1, so undoing from page 5 yields 4, 3, 2,
  // newest first.
  for (std::uint8_t i = 0; i < 5; ++i) history.Record(PageOf(i));
  EXPECT_EQ(history.UndoCount(), 3u);
  EXPECT_EQ(UndoAll(history, PageOf(5)), (std::vector<int>{4, 3, 2}));
}

TEST(GmUndoHistory, LevelsAreBroughtIntoTheirRange) {
  GmUndoHistory history;
  const std::vector<std::pair<int, int>> cases = {{0, 1}, {-5, 1}, {1, 1}, {1000, 1000}, {1001, 1000}};
  for (const auto& [asked, kept] : cases) {
    history.SetLimits(asked, GmUndoHistory::kDefaultMemory);
    EXPECT_EQ(history.GetLevels(), kept) << asked;
  }
}

TEST(GmUndoHistory, AMemoryCapDropsTheOldestStepsFirstButNeverTheLast) {
  GmUndoHistory history;
  history.SetLimits(100, 250);
  // Four 100-byte pages come to 400 bytes against a 250-byte cap. Dropping the oldest two leaves
  // 200 bytes, so two steps stay.
  for (std::uint8_t i = 0; i < 4; ++i) history.Record(PageOf(i, 100));
  EXPECT_EQ(history.UndoCount(), 2u);
  EXPECT_LE(history.MemoryUsed(), 250u);
  EXPECT_EQ(UndoAll(history, PageOf(9, 100)), (std::vector<int>{3, 2}));

  history.Clear();
  EXPECT_EQ(history.MemoryUsed(), 0u);
  history.Record(PageOf(7, 1000));  // alone more than the cap
  // The single step is kept even though its 1000 bytes exceed the cap.
  EXPECT_EQ(history.UndoCount(), 1u);
}

TEST(GmUndoHistory, MemoryCountsEveryPageKeptAndComesBackToNothing) {
  GmUndoHistory history;
  history.Record(PageOf(1, 10));
  history.Record(PageOf(2, 20));
  EXPECT_EQ(history.MemoryUsed(), 30u);
  ASSERT_TRUE(history.Undo(PageOf(3, 40)));  // 2 restored, 3 kept for redo
  EXPECT_EQ(history.MemoryUsed(), 10u + 40u);
  ASSERT_TRUE(history.Undo(PageOf(2, 20)));  // 1 restored and kept as the bottom
  EXPECT_EQ(history.MemoryUsed(), 40u + 20u + 10u);
  ASSERT_TRUE(history.Redo(PageOf(1, 10)));
  EXPECT_EQ(history.MemoryUsed(), 10u + 40u);
  history.Record(PageOf(3, 40));  // a new action: the page kept for redo goes
  EXPECT_EQ(history.MemoryUsed(), 10u + 40u);
  history.Clear();
  EXPECT_EQ(history.MemoryUsed(), 0u);
}

TEST(GmUndoHistory, StepsEqualToThePageAreSkippedAndRecordedOnce) {
  GmUndoHistory history;
  history.Record(PageOf(1));
  history.Record(PageOf(2));
  history.Record(PageOf(2));  // a refused action
  EXPECT_EQ(history.UndoCount(), 2u);
  history.Record(PageOf(3));
  EXPECT_EQ(UndoAll(history, PageOf(3)), (std::vector<int>{2, 1}));  // 3 equals the page: skipped
}

TEST(GmUndoHistory, RedoIsEmptyWithoutAnUndoAndAfterANewStep) {
  GmUndoHistory history;
  EXPECT_FALSE(history.Redo(PageOf(1)));
  EXPECT_FALSE(history.Undo(PageOf(1)));
  history.Record(PageOf(1));
  ASSERT_TRUE(history.Undo(PageOf(2)));
  EXPECT_TRUE(history.CanRedo());
  // Recording after an Undo empties the redo side, so CanRedo turns false.
  history.Record(PageOf(1));
  EXPECT_FALSE(history.CanRedo());
}

class UndoLevelsTest : public ModelTest {
 protected:
  void SetUp() override { RegisterTestFigures(); }
};

TEST_F(UndoLevelsTest, AThousandAndOneActionsKeepAThousandSteps) {
  GmObjectDatabase& page = Model().GetDatabase();
  page.SetUndoLimits(1000, GmUndoHistory::kDefaultMemory);
  auto* box = new TestBox("b", {0, 0, 100, 100});
  box->Update();
  page.AddObject(box, false);
  // 1001 snapshots against a 1000-level cap drop the first one, taken before any move. The 1000
  // undos therefore stop with the box after its first 10-unit move.
  for (int i = 0; i < 1001; ++i) {  // each a move by 10 units
    page.TakeSnapshot();
    box->Move(10, 0);
  }
  EXPECT_EQ(page.GetUndoHistory().UndoCount(), 1000u);
  for (int i = 0; i < 1000; ++i) page.Undo();
  EXPECT_FALSE(page.CanUndo());
  // The oldest step, the box before the first move, has gone.
  EXPECT_EQ(page.GetObjects()[0]->GetBounds(), (GkRect{10 - 25, -25, 110 + 25, 125}));
}

}  // namespace
