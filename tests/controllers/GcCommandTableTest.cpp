/*
 * Tests the table that binds menu command numbers to tool kinds, and the routing that switches
 * tools when those commands arrive. The first group checks the static data through the lookup
 * functions only: each number and kind is bound once, every tool command is also a named command,
 * and each has its scope, lifecycle and zoom step. The fixture tests then register logging tools
 * of each lifecycle and record every switch through a `ToolSwitchLog` receiver. Those tests show
 * how `Start`, `OnCommand` and `SelectNeutral` move between tools, and when a command is reported
 * enabled, checked or unhandled.
 */
#include "controllers/GcCommandTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "../common/RoutingTestKit.h"
#include "controllers/GcControllerKind.h"

namespace {

// Command numbers used below, with the kinds they select.
constexpr UINT kFreeLine = 32775;         // 25, sticky
constexpr UINT kCircle = 32773;           // 45, sticky
// The fixture adds no tool of kind 26, so this command has no controller to switch to until a test
// adds one.
constexpr UINT kPerpendicular = 32792;    // 26, nobody makes it in these tests
// Only tools created with `offersSelectionCommands` (neutral and front here) answer this command.
constexpr UINT kFlipHorizontal = 32853;   // 7, one-shot, selection tools only
constexpr UINT kGroup = 32798;            // 11, one-shot, selection tools only
constexpr UINT kBringToFront = 32804;     // 13, selection-like, selection tools only

// Inserting into a set returns false on a duplicate, so a repeated number or kind fails here.
// `GcFindToolCommand` must return the table's own entry (same address), and it must return null
// for a command that no tool owns.
TEST(GcCommandTable, EachCommandNumberAndEachKindIsBoundOnce) {
  std::set<UINT> ids;
  std::set<int> kinds;
  for (const GcToolCommand& command : GcToolCommands()) {
    EXPECT_TRUE(ids.insert(command.id).second) << command.id;
    EXPECT_TRUE(kinds.insert(command.kind).second) << command.kind;
    EXPECT_EQ(GcFindToolCommand(command.id), &command);
  }
  EXPECT_EQ(GcFindToolCommand(kCmdUndo), nullptr);
}

TEST(GcCommandTable, EveryNamedCommandHasItsOwnNumberAndEveryToolCommandIsNamed) {
  std::map<UINT, int> named;
// The X-macro list expands this counter once per named command, so a number used by two names ends
// with a count of 2.
#define PLOTWISE_COUNT_COMMAND(name, number, text) ++named[number];
  PLOTWISE_COMMANDS(PLOTWISE_COUNT_COMMAND)
#undef PLOTWISE_COUNT_COMMAND
  for (const auto& [number, count] : named) EXPECT_EQ(count, 1) << number;
  for (const GcToolCommand& command : GcToolCommands()) {
    // Each tool command's number must be one of the named numbers, counted exactly once.
    EXPECT_EQ(named.count(command.id), 1u) << command.id;
    // Kinds 2 to 6 and kinds above 100 make nothing.
    EXPECT_TRUE(command.kind == kControllerNeutral || (command.kind >= kControllerFlipHorizontal &&
                                                       command.kind <= kControllerDrawRotationAxis))
        << command.id;
  }
}

TEST(GcCommandTable, CommandsSelectTheirKindsInTheirScopes) {
  constexpr GcCommandScope kAll = GcCommandScope::kAllTools;
  constexpr GcCommandScope kSel = GcCommandScope::kSelectionTools;
  // Each row is an expected table entry {number, kind, scope}, compared field by field with what
  // the lookup returns.
  const GcToolCommand cases[] = {
      {kFreeLine, 25, kAll}, {32858, 31, kAll}, {32778, 32, kAll}, {32844, 62, kAll}, {33032, 100, kAll},
      {32826, 85, kAll},     {32850, 86, kAll}, {32777, 1, kAll},  {kFlipHorizontal, 7, kSel},
      {32809, 17, kSel},     {32973, 21, kSel}, {32974, 20, kSel}, {57856, 83, kSel}, {32849, 84, kSel},
  };
  for (const GcToolCommand& c : cases) {
    const GcToolCommand* found = GcFindToolCommand(c.id);
    ASSERT_NE(found, nullptr) << c.id;
    EXPECT_EQ(found->kind, c.kind) << c.id;
    EXPECT_EQ(found->scope, c.scope) << c.id;
  }
}

// `GcLifecycleOfKind` is keyed by kind, not by command, so kinds such as 9, 12, 22 and 23 are
// checked without their commands.
TEST(GcCommandTable, LifecyclesOfTheKinds) {
  const std::pair<int, GcToolLifecycle> cases[] = {
      {1, GcToolLifecycle::kSelection},    {7, GcToolLifecycle::kOneShot},        {9, GcToolLifecycle::kSticky},
      {12, GcToolLifecycle::kOneShot},     {13, GcToolLifecycle::kSelectionLike}, {17, GcToolLifecycle::kSelectionLike},
      {20, GcToolLifecycle::kOneShot},     {22, GcToolLifecycle::kSelectionLike}, {23, GcToolLifecycle::kSticky},
      {25, GcToolLifecycle::kSticky},      {84, GcToolLifecycle::kOneShot},       {85, GcToolLifecycle::kSticky},
  };
  for (const auto& [kind, lifecycle] : cases) EXPECT_EQ(GcLifecycleOfKind(kind), lifecycle) << kind;
}

// Numbers below 0.3 and up to 0.3 plus a little share one step. 0.31 already belongs to the next
// step, the one 0.5 maps to, and 0.75 rounds up to 1.0's step. Anything past 5.0 has no step and
// gives null.
TEST(GcCommandTable, ZoomMapsToTheSmallestStepAtOrAboveIt) {
  // A zoom worked out by arithmetic lands a little off its step and still
  // belongs to it.
  const std::pair<float, UINT> cases[] = {
      {0.1f, 33012},  {0.3f, 33012},  {0.3f + 1e-5f, 33012}, {0.31f, 33011}, {0.5f, 33011},        {0.75f, 32815},
      {1.0f, 32815},  {1.5f, 33013},  {2.0f, 33014},         {3.0f, 33015},  {4.0f + 2e-4f, 33016}, {5.0f, 33017},
  };
  for (const auto& [zoom, id] : cases) {
    const GcZoomCommand* step = GcZoomCommandFor(zoom);
    ASSERT_NE(step, nullptr) << zoom;
    EXPECT_EQ(step->id, id) << zoom;
  }
  EXPECT_EQ(GcZoomCommandFor(5.01f), nullptr);
}

// Binding null leaves 100 unbound, so `&first` is the first real binding and `&second` is ignored.
// A number never registered answers null.
TEST(GcCommandMap, FirstBindingWinsAndNullBindsNothing) {
  GcController owner, first, second;
  owner.RegisterCommand(100, nullptr);
  owner.RegisterCommand(100, &first);
  owner.RegisterCommand(100, &second);
  EXPECT_EQ(owner.GetCommandTarget(100), &first);
  EXPECT_EQ(owner.GetCommandTarget(101), nullptr);
}

/// A selection tool (kind 1) and a few tools of each lifecycle.
class ToolCommandTest : public RoutingTest {
 protected:
  // Tools with default options act as sticky (line, circle). Flip and group finish as soon as they
  // are activated, and neutral and front answer selection commands. The receiver writes the
  // `Changing`/`Changed` notices into the same log as the tools' own events.
  void SetUp() override {
    AddTool(kControllerNeutral, "neutral", {.offersSelectionCommands = true});
    AddTool(25, "line");
    AddTool(45, "circle");
    AddTool(7, "flip", {.oneShot = true});
    AddTool(11, "group", {.oneShot = true});
    AddTool(13, "front", {.offersSelectionCommands = true});
    Controllers().AddReceiver(&switches);
  }
  void TearDown() override {
    Controllers().Stop();
    Controllers().RemoveReceiver(&switches);
    RoutingTest::TearDown();
  }
  // Names the active tool as `LoggingTool` reports it, so the tests compare readable names instead
  // of pointers.
  static std::string Active() { return LoggingTool::NameOf(Controllers().GetActiveController()); }

