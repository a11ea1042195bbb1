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

constexpr MenuEntry kMainMenu[] = {
    Popup("ﾌｧｲﾙ(&F)"),
    Item(ID_FILE_NEW, "新規作成(&N)\tCtrl+N"),
    Item(ID_FILE_OPEN, "開く(&O)...\tCtrl+O"),
    Item(ID_FILE_SAVE),
    Item(ID_FILE_SAVE_AS),
    Separator(),
    Item(33019),
    Item(33022),
    Separator(),
    Item(kCopyToFileCommand),
    Separator(),
    Item(ID_FILE_MRU_FILE1, "最近使ったﾌｧｲﾙ"),
    Separator(),
    Item(ID_APP_EXIT, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)"),
    End(),

    Popup("編集(&E)"),
    Item(kUndoCommand, "元に戻す(&U)\tCtrl+Z"),
    Separator(),
    Item(kCutCommand, "切り取り(&T)\tCtrl+X"),
    Item(kCopyCommand, "ｺﾋﾟｰ(&C)\tCtrl+C"),
    Item(kPasteCommand, "貼り付け(&P)\tCtrl+V"),
    Item(57639, "形式を選択して貼り付け(&S)..."),
    Item(kDeleteCommand, "削除(&D)\tDel"),
    Separator(),
    Item(57856, "ｵﾌﾞｼﾞｪｸﾄの作成と貼り付け(&N)..."),
    Item(57857, "ﾘﾝｸの設定(&K)..."),
    Separator(),
    Item(kPasteFromFileCommand, "ﾌｧｲﾙから貼り付け(&R)..."),
    End(),

    // The zoom popup must stay the eleventh item: the tool bar's zoom list
    // is made from it.
    Popup("表示(&V)"),
    Item(kToolBarCommand, "ﾂｰﾙ ﾊﾞｰ(&T)"),
    Item(kStatusBarCommand, "ｽﾃｰﾀｽ ﾊﾞｰ(&S)"),
    Separator(),
    Item(kDrawToolBarCommand, "描画･編集 ﾊﾟﾚｯﾄ(&D)"),
    Item(kSelectBarCommand, "選択ﾎﾞﾀﾝ ﾊﾟﾚｯﾄ(&S)"),
    Item(kChangeBarCommand, "切り替え ﾊﾟﾚｯﾄ(&C)"),
    Item(kPropertyBarCommand, "ﾌﾟﾛﾊﾟﾃｨ ﾊﾟﾚｯﾄ(&P)"),
    Item(kShortcutBarCommand, "よく使う機能 ﾊﾟﾚｯﾄ(&F)"),
    Item(kGuidanceBarCommand, "ｶﾞｲﾀﾞﾝｽ(&G)"),
    Separator(),
    Popup("拡大・縮小(&K)"),
    Item(33012, "30%(&A)"), Item(33011, "50%(&B)"), Item(32815, "100%(&C)"), Item(33013, "150%(&D)"),
    Item(33014, "200%(&E)"), Item(33015, "300%(&F)"), Item(33016, "400%(&G)"), Item(33017, "500%(&H)"),
    End(),
    Separator(),
    Item(kGridShowCommand, "グリッド表示(&H)"),
    Item(kGridSettingCommand, "グリッド設定(&I)"),
    Separator(),
    Popup("ｱﾌﾟﾘｹｰｼｮﾝﾓｰﾄﾞ(&M)"),
    Item(kMathModeCommand, "数学ﾓｰﾄﾞ(&N)"), Item(kScienceModeCommand, "理科ﾓｰﾄﾞ(&S)"),
    End(),
    Popup("校種(&A)"),
    Item(kJuniorHighCommand, "中学(&J)"), Item(kSeniorHighCommand, "高校(&H)"),
    End(),
    End(),

    Popup("描画(&D)"),
    Popup("線(&L)"),
    Item(32775, "ﾌﾘｰ(&F)"), Item(32792, "垂直線(&P)"), Item(32827, "平行線(&A)"), Item(32858, "角度指定(&A)"),
    Item(32828, "折線(&C)"), Item(32857, "ｽﾌﾟﾗｲﾝ(&S)"), Item(32848, "ﾍﾞｼﾞｴ曲線(&B)"), Item(32996, "対角線(&D)"),
    End(),
    Popup("四角形(&R)"),
    Item(32779, "正方形(&S)"), Item(32771, "長方形(&R)"), Item(32983, "平行四辺形(&P)"),
    End(),
    Popup("三角形(&T)"),
    Item(32789, "内接円(&I)"), Item(32788, "外接円(&O)"), Item(32990, "重心(&G)"), Item(32991, "内心(&N)"),
    Item(32992, "外心(&U)"),
    End(),
    Popup("多角形(&P)"),
    Item(32797, "正多角形(&S)"), Item(32801, "多角形(&P)"), Item(33006, "直角三角形(&R)"),
    End(),
    Popup("円(&E)"),
    Item(32773, "円(&C)"), Item(32780, "扇形(&S)"), Item(32781, "円弧(&A)"), Item(32782, "楕円(&E)"),
    Item(32783, "楕円扇形(&T)"), Item(32784, "楕円円弧(&R)"),
    End(),
    Popup("３点指定円(&H)"),
    Item(32785, "３点指定円(&H)"), Item(32786, "３点指定扇形(&F)"), Item(32787, "３点指定円弧(&B)"),
    End(),
    Popup("接線・中心線(&N)"),
    Item(32859, "接線(&N)"), Item(32984, "中心点(&C)"), Item(32985, "直径線(&D)"), Item(32986, "半径線(&R)"),
    End(),
    Popup("格子(&G)"),
    Item(32840, "格子(&G)"),
    End(),
    Popup("ﾏｰｸ(&M)"),
    Item(32842, "角度(○重)(&A)"), Item(32844, "角度(一般角)(&G)"), Item(32843, "角度(直角)(&R)"),
    Item(32993, "角度表示(&D)"), Item(32845, "辺(○重)(&S)"), Item(32846, "等長記号(&M)"), Item(33032, "回転記号(&B)"),
    End(),
    Popup("点(&I)"),
    Item(32794, "黒点(&B)"), Item(32795, "白抜き点(&W)"), Item(32796, "ﾊﾞﾂ(&X)"),
    End(),
    Popup("分点・線(&D)"),
    Item(32830, "内分点(&I)"), Item(32831, "外分点(&O)"), Item(32832, "垂直ニ等分線(&P)"), Item(32839, "角の二等分線(&A)"),
    End(),
    Popup("ｽﾌﾟﾚｰ等(&S)"),
    Item(32860, "ｽﾌﾟﾚｰ(&S)"), Item(32778, "手書き(&H)"), Item(32776, "塗りつぶし(&P)"),
    End(),
    Popup("立体風(&F)"),
    Item(32861, "斜めの楕円(&E)"), Item(32833, "円錐(&C)"), Item(32834, "円柱(&P)"), Item(32835, "三角錐(&T)"),
    Item(32836, "三角柱(&R)"), Item(32837, "四角錐(&S)"), Item(32838, "四角柱(&Q)"),
    End(),
    Popup("文字・数式(&N)"),
    Item(32824, "文字(&S)"), Item(32825, "数式作成(&N)"), Item(33000, "頂点名称(&A)"),
    End(),
    Popup("関数ｸﾞﾗﾌ(&A)"),
    Item(32863, "座標軸(&G)"), Item(32864, "ｸﾞﾗﾌ追加(&A)"), Item(32865, "ｸﾞﾗﾌ削除(&D)"), Item(32866, "ｸﾞﾗﾌ一覧(&L)"),
    End(),
    Popup("数直線(&U)"),
    Item(32999, "数直線(&N)"), Item(33001, "領域(&D)"),
    End(),
    Separator(),
    Item(kEndDrawingCommand, "解除(&C)"),
    End(),

    Popup("加工(&P)"),
    Popup("回転(&R)"),
    Item(32802, "左90度(&L)"), Item(32803, "右90度(&R)"), Item(32800, "自由回転(&F)"), Item(32994, "垂直回転(&V)"),
    Item(32995, "水平回転(&H)"),
    End(),
    Popup("順序ほか(&G)"),
    Item(32798, "ｸﾞﾙｰﾌﾟ化(&G)"), Item(32799, "ｸﾞﾙｰﾌﾟ解除(&E)"), Item(32804, "最前面(&F)"), Item(32806, "最背面(&B)"),
    Item(32807, "前面(&R)"), Item(32808, "背面(&A)"),
    End(),
    Popup("頂点編集(&V)"),
    Item(32850, "頂点編集(&E)"), Item(32851, "頂点削除(&D)"), Item(32852, "頂点追加(&A)"),
    End(),
    Popup("対称移動(&M)"),
    Item(32853, "左右反転(&L)"), Item(32854, "上下反転(&T)"), Item(32855, "線対称(&L)"), Item(32856, "点対称(&P)"),
    End(),
    End(),

    Popup("ﾍﾙﾌﾟ(&H)"),
    Item(ID_APP_ABOUT, "Zelvo 図形ノート のﾊﾞｰｼﾞｮﾝ情報(&A)..."),
    End(),
};

