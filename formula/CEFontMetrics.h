#pragma once
// How formula layout measures text: the metrics of a font and the extent of
// bytes in it, in page units, whatever the zoom or device. Layout asks the
// metrics the application installed at start (the toolkit's fonts); with
// none installed it measures with CEFakeFontMetrics, so headless programs
// still lay formulas out, reproducibly.

#include <string_view>

#include "platform/GkGeometry.h"
#include "platform/GkSurface.h"

class CECharacterAttribute;

/// The metrics of the selected font, page units.
struct CEFontInfo {
  /// The cell: ascent plus descent.
  int height = 0;
  int ascent = 0;
  int averageWidth = 0;
  int maximumWidth = 0;
  /// The height the characters are made at (the em).
  int characterHeight = 0;
  bool fixedPitch = false;
  bool operator==(const CEFontInfo&) const = default;
};

class CEFontMetrics {
 public:
  virtual ~CEFontMetrics() = default;

  /// Selects the font characters of attribute are drawn in
  /// (CECharacterAttribute::GetLogFont, vertical for the '@' faces) and
  /// answers its metrics. Selecting the font already selected costs a
  /// comparison.
  const CEFontInfo& Select(const CECharacterAttribute& attribute);
  /// Selects any font (a construct's bracket font, say): its height is
  /// bounded to 1 … CECharacterAttribute::kMaxCharacterHeight either side.
  const CEFontInfo& SelectFont(const GkLogFont& font);
  /// The metrics of the selected font.
  const CEFontInfo& GetInfo() const { return info_; }
  /// The advance and height of CP932 bytes in the selected font, as its
  /// face shows them.
  virtual GkSize Extent(std::string_view bytes) = 0;

  /// The metrics layout uses: the installed ones, else the fake ones.
  static CEFontMetrics& Current();
  /// Installs metrics (null: back to the fake ones); the caller keeps them
  /// alive while installed.
  static void Install(CEFontMetrics* metrics);

 protected:
  /// Makes font the selected one and answers its metrics.
  virtual CEFontInfo Load(const GkLogFont& font) = 0;

 private:
  GkLogFont selected_;
  bool any_ = false;
  CEFontInfo info_;
};

/// Installs metrics for as long as it lives, then puts back what was
/// installed before.
class CEFontMetricsInstallation {
 public:
  explicit CEFontMetricsInstallation(CEFontMetrics& metrics);
  ~CEFontMetricsInstallation();
  CEFontMetricsInstallation(const CEFontMetricsInstallation&) = delete;
  CEFontMetricsInstallation& operator=(const CEFontMetricsInstallation&) = delete;

 private:
  CEFontMetrics* previous_;
};
