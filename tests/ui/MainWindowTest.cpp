/*
 * Drives the real main window on the offscreen toolkit platform, with a fake application target
 * and the routing test kit's tools and views. Each test builds a MainWindow from the fake app and
 * a profile, then drives it through menu actions, key clicks, mouse events or direct calls. It
 * then checks where commands land, which items are enabled or checked, what the status bar says
 * and what goes into the profile. Small helpers walk the menu bar's action tree by caption or
 * command number and flatten a popup into a list of numbers, so expected menus can be written as
 * plain vectors. Routing is checked in order: an active tool is offered a command first, and the
 * fake app only records what reaches it.
 */
#include "ui/MainWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <set>
#include <QDesktopServices>
#include <QDockWidget>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QToolBar>
#include <QUrl>

#include "../common/QtApplication.h"
#include "../common/RoutingTestKit.h"
#include "app/AppCommandTarget.h"
#include "ui/GvPageWidget.h"
#include "ui/MainAboutBox.h"
#include "ui/MainMenus.h"
#include "ui/MainStatusBar.h"
#include "ui/MainZoomCombo.h"
#include "app/PlotwiseSettings.h"
#include "app/Version.h"
#include "controllers/GcCommandTable.h"
#include "platform/testing/GkMemoryProfile.h"

namespace {

/// The application side of the routing: records what reaches it and,
/// like the application, takes the file and program commands.
class FakeApp : public AppCommandTarget {
 public:
  // Records every command that reaches the application and claims only the inclusive range
  // kCmdFileNew to kCmdAppExit; returning false for the rest tells the caller the command went
  // unhandled.
  bool OnAppCommand(UINT id) override {
    commands.push_back(id);
    return id >= kCmdFileNew && id <= kCmdAppExit;
  }
  // Logs each update query even when it declines. Until answersUpdates is set it returns false, so
  // an item nobody answers for stays disabled; afterwards it enables whatever it is asked about.
  bool OnUpdateAppCommand(UINT id, GkCmdUI* cmdUI) override {
    asked.push_back(id);
    if (!answersUpdates) return false;
    cmdUI->Enable(true);
    return true;
  }
  // Backs the school-type setting the main frame forwards here; it starts at 3, so a test that
  // sets 2 can see the change arrive.
  int GetSchoolType() const override { return schoolType; }
  void SetSchoolType(int type) override { schoolType = type; }

  // Command numbers in arrival order; tests compare the whole vector, so order and duplicates both
  // count.
  std::vector<UINT> commands;
  // Every update query in order, so counting one number shows how many popup openings asked about
  // it.
  std::vector<UINT> asked;
  bool answersUpdates = false;
  int schoolType = 3;
};

/// The command item with this number anywhere below menu, or null.
QAction* FindCommand(const QWidget* menu, UINT id) {
  // Depth-first: a submenu is searched fully before its later siblings, so with a duplicated
  // number the first one in menu order wins. Separators are skipped before their command number is
  // read.
  for (QAction* action : menu->actions()) {
    if (action->menu() != nullptr) {
      if (QAction* found = FindCommand(action->menu(), id)) return found;
    } else if (!action->isSeparator() && ActionCommandId(action) == id) {
      return action;
    }
  }
  // Null when nothing below matches, including for an empty menu.
  return nullptr;
}

/// The popup reached from the menu bar through these captions.
QMenu* PopupAt(const QMenuBar* bar, std::initializer_list<QString> path) {
  // Each caption is matched only among the current widget's submenu items. If two share a caption,
  // the last one wins because the loop keeps overwriting menu. A missing caption ends the walk
  // with null, and so does an empty path.
  const QWidget* current = bar;
  QMenu* menu = nullptr;
  for (const QString& caption : path) {
    // Reset at each level, so a popup found at an earlier level cannot satisfy a later caption.
    menu = nullptr;
    for (QAction* action : current->actions()) {
      if (action->menu() != nullptr && action->text() == caption) menu = action->menu();
    }
    if (menu == nullptr) return nullptr;
    // Descend: the next caption is looked up among this popup's items.
    current = menu;
  }
  return menu;
}

/// Command numbers in order, 0 for a separator, -1 for a popup.
std::vector<long> ItemsOf(const QWidget* menu) {
  std::vector<long> items;
  // Only direct items are listed, and a submenu becomes -1 without being opened; long holds both
  // the unsigned command numbers and the negative marker.
  for (const QAction* action : menu->actions()) {
    if (action->menu() != nullptr) {
      items.push_back(-1);
    } else {
      items.push_back(action->isSeparator() ? 0 : static_cast<long>(ActionCommandId(action)));
    }
  }
  return items;
}

// Captions of the direct submenus only, in menu order; plain items and separators add nothing, so
// a menu without popups gives an empty list.
QStringList TitlesOf(const QWidget* menu) {
  QStringList titles;
  for (const QAction* action : menu->actions()) {
    if (action->menu() != nullptr) titles.push_back(action->text());
  }
  return titles;
}

/// Opens and closes a popup, so that it brings its items up to date.
void OpenAndClose(QMenu* menu) {
  // QMenu::popup emits the menu's about-to-show signal, which is what triggers the refresh; the
  // position does not matter, and hiding at once leaves no popup open for the next step.
  menu->popup(QPoint(0, 0));
  menu->hide();
}

/// Receives the addresses the desktop would open.
class UrlCatcher : public QObject {
  Q_OBJECT

 public:
  // Every address passed to Open, in order; it is compared whole, so an extra open (for instance
  // from the right click) would show.
  std::vector<QUrl> urls;

