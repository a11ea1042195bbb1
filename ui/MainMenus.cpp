/*
 * Describes the main and context menus as flat tables of entries and builds Qt menus from them. A
 * popup entry opens a level that the next matching End closes. BuildPopup walks one level and
 * recurses for nested popups, and an item calls the caller's factory with its caption. A missing
 * caption falls back to the main menu's caption for the same command, then to the tool tip part of
 * the command's resource string. ApplyMenuInitRule edits a built menu bar afterwards, removing by
 * command id and by position.
 */
#include "ui/MainMenus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <vector>

#include "app/AppCommandTarget.h"
#include "controllers/GcCommandTable.h"
#include "platform/GkCp932.h"
#include "resources/PlotwiseStrings.h"

namespace {

constexpr MenuEntry Popup(const char* caption) { return {MenuEntryKind::kPopup, 0, caption}; }
constexpr MenuEntry End() { return {MenuEntryKind::kEnd}; }
constexpr MenuEntry Item(UINT id, const char* caption = nullptr) { return {MenuEntryKind::kItem, id, caption}; }
constexpr MenuEntry Separator() { return {MenuEntryKind::kSeparator}; }

// Main menu items with no caption find no caption here either, so they take the tool tip part of
// their resource string.
constexpr MenuEntry kMainMenu[] = {
    Popup("ﾌｧｲﾙ(&F)"),
    Item(kCmdFileNew, "新規作成(&N)\tCtrl+N"),
    Item(kCmdFileOpen, "開く(&O)...\tCtrl+O"),
    Item(kCmdFileSave),
    Item(kCmdFileSaveAs),
    Separator(),
    Item(kCmdSaveImage),
    Item(kCmdSaveMetafile),
    Separator(),
    Item(kCmdFilePrint, "印刷(&P)...\tCtrl+P"),
    Item(kCmdFilePrintPreview, "印刷ﾌﾟﾚﾋﾞｭｰ(&V)"),
    Item(kCmdFilePrintSetup, "ﾌﾟﾘﾝﾀの設定(&R)..."),
    Separator(),
    Item(kCmdCopyToFile),
    Separator(),
    Item(kCmdRecentFile1, "最近使ったﾌｧｲﾙ"),
    Separator(),
    Item(kCmdAppExit, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)"),
    End(),

    Popup("編集(&E)"),
    Item(kCmdUndo, "元に戻す(&U)\tCtrl+Z"),
    Item(kCmdRedo, "やり直し(&R)\tCtrl+Y"),
    Separator(),
    Item(kCmdCut, "切り取り(&T)\tCtrl+X"),
    Item(kCmdCopy, "ｺﾋﾟｰ(&C)\tCtrl+C"),
    Item(kCmdPaste, "貼り付け(&P)\tCtrl+V"),
    Item(kCmdPasteSpecial, "形式を選択して貼り付け(&S)..."),
    Item(kCmdDelete, "削除(&D)\tDel"),
    Separator(),
    Item(kCmdInsertObject, "ｵﾌﾞｼﾞｪｸﾄの作成と貼り付け(&N)..."),
    Item(kCmdEditLinks, "ﾘﾝｸの設定(&K)..."),
    Separator(),
    Item(kCmdPasteFromFile, "ﾌｧｲﾙから貼り付け(&R)..."),
    End(),

    // The zoom popup must stay the eleventh item: the tool bar's zoom list
    // is made from it.
    Popup("表示(&V)"),
    Item(kCmdToolBar, "ﾂｰﾙ ﾊﾞｰ(&T)"),
    Item(kCmdStatusBar, "ｽﾃｰﾀｽ ﾊﾞｰ(&S)"),
    Separator(),
    Item(kCmdDrawToolBar, "描画･編集 ﾊﾟﾚｯﾄ(&D)"),
    Item(kCmdSelectBar, "選択ﾎﾞﾀﾝ ﾊﾟﾚｯﾄ(&S)"),
    Item(kCmdChangeBar, "切り替え ﾊﾟﾚｯﾄ(&C)"),
    Item(kCmdPropertyBar, "ﾌﾟﾛﾊﾟﾃｨ ﾊﾟﾚｯﾄ(&P)"),
    Item(kCmdShortcutBar, "よく使う機能 ﾊﾟﾚｯﾄ(&F)"),
    Item(kCmdGuidanceBar, "ｶﾞｲﾀﾞﾝｽ(&G)"),
    Separator(),
    Popup("拡大・縮小(&K)"),
    Item(kCmdZoom30, "30%(&A)"), Item(kCmdZoom50, "50%(&B)"), Item(kCmdZoom100, "100%(&C)"), Item(kCmdZoom150, "150%(&D)"),
    Item(kCmdZoom200, "200%(&E)"), Item(kCmdZoom300, "300%(&F)"), Item(kCmdZoom400, "400%(&G)"), Item(kCmdZoom500, "500%(&H)"),
    End(),
    Separator(),
    Item(kCmdGridShow, "グリッド表示(&H)"),
    Item(kCmdGridSetting, "グリッド設定(&I)"),
    Separator(),
    Popup("ｱﾌﾟﾘｹｰｼｮﾝﾓｰﾄﾞ(&M)"),
    Item(kCmdMathMode, "数学ﾓｰﾄﾞ(&N)"), Item(kCmdScienceMode, "理科ﾓｰﾄﾞ(&S)"),
    End(),
    Popup("校種(&A)"),
    Item(kCmdJuniorHigh, "中学(&J)"), Item(kCmdSeniorHigh, "高校(&H)"),
    End(),
    End(),

    Popup("描画(&D)"),
    Popup("線(&L)"),
    Item(kCmdDrawFreeLine, "ﾌﾘｰ(&F)"), Item(kCmdDrawPerpendicular, "垂直線(&P)"), Item(kCmdDrawParallel, "平行線(&A)"), Item(kCmdDrawAngleLine, "角度指定(&A)"),
    Item(kCmdDrawPolyline, "折線(&C)"), Item(kCmdDrawSpline, "ｽﾌﾟﾗｲﾝ(&S)"), Item(kCmdDrawBezier, "ﾍﾞｼﾞｴ曲線(&B)"), Item(kCmdDrawDiagonal, "対角線(&D)"),
    End(),
    Popup("四角形(&R)"),
    Item(kCmdDrawSquare, "正方形(&S)"), Item(kCmdDrawRectangle, "長方形(&R)"), Item(kCmdDrawParallelogram, "平行四辺形(&P)"),
    End(),
    Popup("三角形(&T)"),
    Item(kCmdDrawInCircle, "内接円(&I)"), Item(kCmdDrawCircumCircle, "外接円(&O)"), Item(kCmdDrawCentroid, "重心(&G)"), Item(kCmdDrawIncentre, "内心(&N)"),
    Item(kCmdDrawCircumcentre, "外心(&U)"),
    End(),
    Popup("多角形(&P)"),
    Item(kCmdDrawRegularPolygon, "正多角形(&S)"), Item(kCmdDrawPolygon, "多角形(&P)"), Item(kCmdDrawRightTriangle, "直角三角形(&R)"),
    End(),
    Popup("円(&E)"),
    Item(kCmdDrawCircle, "円(&C)"), Item(kCmdDrawSector, "扇形(&S)"), Item(kCmdDrawArc, "円弧(&A)"), Item(kCmdDrawEllipse, "楕円(&E)"),
    Item(kCmdDrawEllipseSector, "楕円扇形(&T)"), Item(kCmdDrawEllipseArc, "楕円円弧(&R)"),
    End(),
    Popup("３点指定円(&H)"),
    Item(kCmdDrawThreePointCircle, "３点指定円(&H)"), Item(kCmdDrawThreePointSector, "３点指定扇形(&F)"), Item(kCmdDrawThreePointArc, "３点指定円弧(&B)"),
    End(),
    Popup("接線・中心線(&N)"),
    Item(kCmdDrawTangent, "接線(&N)"), Item(kCmdDrawCentrePoint, "中心点(&C)"), Item(kCmdDrawDiameter, "直径線(&D)"), Item(kCmdDrawRadius, "半径線(&R)"),
    End(),
    Popup("格子(&G)"),
    Item(kCmdDrawGrid, "格子(&G)"),
    End(),
    Popup("ﾏｰｸ(&M)"),
    Item(kCmdDrawAngleMark, "角度(○重)(&A)"), Item(kCmdDrawGeneralAngleMark, "角度(一般角)(&G)"), Item(kCmdDrawRightAngleMark, "角度(直角)(&R)"),
    Item(kCmdDrawAngleSize, "角度表示(&D)"), Item(kCmdDrawSideMark, "辺(○重)(&S)"), Item(kCmdDrawEqualLengthMark, "等長記号(&M)"), Item(kCmdDrawRotationSign, "回転記号(&B)"),
    End(),
    Popup("点(&I)"),
    Item(kCmdDrawBlackPoint, "黒点(&B)"), Item(kCmdDrawWhitePoint, "白抜き点(&W)"), Item(kCmdDrawCrossPoint, "ﾊﾞﾂ(&X)"),
    End(),
    Popup("分点・線(&D)"),
    Item(kCmdDrawInnerDivision, "内分点(&I)"), Item(kCmdDrawOuterDivision, "外分点(&O)"), Item(kCmdDrawPerpendicularBisector, "垂直ニ等分線(&P)"), Item(kCmdDrawAngleBisector, "角の二等分線(&A)"),
    End(),
    Popup("ｽﾌﾟﾚｰ等(&S)"),
    Item(kCmdDrawSpray, "ｽﾌﾟﾚｰ(&S)"), Item(kCmdDrawFreeHand, "手書き(&H)"), Item(kCmdDrawPaint, "塗りつぶし(&P)"),
    End(),
    Popup("立体風(&F)"),
    Item(kCmdDrawSolidEllipse, "斜めの楕円(&E)"), Item(kCmdDrawCone, "円錐(&C)"), Item(kCmdDrawCylinder, "円柱(&P)"), Item(kCmdDrawTriangularPyramid, "三角錐(&T)"),
    Item(kCmdDrawTriangularPrism, "三角柱(&R)"), Item(kCmdDrawSquarePyramid, "四角錐(&S)"), Item(kCmdDrawSquarePrism, "四角柱(&Q)"),
    End(),
    Popup("文字・数式(&N)"),
    Item(kCmdDrawText, "文字(&S)"), Item(kCmdDrawFormula, "数式作成(&N)"), Item(kCmdDrawVertexNames, "頂点名称(&A)"),
    End(),
    Popup("関数ｸﾞﾗﾌ(&A)"),
    Item(kCmdDrawAxes, "座標軸(&G)"), Item(kCmdGraphAdd, "ｸﾞﾗﾌ追加(&A)"), Item(kCmdGraphDelete, "ｸﾞﾗﾌ削除(&D)"), Item(kCmdGraphList, "ｸﾞﾗﾌ一覧(&L)"),
    End(),
    Popup("数直線(&U)"),
    Item(kCmdDrawNumberLine, "数直線(&N)"), Item(kCmdDrawDomain, "領域(&D)"),
    End(),
    Separator(),
    Item(kCmdEndDrawing, "解除(&C)"),
    End(),

    Popup("加工(&P)"),
    Popup("回転(&R)"),
    Item(kCmdRotateLeft90, "左90度(&L)"), Item(kCmdRotateRight90, "右90度(&R)"), Item(kCmdRotateFree, "自由回転(&F)"), Item(kCmdRotateVertical, "垂直回転(&V)"),
    Item(kCmdRotateHorizontal, "水平回転(&H)"),
    End(),
    Popup("順序ほか(&G)"),
    Item(kCmdGroup, "ｸﾞﾙｰﾌﾟ化(&G)"), Item(kCmdUngroup, "ｸﾞﾙｰﾌﾟ解除(&E)"), Item(kCmdBringToFront, "最前面(&F)"), Item(kCmdSendToBack, "最背面(&B)"),
    Item(kCmdBringForward, "前面(&R)"), Item(kCmdSendBackward, "背面(&A)"),
    End(),
    Popup("頂点編集(&V)"),
    Item(kCmdEditVertex, "頂点編集(&E)"), Item(kCmdDeleteVertex, "頂点削除(&D)"), Item(kCmdAddVertex, "頂点追加(&A)"),
    End(),
    Popup("対称移動(&M)"),
    Item(kCmdFlipHorizontal, "左右反転(&L)"), Item(kCmdFlipVertical, "上下反転(&T)"), Item(kCmdLineSymmetry, "線対称(&L)"), Item(kCmdPointSymmetry, "点対称(&P)"),
    End(),
    End(),

    Popup("ﾍﾙﾌﾟ(&H)"),
    Item(kCmdAppAbout, "Zelvo 図形ノート のﾊﾞｰｼﾞｮﾝ情報(&A)..."),
    End(),
};

// Items without a caption take the main menu's caption of the same command.
constexpr MenuEntry kContextMenu[] = {
    Popup("右ｸﾘｯｸﾒﾆｭｰ"),
    Item(kCmdUndo),
    Item(kCmdRedo),
    Separator(),
    Item(kCmdCut), Item(kCmdCopy), Item(kCmdPaste), Item(kCmdPasteSpecial),
    Item(kCmdDelete),
    Separator(),
    Item(kCmdInsertObject), Item(kCmdEditLinks),
    Separator(),
    Item(kCmdPasteFromFile),
    Separator(),
    Item(kCmdGroup), Item(kCmdUngroup),
    End(),
};

// Several keys may map to one command, as Ctrl+C and Ctrl+Ins both do.
constexpr Accelerator kAccelerators[] = {
    {"Ctrl+C", kCmdCopy},       {"Ctrl+Ins", kCmdCopy},   {"Shift+Del", kCmdCut},
    {"Ctrl+X", kCmdCut},        {"Del", kCmdDelete},      {"Ctrl+V", kCmdPaste},
    {"Shift+Ins", kCmdPaste},   {"Ctrl+A", kCmdSelectAll}, {"Alt+Backspace", kCmdUndo},
    {"Ctrl+Z", kCmdUndo},       {"Ctrl+Y", kCmdRedo},         {"Ctrl+Shift+Z", kCmdRedo},
    {"Ctrl+N", kCmdFileNew},    {"Ctrl+O", kCmdFileOpen},
    {"Ctrl+P", kCmdFilePrint},
    {"F6", kCmdNextPane},                  {"Shift+F6", kCmdPreviousPane},
};

// The resource string holds the status text, then a newline, then the tool tip.
QString ResourceText(UINT id) { return QString::fromStdU16String(GkCp932::ToUtf16(PlotwiseStrings().Get(id))); }

// The first item with the id wins, and it may have no caption itself.
const char* MainMenuCaption(UINT id) {
  for (const MenuEntry& e : kMainMenu) {
    if (e.kind == MenuEntryKind::kItem && e.id == id) return e.caption;
  }
  return nullptr;
}

// Builds the popup that starts at entries[at] into menu; returns the index
// after its end.
std::size_t BuildPopup(QMenu* menu, std::span<const MenuEntry> entries, std::size_t at,
                       const MenuActionFactory& makeAction) {
  // Separators and items go into the given menu. A nested popup is built into a new submenu, and
  // the scan resumes after that popup's End.
  for (std::size_t i = at; i < entries.size(); ++i) {
    const MenuEntry& e = entries[i];
    switch (e.kind) {
      case MenuEntryKind::kEnd:
        return i + 1;
      case MenuEntryKind::kSeparator:
        menu->addSeparator();
        break;
      case MenuEntryKind::kItem:
        makeAction(menu, e.id, MenuEntryCaption(e));
        break;
      case MenuEntryKind::kPopup: {
        QMenu* sub = menu->addMenu(QString::fromUtf8(e.caption));
        // Suppose the nested popup starts at entry 5 and its End is entry 9. BuildPopup returns
        // 10, i becomes 9, and the loop's increment moves on to 10.
        i = BuildPopup(sub, entries, i + 1, makeAction) - 1;
        break;
      }
    }
  }
  // A popup that has no End runs to the end of the table.
  return entries.size();
}

// Takes item out of menu and deletes what the menu made for it.
void RemoveItem(QMenu* menu, QAction* item) {
  menu->removeAction(item);
  // Only what this menu owns is deleted. A submenu parented to the menu goes with its action, and
  // an action created elsewhere is only taken out.
  if (QMenu* sub = item->menu(); sub != nullptr && sub->parent() == menu) {
    delete sub;
  } else if (item->parent() == menu) {
    delete item;
  }
}

void RemoveCommand(QMenu* menu, UINT id) {
  // actions() returns a copy, so removing an action while looping does not change the list being
  // walked. Every level is searched, and every matching item is removed.
  for (QAction* action : menu->actions()) {
    if (QMenu* sub = action->menu()) {
      RemoveCommand(sub, id);
    } else if (ActionCommandId(action) == id) {
      RemoveItem(menu, action);
    }
  }
}

}  // namespace

