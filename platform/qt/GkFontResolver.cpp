#include "platform/qt/GkFontResolver.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QString>
#include <algorithm>
#include <cctype>

#include "platform/GkCp932.h"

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

int PixelSize(long long height) {
  const long long size = height < 0 ? -height : height;
  return static_cast<int>(std::clamp<long long>(size, 1, 32767));
}

QFont MakeFont(const GkLogFont& logFont, int pixelSize) {
  QFont font(QString::fromStdString(ResolveFamily(GkCp932::ToUtf8(logFont.FaceName()))));
  font.setPixelSize(PixelSize(pixelSize));
  if (logFont.lfWeight > 0) font.setWeight(static_cast<QFont::Weight>(std::clamp(logFont.lfWeight, 1, 1000)));
  font.setItalic(logFont.lfItalic != 0);
  font.setUnderline(logFont.lfUnderline != 0);
  font.setStrikeOut(logFont.lfStrikeOut != 0);
  // Unhinted outlines keep advances at their design values whatever the
  // machine's hinting settings, so extents are the same everywhere.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

}  // namespace GkFontResolver