// Items without a caption take the main menu's caption of the same command.
constexpr MenuEntry kContextMenu[] = {
    Popup("右ｸﾘｯｸﾒﾆｭｰ"),
    Item(kUndoCommand),
    Separator(),
    Item(kCutCommand), Item(kCopyCommand), Item(kPasteCommand), Item(57639),
    Item(kDeleteCommand),
    Separator(),
    Item(57856), Item(57857),
    Separator(),
    Item(kPasteFromFileCommand),
    Separator(),
    Item(32798), Item(32799),
    End(),
};

constexpr Accelerator kAccelerators[] = {
    {"Ctrl+C", kCopyCommand},       {"Ctrl+Ins", kCopyCommand},   {"Shift+Del", kCutCommand},
    {"Ctrl+X", kCutCommand},        {"Del", kDeleteCommand},      {"Ctrl+V", kPasteCommand},
    {"Shift+Ins", kPasteCommand},   {"Ctrl+A", kSelectAllCommand}, {"Alt+Backspace", kUndoCommand},
    {"Ctrl+Z", kUndoCommand},       {"Ctrl+N", ID_FILE_NEW},      {"Ctrl+O", ID_FILE_OPEN},
    {"F6", 57680},                  {"Shift+F6", 57681},
};

QString ResourceText(UINT id) { return QString::fromStdU16String(GkCp932::ToUtf16(PlotwiseStrings().Get(id))); }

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
        i = BuildPopup(sub, entries, i + 1, makeAction) - 1;
        break;
      }
    }
  }
  return entries.size();
}

