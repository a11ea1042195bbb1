/*
 * Drives GcNeutralController, the program's selection tool, end to end on a page view. Input goes
 * in as device-point mouse and key events through the fake window, built by the Click, Drag and
 * Key helpers. Results are read back from the page's lines, the selection and the tracker manager.
 * The effects covered are picking, rubber-band selection, moving, copying, scaling, rotating,
 * nudging, clipboard round trips, undo and redo, cursors and editor hand-off. SetUp registers
 * every figure and controller kind, then attaches the view and installs the frame before starting
 * views and controllers. TearDown reverses that order. Command() only runs a command whose update
 * reports it enabled, as the menu would.
 */
#include "controllers/GcNeutralController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../common/QtApplication.h"
#include "../common/RoutingTestKit.h"
#include "../common/TestFigures.h"
#include "../common/TestObject.h"
#include "controllers/GcControllerKinds.h"
#include "controllers/GcMainFrame.h"
#include "controllers/GcPageClipboard.h"
#include "figures/GmFigureKinds.h"
#include "figures/GmLine.h"
#include "model/GmGroup.h"
#include "platform/GkArchive.h"
#include "platform/testing/GkFakeInputDevices.h"
#include "platform/testing/GkMemoryClipboard.h"
#include "views/GkBackGroundGrid.h"
#include "views/GvTracker.h"
#include "views/GvTrackerManager.h"

namespace {

// Bars are never shown and ignore requests; only the app mode is kept, starting at 2, which the
// mode test expects to check the science command.
class ModeFrame : public GcMainFrame {
 public:
  bool IsBarVisible(int) const override { return false; }
  void ShowBar(int, bool) override {}
  int GetAppMode() const override { return mode; }
  void SetAppMode(int m) override { mode = m; }
  int mode = 2;
};

/// Something of another program's kind: no page object.
class Unpageable : public GkObject {
 public:
  // Unlike a page object, its class info carries a function making a new Unpageable, so an archive
  // holding one can be read back; the paste test relies on reading succeeding while the object
  // still is not a page object.
  static const GkClassInfo kInfo;
  const GkClassInfo& GetClassInfo() const override { return kInfo; }
};
const GkClassInfo Unpageable::kInfo{"Unpageable", 1, nullptr, []() -> GkObject* { return new Unpageable; }};

/// Hears every object entering the selection.
class Selecting : public GcSelectionEventReceiver {
 public:
  // Counts each OnObjectSelecting call per object, so a test can tell whether an object already
  // selected was announced again.
  void OnObjectSelecting(GmObject* object) override { ++counts[object]; }
  std::map<GmObject*, int> counts;
};

/// The selection tool as the program has it, on a page view at 150% in
/// an 800 x 600 window; gestures go in as device points, as a hand makes
/// them.
class NeutralTest : public RoutingTest {
 protected:
  // Runs once for the whole suite, before any test, so the application exists when the first
  // fixture is built.
  static void SetUpTestSuite() { EnsureQtApplication(); }
  // Kinds must be registered before Controllers().Start(), since the selection tool builds every
  // tool when it comes up; the view is attached and the frame installed before start-up.
  void SetUp() override {
    RegisterFigureKinds();
    RegisterTestFigures();
    RegisterControllerKinds(Controllers().GetControllerTable());
    view.Attach();
    GcMainFrame::Install(&frame);
    Views().Start();
    Controllers().Start();
  }
  // Teardown stops controllers before views and removes the frame before detaching the view: the
  // reverse of SetUp.
  void TearDown() override {
    Controllers().Stop();
    Views().Stop();
    GcMainFrame::Install(nullptr);
    view.Detach();
    RoutingTest::TearDown();
  }

  // dynamic_cast is used because some tests switch the active controller; calling Tool() then
  // would dereference a null result.
  GcNeutralController& Tool() { return *dynamic_cast<GcNeutralController*>(Controllers().GetActiveController()); }
  GcSelection& Selection() { return Controllers().GetSelection(); }
  static GvTrackerManager& Trackers() { return Views().GetTrackerManager(); }
  GmObjectDatabase& Page() { return Model().GetDatabase(); }

