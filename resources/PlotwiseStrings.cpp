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
