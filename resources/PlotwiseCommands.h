/*
 * Holds the commands as one X-macro list, so each consumer expands the same rows into the form it
 * needs: the enum below takes name and number, and the string table takes number and text. A
 * command added to the list therefore gets both its enumerator and its string without further
 * edits. The menu names in the comments only group the rows and vanish when the macro expands. The
 * last three rows carry an empty text, so the string table still holds an entry under their
 * numbers, and that entry reads as an empty string. The recent-file rows have to stay consecutive,
 * as the static_assert at the end checks.
 */
#pragma once
// Every command of the program in one list: its name, its number (which
// menus, keys, palettes and tools send, and under which its string
// resource is kept) and its string: the status-bar text, a newline and
// the short name that tool tips and palette buttons show. The command
// table (controllers/GcCommandTable.cpp) binds the tool commands to the
// controller kinds they make active; menus, accelerators and the string
// table refer to the names below.

#include "platform/GkTypes.h"

// X(name, number, text) for every command.
#define PLOTWISE_COMMANDS(X) \
  /* File */ \
  X(kCmdFileNew, 57600, "新しいﾌｧｲﾙを作成\n新規作成") \
  X(kCmdFileOpen, 57601, "既存のﾌｧｲﾙを開く\n開く") \
  X(kCmdFileSave, 57603, "作業中のﾌｧｲﾙを上書きして保存\n保存") \
  X(kCmdFileSaveAs, 57604, "作業中のﾌｧｲﾙに名前を付けて保存\n名前をつけて保存") \
  X(kCmdSaveImage, 33019, "図形を画像ﾌｧｲﾙとして保存\n画像ﾌｧｲﾙの保存") \
  X(kCmdSaveMetafile, 33022, "図形を拡張ﾒﾀﾌｧｲﾙとして保存\n拡張ﾒﾀﾌｧｲﾙの保存") \
  X(kCmdCopyToFile, 32969, "選択した図形を部品ﾌｧｲﾙへｺﾋﾟｰ\nﾌｧｲﾙへｺﾋﾟｰ") \
  X(kCmdFilePrint, 57607, "ﾍﾟｰｼﾞを実寸で印刷\n印刷") \
  X(kCmdFilePrintPreview, 57609, "印刷されるﾍﾟｰｼﾞを表示\n印刷ﾌﾟﾚﾋﾞｭｰ") \
  X(kCmdFilePrintSetup, 57606, "ﾌﾟﾘﾝﾀと用紙を設定\nﾌﾟﾘﾝﾀの設定") \
  X(kCmdRecentFile1, 57616, "このﾌｧｲﾙを開く") \
  X(kCmdRecentFile2, 57617, "このﾌｧｲﾙを開く") \
  X(kCmdRecentFile3, 57618, "このﾌｧｲﾙを開く") \
  X(kCmdRecentFile4, 57619, "このﾌｧｲﾙを開く") \
  X(kCmdAppExit, 57665, "ｱﾌﾟﾘｹｰｼｮﾝを終了\n終了") \
  /* Edit */ \
  X(kCmdUndo, 57643, "直前の操作を元に戻す\n元に戻す") \
  X(kCmdRedo, 57644, "元に戻した操作をやり直す\nやり直し") \
  X(kCmdCut, 57635, "選択した図形を切り取ってｸﾘｯﾌﾟﾎﾞｰﾄﾞへ移動\n切り取り") \
  X(kCmdCopy, 57634, "選択した図形をｸﾘｯﾌﾟﾎﾞｰﾄﾞへｺﾋﾟｰ\nｺﾋﾟｰ") \
  X(kCmdPaste, 57637, "ｸﾘｯﾌﾟﾎﾞｰﾄﾞの内容を貼り付け\n貼り付け") \
  X(kCmdPasteSpecial, 57639, "ｸﾘｯﾌﾟﾎﾞｰﾄﾞの内容を形式を選択して貼り付け\n形式を選択して貼り付け") \
  X(kCmdDelete, 32772, "選択した図形を削除\n削除") \
  X(kCmdSelectAll, 57642, "すべての図形を選択\nすべて選択") \
  X(kCmdInsertObject, 57856, "新しいｵﾌﾞｼﾞｪｸﾄを作成して貼り付け\nｵﾌﾞｼﾞｪｸﾄの挿入") \
  X(kCmdEditLinks, 57857, "ﾘﾝｸの設定を変更\nﾘﾝｸの設定") \
  X(kCmdPasteFromFile, 32968, "部品ﾌｧｲﾙから図形を貼り付け\nﾌｧｲﾙから貼り付け") \
  X(kCmdPasteInstrument, 32972, "実験器具の図形を貼り付け\n実験器具の貼り付け") \
  X(kCmdCopyToWordProcessor, 32998, "全体をOLEｵﾌﾞｼﾞｪｸﾄとしてｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰ\nｵﾌﾞｼﾞｪｸﾄをｺﾋﾟｰ") \
  X(kCmdEditEmbeddedObject, 32849, "埋め込みｵﾌﾞｼﾞｪｸﾄを編集\nｵﾌﾞｼﾞｪｸﾄの編集") \
  /* View */ \
  X(kCmdToolBar, 59392, "ﾂｰﾙ ﾊﾞｰの表示/非表示を切り替え\nﾂｰﾙ ﾊﾞｰ") \
  X(kCmdStatusBar, 59393, "ｽﾃｰﾀｽ ﾊﾞｰの表示/非表示を切り替え\nｽﾃｰﾀｽ ﾊﾞｰ") \
  X(kCmdDrawToolBar, 32812, "描画･編集 ﾊﾟﾚｯﾄの表示/非表示を切り替え\n描画･編集 ﾊﾟﾚｯﾄ") \
  X(kCmdSelectBar, 32988, "選択ﾎﾞﾀﾝ ﾊﾟﾚｯﾄの表示/非表示を切り替え\n選択ﾎﾞﾀﾝ ﾊﾟﾚｯﾄ") \
  X(kCmdChangeBar, 32987, "切り替え ﾊﾟﾚｯﾄの表示/非表示を切り替え\n切り替え ﾊﾟﾚｯﾄ") \
  X(kCmdPropertyBar, 32813, "ﾌﾟﾛﾊﾟﾃｨ ﾊﾟﾚｯﾄの表示/非表示を切り替え\nﾌﾟﾛﾊﾟﾃｨ ﾊﾟﾚｯﾄ") \
  X(kCmdShortcutBar, 32989, "よく使う機能 ﾊﾟﾚｯﾄの表示/非表示を切り替え\nよく使う機能 ﾊﾟﾚｯﾄ") \
  X(kCmdGuidanceBar, 32810, "操作手順ｶﾞｲﾀﾞﾝｽの表示/非表示を切り替え\nｶﾞｲﾀﾞﾝｽ") \
  X(kCmdEditDialogBar, 32811, "編集 ﾊﾟﾚｯﾄの表示/非表示を切り替え\n編集 ﾊﾟﾚｯﾄ") \
  X(kCmdZoomList, 32997, "表示倍率を選択\n表示倍率") \
  X(kCmdZoom30, 33012, "表示倍率を30%にする\n30%") \
  X(kCmdZoom50, 33011, "表示倍率を50%にする\n50%") \
  X(kCmdZoom100, 32815, "表示倍率を100%にする\n100%") \
  X(kCmdZoom150, 33013, "表示倍率を150%にする\n150%") \
  X(kCmdZoom200, 33014, "表示倍率を200%にする\n200%") \
  X(kCmdZoom300, 33015, "表示倍率を300%にする\n300%") \
  X(kCmdZoom400, 33016, "表示倍率を400%にする\n400%") \
  X(kCmdZoom500, 33017, "表示倍率を500%にする\n500%") \
  X(kCmdGridShow, 33004, "グリッドの表示/非表示を切り替え\nグリッド表示") \
  X(kCmdGridSetting, 33005, "グリッドの線種と幅を設定\nグリッド設定") \
  X(kCmdMathMode, 32976, "数学ﾓｰﾄﾞに切り替え\n数学ﾓｰﾄﾞ") \
  X(kCmdScienceMode, 32977, "理科ﾓｰﾄﾞに切り替え\n理科ﾓｰﾄﾞ") \
  X(kCmdJuniorHigh, 33028, "校種を中学にする\n中学") \
  X(kCmdSeniorHigh, 33029, "校種を高校にする\n高校") \
  /* Draw */ \
  X(kCmdDrawFreeLine, 32775, "ﾌﾘｰ直線を描画\nﾌﾘｰ直線") \
  X(kCmdDrawPerpendicular, 32792, "垂直線を描画\n垂直線") \
  X(kCmdDrawParallel, 32827, "平行線を描画\n平行線") \
  X(kCmdDrawAngleLine, 32858, "角度を指定して直線を描画\n角度指定") \
  X(kCmdDrawPolyline, 32828, "折線を描画\n折線") \
  X(kCmdDrawSpline, 32857, "ｽﾌﾟﾗｲﾝ曲線を描画\nｽﾌﾟﾗｲﾝ") \
  X(kCmdDrawBezier, 32848, "ﾍﾞｼﾞｴ曲線を描画\nﾍﾞｼﾞｴ曲線") \
  X(kCmdDrawDiagonal, 32996, "対角線を描画\n対角線") \
  X(kCmdDrawSquare, 32779, "正方形を描画\n正方形") \
  X(kCmdDrawRectangle, 32771, "長方形を描画\n長方形") \
  X(kCmdDrawParallelogram, 32983, "平行四辺形を描画\n平行四辺形") \
  X(kCmdDrawInCircle, 32789, "三角形の内接円を描画\n内接円") \
  X(kCmdDrawCircumCircle, 32788, "三角形の外接円を描画\n外接円") \
  X(kCmdDrawCentroid, 32990, "三角形の重心を描画\n重心") \
  X(kCmdDrawIncentre, 32991, "三角形の内心を描画\n内心") \
  X(kCmdDrawCircumcentre, 32992, "三角形の外心を描画\n外心") \
  X(kCmdDrawRegularPolygon, 32797, "正多角形を描画\n正多角形") \
  X(kCmdDrawPolygon, 32801, "多角形を描画\n多角形") \
  X(kCmdDrawRightTriangle, 33006, "直角三角形を描画\n直角三角形") \
  X(kCmdDrawCircle, 32773, "円を描画\n円") \
  X(kCmdDrawSector, 32780, "扇形を描画\n扇形") \
  X(kCmdDrawArc, 32781, "円弧を描画\n円弧") \
  X(kCmdDrawEllipse, 32782, "楕円を描画\n楕円") \
  X(kCmdDrawEllipseSector, 32783, "楕円扇形を描画\n楕円扇形") \
  X(kCmdDrawEllipseArc, 32784, "楕円円弧を描画\n楕円円弧") \
  X(kCmdDrawThreePointCircle, 32785, "３点を通る円を描画\n３点指定円") \
  X(kCmdDrawThreePointSector, 32786, "３点を指定して扇形を描画\n３点指定扇形") \
  X(kCmdDrawThreePointArc, 32787, "３点を指定して円弧を描画\n３点指定円弧") \
  X(kCmdDrawTangent, 32859, "円の接線を描画\n接線") \
  X(kCmdDrawCentrePoint, 32984, "円の中心点を描画\n中心点") \
  X(kCmdDrawDiameter, 32985, "円の直径線を描画\n直径線") \
  X(kCmdDrawRadius, 32986, "円の半径線を描画\n半径線") \
  X(kCmdDrawGrid, 32840, "格子を描画\n格子") \
  X(kCmdDrawAngleMark, 32842, "角度の記号を描画\n角度(○重)") \
  X(kCmdDrawGeneralAngleMark, 32844, "一般角の記号を描画\n角度(一般角)") \
  X(kCmdDrawRightAngleMark, 32843, "直角の記号を描画\n角度(直角)") \
  X(kCmdDrawAngleSize, 32993, "角度の大きさを表示\n角度表示") \
  X(kCmdDrawSideMark, 32845, "辺の記号を描画\n辺(○重)") \
  X(kCmdDrawEqualLengthMark, 32846, "等長記号を描画\n等長記号") \
  X(kCmdDrawRotationSign, 33032, "回転記号を描画\n回転記号") \
  X(kCmdDrawBlackPoint, 32794, "黒点を描画\n黒点") \
  X(kCmdDrawWhitePoint, 32795, "白抜き点を描画\n白抜き点") \
  X(kCmdDrawCrossPoint, 32796, "ﾊﾞﾂ印を描画\nﾊﾞﾂ") \
  X(kCmdDrawInnerDivision, 32830, "内分点を描画\n内分点") \
  X(kCmdDrawOuterDivision, 32831, "外分点を描画\n外分点") \
  X(kCmdDrawPerpendicularBisector, 32832, "垂直ニ等分線を描画\n垂直ニ等分線") \
  X(kCmdDrawAngleBisector, 32839, "角の二等分線を描画\n角の二等分線") \
  X(kCmdDrawSpray, 32860, "ｽﾌﾟﾚｰで描画\nｽﾌﾟﾚｰ") \
  X(kCmdDrawFreeHand, 32778, "手書きで描画\n手書き") \
  X(kCmdDrawPaint, 32776, "囲まれた部分を塗りつぶし\n塗りつぶし") \
  X(kCmdDrawSolidEllipse, 32861, "斜めの楕円を描画\n斜めの楕円") \
  X(kCmdDrawCone, 32833, "円錐を描画\n円錐") \
  X(kCmdDrawCylinder, 32834, "円柱を描画\n円柱") \
  X(kCmdDrawTriangularPyramid, 32835, "三角錐を描画\n三角錐") \
  X(kCmdDrawTriangularPrism, 32836, "三角柱を描画\n三角柱") \
  X(kCmdDrawSquarePyramid, 32837, "四角錐を描画\n四角錐") \
  X(kCmdDrawSquarePrism, 32838, "四角柱を描画\n四角柱") \
  X(kCmdDrawText, 32824, "文字を入力\n文字") \
  X(kCmdDrawFormula, 32825, "数式を作成\n数式作成") \
  X(kCmdEditFormula, 32826, "数式を編集\n数式編集") \
  X(kCmdDrawVertexNames, 33000, "頂点の名前を入力\n頂点名称") \
  X(kCmdDrawAxes, 32863, "座標軸を描画\n座標軸") \
  X(kCmdGraphAdd, 32864, "関数ｸﾞﾗﾌを追加\nｸﾞﾗﾌ追加") \
  X(kCmdGraphDelete, 32865, "関数ｸﾞﾗﾌを削除\nｸﾞﾗﾌ削除") \
  X(kCmdGraphList, 32866, "関数ｸﾞﾗﾌの一覧を表示\nｸﾞﾗﾌ一覧") \
  X(kCmdDrawNumberLine, 32999, "数直線を描画\n数直線") \
  X(kCmdDrawDomain, 33001, "数直線に領域を描画\n領域") \
  X(kCmdEndDrawing, 32777, "描画を解除して選択ﾓｰﾄﾞに戻る\n描画解除") \
  /* Modify */ \
  X(kCmdRotateLeft90, 32802, "選択した図形を左へ90度回転\n左90度") \
  X(kCmdRotateRight90, 32803, "選択した図形を右へ90度回転\n右90度") \
  X(kCmdRotateFree, 32800, "選択した図形を自由に回転\n自由回転") \
  X(kCmdRotateVertical, 32994, "選択した図形を垂直方向に回転\n垂直回転") \
  X(kCmdRotateHorizontal, 32995, "選択した図形を水平方向に回転\n水平回転") \
  X(kCmdRotateLeftBy, 32973, "選択した図形を指定した角度だけ左へ回転\n左") \
  X(kCmdRotateRightBy, 32974, "選択した図形を指定した角度だけ右へ回転\n右") \
  X(kCmdScaleByPercent, 32809, "選択した図形を指定した比率で拡大･縮小\n拡大･縮小") \
  X(kCmdGroup, 32798, "選択した図形をｸﾞﾙｰﾌﾟ化\nｸﾞﾙｰﾌﾟ化") \
  X(kCmdUngroup, 32799, "選択したｸﾞﾙｰﾌﾟを解除\nｸﾞﾙｰﾌﾟ解除") \
  X(kCmdBringToFront, 32804, "選択した図形を最前面へ移動\n最前面") \
  X(kCmdSendToBack, 32806, "選択した図形を最背面へ移動\n最背面") \
  X(kCmdBringForward, 32807, "選択した図形を1つ前面へ移動\n前面") \
  X(kCmdSendBackward, 32808, "選択した図形を1つ背面へ移動\n背面") \
  X(kCmdEditVertex, 32850, "図形の頂点を移動\n頂点編集") \
  X(kCmdDeleteVertex, 32851, "図形の頂点を削除\n頂点削除") \
  X(kCmdAddVertex, 32852, "図形に頂点を追加\n頂点追加") \
  X(kCmdFlipHorizontal, 32853, "選択した図形を左右反転\n左右反転") \
  X(kCmdFlipVertical, 32854, "選択した図形を上下反転\n上下反転") \
  X(kCmdLineSymmetry, 32855, "選択した図形を線対称に移動\n線対称") \
  X(kCmdPointSymmetry, 32856, "選択した図形を点対称に移動\n点対称") \
  /* Help */ \
  X(kCmdAppAbout, 57664, "ﾊﾞｰｼﾞｮﾝ情報を表示\nﾊﾞｰｼﾞｮﾝ情報") \
  /* Without a text of their own */ \
  X(kCmdOpenSelection, 32847, "") \
  X(kCmdNextPane, 57680, "") \
  X(kCmdPreviousPane, 57681, "")