  // Lines are made through the model factory by kind, set to the given page points and added to
  // the page, so they take part in undo snapshots like any figure.
  GmLine* Line(int x1, int y1, int x2, int y2) {
    auto* line = dynamic_cast<GmLine*>(Model().GetFactory().CreateObject(kKindLine));
    line->SetPoints(x1, y1, x2, y2);
    Page().AddObject(line, false);
    return line;
  }
  /// Every line on the page as "x1,y1-x2,y2", bottom first.
  std::vector<std::string> Lines() const {
    std::vector<std::string> out;
    for (GmObject* object : Model().GetDatabase().GetObjects()) {
      GkPoint a, b;
      dynamic_cast<GmLine*>(object)->GetPoints(a, b);
      out.push_back(std::to_string(a.x) + "," + std::to_string(a.y) + "-" + std::to_string(b.x) + "," +
                    std::to_string(b.y));
    }
    return out;
  }
  std::vector<GmObject*> Selected() { return Selection().GetObjects(); }

  // Converts a page point to exact device coordinates through the view's mapping. Gestures then
  // pass through the same page-to-device-and-back conversion as real input.
  GkPointD Device(GkPoint page) const { return view.GetPageMapping().LPtoDPExact(page); }
  /// Keys held through a gesture: in the key state and the mouse flags.
  UINT Hold(UINT mods) {
    if (mods & MK_SHIFT) keys.Press(VK_SHIFT);
    if (mods & MK_CONTROL) keys.Press(VK_CONTROL);
    return mods;
  }
  void Let() {
    keys.Release(VK_SHIFT);
    keys.Release(VK_CONTROL);
  }
  // A press with the left-button flag plus the held modifiers, then a release at the same point
  // without it. Modifier keys are held in the key state for the whole click.
  void Click(GkPoint p, UINT mods = 0) {
    Hold(mods);
    view.Input().LButtonDown(Device(p), MK_LBUTTON | mods);
    view.Input().LButtonUp(Device(p), mods);
    Let();
  }
  /// Press, three moves, and (unless told not to) release.
  void Drag(GkPoint from, GkPoint to, UINT mods = 0, bool release = true) {
    Hold(mods);
    view.Input().LButtonDown(Device(from), MK_LBUTTON | mods);
    for (int i = 1; i <= 3; ++i) {
      // Intermediate points use integer thirds of the difference. For 2000 to 3000 the moves are
      // 2333, 2666 and 3000, so the last move lands exactly on `to`.
      const GkPoint p{from.x + (to.x - from.x) * i / 3, from.y + (to.y - from.y) * i / 3};
      view.Input().MouseMove(Device(p), MK_LBUTTON | mods);
    }
    if (!release) return;
    view.Input().LButtonUp(Device(to), mods);
    Let();
  }
  /// A key held for repeat key-downs, then released.
  void Key(UINT code, int repeat = 1) {
    // Only the first key-down lacks KF_REPEAT; later ones are marked repeats. This lets the tool
    // count how long the key has been held before the single key-up.
    for (int i = 0; i < repeat; ++i) view.Input().KeyDown(code, 1, i > 0 ? UINT{KF_REPEAT} : UINT{0});
    view.Input().KeyUp(code, 1, KF_REPEAT | KF_UP);
  }
  // Mirrors a menu: the command runs only if its update is handled and enabled, so a disabled
  // command returns false instead of running.
  bool Command(UINT id) {
    FakeCmdUI ui;
    if (!Controllers().OnUpdateCommand(id, &ui) || ui.enabled != 1) return false;
    return Controllers().OnCommand(id);
  }