  ToolSwitchLog switches{log};
};

// Before `Start`, no controller is active, so the command is refused and its update reports
// neither enabled nor disabled.
TEST_F(ToolCommandTest, WithoutAnActiveControllerNothingIsAnswered) {
  EXPECT_FALSE(Controllers().OnCommand(kFreeLine));
  EXPECT_EQ(UpdateOf(kFreeLine), "unhandled -");
  EXPECT_EQ(Controllers().GetActiveController(), nullptr);
}

// `Start` makes a controller for each registered kind (each logs its `Initialize`) and then leaves
// the selection tool active, which offers the tool commands.
TEST_F(ToolCommandTest, StartActivatesTheSelectionToolAndMakesEveryExistingTool) {
  Controllers().Start();
  EXPECT_EQ(Controllers().GetActiveKind(), kControllerNeutral);
  for (const char* made : {"line.Initialize", "circle.Initialize", "flip.Initialize", "front.Initialize"}) {
    EXPECT_NE(std::find(log.begin(), log.end(), made), log.end()) << made;
  }
  EXPECT_EQ(UpdateOf(kFreeLine), "handled enabled");
  EXPECT_EQ(UpdateOf(kCmdEndDrawing), "handled enabled");
}

// While a sticky tool is active, its own command shows checked. Choosing another tool's command
// switches straight to it, and choosing the active tool's command again returns to neutral.
TEST_F(ToolCommandTest, StickyToolShowsItsCommandCheckedAndItTogglesBack) {
  Controllers().Start();
  ASSERT_TRUE(Controllers().OnCommand(kFreeLine));
  EXPECT_EQ(Active(), "line");
  EXPECT_EQ(UpdateOf(kFreeLine), "handled enabled checked");
  EXPECT_EQ(UpdateOf(kCircle), "handled enabled");

  ASSERT_TRUE(Controllers().OnCommand(kCircle));  // straight to another tool
  EXPECT_EQ(Active(), "circle");
  EXPECT_EQ(UpdateOf(kFreeLine), "handled enabled");

  ASSERT_TRUE(Controllers().OnCommand(kCircle));  // its own command again
  EXPECT_EQ(Active(), "neutral");
  EXPECT_EQ(UpdateOf(kCircle), "handled enabled");
}

// A sticky tool toggles back to neutral. A one-shot tool has already handed control back to
// neutral, so repeating its command lands there again. A selection-like tool stays active when its
// command repeats. `SelectNeutral` resets the state between cases.
TEST_F(ToolCommandTest, EachLifecycleEndsWhereItShould) {
  struct Case {
    UINT command;
    const char* activeAfter;
    const char* shownWhileThere;
    const char* activeAfterAgain;
  };
  const Case cases[] = {
      {kFreeLine, "line", "handled enabled checked", "neutral"},
      {kFlipHorizontal, "neutral", "handled enabled", "neutral"},
      {kBringToFront, "front", "handled enabled", "front"},
  };
  Controllers().Start();
  for (const Case& c : cases) {
    ASSERT_TRUE(Controllers().OnCommand(c.command)) << c.command;
    EXPECT_EQ(Active(), c.activeAfter) << c.command;
    EXPECT_EQ(UpdateOf(c.command), c.shownWhileThere) << c.command;
    ASSERT_TRUE(Controllers().OnCommand(c.command)) << c.command;
    EXPECT_EQ(Active(), c.activeAfterAgain) << c.command;
    Controllers().SelectNeutral();
  }
}

// Each switch is framed by `Changing` and `Changed` around the old tool's `Deactivate` and the new
// tool's `Activate`. The one-shot's return runs as a second full switch inside the same command,
// which leaves flip as the previous controller and neutral as both the active and pending one.
TEST_F(ToolCommandTest, OneShotToolReturnsToTheSelectionToolAfterItsOwnSwitchEnds) {
  Controllers().Start();
  GcController* neutral = ToolOf(kControllerNeutral);
  log.clear();

  ASSERT_TRUE(Controllers().OnCommand(kFlipHorizontal));

  EXPECT_EQ(log, (EventLog{"Changing(neutral)", "neutral.Deactivate", "flip.Activate", "Changed(flip)",
                           "Changing(flip)", "flip.Deactivate", "neutral.Activate", "Changed(neutral)"}));
  EXPECT_EQ(Controllers().GetActiveController(), neutral);
  EXPECT_EQ(Controllers().GetPreviousController(), ToolOf(7));
  EXPECT_EQ(Controllers().GetPendingController(), neutral);
}

// A refused command must not start a switch at all, so the log stays empty and neutral stays
// active.
TEST_F(ToolCommandTest, CommandsOfToolsNobodyMakesAreDisabledUntilTheToolExists) {
  Controllers().Start();
  EXPECT_EQ(UpdateOf(kPerpendicular), "unhandled disabled");
  log.clear();
  EXPECT_FALSE(Controllers().OnCommand(kPerpendicular));
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(Active(), "neutral");

  // Nothing was bound for it: the next activation picks up a new tool.
  AddTool(26, "perpendicular");
  Controllers().SelectNeutral();
  EXPECT_EQ(UpdateOf(kPerpendicular), "handled enabled");
}

// Once the line tool is active, neither selection command is offered, and both are refused without
// switching tools.
TEST_F(ToolCommandTest, SelectionCommandsAreOfferedOnlyBySelectionTools) {
  Controllers().Start();
  EXPECT_EQ(UpdateOf(kFlipHorizontal), "handled enabled");
  Controllers().OnCommand(kFreeLine);
  EXPECT_EQ(UpdateOf(kFlipHorizontal), "unhandled disabled");
  EXPECT_FALSE(Controllers().OnCommand(kFlipHorizontal));
  EXPECT_EQ(Active(), "line");
  Controllers().OnCommand(kBringToFront);  // not offered by the line tool either
  EXPECT_EQ(Active(), "line");
}

// Setting `options.enabled` to false makes the tool refuse activation: its command is disabled and
// refused with no switch events. Setting it back to true re-enables the command at once.
TEST_F(ToolCommandTest, ToolThatMayNotBecomeActiveIsDisabledAndStaysInactive) {
  Controllers().Start();
  ToolOf(11)->options.enabled = false;
  EXPECT_EQ(UpdateOf(kGroup), "unhandled disabled");
  log.clear();
  EXPECT_FALSE(Controllers().OnCommand(kGroup));
  EXPECT_TRUE(log.empty());

  ToolOf(11)->options.enabled = true;
  EXPECT_EQ(UpdateOf(kGroup), "handled enabled");
}

}  // namespace