std::span<const MenuEntry> MainMenuEntries() { return kMainMenu; }
std::span<const MenuEntry> ContextMenuEntries() { return kContextMenu; }
std::span<const Accelerator> MainAccelerators() { return kAccelerators; }

// The status text is everything before the first newline, or the whole string when there is none.
QString CommandStatusText(UINT id) { return ResourceText(id).section(QLatin1Char('\n'), 0, 0); }

QString CommandToolTip(UINT id) {
  const QString text = ResourceText(id);
  const qsizetype newline = text.indexOf(QLatin1Char('\n'));
  // A string "A\nB" gives the tool tip "B", and a string without a newline gives no tool tip.
  return newline < 0 ? QString() : text.mid(newline + 1);
}

QString MenuEntryCaption(const MenuEntry& entry) {
  if (entry.caption != nullptr) return QString::fromUtf8(entry.caption);
  if (const char* caption = MainMenuCaption(entry.id)) return QString::fromUtf8(caption);
  return CommandToolTip(entry.id);
}

QString ZoomListCaption(const QString& menuCaption) {
  const qsizetype paren = menuCaption.lastIndexOf(QLatin1Char('('));
  // The text is cut at the last parenthesis, so "100%(&C)" becomes "100%". A caption without one
  // is returned unchanged.
  return paren < 0 ? menuCaption : menuCaption.left(paren);
}

