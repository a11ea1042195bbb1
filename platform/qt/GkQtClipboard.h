#pragma once
// The toolkit's clipboard: on X11 other programs read what is put there
// while this program runs; on the offscreen platform it lives in the
// process. A QGuiApplication must exist while it is used.

#include "platform/GkSystemClipboard.h"

class GkQtClipboard : public GkSystemClipboard {
 public:
  bool SetEntries(const std::vector<GkClipboardEntry>& entries) override;
  std::vector<std::string> GetFormats() const override;
  std::optional<std::vector<std::uint8_t>> GetData(std::string_view format) const override;
};
