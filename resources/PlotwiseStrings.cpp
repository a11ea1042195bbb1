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
    {kStrGuideGrid, "①格子の左上でﾏｳｽﾎﾞﾀﾝを押し、右下までﾄﾞﾗｯｸﾞします\t②ﾎﾞﾀﾝを離すと格子が描かれます\t\t"
                    "格子の大きさはﾌﾟﾛﾊﾟﾃｨで設定します。ひと升に満たない部分には線を引きません。"},
    {kStrGuideHandDraw, "①書き始めの点でﾏｳｽﾎﾞﾀﾝを押し、そのままﾄﾞﾗｯｸﾞして描きます\t②ﾎﾞﾀﾝを離すと線が描かれます"},
    {kStrGuideNumberLine, "①数直線の左端をｸﾘｯｸします\t\t目盛りや範囲はﾌﾟﾛﾊﾟﾃｨで設定します。"},
#define PLOTWISE_COMMAND_STRING(name, number, text) {name, text},
    PLOTWISE_COMMANDS(PLOTWISE_COMMAND_STRING)
#undef PLOTWISE_COMMAND_STRING
};

class Table final : public GkStringTable {
 public:
  std::string Get(UINT id) const override {
    const auto it = kStrings.find(id);
    return it == kStrings.end() ? std::string() : GkCp932::FromUtf8(it->second).bytes;
  }
};

}  // namespace

const GkStringTable& PlotwiseStrings() {
  static const Table table;
  return table;
}
