#include "formula/qt/CEQtFontMetrics.h"

#include <QFontInfo>
#include <QRawFont>
#include <QString>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "platform/GkFaceEncoding.h"
#include "platform/GkFaces.h"
#include "platform/GkNumeric.h"
#include "platform/qt/GkFontResolver.h"

struct CEQtFontMetrics::Font {
  GkLogFont selected;  // the font as selected
  std::string face;
  QRawFont raw;
  CEFontInfo info;
  // Extents of one- and two-byte texts, by length and bytes.
  std::unordered_map<std::uint32_t, GkSize> extents;
};

namespace {

double Advance(const QRawFont& raw, const QString& text) {
  const QList<quint32> glyphs = raw.glyphIndexesForString(text);
  double advance = 0;
  for (const QPointF& step : raw.advancesForGlyphIndexes(glyphs)) advance += step.x();
  return advance;
}

// Narrow and wide letters advancing alike: a fixed-pitch font, whatever
// the font file says of itself (the Japanese fixed faces mix half and
// full widths, so their files call them proportional).
bool IsFixedPitch(const QFont& font, const QRawFont& raw) {
  return QFontInfo(font).fixedPitch() || Advance(raw, QStringLiteral("i")) == Advance(raw, QStringLiteral("W"));
}

}  // namespace

CEQtFontMetrics::CEQtFontMetrics() = default;
CEQtFontMetrics::~CEQtFontMetrics() = default;

CEFontInfo CEQtFontMetrics::Load(const GkLogFont& logFont) {
  if (!GkFontResolver::EnsureFonts()) {
    selected_ = nullptr;
    return fallback_.SelectFont(logFont);
  }
  for (const std::unique_ptr<Font>& font : fonts_) {
    if (font->selected == logFont) {
      selected_ = font.get();
      return font->info;
    }
  }
  std::unique_ptr<Font>& font = fonts_.emplace_back(std::make_unique<Font>());
  font->selected = logFont;
  font->face = GkFaces::Horizontal(logFont.FaceName());
  // Page units as pixels: the metrics of the font as the page has it.
  const QFont qfont = GkFontResolver::MakeFont(logFont, GkFontResolver::LogicalSize(logFont));
  font->raw = QRawFont::fromFont(qfont);
  CEFontInfo& info = font->info;
  info.ascent = GkRoundToInt(font->raw.ascent());
  info.height = GkRoundToInt(font->raw.ascent() + font->raw.descent());
  info.averageWidth = GkRoundToInt(font->raw.averageCharWidth());
  info.maximumWidth = GkRoundToInt(font->raw.maxCharWidth());
  info.characterHeight = GkRoundToInt(font->raw.pixelSize());
  info.fixedPitch = IsFixedPitch(qfont, font->raw);
  selected_ = font.get();
  return font->info;
}

GkSize CEQtFontMetrics::Extent(std::string_view bytes) {
  if (selected_ == nullptr) return fallback_.Extent(bytes);
  const auto measure = [&] {
    const std::u16string shown = GkFaceEncoding::ToUtf16(selected_->face, bytes);
    const double advance = Advance(selected_->raw, QString::fromStdU16String(shown));
    return GkSize{GkRoundToInt(advance), selected_->info.height};
  };
  if (bytes.size() > 2) return measure();
  std::uint32_t key = static_cast<std::uint32_t>(bytes.size()) << 16;
  if (!bytes.empty()) key |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[0])) << 8;
  if (bytes.size() > 1) key |= static_cast<unsigned char>(bytes[1]);
  const auto found = selected_->extents.find(key);
  if (found != selected_->extents.end()) return found->second;
  return selected_->extents.emplace(key, measure()).first->second;
}