// With UINT as the underlying type, each enumerator can be passed as a command number without a
// cast, and the enum has a fixed size. Because the enum is unscoped, the names are also plain
// constants in the enclosing scope, so the string table can use them directly as keys of its UINT
// map. Two rows with the same number would give two names for one value, which an enum allows; the
// string map, though, keeps only the first entry for a key, so one of the two texts would be lost.
enum PlotwiseCommand : UINT {
// Turns one row into "name = number," and drops the text. The macro is undefined right after use,
// so its name cannot clash with another expansion of the list, such as the one in the string
// table. The comma after the last enumerator is allowed in C++.
#define PLOTWISE_COMMAND_ENUM(name, number, text) name = number,
  // Each row becomes one enumerator in list order. Because every value is given explicitly,
  // reordering the rows changes no number.
  PLOTWISE_COMMANDS(PLOTWISE_COMMAND_ENUM)
#undef PLOTWISE_COMMAND_ENUM
};

/// The four recent-file commands are consecutive.
constexpr int kRecentFileCount = 4;
// Ties the count to the enum: with kCmdRecentFile1 = 57616 and a count of 4, kCmdRecentFile4 must
// be 57616 + 4 - 1 = 57619, which it is. The assert checks only the last of the four, so the
// middle rows, 57617 and 57618, have to be kept in step by hand when the run is moved or the count
// is changed.
static_assert(kCmdRecentFile4 == kCmdRecentFile1 + kRecentFileCount - 1);
