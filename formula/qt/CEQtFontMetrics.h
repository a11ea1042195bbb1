#pragma once
// Formula layout's font metrics from the fonts the faces are drawn with
// (GkFontResolver), in page units whatever the zoom: a font of character
// height h is loaded at h pixels, unhinted, so its metrics are the page
// units. Loaded fonts, and the extents of their one- and two-byte
// characters, are kept. The application installs these at start
// (CEFontMetricsInstallation); without a toolkit application to load fonts
// they measure as CEFakeFontMetrics.

#include <map>
#include <memory>
#include <string_view>
#include <tuple>

#include "formula/CEFakeFontMetrics.h"
#include "formula/CEFontMetrics.h"

class CEQtFontMetrics : public CEFontMetrics {
 public:
  CEQtFontMetrics();
  ~CEQtFontMetrics() override;
  CEQtFontMetrics(const CEQtFontMetrics&) = delete;
  CEQtFontMetrics& operator=(const CEQtFontMetrics&) = delete;

  GkSize Extent(std::string_view bytes) override;

 protected:
  CEFontInfo Load(const GkLogFont& font) override;

 private:
  struct Font;
  // Face, height, width, weight, italic: what makes one font differ from
  // another (the vertical forms measure as the upright ones).
  using Key = std::tuple<std::string, int, int, int, int>;

  std::map<Key, std::unique_ptr<Font>> fonts_;
  Font* selected_ = nullptr;
  CEFakeFontMetrics fallback_;
};
