/*
 * Serves every string resource from one map keyed by number. The PlotwiseStringId texts are listed
 * first, and the rest come from expanding the command list into {number, text} pairs, so the
 * command texts are written only once. Texts are kept in UTF-8 and converted to CP932 each time
 * one is fetched. PlotwiseStrings hands out one table object, built on first use, by reference to
 * its interface. An unknown number yields an empty string rather than an error, so a missing
 * resource and a command with an empty text look the same to callers.
 */
#include "resources/PlotwiseStrings.h"

#include <map>
#include <string_view>

#include "platform/GkCp932.h"
#include "resources/PlotwiseCommands.h"

namespace {

// Kept in UTF-8 here for readability; handed out as CP932 like all model text.
const std::map<UINT, std::string_view> kStrings = {
    {kStrMainFrame,
     "Zelvo 図形ﾉｰﾄ\n\n図形\nZelvo 図形ノート ﾌｧｲﾙ (*.qgd)\n.qgd\nPlotwise.Document\nZelvo 図形ﾉｰﾄ"},
    {kStrIdleMessage, "選択ﾓｰﾄﾞ"},
    {kStrGuideNone, " "},
    {kStrGuideBlackPoint, "①黒点を置く位置をｸﾘｯｸします"},
    {kStrGuideWhitePoint, "①白抜き点を置く位置をｸﾘｯｸします"},
    {kStrGuideXPoint, "①ﾊﾞﾂ印を置く位置をｸﾘｯｸします"},
    {kStrGuideRotationSign, "①回転記号の中心にする位置をｸﾘｯｸします"},
    {kStrGuideFreeLine,
     "①直線の始点でﾏｳｽﾎﾞﾀﾝを押し、終点までﾄﾞﾗｯｸﾞします\t②終点でﾎﾞﾀﾝを離します\t\t"
     "Shiftｷｰを押しながらﾄﾞﾗｯｸﾞすると、45°刻みの向きになります。\r\n"
     "［始点を固定する］をｵﾝにすると、ｸﾘｯｸした点まで前の直線と同じ始点から描きます。\r\n"
     "［長さを固定する］をｵﾝにすると、ｸﾘｯｸした点から前の直線と同じ長さと向きで描きます。"},
    {kStrGuidePolyline,
     "①折線の頂点を順にｸﾘｯｸします\t②最後の頂点でﾀﾞﾌﾞﾙｸﾘｯｸします\t\t"
     "Shiftｷｰを押しながらｸﾘｯｸすると、直前の頂点から45°刻みの向きになります。"},
    {kStrGuideSpline, "①曲線が通る点を順にｸﾘｯｸします\t②最後の点でﾀﾞﾌﾞﾙｸﾘｯｸします"},
    {kStrGuideAngleLine,
     "①角の頂点でﾏｳｽﾎﾞﾀﾝを押し、基準の辺の向きへﾄﾞﾗｯｸﾞします\t②ﾎﾞﾀﾝを離すと基準の辺が描かれます\t"
     "③ﾏｳｽを動かすと基準の辺からの角度が表示されます。ｸﾘｯｸした点まで辺を描きます\t\t"
     "Shiftｷｰを押すと45°刻みの向きになります。［戻る］で最初からやり直します。"},
    {kStrGuideBezier,
     "①始点と制御点を順にｸﾘｯｸします\t②終点でﾀﾞﾌﾞﾙｸﾘｯｸします\t\t"
     "端点、制御点、制御点、端点、制御点…の順に指定します。"},
    {kStrGuideSquare,
     "①正方形の角でﾏｳｽﾎﾞﾀﾝを押し、向かいの角の方へﾄﾞﾗｯｸﾞします\t②ﾎﾞﾀﾝを離すと正方形が描かれます\t\t"
     "［始点を固定する］をｵﾝにすると、ｸﾘｯｸした点まで前の正方形と同じ角から描きます。"},
    {kStrGuideRectangle,
     "①長方形の角でﾏｳｽﾎﾞﾀﾝを押し、向かいの角までﾄﾞﾗｯｸﾞします\t②ﾎﾞﾀﾝを離すと長方形が描かれます\t\t"
     "［始点を固定する］をｵﾝにすると、ｸﾘｯｸした点まで前の長方形と同じ角から描きます。"},
    {kStrGuideParallelogram,
     "①一辺の始点でﾏｳｽﾎﾞﾀﾝを押し、終点までﾄﾞﾗｯｸﾞします\t②終点でﾎﾞﾀﾝを離します\t"
     "③ﾏｳｽを動かして形を決め、ｸﾘｯｸします\t\t"
     "Shiftｷｰを押しながら動かすと、辺の終点から45°刻みの向きになります。"},
    {kStrGuideRegularPolygon,
     "①正多角形の中心でﾏｳｽﾎﾞﾀﾝを押し、頂点までﾄﾞﾗｯｸﾞします\t②ﾎﾞﾀﾝを離すと正多角形が描かれます\t\t"
     "頂点の数(3から12)はﾌﾟﾛﾊﾟﾃｨで指定します。Shiftｷｰを押しながらﾄﾞﾗｯｸﾞすると、頂点の向きが一定の刻みになります。"},
    {kStrGuidePolygon,
     "①多角形の頂点を順にｸﾘｯｸします\t②最後の頂点でﾀﾞﾌﾞﾙｸﾘｯｸします\t\t"
     "Shiftｷｰを押しながらｸﾘｯｸすると、直前の頂点から45°刻みの向きになります。"},
    {kStrGuideRightTriangle,
     "①直角三角形の頂点でﾏｳｽﾎﾞﾀﾝを押し、次の頂点までﾄﾞﾗｯｸﾞします\t②ﾎﾞﾀﾝを離すと直角三角形が描かれます\t\t"
     "角度の組はﾌﾟﾛﾊﾟﾃｨで選びます。Shiftｷｰを押しながらﾄﾞﾗｯｸﾞすると、30°刻みの向きになります。"},
    {kStrGuideCircle,
     "①円の中心でﾏｳｽﾎﾞﾀﾝを押し、ﾄﾞﾗｯｸﾞします\t②ﾎﾞﾀﾝを離すと円が描かれます\t\t"
     "［始点を固定する］をｵﾝにすると、ｸﾘｯｸした点まで前の円と同じ中心で描きます。"},
    {kStrGuideEllipse,
     "①楕円の中心でﾏｳｽﾎﾞﾀﾝを押し、ﾄﾞﾗｯｸﾞします\t②ﾎﾞﾀﾝを離すと楕円が描かれます\t\t"
     "［始点を固定する］をｵﾝにすると、ｸﾘｯｸした点まで前の楕円と同じ中心で描きます。"},
    {kStrGuideSector,
     "①円の中心でﾏｳｽﾎﾞﾀﾝを押し、ﾄﾞﾗｯｸﾞします\t②ﾎﾞﾀﾝを離すと円が決まります\t"
     "③扇形の弧の始まりと終わりを左回りの順にｸﾘｯｸします\t\t"
     "［始点を固定する］をｵﾝにすると、ｸﾘｯｸした点まで前の扇形と同じ中心と角度で描きます。"},
    {kStrGuideArc,
     "①円の中心でﾏｳｽﾎﾞﾀﾝを押し、ﾄﾞﾗｯｸﾞします\t②ﾎﾞﾀﾝを離すと円が決まります\t"
     "③円弧の始点と終点を左回りの順にｸﾘｯｸします\t\t"
     "［始点を固定する］をｵﾝにすると、ｸﾘｯｸした点まで前の円弧と同じ中心と角度で描きます。"},
    {kStrGuideEllipseSector,
     "①楕円の中心でﾏｳｽﾎﾞﾀﾝを押し、ﾄﾞﾗｯｸﾞします\t②ﾎﾞﾀﾝを離すと楕円が決まります\t"
     "③扇形の弧の始まりと終わりを左回りの順にｸﾘｯｸします"},
    {kStrGuideEllipseArc,
     "①楕円の中心でﾏｳｽﾎﾞﾀﾝを押し、ﾄﾞﾗｯｸﾞします\t②ﾎﾞﾀﾝを離すと楕円が決まります\t"
     "③弧の始点と終点を左回りの順にｸﾘｯｸします"},
    {kStrGuideThreePointCircle, "①円が通る３点を順にｸﾘｯｸします"},
    {kStrGuideThreePointSector,
     "①弧の一方の端をｸﾘｯｸします\t②弧の途中の点をｸﾘｯｸします\t③弧のもう一方の端をｸﾘｯｸします"},
    {kStrGuideThreePointArc,
     "①円弧の一方の端をｸﾘｯｸします\t②円弧の途中の点をｸﾘｯｸします\t③円弧のもう一方の端をｸﾘｯｸします"},
    {kStrGuideSolidEllipse,
     "①楕円の長い軸の一端をｸﾘｯｸします\t②ﾏｳｽを動かし、もう一端でｸﾘｯｸします\t\t"
     "短い軸は長い軸の半分になります。"},
    // The solid tools.
    {kStrGuideCone,
     "①底面の中心でﾏｳｽﾎﾞﾀﾝを押し、底面の楕円の大きさまでﾄﾞﾗｯｸﾞします\t②ﾎﾞﾀﾝを離すと底面が決まります\t"
     "③ﾏｳｽを動かして頂点の位置でｸﾘｯｸします\t\t"
     "Shiftｷｰを押しながらｸﾘｯｸすると、頂点が底面の中心の真上(真下)になります。見えない線は灰色の点線で描かれます。"},
    {kStrGuideCylinder,
     "①底面の中心でﾏｳｽﾎﾞﾀﾝを押し、底面の楕円の大きさまでﾄﾞﾗｯｸﾞします\t②ﾎﾞﾀﾝを離すと底面が決まります\t"
     "③ﾏｳｽを動かして上面の中心の位置でｸﾘｯｸします\t\t"
     "Shiftｷｰを押しながらｸﾘｯｸすると、上面が底面の真上(真下)になります。見えない線は灰色の点線で描かれます。"},
    {kStrGuideTriangularPyramid,
     "①底面の手前の頂点でﾏｳｽﾎﾞﾀﾝを押し、奥の頂点までﾄﾞﾗｯｸﾞします\t②ﾎﾞﾀﾝを離すと底面の三角形が決まります\t"
     "③ﾏｳｽを動かして頂点の位置でｸﾘｯｸします\t\t"
     "Shiftｷｰを押しながらｸﾘｯｸすると、頂点が底面の重心の真上(真下)になります。"},
    {kStrGuideTriangularPrism,
     "①底面の手前の頂点でﾏｳｽﾎﾞﾀﾝを押し、奥の頂点までﾄﾞﾗｯｸﾞします\t②ﾎﾞﾀﾝを離すと底面の三角形が決まります\t"
     "③ﾏｳｽを動かして高さを決め、ｸﾘｯｸします\t\t"
     "Shiftｷｰを押しながらｸﾘｯｸすると、上面が底面の真上(真下)になります。"},
    {kStrGuideSquarePyramid,
     "①底面の1辺の始点でﾏｳｽﾎﾞﾀﾝを押し、終点までﾄﾞﾗｯｸﾞします\t②ﾎﾞﾀﾝを離すと底面の1辺が決まります\t"
     "③ﾏｳｽを動かして底面の形を決め、ｸﾘｯｸします\t④ﾏｳｽを動かして頂点の位置でｸﾘｯｸします\t\t"
     "Shiftｷｰを押しながらｸﾘｯｸすると、頂点が底面の重心の真上(真下)になります。"},
    {kStrGuideSquarePrism,
     "①手前の面の角でﾏｳｽﾎﾞﾀﾝを押し、対角の角までﾄﾞﾗｯｸﾞします\t②ﾎﾞﾀﾝを離すと手前の面が決まります\t"
     "③ﾏｳｽを動かして奥の面の位置を決め、ｸﾘｯｸします\t\t"
     "奥の面を右上(左上)に動かすと、上から見た直方体になります。"},
    {kStrGuideGrid, "①格子の左上でﾏｳｽﾎﾞﾀﾝを押し、右下までﾄﾞﾗｯｸﾞします\t②ﾎﾞﾀﾝを離すと格子が描かれます\t\t"
                    "格子の大きさはﾌﾟﾛﾊﾟﾃｨで設定します。ひと升に満たない部分には線を引きません。"},
    {kStrGuideHandDraw, "①書き始めの点でﾏｳｽﾎﾞﾀﾝを押し、そのままﾄﾞﾗｯｸﾞして描きます\t②ﾎﾞﾀﾝを離すと線が描かれます"},
    {kStrGuideNumberLine, "①数直線の左端をｸﾘｯｸします\t\t目盛りや範囲はﾌﾟﾛﾊﾟﾃｨで設定します。"},
    {kStrGuideSpray, "①吹き付けたい位置でﾏｳｽﾎﾞﾀﾝを押します\t②押している間、点が吹き付けられます。ﾎﾞﾀﾝを離すと終わります\t\t"
                     "点を吹き付ける範囲の大きさはﾌﾟﾛﾊﾟﾃｨで設定します。"},
    {kStrGuidePaint, "①塗りつぶす部分を囲むように、ﾏｳｽをﾄﾞﾗｯｸﾞして四角形を描きます\t②四角形の中の塗りつぶしたい部分をｸﾘｯｸします"},
    {kStrGuideDomain, "①選択した数直線の領域をﾌﾟﾛﾊﾟﾃｨで設定します\t\tもう一度[領域]を選ぶと選択に戻ります。"},
    // The construction tools.
    {kStrGuideParallel,
     "①平行にしたい辺をｸﾘｯｸします\t②平行線の始点をｸﾘｯｸします\t③ﾏｳｽを動かし、終点でｸﾘｯｸします"},
    {kStrGuidePerpendicular,
     "①垂直にしたい辺をｸﾘｯｸします\t②垂直線の始点をｸﾘｯｸします\t③ﾏｳｽを動かし、終点でｸﾘｯｸします"},
    {kStrGuidePerpendBisector,
     "①垂直二等分線を引く辺をｸﾘｯｸします\t②ﾏｳｽを動かし、終点でｸﾘｯｸします\t\t"
     "垂直二等分線は辺の中点から引かれます。"},
    {kStrGuideTangent,
     "①接線の始点(円の外の点)をｸﾘｯｸします\t②接する円をｸﾘｯｸします\t③ﾏｳｽを動かし、終点でｸﾘｯｸします\t\t"
     "接点はｸﾘｯｸした位置に近い方になります。"},
    {kStrGuideCentrePoint, "①中心点を表示する円をｸﾘｯｸします"},
    {kStrGuideDiameter, "①直径線を引く円をｸﾘｯｸします\t②ﾏｳｽを動かして向きを決め、ｸﾘｯｸします"},
    {kStrGuideRadius, "①半径線を引く円をｸﾘｯｸします\t②ﾏｳｽを動かして向きを決め、ｸﾘｯｸします"},
    {kStrGuideInnerDivision,
     "①内分点を置く辺をｸﾘｯｸします\t\t比率 m : n はﾌﾟﾛﾊﾟﾃｨで設定します。m は辺の始点の側です。"},
    {kStrGuideOuterDivision,
     "①外分点を置く辺をｸﾘｯｸします\t\t比率 m : n はﾌﾟﾛﾊﾟﾃｨで設定します。m と n が等しいと外分点はありません。"},
    {kStrGuideAngleMark,
     "①角の一方の辺をｸﾘｯｸします\t②角の内側の点をｸﾘｯｸします\t③角のもう一方の辺をｸﾘｯｸします"},
    {kStrGuideGeneralAngle,
     "①角の一方の辺をｸﾘｯｸします\t②角の内側の点をｸﾘｯｸします\t③角のもう一方の辺をｸﾘｯｸします"},
    {kStrGuideRightAngle,
     "①直角の一方の辺をｸﾘｯｸします\t②角の内側の点をｸﾘｯｸします\t③直角のもう一方の辺をｸﾘｯｸします"},
    {kStrGuideAngleSize,
     "①角の一方の辺をｸﾘｯｸします\t②角の内側の点をｸﾘｯｸします\t③角のもう一方の辺をｸﾘｯｸします"},
    {kStrGuideAngleBisector,
     "①角の一方の辺をｸﾘｯｸします\t②角の内側の点をｸﾘｯｸします\t③角のもう一方の辺をｸﾘｯｸします\t"
     "④ﾏｳｽを動かし、二等分線の終点でｸﾘｯｸします\t\t辺が交わらなくても、延長した線の交点から引かれます。"},
    {kStrGuideSideMark, "①記号を付ける辺をｸﾘｯｸします\t\t［反転］をｵﾝにすると、記号が辺の反対側に付きます。"},
    {kStrGuideEqualLength, "①等長記号を付ける辺をｸﾘｯｸします"},
    {kStrGuideDiagonal,
     "①始点の角をはさむ一方の辺をｸﾘｯｸします\t②もう一方の辺をｸﾘｯｸします\t"
     "③終点の角をはさむ一方の辺をｸﾘｯｸします\t④もう一方の辺をｸﾘｯｸします"},
    {kStrGuideTriangleCentre, "①三角形の頂点を３つ順にｸﾘｯｸします"},
    {kStrGuideCircumCircle, "①三角形の頂点を３つ順にｸﾘｯｸします\t\t外接円は３つの頂点を通ります。"},
    {kStrGuideEditVertex, "①動かしたい頂点でﾏｳｽﾎﾞﾀﾝを押し、移動先までﾄﾞﾗｯｸﾞします\t②移動先でﾎﾞﾀﾝを離します"},
    {kStrGuideAddVertex, "①頂点を追加したい辺の上をｸﾘｯｸします"},
    {kStrGuideDeleteVertex, "①削除したい頂点をｸﾘｯｸします\t\t頂点が２つしかない図形からは削除できません。"},
    {kStrGuideLineSymmetry,
     "①対称の軸の一端でﾏｳｽﾎﾞﾀﾝを押し、もう一端までﾄﾞﾗｯｸﾞします\t②ﾎﾞﾀﾝを離すと選択した図形が軸について対称に移動します"},
    {kStrGuidePointSymmetry, "①対称の中心にする点をｸﾘｯｸします"},
    {kStrGuideRotateVertical, "①垂直にしたい線をクリックします"},
    {kStrGuideRotateHorizontal, "①水平にしたい線をクリックします"},
    {kStrGuideText, "①文字を置く位置をｸﾘｯｸします\t\tｸﾘｯｸした位置で文字を入力できます。"},
    {kStrGuideFormula, "①数式を置く位置をｸﾘｯｸします\t\tｸﾘｯｸした位置で数式を入力できます。"},
    {kStrGuideVertexNames, "①名前を付ける多角形をｸﾘｯｸします\t\t名前はﾌﾟﾛﾊﾟﾃｨで設定します。"},
    {kStrGuideTextEditing, "①文字を入力します\t\tEnterｷｰか文字の外のｸﾘｯｸで入力を終わります。"},
#define PLOTWISE_COMMAND_STRING(name, number, text) {name, text},
    PLOTWISE_COMMANDS(PLOTWISE_COMMAND_STRING)
#undef PLOTWISE_COMMAND_STRING
};

// Holds no state of its own; it only reads the map at namespace scope, so one instance can serve
// every caller.
class Table final : public GkStringTable {
 public:
  // Each call builds a new std::string and runs the conversion again, so nothing is cached between
  // lookups.
  std::string Get(UINT id) const override {
    // Guide strings and command texts share one key space. When two entries have the same number,
    // the map keeps the first one listed, so a guide string would hide a command text with the
    // same number.
    const auto it = kStrings.find(id);
    // A missing number gives an empty string without any conversion. The tab between guidance
    // steps and the newline before a command's short name are ASCII characters and keep their byte
    // values in CP932.
    return it == kStrings.end() ? std::string() : GkCp932::FromUtf8(it->second).bytes;
  }
};

}  // namespace

// Returns the interface type, so code that takes a GkStringTable works with this table or with any
// other implementation.
const GkStringTable& PlotwiseStrings() {
  // The function-local static is built once, on the first call, even when first calls come from
  // several threads at once, and it lives until the program exits, so the returned reference stays
  // valid.
  static const Table table;
  return table;
}