// Entries outside any popup at the top level are skipped, and each top-level popup becomes one
// menu on the bar.
void BuildMenuBar(QMenuBar* bar, std::span<const MenuEntry> entries, const MenuActionFactory& makeAction) {
  std::size_t i = 0;
  while (i < entries.size()) {
    const MenuEntry& e = entries[i];
    if (e.kind != MenuEntryKind::kPopup) {
      ++i;
      continue;
    }
    QMenu* menu = bar->addMenu(QString::fromUtf8(e.caption));
    i = BuildPopup(menu, entries, i + 1, makeAction);
  }
}

// Only the first popup's contents are built, straight into the given menu. Its caption is returned
// for the caller to use, and an empty string is returned when the table has no popup.
QString BuildFirstPopup(QMenu* menu, std::span<const MenuEntry> entries, const MenuActionFactory& makeAction) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].kind == MenuEntryKind::kPopup) {
      BuildPopup(menu, entries, i + 1, makeAction);
      return QString::fromUtf8(entries[i].caption);
    }
  }
  return {};
}

void ApplyMenuInitRule(QMenuBar* bar, bool modeEntryPresent) {
  // The top-level popups are collected first so that their positions can be counted below.
  std::vector<QMenu*> popups;
  for (QAction* action : bar->actions()) {
    if (QMenu* menu = action->menu()) popups.push_back(menu);
  }
  for (QMenu* menu : popups) RemoveCommand(menu, kCmdPasteInstrument);
  // Removal by position applies only when the mode entry is absent and there are at least three
  // popups.
  if (modeEntryPresent || popups.size() < 3) return;
  QMenu* third = popups[2];
  const QList<QAction*> items = third->actions();
  // The third popup must have exactly nine actions, separators included. Only then are its eighth
  // and ninth removed, the ninth through its pre-removal index.
  if (items.size() != 9) return;
  RemoveItem(third, items[7]);
  RemoveItem(third, items[8]);
}

// An action carrying no data converts to 0.
UINT ActionCommandId(const QAction* action) { return action->data().toUInt(); }

void SetActionCommandId(QAction* action, UINT id) { action->setData(QVariant::fromValue(id)); }