  FakePageWindow view;
  ModeFrame frame;
  GkFakeKeyState keys;
  GkMemoryClipboard clipboard;
};

// Three stacked lines. Plain clicks pick one object. A plain click on an already selected line
// keeps the whole selection. Shift-clicks toggle membership. Clicking empty paper clears the
// selection only without Shift, and clearing also removes all handles.
TEST_F(NeutralTest, ClickingPicksShiftTogglesAndEmptyPaperClears) {
  GmLine* a = Line(1000, 1000, 3000, 1000);
  GmLine* b = Line(1000, 3000, 3000, 3000);
  GmLine* c = Line(1000, 5000, 3000, 5000);
  Click({2000, 1000});
  EXPECT_EQ(Selected(), (std::vector<GmObject*>{a}));
  Click({2000, 3000}, MK_SHIFT);
  Click({2000, 5000}, MK_SHIFT);
  EXPECT_EQ(Selected(), (std::vector<GmObject*>{a, b, c}));
  Click({2000, 3000});  // already selected: all three stay
  EXPECT_EQ(Selected(), (std::vector<GmObject*>{a, b, c}));
  Click({2000, 3000}, MK_SHIFT);
  EXPECT_EQ(Selected(), (std::vector<GmObject*>{a, c}));
  Click({8000, 8000}, MK_SHIFT);  // empty paper with Shift: nothing changes
  EXPECT_EQ(Selected(), (std::vector<GmObject*>{a, c}));
  Click({8000, 8000});
  EXPECT_TRUE(Selected().empty());
  EXPECT_TRUE(Trackers().GetTrackers().empty());
}

// The grid is shown and Alt held, which would align a point to the grid. The click still picks the
// line because picking is expected to use the unaligned pointer position.
TEST_F(NeutralTest, PickingUsesWhereThePointerIsNotWhereAltWouldSnapIt) {
  GmLine* line = Line(1450, 1450, 3450, 1450);
  view.GetGrid()->SetVisible(true);  // Alt aligns to every 10 mm
  keys.Press(VK_MENU);
  Click({2450, 1450});  // would snap to (2000, 1000), off the line
  keys.Release(VK_MENU);
  EXPECT_EQ(Selected(), (std::vector<GmObject*>{line}));
}

// A member still inside a group gets no handles when selected. After ungrouping, each selected
// line gets one tracker, two in all.
TEST_F(NeutralTest, MembersOfAGroupGetHandlesOnlyOnceUngroupingPutsThemOnThePage) {
  GmLine* a = Line(1000, 1000, 3000, 1000);
  GmLine* b = Line(1000, 3000, 3000, 3000);
  GmGroup* group = Model().GetFactory().CreateGroup(0);
  group->AddMember(a);
  group->AddMember(b);
  Page().GroupObjects(group);
  Selection().Select(a);  // still inside the group: no handles of its own
  EXPECT_TRUE(Trackers().GetTrackers().empty());
  Selection().Clear();
  Page().UngroupObject(group);
  Selection().Add(a);
  Selection().Add(b);
  EXPECT_EQ(Trackers().GetTrackers().size(), 2u);
}

// The first band encloses lines a and b. The Shift band encloses b again and c, but not d, which
// reaches x 9000 outside the band. b is expected to be announced to the receiver once, giving
// three selected lines with three trackers.
TEST_F(NeutralTest, ARubberBandSelectsWhatLiesWhollyInsideAndWithShiftAddsEachObjectOnce) {
  Selecting heard;
  Selection().AddReceiver(&heard);
  GmLine* a = Line(1000, 1000, 3000, 1000);
  GmLine* b = Line(1000, 3000, 3000, 3000);
  GmLine* c = Line(1000, 5000, 3000, 5000);
  GmLine* d = Line(1000, 7000, 9000, 7000);
  Drag({500, 500}, {4000, 4000});
  EXPECT_EQ(Selected(), (std::vector<GmObject*>{a, b}));
  Drag({500, 2500}, {4000, 7500}, MK_SHIFT);  // b again, c, not d (sticks out)
  EXPECT_EQ(Selected(), (std::vector<GmObject*>{a, b, c}));
  EXPECT_EQ(heard.counts[b], 1);
  EXPECT_EQ(heard.counts.count(d), 0u);
  EXPECT_EQ(Trackers().GetTrackers().size(), 3u);
  Selection().RemoveReceiver(&heard);
}

// Dragging line a by (+1000, +500) moves every selected line by the same offset. Undo restores
// both and clears the selection, and redo likewise leaves nothing selected.
TEST_F(NeutralTest, DraggingOneSelectedFigureMovesAllOfThemInOneUndoStep) {
  Line(1000, 1000, 3000, 1000);
  Line(1000, 3000, 3000, 3000);
  Command(kCmdSelectAll);
  Drag({2000, 1000}, {3000, 1500});
  EXPECT_EQ(Lines(), (std::vector<std::string>{"2000,1500-4000,1500", "2000,3500-4000,3500"}));
  EXPECT_EQ(Selected().size(), 2u);
  ASSERT_TRUE(Command(kCmdUndo));
  EXPECT_EQ(Lines(), (std::vector<std::string>{"1000,1000-3000,1000", "1000,3000-3000,3000"}));
  EXPECT_TRUE(Selected().empty());
  // Redo brings the move back and, as Undo, leaves nothing selected.
  Command(kCmdSelectAll);
  ASSERT_TRUE(Command(kCmdRedo));
  EXPECT_EQ(Lines(), (std::vector<std::string>{"2000,1500-4000,1500", "2000,3500-4000,3500"}));
  EXPECT_TRUE(Selected().empty());
  EXPECT_FALSE(Command(kCmdRedo));  // nothing more to redo
}

// After a Ctrl-drag 1000 down, the first two page entries sit 1000 lower and two lines at the old
// positions are added after them. One undo returns to the original two.
TEST_F(NeutralTest, ACtrlDragOfTwoFiguresLeavesCopiesAndIsUndoneInOneStep) {
  Line(1000, 1000, 3000, 1000);
  Line(1000, 3000, 3000, 3000);
  Command(kCmdSelectAll);
  Drag({2000, 1000}, {2000, 2000}, MK_CONTROL);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"1000,2000-3000,2000", "1000,4000-3000,4000", "1000,1000-3000,1000",
                                               "1000,3000-3000,3000"}));
  ASSERT_TRUE(Command(kCmdUndo));
  EXPECT_EQ(Lines(), (std::vector<std::string>{"1000,1000-3000,1000", "1000,3000-3000,3000"}));
}

