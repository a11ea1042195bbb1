/*
 * Tests the free line tool. A drag draws a line and the tool stays active, Shift turns the line to
 * the nearest 45 degrees, and a drag back to its start draws nothing. Single clicks draw from the
 * last line according to the fix-start and fix-length settings. Lines() reads each page object
 * back as a GmLine, and Ends gives the comparisons their value equality and printed form. SetUp
 * chooses the line tool, so each test begins at step 1.
 */
#include "controllers/GcDrawLineController.h"

#include <gtest/gtest.h>

#include <optional>

#include "DrawToolTestKit.h"
#include "figures/GmLine.h"

namespace {

struct Ends {
  GkPoint start, end;
  bool operator==(const Ends&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Ends& e) {
  return out << "(" << e.start.x << "," << e.start.y << ")-(" << e.end.x << "," << e.end.y << ")";
}

class GcDrawLineControllerTest : public DrawToolTest {
 protected:
  void SetUp() override {
    DrawToolTest::SetUp();
    Choose(kCmdDrawFreeLine);
  }
  /// The ends of every line on the page, bottom first.
  static std::vector<Ends> Lines() {
    std::vector<Ends> lines;
    for (GmObject* object : Page()) {
      // A page object that is not a line records a test failure and is then skipped.
      auto* line = dynamic_cast<GmLine*>(object);
      EXPECT_NE(line, nullptr);
      if (line == nullptr) continue;
      Ends e;
      line->GetPoints(e.start, e.end);
      lines.push_back(e);
    }
    return lines;
  }
};

TEST_F(GcDrawLineControllerTest, ADragDrawsALineBetweenItsEndsAndTheToolStays) {
  Press({1000, 2000});
  EXPECT_EQ(Tool()->GetCurrentStep(), 2);
  DragTo({4000, 3000});
  EXPECT_EQ(VisibleFeedback(), std::vector<std::string>{"line (1000,2000)-(4000,3000)"});
  Release({4567, 3210});
  EXPECT_EQ(Tool()->GetCurrentStep(), 1);
  EXPECT_EQ(Lines(), (std::vector<Ends>{{{1000, 2000}, {4567, 3210}}}));
  EXPECT_EQ(VisibleFeedback(), std::vector<std::string>{});
  Drag({6000, 6000}, {7000, 9000});
  EXPECT_EQ(Lines().size(), 2u);
  EXPECT_EQ(Controllers().GetActiveKind(), kControllerDrawLine);
}

TEST_F(GcDrawLineControllerTest, ShiftTurnsTheLineToTheNearest45DegreesAndKeepsItsLength) {
  Press({1000, 1000}, MK_SHIFT);
  DragTo({2000, 1100}, MK_SHIFT);
  // A drag to (2000,1100) is 1004.99 long; turned to 0 degrees it ends at 2004, so the length is
  // cut to a whole 1004.
  EXPECT_EQ(VisibleFeedback(), std::vector<std::string>{"line (1000,1000)-(2004,1000)"});
  Release({2000, 1100}, MK_SHIFT);
  Drag({5000, 5000}, {6000, 5900}, MK_SHIFT);  // 42 degrees: the diagonal, 1345.36 long
  // The 42-degree drag turns to 45 degrees: 1345.36 divided by the square root of two is 951.3 on
  // each axis, which lands at 5951.
  EXPECT_EQ(Lines(), (std::vector<Ends>{{{1000, 1000}, {2004, 1000}}, {{5000, 5000}, {5951, 5951}}}));
}

TEST_F(GcDrawLineControllerTest, ADragBackToItsStartDrawsNothing) {
  Press({1000, 1000});
  DragTo({3000, 1000});
  // A release on the start point draws nothing, and the tool returns to step 1 with no feedback
  // left.
  Release({1000, 1000});
  EXPECT_TRUE(Page().empty());
  EXPECT_EQ(Tool()->GetCurrentStep(), 1);
  EXPECT_EQ(VisibleFeedback(), std::vector<std::string>{});
}

TEST_F(GcDrawLineControllerTest, ClicksDrawFromTheLastLineAsTheSettingsSay) {
  struct Row {
    bool fixStart, fixLength;
    GkPoint click;
    UINT flags;
    std::optional<Ends> drawn;
  };
  // The reference line runs from (1000,1000) to (2000,1000), a vector of (1000,0) and length 1000.
  // Fix start keeps (1000,1000), fix length copies the vector, and both keep the start and the
  // length and aim at the click. The click (1600,1800) is offset by (600,800), exactly 1000, so it
  // stays unchanged.
  const Row rows[] = {
      {true, false, {1000, 3000}, 0, Ends{{1000, 1000}, {1000, 3000}}},             // from the same start
      {true, false, {2000, 1100}, MK_SHIFT, Ends{{1000, 1000}, {2004, 1000}}},      // ... turned with Shift
      {false, true, {3000, 3000}, 0, Ends{{3000, 3000}, {4000, 3000}}},             // a copy starting at the click
      {true, true, {1000, 3000}, 0, Ends{{1000, 1000}, {1000, 2000}}},              // a spoke as long as the line
      {true, true, {1600, 1800}, 0, Ends{{1000, 1000}, {1600, 1800}}},              // 3-4-5: exact
      {true, true, {1000, 1000}, 0, std::nullopt},                                   // on the start: no direction
      {true, false, {1000, 1000}, 0, std::nullopt},                                  // on the start: no line
      {false, false, {3000, 3000}, 0, std::nullopt},                                 // no setting, no line
  };
  for (const Row& row : rows) {
    // Each row clears the page and draws its reference line with both settings off, so only the
    // click is affected by the row's settings.
    Model().GetDatabase().Clear();
    Tool()->SetFixStart(false);
    Tool()->SetFixLength(false);
    Drag({1000, 1000}, {2000, 1000});
    Tool()->SetFixStart(row.fixStart);
    Tool()->SetFixLength(row.fixLength);
    Click(row.click, row.flags);
    std::vector<Ends> expected{{{1000, 1000}, {2000, 1000}}};
    if (row.drawn) expected.push_back(*row.drawn);
    EXPECT_EQ(Lines(), expected) << row.fixStart << row.fixLength << " click " << row.click.x << "," << row.click.y;
    EXPECT_EQ(Tool()->GetCurrentStep(), 1);
  }
}

TEST_F(GcDrawLineControllerTest, ClickedLinesBecomeTheLastLineAndNothingComesBeforeTheFirst) {
  Tool()->SetFixLength(true);
  // With fix length set but no line drawn yet, a click has no vector to copy.
  Click({3000, 3000});  // no line yet to copy
  EXPECT_TRUE(Page().empty());
  Drag({1000, 1000}, {1300, 1400});
  Click({3000, 3000});
  // Each clicked line becomes the last line, so the vector (300,400) repeats from each click.
  Click({5000, 5000});  // a copy of the copy: the same vector
  EXPECT_EQ(Lines(), (std::vector<Ends>{{{1000, 1000}, {1300, 1400}},
                                        {{3000, 3000}, {3300, 3400}},
                                        {{5000, 5000}, {5300, 5400}}}));
  // Leaving the tool forgets the last line.
  Choose(kCmdDrawFreeLine);
  Choose(kCmdDrawFreeLine);
  Tool()->SetFixLength(true);
  Click({7000, 7000});
  EXPECT_EQ(Lines().size(), 3u);
}

}  // namespace