 public slots:
  // Declared as a slot so QDesktopServices::setUrlHandler can invoke it by the method name "Open".
  void Open(const QUrl& url) { urls.push_back(url); }
};

/// The real window on the offscreen platform, fed real toolkit events.
class MainWindowTest : public RoutingTest {
 protected:
  // Widgets need an application object before any of them is constructed, so one is set up for the
  // whole suite rather than per test.
  static void SetUpTestSuite() { EnsureQtApplication<QApplication>(); }

  /// Makes a general controller the active tool, so the commands every
  /// tool answers (palettes, zoom) are answered.
  void ActivateGeneralTool() {
    AddTool(1, "neutral");
    Controllers().SelectNeutral();
  }

  // gtest builds a fresh fixture per test, so recorded commands and answersUpdates never carry
  // over between tests.
  FakeApp app;
  // Profile the window reads and writes its placement and bar layout through; being per test, only
  // the two windows of the layout test share one.
  GkMemoryProfile profile;
};

TEST_F(MainWindowTest, TitleComesFromTheDocumentTemplate) {
  MainWindow window(app, profile);
  EXPECT_EQ(window.windowTitle().toStdString(), "無題 - Zelvo 図形ﾉｰﾄ");
}

TEST_F(MainWindowTest, ToolkitMouseEventsReachTheToolAsPageCoordinates) {
  MainWindow window(app, profile);
  window.show();
  // Mouse input goes to the page view's viewport, the widget that receives mouse events in a
  // scroll area.
  QWidget* client = window.GetPageView()->viewport();
  MouseLog mouse(log);
  Views().AddMouseReceiver(&mouse);

  // A new view shows the page at 150% from the client area's corner.
  const QPoint start(100, 100);
  // The click alone yields down, up and click. The press, move and release that follow make a drag
  // whose start is reported at the press point.
  QTest::mouseClick(client, Qt::LeftButton, Qt::NoModifier, start);
  QTest::mousePress(client, Qt::LeftButton, Qt::NoModifier, start);
  QTest::mouseMove(client, start + QPoint(20, 0));
  QTest::mouseRelease(client, Qt::LeftButton, Qt::NoModifier, start + QPoint(20, 0));
  Views().RemoveMouseReceiver(&mouse);

  // The 20-pixel move to the right shows up as 2116 - 1763 = 353 page units in x, with y unchanged
  // at 1764.
  EXPECT_EQ(log, (EventLog{"LButtonDown(1763,1764)", "LButtonUp(1763,1764)", "Click(1763,1764)",
                           "LButtonDown(1763,1764)", "MouseMove(2116,1764)", "BeginDrag(1763,1764)",
                           "Drag(2116,1764)", "LButtonUp(2116,1764)", "EndDrag(2116,1764)"}));
}

TEST_F(MainWindowTest, RightClickOnThePageOpensTheContextMenuUnlessTheToolTakesIt) {
  AddController(1, "neutral");
  Controllers().SelectNeutral();
  MainWindow window(app, profile);
  window.show();
  QWidget* client = window.GetPageView()->viewport();
  // With the tool not claiming the right button, a right press on the page opens the context menu.
  QTest::mousePress(client, Qt::RightButton, Qt::NoModifier, QPoint(50, 60));
  EXPECT_TRUE(window.GetContextMenu()->isVisible());
  window.GetContextMenu()->hide();

  // Once the active tool claims the right button, the press goes to the tool instead and the menu
  // stays hidden.
  ControllerOf(1)->handlesRightButton = true;
  MouseLog mouse(log);
  // Cleared after the MouseLog is built, so only the second press is compared.
  log.clear();
  QTest::mousePress(client, Qt::RightButton, Qt::NoModifier, QPoint(50, 60));
  EXPECT_FALSE(window.GetContextMenu()->isVisible());
  EXPECT_EQ(log, (EventLog{"RButtonDown(882,1058)"}));  // heard by the tool, which listens while active
}

TEST_F(MainWindowTest, PointerOverThePageShowsTheToolsPrompt) {
  AddController(1, "neutral");
  Controllers().SelectNeutral();
  // The prompt is given as a command number; the status bar shows that number's status text, the
  // same text CommandStatusText(32775) returns in the status-text test.
  ControllerOf(1)->SetPrompt(32775);
  MainWindow window(app, profile);
  window.show();
  QWidget* client = window.GetPageView()->viewport();
  // A move with no button held, sent straight to the viewport, so only hover handling runs.
  QMouseEvent move(QEvent::MouseMove, QPointF(40, 40), client->mapToGlobal(QPointF(40, 40)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(client, &move);
  EXPECT_EQ(window.GetStatusBar()->Message(), "ﾌﾘｰ直線を描画");
}

// --- Menus ------------------------------------------------------------------

TEST_F(MainWindowTest, MenuBarHoldsTheSixPopupsInOrder) {
  MainWindow window(app, profile);
  // TitlesOf counts only submenus, so this checks the order of the six top-level popups and
  // nothing else.
  EXPECT_EQ(TitlesOf(window.menuBar()),
            (QStringList{"ﾌｧｲﾙ(&F)", "編集(&E)", "表示(&V)", "描画(&D)", "加工(&P)", "ﾍﾙﾌﾟ(&H)"}));
  EXPECT_EQ(TitlesOf(PopupAt(window.menuBar(), {"描画(&D)"})),
            (QStringList{"線(&L)", "四角形(&R)", "三角形(&T)", "多角形(&P)", "円(&E)", "３点指定円(&H)",
                         "接線・中心線(&N)", "格子(&G)", "ﾏｰｸ(&M)", "点(&I)", "分点・線(&D)", "ｽﾌﾟﾚｰ等(&S)",
                         "立体風(&F)", "文字・数式(&N)", "関数ｸﾞﾗﾌ(&A)", "数直線(&U)"}));
  EXPECT_EQ(TitlesOf(PopupAt(window.menuBar(), {"加工(&P)"})),
            (QStringList{"回転(&R)", "順序ほか(&G)", "頂点編集(&V)", "対称移動(&M)"}));
}

TEST_F(MainWindowTest, MenuItemsCarryTheirCommandsAndCaptions) {
  // Path of popup captions from the bar, the expected command number and the expected caption as
  // UTF-8.
  struct Case {
    std::initializer_list<QString> path;
    UINT id;
    const char* caption;
  };
  const Case cases[] = {
      {{"ﾌｧｲﾙ(&F)"}, 57600, "新規作成(&N)\tCtrl+N"},
      {{"ﾌｧｲﾙ(&F)"}, 57603, "保存"},  // the short name of its status text
      {{"ﾌｧｲﾙ(&F)"}, 33022, "拡張ﾒﾀﾌｧｲﾙの保存"},
      {{"ﾌｧｲﾙ(&F)"}, 57665, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)"},
      {{"編集(&E)"}, 57637, "貼り付け(&P)\tCtrl+V"},
      {{"編集(&E)"}, 32968, "ﾌｧｲﾙから貼り付け(&R)..."},
      {{"表示(&V)"}, 32989, "よく使う機能 ﾊﾟﾚｯﾄ(&F)"},
      {{"表示(&V)", "拡大・縮小(&K)"}, 33017, "500%(&H)"},
      {{"表示(&V)", "校種(&A)"}, 33028, "中学(&J)"},
      {{"描画(&D)", "線(&L)"}, 32775, "ﾌﾘｰ(&F)"},
      {{"描画(&D)", "ﾏｰｸ(&M)"}, 32842, "角度(○重)(&A)"},
      {{"描画(&D)", "立体風(&F)"}, 32838, "四角柱(&Q)"},
      {{"描画(&D)"}, 32777, "解除(&C)"},
      {{"加工(&P)", "対称移動(&M)"}, 32856, "点対称(&P)"},
      {{"ﾍﾙﾌﾟ(&H)"}, 57664, "Zelvo 図形ノート のﾊﾞｰｼﾞｮﾝ情報(&A)..."},
  };
  MainWindow window(app, profile);
  for (const Case& c : cases) {
    // Labels each failure with the command number, since the loop alone would report only the
    // source line.
    SCOPED_TRACE(c.id);
    const QMenu* menu = PopupAt(window.menuBar(), c.path);
    ASSERT_NE(menu, nullptr);
    const QAction* item = FindCommand(menu, c.id);
    ASSERT_NE(item, nullptr);
    // The item must sit directly in the popup the path names; FindCommand alone would also accept
    // an item nested deeper.
    EXPECT_EQ(item->parent(), menu);
    // Where a key is bound, the caption carries the key text after a tab.
    EXPECT_EQ(item->text(), QString::fromUtf8(c.caption));
  }
}

TEST_F(MainWindowTest, PopupsListTheirCommandsInMenuOrder) {
  MainWindow window(app, profile);
  const QMenuBar* bar = window.menuBar();
  // 0 marks a separator and -1 a popup, as ItemsOf encodes them; with no recent files, the single
  // 57616 entry is the placeholder the recent-files test later replaces.
  EXPECT_EQ(ItemsOf(PopupAt(bar, {"ﾌｧｲﾙ(&F)"})),
            (std::vector<long>{57600, 57601, 57603, 57604, 0, 33019, 33022, 0, 57607, 57609, 57606, 0, 32969, 0, 57616, 0, 57665}));
  EXPECT_EQ(ItemsOf(PopupAt(bar, {"編集(&E)"})),
            (std::vector<long>{57643, 57644, 0, 57635, 57634, 57637, 57639, 32772, 0, 57856, 57857, 0, 32968}));
  // The zoom popup is the eleventh item: the tool bar's zoom list is made from it.
  EXPECT_EQ(ItemsOf(PopupAt(bar, {"表示(&V)"})),
            (std::vector<long>{59392, 59393, 0, 32812, 32988, 32987, 32813, 32989, 32810, 0, -1, 0, 33004, 33005, 0,
                               -1, -1}));
  EXPECT_EQ(ItemsOf(PopupAt(bar, {"描画(&D)", "線(&L)"})),
            (std::vector<long>{32775, 32792, 32827, 32858, 32828, 32857, 32848, 32996}));
  EXPECT_EQ(ItemsOf(PopupAt(bar, {"描画(&D)", "ｽﾌﾟﾚｰ等(&S)"})), (std::vector<long>{32860, 32778, 32776}));
  EXPECT_EQ(ItemsOf(PopupAt(bar, {"加工(&P)", "順序ほか(&G)"})),
            (std::vector<long>{32798, 32799, 32804, 32806, 32807, 32808}));
}

// The context menu is built separately from the menu bar but reuses the same command numbers.
TEST_F(MainWindowTest, ContextMenuOffersTheEditAndGroupCommands) {
  MainWindow window(app, profile);
  const QMenu* menu = window.GetContextMenu();
  EXPECT_EQ(menu->title(), "右ｸﾘｯｸﾒﾆｭｰ");
  std::vector<long> commands;
  // Separators are dropped so only command order is compared: the edit popup's ten commands in the
  // same order, then 32798 and 32799 from the order popup.
  for (const long item : ItemsOf(menu)) {
    if (item != 0) commands.push_back(item);
  }
  EXPECT_EQ(commands, (std::vector<long>{57643, 57644, 57635, 57634, 57637, 57639, 32772, 57856, 57857, 32968, 32798, 32799}));
  EXPECT_EQ(FindCommand(menu, 32799)->text(), "ｸﾞﾙｰﾌﾟ解除(&E)");
  EXPECT_EQ(FindCommand(menu, 57634)->text(), "ｺﾋﾟｰ(&C)\tCtrl+C");
}

// Every item tells the status bar what it does, and every tool command
// has the short name its palette button and tool tip show.
TEST_F(MainWindowTest, EveryCommandHasItsStatusTextAndToolTip) {
  MainWindow window(app, profile);
  std::vector<QMenu*> menus{window.GetContextMenu()};
  // Every top-level bar action is taken to be a popup and queued.
  for (QAction* top : window.menuBar()->actions()) menus.push_back(top->menu());
  // Breadth-first over every popup: the vector grows while it is walked, so it is indexed by
  // position, because push_back could invalidate iterators.
  for (std::size_t i = 0; i < menus.size(); ++i) {
    for (QAction* action : menus[i]->actions()) {
      if (action->menu() != nullptr) {
        menus.push_back(action->menu());
      } else if (!action->isSeparator()) {
        // First non-empty, so a missing text is reported with its number; then equal to the
        // table's text, so menus and the status bar agree.
        EXPECT_FALSE(action->statusTip().isEmpty()) << ActionCommandId(action);
        EXPECT_EQ(action->statusTip(), CommandStatusText(ActionCommandId(action)));
      }
    }
  }
  // Tool commands are checked through the table rather than the menus, so each one is covered
  // whether or not a menu shows it.
  for (const GcToolCommand& command : GcToolCommands()) {
    EXPECT_FALSE(CommandToolTip(command.id).isEmpty()) << command.id;
  }
  EXPECT_EQ(CommandStatusText(32775), "ﾌﾘｰ直線を描画");
  EXPECT_EQ(CommandToolTip(32775), "ﾌﾘｰ直線");
}

TEST_F(MainWindowTest, EveryMenuItemAndKeyIsANamedCommand) {
  std::set<UINT> named;
// PLOTWISE_COMMANDS expands the given macro once per command with its name, number and text; this
// definition keeps only the number.
#define PLOTWISE_NAME_COMMAND(name, number, text) named.insert(number);
  PLOTWISE_COMMANDS(PLOTWISE_NAME_COMMAND)
#undef PLOTWISE_NAME_COMMAND
  for (const auto entries : {MainMenuEntries(), ContextMenuEntries()}) {
    for (const MenuEntry& entry : entries) {
      // Only plain items carry a command to check; other entry kinds are skipped.
      if (entry.kind == MenuEntryKind::kItem) EXPECT_EQ(named.count(entry.id), 1u) << entry.id;
    }
  }
  for (const Accelerator& key : MainAccelerators()) EXPECT_EQ(named.count(key.id), 1u) << key.keys;
}

TEST_F(MainWindowTest, AcceleratorKeysCarryTheirCommands) {
  // Alternate keys map to the same number, for example Ctrl+C and Ctrl+Ins both to 57634, and
  // Ctrl+Y and Ctrl+Shift+Z both to 57644.
  const std::pair<const char*, UINT> keys[] = {
      {"Ctrl+C", 57634}, {"Ctrl+Ins", 57634},     {"Shift+Del", 57635}, {"Ctrl+X", 57635}, {"Del", 32772},
      {"Ctrl+V", 57637}, {"Shift+Ins", 57637},    {"Ctrl+A", 57642},    {"Ctrl+Z", 57643}, {"Alt+Backspace", 57643},
      {"Ctrl+N", 57600}, {"Ctrl+O", 57601},       {"F6", 57680},        {"Shift+F6", 57681},
      {"Ctrl+Y", 57644}, {"Ctrl+Shift+Z", 57644},
  };
  MainWindow window(app, profile);
  for (const auto& [text, id] : keys) {
    SCOPED_TRACE(text);
    const QKeySequence key(QString::fromLatin1(text));
    std::vector<UINT> owners;
    // Every action in the window is searched, hidden ones included, so a key bound twice anywhere
    // shows up as two owners.
    for (const QAction* action : window.findChildren<QAction*>()) {
      if (action->shortcuts().contains(key)) owners.push_back(ActionCommandId(action));
    }
    // Exactly one owner: an empty list means the key is unbound, and two entries mean it is
    // ambiguous.
    EXPECT_EQ(owners, std::vector<UINT>{id});
  }
}

TEST_F(MainWindowTest, AcceleratorKeyRunsItsCommandOnlyWhenAvailable) {
  MainWindow window(app, profile);
  window.show();
  window.activateWindow();
  // Shortcuts fire only in the active window, so the test waits for activation before sending
  // keys.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

  QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);  // nobody enables undo
  EXPECT_TRUE(app.commands.empty());
  // From here the app enables whatever it is asked about. Ctrl+N goes through; Ctrl+V stays
  // blocked because its update query is never put to the app.
  app.answersUpdates = true;
  QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
  QTest::keyClick(&window, Qt::Key_V, Qt::ControlModifier);  // paste: only the tool may enable it
  // Only Ctrl+N arrived; the earlier Ctrl+Z was dropped before reaching OnAppCommand.
  EXPECT_EQ(app.commands, std::vector<UINT>{57600});
}

TEST_F(MainWindowTest, MenuInitRuleLeavesOurViewMenuWhole) {
  MainWindow window(app, profile);
  QMenu* view = PopupAt(window.menuBar(), {"表示(&V)"});
  // Snapshot taken before the mode entry is removed and the menu is initialised by opening it.
  const std::vector<long> before = ItemsOf(view);
  window.SetModeEntryPresent(false);
  OpenAndClose(view);
  // The view menu is third on the bar but has seventeen items, so the nine-item trim leaves it as
  // it was.
  EXPECT_EQ(ItemsOf(view), before);
}

TEST_F(MainWindowTest, MenuInitRuleTrimsANineItemThirdPopupWithoutModeEntry) {
  for (const bool modeEntry : {false, true}) {
    // A bare bar of three nine-item popups, rebuilt for each flag value so each run starts fresh.
    QMenuBar bar;
    for (const char* title : {"a", "b", "c"}) {
      QMenu* menu = bar.addMenu(QString::fromLatin1(title));
      for (UINT id = 1; id <= 9; ++id) SetActionCommandId(menu->addAction(QString::number(id)), id);
    }
    // The first popup gets kCmdPasteInstrument as a tenth item, yet it is expected back at nine
    // under both flag values, so the rule removes this item regardless of the mode entry.
    SetActionCommandId(bar.actions()[0]->menu()->addAction(QStringLiteral("instrument")), kCmdPasteInstrument);

    ApplyMenuInitRule(&bar, modeEntry);
    // Applying the rule twice checks that the trim does not compound: the third popup loses two
    // items once, not four.
    ApplyMenuInitRule(&bar, modeEntry);  // the menu is initialised every time it opens

    const std::vector<long> nine{1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(ItemsOf(bar.actions()[0]->menu()), nine);
    EXPECT_EQ(ItemsOf(bar.actions()[1]->menu()), nine);
    // Without the mode entry, the last two of the third popup's nine items, 8 and 9, are dropped,
    // leaving 9 - 2 = 7.
    EXPECT_EQ(ItemsOf(bar.actions()[2]->menu()), (modeEntry ? nine : std::vector<long>{1, 2, 3, 4, 5, 6, 7}));
  }
}

// --- Routing ----------------------------------------------------------------

TEST_F(MainWindowTest, CommandsReachTheActiveToolFirstThenTheApplication) {
  MainWindow window(app, profile);
  // With no tool selected, the command falls through to the application.
  FindCommand(window.menuBar(), 57600)->trigger();  // no tool yet
  EXPECT_EQ(app.commands, std::vector<UINT>{57600});

  AddController(1, "neutral");
  Controllers().SelectNeutral();
  log.clear();
  app.commands.clear();
  // Once a tool is active it takes both a menu-bar command and a context-menu command, and the app
  // hears neither.
  FindCommand(window.menuBar(), 32775)->trigger();
  FindCommand(window.GetContextMenu(), 32798)->trigger();
  EXPECT_EQ(log, (EventLog{"neutral.OnCommand 32775", "neutral.OnCommand 32798"}));
  EXPECT_TRUE(app.commands.empty());
}

TEST_F(MainWindowTest, UpdatesNobodyHandlesLeaveTheItemDisabled) {
  MainWindow window(app, profile);
  QMenu* edit = PopupAt(window.menuBar(), {"編集(&E)"});
  QAction* undo = FindCommand(edit, 57643);
  QAction* paste = FindCommand(edit, 57637);

  // Opening the popup asks about its items; nobody answers, so undo and paste stay disabled.
  OpenAndClose(edit);
  EXPECT_FALSE(undo->isEnabled());
  EXPECT_FALSE(paste->isEnabled());

  // With the app answering, undo becomes enabled but paste does not. The app was never asked about
  // paste, while undo's query reached it once per opening, two in all.
  app.answersUpdates = true;
  OpenAndClose(edit);
  EXPECT_TRUE(undo->isEnabled());
  EXPECT_FALSE(paste->isEnabled());
  EXPECT_EQ(std::count(app.asked.begin(), app.asked.end(), 57637u), 0);
  EXPECT_EQ(std::count(app.asked.begin(), app.asked.end(), 57643u), 2);
}

TEST_F(MainWindowTest, MenuItemsShowTheChecksOfTheActiveTool) {
  // Zoom 2.0 should check the 200% item, which the zoom list test pairs with 33014.
  FakeView view;
  view.zoom = 2.0f;
  MainWindow window(app, profile);
  // The fake view lives on this test's stack, so it is unregistered again before the test ends.
  Views().SetActiveView(&view);
  ActivateGeneralTool();
  QMenu* zoom = PopupAt(window.menuBar(), {"表示(&V)", "拡大・縮小(&K)"});
  OpenAndClose(zoom);
  for (QAction* item : zoom->actions()) {
    EXPECT_TRUE(item->isEnabled());
    // The general tool enables every zoom item, and exactly one of them is checked.
    EXPECT_EQ(item->isChecked(), ActionCommandId(item) == 33014) << ActionCommandId(item);
  }
  QMenu* viewMenu = PopupAt(window.menuBar(), {"表示(&V)"});
  // The view menu's checks follow ShowBar: the two bars hidden here lose their check, and the two
  // left alone keep theirs.
  window.ShowBar(kSelectBar, false);
  window.ShowBar(kCmdStatusBar, false);
  OpenAndClose(viewMenu);
  EXPECT_TRUE(FindCommand(viewMenu, kCmdDrawToolBar)->isChecked());
  EXPECT_FALSE(FindCommand(viewMenu, kCmdSelectBar)->isChecked());
  EXPECT_TRUE(FindCommand(viewMenu, kCmdToolBar)->isChecked());
  EXPECT_FALSE(FindCommand(viewMenu, kCmdStatusBar)->isChecked());
  Views().SetActiveView(nullptr);
}

// --- Tool bar and zoom list ------------------------------------------------------

TEST_F(MainWindowTest, ZoomListOffersTheZoomCommands) {
  MainWindow window(app, profile);
  // The list lives on the main tool bar; each entry carries the number of the matching zoom item,
  // which is not ascending numeric order.
  const MainZoomCombo* list = window.GetZoomList();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->parentWidget(), window.GetToolBar());
  QStringList captions;
  std::vector<UINT> ids;
  for (int i = 0; i < list->count(); ++i) {
    captions.push_back(list->itemText(i));
    ids.push_back(list->CommandAt(i));
  }
  EXPECT_EQ(captions, (QStringList{"30%", "50%", "100%", "150%", "200%", "300%", "400%", "500%"}));
  EXPECT_EQ(ids, (std::vector<UINT>{33012, 33011, 32815, 33013, 33014, 33015, 33016, 33017}));
}

TEST_F(MainWindowTest, ZoomListShowsTheZoomOfTheViewAtIdle) {
  // 0.3 and 5.0 match steps exactly; 0.75 lies halfway between the 50% and 100% steps and shows
  // 100%; 6.0, above the largest step, shows an empty text.
  const std::pair<float, const char*> cases[] = {{0.3f, "30%"}, {0.75f, "100%"}, {5.0f, "500%"}, {6.0f, ""}};
  FakeView view;
  MainWindow window(app, profile);
  Views().SetActiveView(&view);
  ActivateGeneralTool();
  for (const auto& [zoom, shown] : cases) {
    view.zoom = zoom;
    // The list is refreshed on idle, so each case calls Idle before reading it.
    Views().Idle();
    EXPECT_EQ(window.GetZoomList()->currentText(), QString::fromUtf8(shown)) << zoom;
  }
  Views().SetActiveView(nullptr);
}

TEST_F(MainWindowTest, ChoosingAZoomSendsItsCommandToTheActiveTool) {
  MainWindow window(app, profile);
  window.show();
  AddController(1, "neutral");
  Controllers().SelectNeutral();
  log.clear();
  MainZoomCombo* list = window.GetZoomList();
  // Row 1 is 50%, command 33011; choosing it with Return closes the popup and sends the command to
  // the active tool, not to the app.
  list->showPopup();
  QAbstractItemView* items = list->view();
  items->setCurrentIndex(list->model()->index(1, 0));
  QTest::keyClick(items, Qt::Key_Return);
  EXPECT_FALSE(items->isVisible());
  EXPECT_EQ(log, EventLog{"neutral.OnCommand 33011"});
  EXPECT_TRUE(app.commands.empty());
}

TEST_F(MainWindowTest, ToolBarButtonsFollowTheRoutingAtIdle) {
  MainWindow window(app, profile);
  QAction* open = FindCommand(window.GetToolBar(), kCmdFileOpen);
  ASSERT_NE(open, nullptr);
  // The open button carries the short name as its tool tip and an icon.
  EXPECT_EQ(open->toolTip(), "開く");
  EXPECT_FALSE(open->icon().isNull());

  // At idle the button is disabled until the app answers updates. The paste button stays disabled
  // even then, because its query never reaches the app.
  Views().Idle();
  EXPECT_FALSE(open->isEnabled());
  app.answersUpdates = true;
  Views().Idle();
  EXPECT_TRUE(open->isEnabled());
  EXPECT_FALSE(FindCommand(window.GetToolBar(), kCmdPaste)->isEnabled());
}

// --- Bars --------------------------------------------------------------------------

TEST_F(MainWindowTest, PalettesDockWhereTheyBelongAndToggleThroughTheMainFrame) {
  // Bar number, the menu command that toggles it, its dock title as UTF-8 and the dock area it
  // starts in.
  struct Case {
    int bar;
    UINT command;
    const char* title;
    Qt::DockWidgetArea area;
  };
  const Case cases[] = {
      {kPropertyBar, kCmdPropertyBar, "ﾌﾟﾛﾊﾟﾃｨ ﾊﾟﾚｯﾄ", Qt::RightDockWidgetArea},
      {kDrawToolBar, kCmdDrawToolBar, "描画･編集 ﾊﾟﾚｯﾄ", Qt::LeftDockWidgetArea},
      {kSelectBar, kCmdSelectBar, "選択ﾎﾞﾀﾝ ﾊﾟﾚｯﾄ", Qt::LeftDockWidgetArea},
      {kChangeBar, kCmdChangeBar, "切り替え ﾊﾟﾚｯﾄ", Qt::TopDockWidgetArea},
      {kShortcutBar, kCmdShortcutBar, "よく使う機能 ﾊﾟﾚｯﾄ", Qt::BottomDockWidgetArea},
      {kGuidanceBar, kCmdGuidanceBar, "操作手順ｶﾞｲﾀﾞﾝｽ", Qt::BottomDockWidgetArea},
  };
  MainWindow window(app, profile);
  // The window is registered as the main frame by the time construction finishes; the toggles
  // below go through that pointer.
  ASSERT_EQ(GcMainFrame::Get(), &window);
  // Palette commands are answered by the general tool, so it must be active before the menu
  // commands are triggered.
  ActivateGeneralTool();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bar);
    QDockWidget* dock = window.FindPalette(c.bar);
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(dock->windowTitle(), QString::fromUtf8(c.title));
    EXPECT_EQ(window.dockWidgetArea(dock), c.area);
    EXPECT_TRUE(GcMainFrame::Get()->IsBarVisible(c.bar));

    GcMainFrame::Get()->ShowBar(c.bar, false);
    EXPECT_TRUE(dock->isHidden());
    EXPECT_FALSE(GcMainFrame::Get()->IsBarVisible(c.bar));
    // The menu command brings a hidden palette back.
    FindCommand(window.menuBar(), c.command)->trigger();
    EXPECT_FALSE(dock->isHidden());
  }
  // The drawing tool palette sits above the selection palette.
  window.show();
  // Dock geometry is laid out only once the window is shown, so the stacking check comes after
  // show().
  EXPECT_LT(window.FindPalette(kDrawToolBar)->geometry().bottom(), window.FindPalette(kSelectBar)->geometry().top());
  // The edit dialog bar exists as a palette too, though it is not among the cases above.
  EXPECT_NE(window.FindPalette(kEditDialogBar), nullptr);
}