// Dragging the right-middle handle by half the width scales x by 1.5 about the left edge: x' =
// left + (x - left) * 1.5. y is unchanged because the handle moves only sideways.
TEST_F(NeutralTest, HandlesScaleAboutTheOppositeSideAndShiftKeepsTheProportions) {
  GmLine* line = Line(2000, 2000, 6000, 4000);
  Click({4000, 3000});
  const GkRect bounds = line->GetBounds();
  const GkPoint right{bounds.right, (bounds.top + bounds.bottom) / 2};
  const int w = bounds.Width();
  Drag(right, {right.x + w / 2, right.y});  // one and a half times as wide
  GkPoint p1, p2;
  line->GetPoints(p1, p2);
  EXPECT_NEAR(p1.x, bounds.left + (2000 - bounds.left) * 1.5, 1);
  EXPECT_NEAR(p2.x, bounds.left + (6000 - bounds.left) * 1.5, 1);
  EXPECT_EQ(p1.y, 2000);
  EXPECT_EQ(p2.y, 4000);

  // Shift: the same factor downward, about the left side's middle.
  Command(kCmdUndo);
  Click({4000, 3000});
  Drag(right, {right.x + w / 2, right.y}, MK_SHIFT);
  line = dynamic_cast<GmLine*>(Page().GetObjects()[0]);
  line->GetPoints(p1, p2);
  const double cy = (bounds.top + bounds.bottom) / 2;
  EXPECT_NEAR(p2.x, bounds.left + (6000 - bounds.left) * 1.5, 1);
  EXPECT_NEAR(p1.y, cy + (2000 - cy) * 1.5, 1);
  EXPECT_NEAR(p2.y, cy + (4000 - cy) * 1.5, 1);

  // A handle dropped on its anchor changes nothing.
  const std::vector<std::string> before = Lines();
  const GkRect now = line->GetBounds();
  Click({(now.left + now.right) / 2, (now.top + now.bottom) / 2});
  Selection().Select(line);
  Drag({now.right, (now.top + now.bottom) / 2}, {now.left, (now.top + now.bottom) / 2});
  EXPECT_EQ(Lines(), before);
}

