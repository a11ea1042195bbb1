#pragma once
// Documents name the platform's Japanese and Latin faces and our own symbol
// faces; text is drawn and measured with the free faces we ship instead,
// loaded from their files so metrics do not depend on the machine's font
// configuration.

#include <QFont>
#include <string>
#include <string_view>

#include "platform/GkSurface.h"

namespace GkFontResolver {

/// The family that stands in for a face name (UTF-8): mincho faces become
/// IPA(P)Mincho, gothic faces IPA(P)Gothic (the P when the face is the
/// proportional one), everything else STIX.
std::string ResolveFamily(std::string_view utf8FaceName);

/// The font that stands in for a face (CP932 name, '@' forms included): its
/// family, and the weight and slant the face itself carries. The Roman
/// italic faces are STIX Italic and the Roman bold face STIX Bold; every
/// other face is upright and of normal weight, and takes its family from
/// ResolveFamily.
struct Face {
  std::string family;
  bool bold = false;
  bool italic = false;
};
Face ResolveFace(std::string_view cp932FaceName);

/// True when fonts can be used: a QGuiApplication exists. The faces are
/// loaded from their files on the first call that answers true.
bool EnsureFonts();

/// A font height (page units or pixels, either sign) as a pixel size the
/// toolkit can draw: at least 1, at most 32767.
int PixelSize(long long height);

/// The height in page units used when a logical font leaves it at 0
/// (10 points).
constexpr int kDefaultHeight = -353;

/// The logical font's width and height (kDefaultHeight for a height of 0),
/// for the caller to map to device pixels.
GkSize LogicalSize(const GkLogFont& font);

/// The font for a logical font whose width and height the caller mapped to
/// device pixels, signs kept: a negative height is the character height
/// (the em), a positive one the cell height (ascent plus descent); a width
/// other than 0 is the average character width the glyphs are stretched
/// to. Bold and italic add to what the face carries. Call after
/// EnsureFonts() answered true.
QFont MakeFont(const GkLogFont& font, GkSize device);

}  // namespace GkFontResolver
