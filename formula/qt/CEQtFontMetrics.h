#pragma once
// Formula layout's font metrics from the fonts the faces are drawn with
// (GkFontResolver), in page units whatever the zoom: a font of character
// height h is loaded at h pixels, unhinted, so its metrics are the page
// units. Loaded fonts, and the extents of their one- and two-byte
// characters, are kept. The application installs these at start
// (CEFontMetricsInstallation); without a toolkit application to load fonts
// they measure as CEFakeFontMetrics.

#include <memory>
#include <string_view>
#include <vector>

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

  // A formula uses a handful of fonts: looked for one after another.
  std::vector<std::unique_ptr<Font>> fonts_;
  Font* selected_ = nullptr;
  CEFakeFontMetrics fallback_;
};