// The extra snapshot stands for an earlier action, so the Undo below has a step to take and shows
// that choosing free rotation did not add one.
TEST_F(NeutralTest, CornersTurnTheFigureWithFreeRotationAndShiftStepsBy45Degrees) {
  GmLine* line = Line(3000, 4000, 5000, 4000);
  Page().TakeSnapshot();  // an earlier action's undo step
  Click({4000, 4000});
  ASSERT_TRUE(Command(kCmdRotateFree));
  EXPECT_TRUE(Trackers().IsRotationMode());
  ASSERT_TRUE(Command(kCmdUndo));  // choosing the tool took no undo step of its own
  EXPECT_TRUE(Trackers().IsRotationMode());
  // The undo replaced the page objects, so the line is fetched again and re-selected before the
  // corner is dragged.
  line = dynamic_cast<GmLine*>(Page().GetObjects()[0]);
  Click({4000, 4000});
  const GkRect bounds = line->GetBounds();
  const GkPoint centre = bounds.CenterPoint();
  const GkPoint corner = bounds.TopLeft();
  // Turn the corner by 46 degrees about the centre; with Shift that is 45.
  const double radius = std::hypot(corner.x - centre.x, corner.y - centre.y);
  // The y difference is flipped because page y grows downward here; atan2 then gives a
  // counter-clockwise angle. Adding 46 degrees makes the drag overshoot 45, so the expected 45
  // shows that Shift snapping is in effect.
  const double start = std::atan2(centre.y - corner.y, corner.x - centre.x);
  const double turned = start + 46.0 * M_PI / 180.0;
  const GkPoint to{centre.x + static_cast<int>(std::lround(radius * std::cos(turned))),
                   centre.y - static_cast<int>(std::lround(radius * std::sin(turned)))};
  Drag(corner, to, MK_SHIFT);
  GkPoint p1, p2;
  line->GetPoints(p1, p2);
  // Counter-clockwise on screen: the right end goes up.
  const double half = 1000.0 * std::sqrt(0.5);
  EXPECT_NEAR(p2.x, centre.x + half, 2);
  EXPECT_NEAR(p2.y, centre.y - half, 2);
  // The tool stays until another command; leaving it ends rotation mode.
  EXPECT_EQ(Controllers().GetActiveKind(), kControllerRotate);
  ASSERT_TRUE(Command(kCmdEndDrawing));
  EXPECT_FALSE(Trackers().IsRotationMode());
}

// Seven presses sum as 3*20 + 3*40 + 60 = 240, so x goes from 1000 to 1240. A fresh press starts
// at 20 again: right +20, down 2*20, left -20, up -20 gives (1240, 1020).
TEST_F(NeutralTest, HeldArrowKeysNudgeFasterAndAReleaseStartsAgain) {
  GmLine* line = Line(1000, 1000, 3000, 1000);
  Click({2000, 1000});
  Key(39, 7);  // 20 20 20 40 40 40 60
  GkPoint p1, p2;
  line->GetPoints(p1, p2);
  EXPECT_EQ(p1.x, 1000 + 240);
  Key(39);
  Key(40, 2);
  Key(37);
  Key(38);
  line->GetPoints(p1, p2);
  EXPECT_EQ(p1, (GkPoint{1240, 1000 + 40 - 20}));
  // Each held key is one undo step.
  ASSERT_TRUE(Command(kCmdUndo));
  EXPECT_EQ(Lines(), (std::vector<std::string>{"1240,1040-3240,1040"}));
  // Not while the figure is being dragged: the drag alone moves it.
  Click({2240, 1040});
  // The drag is left unreleased, so the arrow presses arrive while the tracker is grabbed. The
  // release then moves the line by the drag's 1000 down only, with no 60 to the right.
  Drag({2240, 1040}, {2240, 2040}, 0, false);
  Key(39, 3);
  view.Input().LButtonUp(Device({2240, 2040}), 0);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"1240,2040-3240,2040"}));
}