TEST_F(MainWindowTest, ToolBarAndStatusBarToggleFromTheViewMenu) {
  MainWindow window(app, profile);
  // Each command toggles: one trigger hides its bar and a second shows it again.
  FindCommand(window.menuBar(), kCmdToolBar)->trigger();
  FindCommand(window.menuBar(), kCmdStatusBar)->trigger();
  EXPECT_TRUE(window.GetToolBar()->isHidden());
  EXPECT_TRUE(window.GetStatusBar()->isHidden());
  // The status bar is also reachable by number 59393 through FindBar.
  EXPECT_EQ(window.GetStatusBar(), window.FindBar(59393));
  FindCommand(window.menuBar(), kCmdStatusBar)->trigger();
  EXPECT_FALSE(window.GetStatusBar()->isHidden());
}

TEST_F(MainWindowTest, MainFrameSettingsAreTheApplications) {
  MainWindow window(app, profile);
  // Setting through the main frame lands in the fake app's field, and reading back returns the
  // same value.
  GcMainFrame::Get()->SetSchoolType(2);
  EXPECT_EQ(app.schoolType, 2);
  EXPECT_EQ(GcMainFrame::Get()->GetSchoolType(), 2);
}

TEST_F(MainWindowTest, LayoutAndRestoredRectangleAreKeptInTheProfile) {
  {
    // The first window lives in a block, so it is closed and destroyed before the profile is read.
    MainWindow first(app, profile);
    first.setGeometry(40, 50, 500, 400);
    first.show();
    first.ShowBar(kShortcutBar, false);
    first.ShowBar(kCmdStatusBar, false);
    // Maximising changes the geometry, but the stored rectangle must be the normal one, not the
    // maximised one.
    first.showMaximized();
    // Waits until the maximised size is applied, so the close really happens in the maximised
    // state.
    ASSERT_TRUE(QTest::qWaitFor([&first] { return first.geometry() != QRect(40, 50, 500, 400); }));
    first.close();
  }
  // Stored as left, top, right, bottom: 40 + 500 = 540 and 50 + 400 = 450, one past the last pixel
  // on each axis.
  const PlotwiseWindowSettings placement = PlotwiseWindowSettings::Read(profile);
  EXPECT_EQ((std::array{placement.left, placement.top, placement.right, placement.bottom}),
            (std::array{40, 50, 540, 450}));

  MainWindow second(app, profile);
  // The second window comes back at the normal rectangle. The two bars hidden by the first stay
  // hidden, and the others keep their own visibility.
  EXPECT_EQ(second.geometry(), QRect(40, 50, 500, 400));
  EXPECT_FALSE(second.IsBarVisible(kShortcutBar));
  EXPECT_FALSE(second.IsBarVisible(kCmdStatusBar));
  EXPECT_TRUE(second.IsBarVisible(kGuidanceBar));
  EXPECT_FALSE(second.IsBarVisible(kEditDialogBar));
}

