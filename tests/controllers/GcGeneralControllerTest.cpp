/*
 * Checks what GcGeneralController answers by default and how it routes edit, paste, insert,
 * palette, zoom, grid, school-type, mode and hover commands. An EditTool stands in as the neutral
 * controller, with a fake main frame, fake clipboard and fake view. SetUp registers the EditTool
 * creator before Controllers().Start(), so the tool built at start is the one Tool() casts to.
 * Tests then drive the code in one of two ways. They read UpdateOf(id) strings or call
 * Controllers().OnCommand(id). Afterwards they inspect the shared event log, the fakes' public
 * fields, or the page and selection.
 */
#include "controllers/GcGeneralController.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "../common/RoutingTestKit.h"
#include "../common/TestFigures.h"
#include "../common/TestObject.h"
#include "controllers/GcFigureClipboard.h"
#include "controllers/GcMainFrame.h"
#include "model/GmGroup.h"

namespace {

// Keeps bar visibility as a set of bar ids, so showing a bar twice leaves one entry and hiding an
// absent bar is a no-op; the palette tests compare this set directly.
class FakeMainFrame : public GcMainFrame {
 public:
  bool IsBarVisible(int bar) const override { return visible.count(bar) != 0; }
  void ShowBar(int bar, bool show) override {
    if (show) {
      visible.insert(bar);
    } else {
      visible.erase(bar);
    }
  }
  // Always applies chosenGridSize and reports acceptance, so the grid-setting test can compare the
  // view's grid size with chosenGridSize.
  bool EditGridSettings(GkBackGroundGrid& grid) override {
    grid.SetSize(chosenGridSize);
    return true;
  }
  int GetSchoolType() const override { return schoolType; }
  void SetSchoolType(int type) override { schoolType = type; }
  int GetAppMode() const override { return appMode; }

  std::set<int> visible;
  int chosenGridSize = 5;
  // Starts at 3, which the school-type test expects to show as the senior-high check; the
  // junior-high command is expected to store 2 here.
  int schoolType = 3;
  int appMode = 1;
};

class FakeClipboard : public GcFigureClipboard {
 public:
  bool CanPaste() override { return boxesToPaste > 0; }
  // Records the size of every list handed over, so tests count Copy calls and what they carried;
  // the result follows `accepts` so a test can make the clipboard refuse.
  bool Copy(const GcObjectList& objects) override {
    copied.push_back(objects.size());
    return accepts;
  }
  bool Paste(GcObjectList& objects) override {
    // Allocates boxesToPaste new boxes into the caller's list; with zero it adds nothing and
    // reports failure, which CanPaste mirrors.
    for (int i = 0; i < boxesToPaste; ++i) objects.push_back(new TestBox);
    return boxesToPaste > 0;
  }

  bool accepts = true;
  int boxesToPaste = 0;
  std::vector<std::size_t> copied;
};

/// A page object hit inside its area, counting what the page asks of it.
class Spot : public TestObject {
 public:
  // The constructor already calls Update, so `updates` is 1 for a fresh Spot; the zoom test
  // compares against a saved baseline rather than zero.
  explicit Spot(GkRect area) : area_(area) { Update(); }
  // Bounds are exactly the given area, so hit tests and bounds agree without margins.
  void RecalcBounds() override { Bounds() = area_; }
  bool HitTest(int x, int y) override { return area_.PtInRect({x, y}); }
  bool HitTestLoose(int x, int y) override { return HitTest(x, y); }
  void Update() override {
    ++updates;
    TestObject::Update();
  }
  void ApplySchoolType() override { ++schoolTypesApplied; }

  int updates = 0;
  int schoolTypesApplied = 0;

 private:
  GkRect area_;
};

/// Something read from a file that is not a page object.
class Foreign : public GkObject {
 public:
  // Foreign reports its own class info; the insert tests expect objects of this kind to be dropped
  // or refused rather than put on the page.
  const GkClassInfo& GetClassInfo() const override {
    static const GkClassInfo info{"Foreign", 1, nullptr, nullptr};
    return info;
  }
};

/// A general controller whose edit operations the test opens up and watches.
class EditTool : public LoggingTool {
 public:
  // Holds the shared log and the fake clipboard; the base LoggingTool gets the name "edit" and
  // empty options.
  EditTool(EventLog& log, FakeClipboard* clipboard) : LoggingTool("edit", log, {}), log_(log), clipboard_(clipboard) {}

