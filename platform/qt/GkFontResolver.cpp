#include "platform/qt/GkFontResolver.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QString>
#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/GkCp932.h"
#include "platform/GkFaces.h"

namespace {

// The Debian packages fonts-ipafont-gothic, fonts-ipafont-mincho and
// fonts-stix install these; a missing file leaves fontconfig to find the
// family, if it can.
constexpr const char* kFontFiles[] = {
    "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
    "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf",
    "/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf",
    "/usr/share/fonts/opentype/ipafont-mincho/ipamp.ttf",
    "/usr/share/fonts/opentype/stix-word/STIX-Regular.otf",
    "/usr/share/fonts/opentype/stix-word/STIX-Bold.otf",
    "/usr/share/fonts/opentype/stix-word/STIX-Italic.otf",
    "/usr/share/fonts/opentype/stix-word/STIX-BoldItalic.otf",
};

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

}  // namespace

namespace GkFontResolver {

std::string ResolveFamily(std::string_view utf8FaceName) {
  const std::string lower = Lower(utf8FaceName);
  // The proportional faces carry a P, full-width in their Japanese names.
  const bool proportional = Contains(utf8FaceName, "Ｐ") || Contains(utf8FaceName, "P明朝") ||
                            Contains(utf8FaceName, "Pゴシック") || Contains(lower, "pmincho") ||
                            Contains(lower, "pgothic");
  if (Contains(utf8FaceName, "明朝") || Contains(lower, "mincho")) return proportional ? "IPAPMincho" : "IPAMincho";
  if (Contains(utf8FaceName, "ゴシック") || Contains(lower, "gothic")) return proportional ? "IPAPGothic" : "IPAGothic";
  return "STIX";
}

bool EnsureFonts() {
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return false;
  // Fonts belong to the GUI thread, like the application object itself.
  static const bool loaded = [] {
    for (const char* file : kFontFiles) QFontDatabase::addApplicationFont(QString::fromUtf8(file));
    return true;
  }();
  return loaded;
}

Face ResolveFace(std::string_view cp932FaceName) {
  const std::string_view face = GkFaces::Horizontal(cp932FaceName);
  if (GkFaces::Same(face, GkFaces::kRomanItalic) || GkFaces::Same(face, GkFaces::kJuniorRomanItalic)) {
    return {"STIX", false, true};
  }
  if (GkFaces::Same(face, GkFaces::kRomanBold)) return {"STIX", true, false};
  return {ResolveFamily(GkCp932::ToUtf8(face)), false, false};
}

int PixelSize(long long height) {
  const long long size = height < 0 ? -height : height;
  return static_cast<int>(std::clamp<long long>(size, 1, 32767));
}

GkSize LogicalSize(const GkLogFont& font) { return {font.lfWidth, font.lfHeight == 0 ? kDefaultHeight : font.lfHeight}; }

QFont MakeFont(const GkLogFont& logFont, GkSize device) {
  const Face face = ResolveFace(logFont.FaceName());
  QFont font(QString::fromStdString(face.family));
  // Unhinted outlines keep advances at their design values whatever the
  // machine's hinting settings, so extents are the same everywhere.
  font.setHintingPreference(QFont::PreferNoHinting);
  int weight = logFont.lfWeight > 0 ? std::clamp(logFont.lfWeight, 1, 1000) : static_cast<int>(QFont::Normal);
  if (face.bold) weight = std::max(weight, static_cast<int>(QFont::Bold));
  font.setWeight(static_cast<QFont::Weight>(weight));
  font.setItalic(face.italic || logFont.lfItalic != 0);
  font.setUnderline(logFont.lfUnderline != 0);
  font.setStrikeOut(logFont.lfStrikeOut != 0);
  font.setPixelSize(PixelSize(device.cy));
  if (device.cy > 0) {
    // A cell height: the em that gives the face that ascent plus descent.
    const QFontMetricsF metrics(font);
    const double cell = metrics.ascent() + metrics.descent();
    if (cell > 0) font.setPixelSize(PixelSize(std::llround(static_cast<double>(device.cy) * font.pixelSize() / cell)));
  }
  if (device.cx != 0) {
    // Glyphs stretched so the average character is as wide as asked.
    const double average = QFontMetricsF(font).averageCharWidth();
    const double width = std::abs(static_cast<double>(device.cx));
    if (average > 0) font.setStretch(static_cast<int>(std::clamp<double>(std::round(100 * width / average), 1, 4000)));
  }
  return font;
}

}  // namespace GkFontResolver