TEST_F(MainWindowTest, UnknownBarStateLeavesTheBuiltInLayout) {
  // Five bytes the bar-state reader does not recognise; the window has to ignore them and keep its
  // built-in layout.
  const std::uint8_t junk[] = {1, 2, 3, 4, 5};
  profile.WriteBinary(PlotwiseBarSettings::kSection, PlotwiseBarSettings::kState, junk);
  MainWindow window(app, profile);
  // The six palettes plus the two bars numbered 59392 and 59393 must all start visible.
  for (const int bar : std::array<int, 8>{kPropertyBar, kDrawToolBar, kSelectBar, kChangeBar, kShortcutBar,
                                          kGuidanceBar, 59392, 59393}) {
    EXPECT_TRUE(window.IsBarVisible(bar)) << bar;
  }
}

// --- Status bar ------------------------------------------------------------------

TEST_F(MainWindowTest, StatusBarHasTheMessagePaneAndFourIndicators) {
  MainWindow window(app, profile);
  // The message pane starts with the idle text and switches to a command's status text when given
  // the command's number.
  EXPECT_EQ(window.GetStatusBar()->IndicatorCaptions(), (QStringList{"ｶﾅ", "CAP", "NUM", "SCRL"}));
  EXPECT_EQ(window.GetStatusBar()->Message(), "選択ﾓｰﾄﾞ");
  window.SetStatusText(32775);
  EXPECT_EQ(window.GetStatusBar()->Message(), "ﾌﾘｰ直線を描画");
}