  // Every Can* override here follows the single `allowed` flag, so a test opens or closes all of
  // these queries at once.
  bool CanUndo() override { return allowed; }
  bool CanDelete() override { return allowed; }
  bool CanSelectAll() override { return allowed; }
  bool CanOpen() override { return allowed; }
  bool CanChangeMode() override { return allowed; }
  // Appends rather than replaces and always reports success; only copyObjects decides whether copy
  // and cut find anything.
  bool GetCopyObjects(GcObjectList& list) override {
    list.insert(list.end(), copyObjects.begin(), copyObjects.end());
    return true;
  }
  // Logs how many objects arrived before deferring to the base class, whose handling the paste
  // test expects to leave the page empty.
  bool PasteObjects(GcObjectList& list) override {
    log_.push_back("PasteObjects " + std::to_string(list.size()));
    return LoggingTool::PasteObjects(list);
  }
  bool Undo() override { return Did("Undo"); }
  bool DeleteSelection() override { return Did("DeleteSelection"); }
  bool SelectAll() override { return Did("SelectAll"); }
  bool OpenSelection() override { return Did("OpenSelection"); }
  bool ChangeMode(UINT id) override { return Did("ChangeMode " + std::to_string(id)); }

  bool allowed = false;
  GcObjectList copyObjects;

 protected:
  // Routes the controller's copy, cut and paste through the fake, so Copy calls and pasted boxes
  // are visible to the tests.
  GcFigureClipboard* GetFigureClipboard() override { return clipboard_; }

 private:
  // Each operation records its name and claims success, so a test checks both that OnCommand
  // reached the operation and how often.
  bool Did(const std::string& what) {
    log_.push_back(what);
    return true;
  }
  EventLog& log_;
  FakeClipboard* clipboard_;
};

/// The selection tool is an EditTool; a view and a main window are there
/// unless a test takes them away.
class GeneralControllerTest : public RoutingTest {
 protected:
  // The creator must be set before Start so the neutral controller built at start is an EditTool;
  // view and frame are installed first so start-up sees them. Clearing the log drops start-up
  // entries, so tests see only their own events.
  void SetUp() override {
    RegisterTestFigures();
    Controllers().GetControllerTable().SetCreator(kControllerNeutral,
                                                  [this] { return std::make_unique<EditTool>(log, &clipboard); });
    Views().SetActiveView(&view);
    GcMainFrame::Install(&frame);
    Controllers().Start();
    log.clear();
  }
  // The frame pointer is removed before Stop and before the base teardown, so nothing reaches this
  // fixture's frame after the test.
  void TearDown() override {
    GcMainFrame::Install(nullptr);
    Controllers().Stop();
    RoutingTest::TearDown();
  }
  // The static_cast relies on SetUp's creator: the active controller is the EditTool made for
  // kControllerNeutral.
  EditTool& Tool() { return *static_cast<EditTool*>(Controllers().GetActiveController()); }
  Spot* AddSpot(GkRect area) {
    auto* spot = new Spot(area);
    Model().GetDatabase().AddObject(spot, false);
    return spot;
  }