// Copy is expected to offer three clipboard formats. Each paste lands 400 right and 400 down from
// the copied lines, so both pastes coincide. The last paste is selected, and one undo removes only
// it.
TEST_F(NeutralTest, CopyThenPasteTwiceLandsBothPastesAt400And400AndUndoTakesOnlyTheSecond) {
  Line(1000, 1000, 3000, 1000);
  Line(1000, 3000, 3000, 3000);
  Command(kCmdSelectAll);
  ASSERT_TRUE(Command(kCmdCopy));
  std::vector<std::string> formats = clipboard.GetFormats();
  EXPECT_EQ(formats, (std::vector<std::string>{"PLOTWISE_VERSION_NEUTRAL_1_0", "image/png", "image/svg+xml"}));
  ASSERT_TRUE(Command(kCmdPaste));
  ASSERT_TRUE(Command(kCmdPaste));
  const std::vector<std::string> original{"1000,1000-3000,1000", "1000,3000-3000,3000"};
  const std::vector<std::string> pasted{"1400,1400-3400,1400", "1400,3400-3400,3400"};
  std::vector<std::string> expected = original;
  expected.insert(expected.end(), pasted.begin(), pasted.end());
  expected.insert(expected.end(), pasted.begin(), pasted.end());
  EXPECT_EQ(Lines(), expected);
  const std::vector<GmObject*> objects = Page().GetObjects();
  EXPECT_EQ(Selected(), (std::vector<GmObject*>{objects[4], objects[5]}));
  ASSERT_TRUE(Command(kCmdUndo));
  expected.resize(4);
  EXPECT_EQ(Lines(), expected);
}

TEST_F(NeutralTest, CutDeleteAndUndoRestoreEverything) {
  Line(1000, 1000, 3000, 1000);
  Line(1000, 3000, 3000, 3000);
  Line(1000, 5000, 3000, 5000);
  const std::vector<std::string> three = Lines();
  EXPECT_FALSE(Command(kCmdDelete));  // nothing selected
  Command(kCmdSelectAll);
  ASSERT_TRUE(Command(kCmdDelete));
  EXPECT_TRUE(Lines().empty());
  EXPECT_TRUE(Selected().empty());
  ASSERT_TRUE(Command(kCmdUndo));
  EXPECT_EQ(Lines(), three);

  Click({2000, 3000});
  ASSERT_TRUE(Command(kCmdCut));
  EXPECT_EQ(Lines().size(), 2u);
  ASSERT_TRUE(Command(kCmdPaste));
  EXPECT_EQ(Lines().back(), "1400,3400-3400,3400");
}

TEST_F(NeutralTest, PastingIsAllOrNothing) {
  Line(1000, 1000, 3000, 1000);
  const std::vector<std::string> page = Lines();
  GkClassRegistry::Register(Unpageable::kInfo);
  Unpageable stranger;
  // Serialises the given list the way the page format stores objects, so each payload is built
  // like clipboard data.
  const auto bytes = [](const std::vector<GkObject*>& list) {
    GkMemoryStream stream;
    GkArchive out(stream, GkArchive::kStoring);
    out.WriteObjectList(list);
    return stream.Bytes();
  };
  GmObject* line = Page().GetObjects()[0];
  std::vector<std::uint8_t> truncated = bytes({line});
  truncated.resize(truncated.size() - 3);
  // Each payload is a way for reading or converting to fail partway: a non-page object, a null, a
  // repeated object, cut-off data, an empty list, or arbitrary bytes.
  const std::vector<std::vector<std::uint8_t>> payloads = {
      bytes({line, &stranger}),  // a page object, then something else
      bytes({line, nullptr}),
      bytes({line, line}),  // one object twice
      truncated,
      bytes({}),
      {0xFF, 0xFF, 0xFF},
  };
  // Every payload is placed under the page clipboard format. Pasting it must leave the page, the
  // selection and the undo history as they were, with no partial insert.
  for (const auto& payload : payloads) {
    clipboard.entries = {{std::string(GcPageClipboard::kFormatName), payload}};
    Selection().Select(line);
    Command(kCmdPaste);
    EXPECT_EQ(Lines(), page);
    EXPECT_EQ(Selected(), (std::vector<GmObject*>{line}));
    EXPECT_FALSE(Page().CanUndo());
  }
}