TEST_F(MainWindowTest, HoveringAMenuItemShowsItsStatusText) {
  MainWindow window(app, profile);
  window.show();
  QMenuBar* bar = window.menuBar();
  QMenu* draw = PopupAt(bar, {"描画(&D)"});
  // Clicking the popup's title in the bar opens the drawing popup as a user would.
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(draw->menuAction()).center());
  ASSERT_TRUE(draw->isVisible());
  // Disabled, as nobody answers for it yet: its text shows all the same.
  QTest::mouseMove(draw, draw->actionGeometry(FindCommand(draw, kCmdEndDrawing)).center());
  EXPECT_EQ(window.GetStatusBar()->Message(), "描画を解除して選択ﾓｰﾄﾞに戻る");
  draw->hide();
  // Closing the popup puts the idle text back.
  EXPECT_EQ(window.GetStatusBar()->Message(), "選択ﾓｰﾄﾞ");

  app.answersUpdates = true;
  QMenu* context = window.GetContextMenu();
  // The context menu is opened directly at a global point; setting the active action raises the
  // same hover as the mouse, so the delete command's text shows.
  window.ShowContextMenu(window.mapToGlobal(QPoint(200, 200)));
  context->setActiveAction(FindCommand(context, kCmdDelete));  // as the arrow keys do
  EXPECT_EQ(window.GetStatusBar()->Message(), "選択した図形を削除");
  context->hide();
}