// Takes item out of menu and deletes what the menu made for it.
void RemoveItem(QMenu* menu, QAction* item) {
  menu->removeAction(item);
  if (QMenu* sub = item->menu(); sub != nullptr && sub->parent() == menu) {
    delete sub;
  } else if (item->parent() == menu) {
    delete item;
  }
}

void RemoveCommand(QMenu* menu, UINT id) {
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

QString CommandStatusText(UINT id) { return ResourceText(id).section(QLatin1Char('\n'), 0, 0); }

QString CommandToolTip(UINT id) {
  const QString text = ResourceText(id);
  const qsizetype newline = text.indexOf(QLatin1Char('\n'));
  return newline < 0 ? QString() : text.mid(newline + 1);
}

QString MenuEntryCaption(const MenuEntry& entry) {
  if (entry.caption != nullptr) return QString::fromUtf8(entry.caption);
  if (const char* caption = MainMenuCaption(entry.id)) return QString::fromUtf8(caption);
  return CommandToolTip(entry.id);
}

QString ZoomListCaption(const QString& menuCaption) {
  const qsizetype paren = menuCaption.lastIndexOf(QLatin1Char('('));
  return paren < 0 ? menuCaption : menuCaption.left(paren);
}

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
  std::vector<QMenu*> popups;
  for (QAction* action : bar->actions()) {
    if (QMenu* menu = action->menu()) popups.push_back(menu);
  }
  for (QMenu* menu : popups) RemoveCommand(menu, kPasteInstrumentCommand);
  if (modeEntryPresent || popups.size() < 3) return;
  QMenu* third = popups[2];
  const QList<QAction*> items = third->actions();
  if (items.size() != 9) return;
  RemoveItem(third, items[7]);
  RemoveItem(third, items[8]);
}

UINT ActionCommandId(const QAction* action) { return action->data().toUInt(); }

void SetActionCommandId(QAction* action, UINT id) { action->setData(QVariant::fromValue(id)); }