// On an empty page with an empty clipboard, select-all, copy and paste are unavailable; two lines
// make select-all work, and a copy makes paste available.
TEST_F(NeutralTest, SelectAllAndTheQueriesFollowThePage) {
  EXPECT_FALSE(Tool().CanSelectAll());
  EXPECT_FALSE(Tool().CanCopy());
  EXPECT_FALSE(Tool().CanPaste());
  GmLine* a = Line(1000, 1000, 3000, 1000);
  GmLine* b = Line(1000, 3000, 3000, 3000);
  EXPECT_TRUE(Command(kCmdSelectAll));
  EXPECT_EQ(Selected(), (std::vector<GmObject*>{a, b}));
  EXPECT_TRUE(Tool().CanCopy());
  EXPECT_TRUE(Tool().CanDelete());
  EXPECT_TRUE(Command(kCmdCopy));
  EXPECT_TRUE(Tool().CanPaste());
}

// Mode 2 starts checked as science. The math command stores 1 in the frame and moves the check;
// the science command stores 2 again.
TEST_F(NeutralTest, TheModeCommandsSetTheApplicationMode) {
  EXPECT_EQ(UpdateOf(kCmdScienceMode), "handled enabled checked");
  EXPECT_EQ(UpdateOf(kCmdMathMode), "handled enabled");
  EXPECT_TRUE(Command(kCmdMathMode));
  EXPECT_EQ(frame.mode, 1);
  EXPECT_EQ(UpdateOf(kCmdMathMode), "handled enabled checked");
  EXPECT_TRUE(Command(kCmdScienceMode));
  EXPECT_EQ(frame.mode, 2);
}

// With the line selected, corners give diagonal sizing cursors and side middles give straight
// ones. A point on the line gives the move cursor. (5500, 2200) is inside the bounds but off the
// diagonal, so it gives the arrow.
TEST_F(NeutralTest, CursorsTellWhatAPressWouldDo) {
  GmLine* line = Line(2000, 2000, 6000, 4000);
  Click({4000, 3000});
  const GkRect r = line->GetBounds();
  const GkPoint c = r.CenterPoint();
  const std::pair<GkPoint, GvCursor> cases[] = {
      {{r.left, r.top}, GvCursor::kSizeNWSE},   {{r.right, r.top}, GvCursor::kSizeNESW},
      {{r.right, r.bottom}, GvCursor::kSizeNWSE}, {{r.left, r.bottom}, GvCursor::kSizeNESW},
      {{r.left, c.y}, GvCursor::kSizeWE},       {{c.x, r.top}, GvCursor::kSizeNS},
      {{4000, 3000}, GvCursor::kMove},          {{5500, 2200}, GvCursor::kArrow},  // in the bounds, off the line
      {{9000, 9000}, GvCursor::kArrow},
  };
  for (const auto& [p, cursor] : cases) EXPECT_EQ(Tool().CursorAt(p.x, p.y), cursor) << p.x << "," << p.y;
  // In rotation mode corners give the rotate cursor and side handles fall back to the arrow.
  Trackers().SetRotationMode(true);
  EXPECT_EQ(Tool().CursorAt(r.left, r.top), GvCursor::kRotate);
  EXPECT_EQ(Tool().CursorAt(r.left, c.y), GvCursor::kArrow);  // side handles do nothing here
  Trackers().SetRotationMode(false);
}