// --- Recent files, closing, about box, font -------------------------------------------

TEST_F(MainWindowTest, RecentFilesAreListedByNameAndSentToTheApplication) {
  MainWindow window(app, profile);
  QMenu* file = PopupAt(window.menuBar(), {"ﾌｧｲﾙ(&F)"});
  // Each name is shown without its folder and numbered from &1, and an ampersand in a name is
  // doubled so it is not read as a mnemonic: a&b becomes a&&b.
  window.RecentFilesChanged({"/home/u/a&b.qgd", "/tmp/図形.qgd"});
  // The two names take the placeholder's place: 57616 and 57617 now stand where 57616 stood alone.
  EXPECT_EQ(ItemsOf(file),
            (std::vector<long>{57600, 57601, 57603, 57604, 0, 33019, 33022, 0, 57607, 57609, 57606, 0, 32969, 0, 57616, 57617, 0, 57665}));
  EXPECT_EQ(FindCommand(file, 57616)->text(), "&1 a&&b.qgd");
  EXPECT_EQ(FindCommand(file, 57617)->text(), "&2 図形.qgd");
  // A recent file's command goes to the application under its own number.
  FindCommand(file, 57617)->trigger();
  EXPECT_EQ(app.commands, std::vector<UINT>{57617});

  // Five names but only four items, 57616 to 57619; the fifth name gets no item.
  window.SetRecentFiles({"1.qgd", "2.qgd", "3.qgd", "4.qgd", "5.qgd"});
  EXPECT_EQ(FindCommand(file, 57619)->text(), "&4 4.qgd");
  EXPECT_EQ(FindCommand(file, 57620), nullptr);

  // An empty list brings back the single placeholder item, which is disabled once the popup
  // updates.
  window.SetRecentFiles({});
  EXPECT_EQ(FindCommand(file, 57616)->text(), "最近使ったﾌｧｲﾙ");
  EXPECT_EQ(FindCommand(file, 57617), nullptr);
  OpenAndClose(file);
  EXPECT_FALSE(FindCommand(file, 57616)->isEnabled());
}