  FakeView view;
  FakeMainFrame frame;
  FakeClipboard clipboard;
};

// Each lambda returns true when the default answer is the expected one. For example, CanCopy must
// be false while CanPasteFromFile must be true. The name is printed on failure so the failing
// query is identifiable.
TEST(GcGeneralControllerDefaults, EditQueriesAndOperations) {
  GcGeneralController tool;
  GcObjectList list;
  const std::pair<const char*, std::function<bool()>> cases[] = {
      {"CanCopy", [&] { return !tool.CanCopy(); }},
      {"CanCut", [&] { return !tool.CanCut(); }},
      {"CanPaste", [&] { return !tool.CanPaste(); }},
      {"CanUndo", [&] { return !tool.CanUndo(); }},
      {"CanRedo", [&] { return !tool.CanRedo(); }},
      {"CanDelete", [&] { return !tool.CanDelete(); }},
      {"CanOpen", [&] { return !tool.CanOpen(); }},
      {"CanCopyToFile", [&] { return !tool.CanCopyToFile(); }},
      {"CanPasteFromFile", [&] { return tool.CanPasteFromFile(); }},
      {"CanPasteInstrument", [&] { return tool.CanPasteInstrument(); }},
      {"CanSelectAll", [&] { return !tool.CanSelectAll(); }},
      {"CanChangeMode", [&] { return !tool.CanChangeMode(); }},
      {"GetCopyObjects", [&] { return tool.GetCopyObjects(list) && list.empty(); }},
      {"ExtractObjects", [&] { return tool.ExtractObjects(list); }},
      {"Undo", [&] { return tool.Undo(); }},
      {"Redo", [&] { return tool.Redo(); }},
      {"DeleteSelection", [&] { return tool.DeleteSelection(); }},
      {"OpenSelection", [&] { return tool.OpenSelection(); }},
      {"SelectAll", [&] { return !tool.SelectAll(); }},
      {"ChangeMode", [&] { return !tool.ChangeMode(32976); }},
  };
  for (const auto& [name, holds] : cases) EXPECT_TRUE(holds()) << name;
  EXPECT_FALSE(tool.InsertFileObjects(list));  // empty: nothing to insert
}

// With one object returned by GetCopyObjects, the copy, cut and copy-to-file queries are expected
// to turn true; no selection is set, so they depend on that list alone.
TEST_F(GeneralControllerTest, CopyQueriesFollowWhatTheToolWouldCopy) {
  Spot* spot = AddSpot({0, 0, 10, 10});
  Tool().copyObjects = {spot};
  EXPECT_TRUE(Tool().CanCopy());
  EXPECT_TRUE(Tool().CanCut());
  EXPECT_TRUE(Tool().CanCopyToFile());
}

// Selecting b and then adding a is expected to give the file objects in selection order, b before
// a, not page order.
TEST_F(GeneralControllerTest, FileObjectsAreTheSelectedObjects) {
  Spot* a = AddSpot({0, 0, 10, 10});
  Spot* b = AddSpot({20, 0, 30, 10});
  Controllers().GetSelection().Select(b);
  Controllers().GetSelection().Add(a);
  GcObjectList list;
  EXPECT_TRUE(Tool().GetFileObjects(list));
  EXPECT_EQ(list, (GcObjectList{b, a}));
}

// For each command the update is expected to be unhandled while the query is closed and
// handled-enabled once it opens. The command then runs exactly the matching operation, which is
// the only log entry.
TEST_F(GeneralControllerTest, EditCommandsAreAnsweredWhenTheirQueryAllowsThem) {
  const std::pair<UINT, const char*> cases[] = {
      {kCmdUndo, "Undo"},
      {kCmdDelete, "DeleteSelection"},
      {kCmdSelectAll, "SelectAll"},
      {kCmdOpenSelection, "OpenSelection"},
  };
  for (const auto& [id, action] : cases) {
    Tool().allowed = false;
    EXPECT_EQ(UpdateOf(id), "unhandled -") << id;
    Tool().allowed = true;
    EXPECT_EQ(UpdateOf(id), "handled enabled") << id;
    log.clear();
    EXPECT_TRUE(Controllers().OnCommand(id));
    EXPECT_EQ(log, EventLog{action}) << id;
  }
}

// The cases trace cut through its steps. With nothing to copy, Copy is never called. If the
// clipboard refuses, Copy is called once but DeleteSelection is not. Only an accepted copy
// deletes.
TEST_F(GeneralControllerTest, CutDeletesOnlyWhatReachedTheClipboard) {
  Spot* spot = AddSpot({0, 0, 10, 10});
  struct Case {
    const char* name;
    bool somethingToCopy;
    bool clipboardAccepts;
    std::size_t copiesMade;
    bool deleted;
  };
  const Case cases[] = {
      {"nothing selected", false, true, 0, false},
      {"clipboard refuses", true, false, 1, false},
      {"copied", true, true, 1, true},
  };
  for (const Case& c : cases) {
    clipboard.copied.clear();
    clipboard.accepts = c.clipboardAccepts;
    Tool().copyObjects = c.somethingToCopy ? GcObjectList{spot} : GcObjectList{};
    log.clear();
    EXPECT_TRUE(Controllers().OnCommand(kCmdCut)) << c.name;
    EXPECT_EQ(clipboard.copied.size(), c.copiesMade) << c.name;
    EXPECT_EQ(log == EventLog{"DeleteSelection"}, c.deleted) << c.name;
  }
  // After the loop copyObjects still holds the spot, so plain Copy is expected to send one list of
  // size 1.
  clipboard.copied.clear();
  EXPECT_TRUE(Controllers().OnCommand(kCmdCopy));
  EXPECT_EQ(clipboard.copied, (std::vector<std::size_t>{1}));
}

TEST_F(GeneralControllerTest, PasteHandsTheClipboardObjectsToTheTool) {
  // With boxesToPaste at 0 the update is unhandled, yet OnCommand still returns true and pastes
  // nothing.
  EXPECT_EQ(UpdateOf(kCmdPaste), "unhandled -");
  EXPECT_TRUE(Controllers().OnCommand(kCmdPaste));
  EXPECT_TRUE(log.empty());  // an empty clipboard pastes nothing

  // Two boxes reach PasteObjects as a list of 2; the base class is expected not to add them to the
  // page.
  clipboard.boxesToPaste = 2;
  EXPECT_EQ(UpdateOf(kCmdPaste), "handled enabled");
  EXPECT_TRUE(Controllers().OnCommand(kCmdPaste));
  EXPECT_EQ(log, EventLog{"PasteObjects 2"});
  EXPECT_TRUE(Model().GetDatabase().GetObjects().empty());  // the general tool discards them
}

// The old box is selected first so the test can see whether a refused insert leaves the selection
// alone.
TEST_F(GeneralControllerTest, InsertedObjectsGoOnThePageSelectedAndUndoable) {
  auto* old = new TestBox("old", {0, 0, 100, 100});  // the undo snapshot stores the page: boxes only
  Model().GetDatabase().AddObject(old, false);
  Controllers().GetSelection().Select(old);

  GcObjectList foreign{new Foreign};
  // A list holding only a Foreign inserts nothing and returns false; the caller still owns the
  // object, hence the delete below.
  EXPECT_FALSE(Tool().InsertInstrumentObjects(foreign));
  EXPECT_EQ(Controllers().GetSelection().GetObjects(), (std::vector<GmObject*>{old}));
  delete foreign.front();

  auto* a = new TestBox("a", {0, 0, 100, 100});
  auto* b = new TestBox("b", {200, 0, 300, 100});
  GcObjectList list{a, new Foreign, b};  // the stray is discarded
  // From a, Foreign, b, only the two boxes are expected on the page, in list order after old; they
  // alone become the selection, and one undo step exists.
  EXPECT_TRUE(Tool().InsertFileObjects(list));
  EXPECT_EQ(Model().GetDatabase().GetObjects(), (std::vector<GmObject*>{old, a, b}));
  EXPECT_EQ(Controllers().GetSelection().GetObjects(), (std::vector<GmObject*>{a, b}));
  EXPECT_TRUE(Model().GetDatabase().CanUndo());
}

// Each id pairs a palette command with its bar. The first command shows the bar and the update
// turns checked; the second hides it, leaving the set empty.
TEST_F(GeneralControllerTest, PaletteCommandsShowAndToggleTheirBars) {
  const std::pair<UINT, int> cases[] = {
      {32810, kGuidanceBar}, {32811, kEditDialogBar}, {32812, kDrawToolBar}, {32813, kPropertyBar},
      {32987, kChangeBar},   {32988, kSelectBar},     {32989, kShortcutBar},
  };
  for (const auto& [id, bar] : cases) {
    EXPECT_EQ(UpdateOf(id), "handled enabled") << id;
    EXPECT_TRUE(Controllers().OnCommand(id));
    EXPECT_EQ(frame.visible, std::set<int>{bar}) << id;
    EXPECT_EQ(UpdateOf(id), "handled enabled checked") << id;
    EXPECT_TRUE(Controllers().OnCommand(id));
    EXPECT_TRUE(frame.visible.empty()) << id;
  }
}

// With no main window the palette command is still handled, enabled and reported as done, and
// ToggleGuidanceBar returns true without a frame to change.
TEST_F(GeneralControllerTest, PaletteCommandsWithoutAMainWindowDoNothing) {
  GcMainFrame::Install(nullptr);
  EXPECT_EQ(UpdateOf(kCmdDrawToolBar), "handled enabled");
  EXPECT_TRUE(Controllers().OnCommand(kCmdDrawToolBar));
  EXPECT_TRUE(Tool().ToggleGuidanceBar());
}

TEST_F(GeneralControllerTest, ZoomCommandOfTheViewsZoomIsChecked) {
  // Each pair is a view zoom and the one zoom command expected to show a check at that zoom; every
  // other zoom command stays unchecked.
  const std::pair<float, UINT> cases[] = {{0.3f, 33012}, {0.75f, 32815}, {5.0f, 33017}};
  for (const auto& [zoom, checked] : cases) {
    view.zoom = zoom;
    for (const GcZoomCommand& step : GcZoomCommands()) {
      EXPECT_EQ(UpdateOf(step.id), step.id == checked ? "handled enabled checked" : "handled enabled")
          << zoom << " " << step.id;
    }
  }
  // A zoom of 6.0 matches no command, so none is checked but all stay enabled.
  view.zoom = 6.0f;
  for (const GcZoomCommand& step : GcZoomCommands()) EXPECT_EQ(UpdateOf(step.id), "handled enabled") << step.id;
}

// Command 33013 is expected to set the view's zoom to 1.5 and update each page object once, seen
// as one more Update on the spot.
TEST_F(GeneralControllerTest, ZoomCommandSetsTheViewsZoomAndUpdatesThePage) {
  Spot* spot = AddSpot({0, 0, 10, 10});
  const int updates = spot->updates;
  EXPECT_TRUE(Controllers().OnCommand(33013));
  EXPECT_FLOAT_EQ(view.zoom, 1.5f);
  EXPECT_EQ(spot->updates, updates + 1);

  // Without an active view the command still returns true but updates nothing, and its update
  // stays enabled.
  Views().SetActiveView(nullptr);
  EXPECT_TRUE(Controllers().OnCommand(33012));
  EXPECT_EQ(spot->updates, updates + 1);
  EXPECT_EQ(UpdateOf(33012), "handled enabled");
}

// Both grid commands are enabled while a view exists. Showing the grid checks the command and
// invalidates the view once. The setting command applies the frame's chosen size and invalidates
// it a second time.
TEST_F(GeneralControllerTest, GridCommandsNeedAViewWithAGrid) {
  EXPECT_EQ(UpdateOf(kCmdGridShow), "handled enabled");
  EXPECT_EQ(UpdateOf(kCmdGridSetting), "handled enabled");

  EXPECT_TRUE(Controllers().OnCommand(kCmdGridShow));
  EXPECT_TRUE(view.grid.IsVisible());
  EXPECT_EQ(UpdateOf(kCmdGridShow), "handled enabled checked");
  EXPECT_EQ(view.invalidated.size(), 1u);

  EXPECT_TRUE(Controllers().OnCommand(kCmdGridSetting));
  EXPECT_EQ(view.grid.GetSize(), frame.chosenGridSize);
  EXPECT_EQ(view.invalidated.size(), 2u);

  // Without a view both commands are disabled. Running the show command then leaves the grid as it
  // was, still visible from before.
  Views().SetActiveView(nullptr);
  EXPECT_EQ(UpdateOf(kCmdGridShow), "handled disabled");
  EXPECT_EQ(UpdateOf(kCmdGridSetting), "handled disabled");
  EXPECT_TRUE(Controllers().OnCommand(kCmdGridShow));
  EXPECT_TRUE(view.grid.IsVisible());
}

// With the frame at type 3, senior high starts checked. Junior high stores 2 in the frame, calls
// ApplySchoolType once on each page object, and moves the check.
TEST_F(GeneralControllerTest, SchoolTypeIsCheckedKeptAndAppliedToThePage) {
  Spot* spot = AddSpot({0, 0, 10, 10});
  EXPECT_EQ(UpdateOf(kCmdJuniorHigh), "handled enabled");
  EXPECT_EQ(UpdateOf(kCmdSeniorHigh), "handled enabled checked");

  EXPECT_TRUE(Controllers().OnCommand(kCmdJuniorHigh));
  EXPECT_EQ(frame.schoolType, 2);
  EXPECT_EQ(spot->schoolTypesApplied, 1);
  EXPECT_EQ(UpdateOf(kCmdJuniorHigh), "handled enabled checked");
  EXPECT_EQ(UpdateOf(kCmdSeniorHigh), "handled enabled");
}

// While the active controller is the numeric-string editor, both school commands are disabled; the
// current type keeps its check.
TEST_F(GeneralControllerTest, SchoolTypeCannotChangeWhileAFormulaIsEdited) {
  AddTool(kControllerEditNumericString, "formula");
  Controllers().SetController(ToolOf(kControllerEditNumericString));
  EXPECT_EQ(UpdateOf(kCmdJuniorHigh), "handled disabled");
  EXPECT_EQ(UpdateOf(kCmdSeniorHigh), "handled disabled checked");
}

// App mode 2 checks the science command. Both stay disabled until CanChangeMode opens. The math
// command then reaches the tool's ChangeMode, whose argument the log records.
TEST_F(GeneralControllerTest, ModeCommandsShowTheModeAndAskTheTool) {
  frame.appMode = 2;
  EXPECT_EQ(UpdateOf(kCmdMathMode), "handled disabled");
  EXPECT_EQ(UpdateOf(kCmdScienceMode), "handled disabled checked");
  Tool().allowed = true;
  EXPECT_EQ(UpdateOf(kCmdMathMode), "handled enabled");
  EXPECT_TRUE(Controllers().OnCommand(kCmdMathMode));
  EXPECT_EQ(log, EventLog{"ChangeMode 32976"});
}

// Each HighlightAt with true sets 1 on the spot under the pointer and resets the previously
// highlighted one to 0; with false the current one goes back to 0.
TEST_F(GeneralControllerTest, HoverHighlightFollowsThePointer) {
  Spot* a = AddSpot({0, 0, 10, 10});
  Spot* b = AddSpot({20, 0, 30, 10});
  Tool().HighlightAt(5, 5, 0, true);
  EXPECT_EQ(a->GetHighlight(), 1);
  Tool().HighlightAt(25, 5, 0, true);
  EXPECT_EQ(a->GetHighlight(), 0);
  EXPECT_EQ(b->GetHighlight(), 1);
  Tool().HighlightAt(25, 5, 0, false);
  EXPECT_EQ(b->GetHighlight(), 0);

  // A figure that left the page is not touched again.
  Tool().HighlightAt(5, 5, 0, true);
  // Once a has left the page, moving the pointer away no longer resets it, so its highlight stays
  // 1 while b is highlighted.
  Model().GetDatabase().RemoveObject(a, false);
  Tool().HighlightAt(25, 5, 0, true);
  EXPECT_EQ(a->GetHighlight(), 1);
  EXPECT_EQ(b->GetHighlight(), 1);
}

// Hovering over a group highlights only the member under the pointer; moving off both members
// resets it to 0.
TEST_F(GeneralControllerTest, HoverOverAGroupHighlightsOnlyTheMembersUnderThePointer) {
  auto* under = new Spot({0, 0, 10, 10});
  auto* beside = new Spot({20, 0, 30, 10});
  auto* group = new GmGroup;
  group->AddMember(under);
  group->AddMember(beside);
  Model().GetDatabase().AddObject(group, false);
  group->Update();

  Tool().HighlightAt(5, 5, 0, true);
  EXPECT_EQ(under->GetHighlight(), 1);
  EXPECT_EQ(beside->GetHighlight(), 0);
  Tool().HighlightAt(50, 50, 0, true);
  EXPECT_EQ(under->GetHighlight(), 0);
}

}  // namespace