TEST_F(NeutralTest, DoubleClickSelectsAFigureAndOpensItsEditorButNotInsideAGroup) {
  AddController(kControllerEditString, "text editor");
  class Text : public TestObject {
   public:
    Text() {
      SetKind(kKindString);
      SetCategory(kFigureCategory);
      Update();
    }
    void RecalcBounds() override { Bounds() = {1000, 1000, 3000, 2000}; }
    bool HitTest(int x, int y) override { return GetBounds().PtInRect({x, y}); }
    bool HitTestLoose(int x, int y) override { return HitTest(x, y); }
  };
  auto* text = new Text;
  Page().AddObject(text, false);
  view.Input().LButtonDown(Device({2000, 1500}), MK_LBUTTON);
  view.Input().LButtonUp(Device({2000, 1500}), 0);
  view.Input().LButtonDblClk(Device({2000, 1500}), MK_LBUTTON);
  EXPECT_EQ(Selected(), (std::vector<GmObject*>{text}));
  EXPECT_EQ(LoggingController::NameOf(Controllers().GetActiveController()), "text editor");

  Controllers().SelectNeutral();
  GmGroup* group = Model().GetFactory().CreateGroup(0);
  group->AddMember(text);
  Page().GroupObjects(group);
  Selection().Clear();
  log.clear();
  view.Input().LButtonDblClk(Device({2000, 1500}), MK_LBUTTON);
  EXPECT_EQ(log, EventLog{});  // no editor opens
}

// Delete while a tracker is grabbed releases it, so the later move and release act on nothing.
// Undo restores the line at its starting place, showing the drag never committed.
TEST_F(NeutralTest, ADeleteInTheMiddleOfADragEndsTheDragCleanly) {
  Line(1000, 1000, 3000, 1000);
  Click({2000, 1000});
  Drag({2000, 1000}, {2500, 1500}, 0, false);
  ASSERT_NE(Trackers().GetGrabbedTracker(), nullptr);
  ASSERT_TRUE(Command(kCmdDelete));
  EXPECT_EQ(Trackers().GetGrabbedTracker(), nullptr);
  view.Input().MouseMove(Device({3000, 2000}), MK_LBUTTON);
  view.Input().LButtonUp(Device({3000, 2000}), 0);
  EXPECT_TRUE(Lines().empty());
  EXPECT_TRUE(Selected().empty());
  ASSERT_TRUE(Command(kCmdUndo));
  EXPECT_EQ(Lines(), (std::vector<std::string>{"1000,1000-3000,1000"}));
}

// A tool that does not report remembering page objects stays active after an undo, though the
// selection is cleared because the selected line was replaced. A tool that reports it does is
// switched back to the selection tool.
TEST_F(NeutralTest, AnUndoSendsAToolThatRememberedPageObjectsBackToTheSelectionTool) {
  class Editing : public LoggingTool {
   public:
    using LoggingTool::LoggingTool;
    bool RemembersPageObjects() const override { return true; }
  };
  // The selection tool made every tool when it came up: register the
  // stand-ins on a fresh table.
  Controllers().Stop();
  Controllers().GetControllerTable().SetCreator(kControllerEditVertex,
                                                [this] { return std::make_unique<Editing>("vertex", log, ToolOptions{}); });
  AddTool(kControllerDrawLine, "line");
  Controllers().Start();
  Line(1000, 1000, 3000, 1000);
  GmLine* moved = Line(1000, 3000, 3000, 3000);
  Page().TakeSnapshot();
  moved->Move(100, 0);
  Selection().Select(moved);
  Controllers().SetController(Controllers().GetControllerTable().GetController(kControllerDrawLine));
  Page().Undo();
  EXPECT_EQ(LoggingTool::NameOf(Controllers().GetActiveController()), "line");  // it kept nothing
  EXPECT_TRUE(Selected().empty());  // the selected line was replaced

  Page().TakeSnapshot();
  Controllers().SetController(Controllers().GetControllerTable().GetController(kControllerEditVertex));
  Page().Undo();
  EXPECT_NE(dynamic_cast<GcNeutralController*>(Controllers().GetActiveController()), nullptr);
}

}  // namespace