TEST_F(MainWindowTest, ClosingAsksTheApplicationUnlessItQuits) {
  MainWindow window(app, profile);
  int asked = 0;
  // The query refuses, so a normal close is vetoed and the window stays up. Quit closes without
  // asking, so the query runs only once, for close().
  window.SetCloseQuery([&asked] {
    ++asked;
    return false;
  });
  window.show();
  EXPECT_FALSE(window.close());
  EXPECT_TRUE(window.isVisible());
  window.Quit();
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(asked, 1);
}

TEST_F(MainWindowTest, AboutBoxNamesTheProductAndOpensTheSupportPage) {
  // The about box is built with no parent; its labels are collected to find the product line with
  // the version appended.
  MainAboutBox about(nullptr);
  QStringList texts;
  for (const QLabel* label : about.findChildren<QLabel*>()) texts.push_back(label->text());
  EXPECT_TRUE(texts.contains(QStringLiteral("Zelvo 図形ノート  ﾊﾞｰｼﾞｮﾝ ") + QString::fromUtf8(kPlotwiseVersion)))
      << texts.join('|').toStdString();

  MainLinkLabel* link = about.Link();
  EXPECT_EQ(link->text(), QString::fromUtf8(kPlotwiseSupportAddress));
  // Styled as a link: pure blue and underlined.
  EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  EXPECT_TRUE(link->font().underline());

  UrlCatcher catcher;
  // https addresses go to the catcher, so no browser is started; the handler is removed again
  // before the check.
  QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "Open");
  about.show();
  // Only the left click opens the address, so exactly one URL is caught.
  QTest::mouseClick(link, Qt::RightButton);
  QTest::mouseClick(link, Qt::LeftButton);
  QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
  EXPECT_EQ(catcher.urls, std::vector<QUrl>{QUrl(QString::fromUtf8(kPlotwiseSupportAddress))});
}

TEST_F(MainWindowTest, StoredRectanglesAreBroughtBackOntoTheScreen) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  const QRect inside(area.left() + 10, area.top() + 10, area.width() / 2, area.height() / 2);
  // A rectangle already inside the primary screen's usable area comes back unchanged.
  EXPECT_EQ(MainWindow::FitToScreens(inside), inside);
  const QRect gone(area.right() + 5000, area.bottom() + 5000, 400, 300);  // a screen unplugged since
  // A rectangle far beyond every screen keeps its 400 by 300 size but moves to the area's top-left
  // corner.
  EXPECT_EQ(MainWindow::FitToScreens(gone), QRect(area.topLeft(), QSize(400, 300)));
  const QRect huge(area.left(), area.top(), area.width() * 3, area.height() * 3);
  // A rectangle three times the area in each direction is cut down to the area itself.
  EXPECT_EQ(MainWindow::FitToScreens(huge), area);
}

TEST_F(MainWindowTest, UserInterfaceUsesTheShippedGothicFace) {
  MainWindow window(app, profile);
  // Building the window sets the application-wide font to this 9-point face, and the menu bar
  // shows the same family.
  EXPECT_EQ(QApplication::font().family(), "IPAPGothic");
  EXPECT_EQ(QApplication::font().pointSize(), 9);
  EXPECT_EQ(window.menuBar()->font().family(), "IPAPGothic");
}

}  // namespace

#include "MainWindowTest.moc"
