#pragma once
// Documents name the platform's Japanese and Latin faces; text is drawn and
// measured with the free faces we ship instead, loaded from their files so
// metrics do not depend on the machine's font configuration.

#include <QFont>
#include <string>
#include <string_view>

#include "platform/GkSurface.h"

namespace GkFontResolver {

/// The family that stands in for a face name (UTF-8): mincho faces become
/// IPA(P)Mincho, gothic faces IPA(P)Gothic (the P when the face is the
/// proportional one), everything else STIX.
std::string ResolveFamily(std::string_view utf8FaceName);

/// True when fonts can be used: a QGuiApplication exists. The faces are
/// loaded from their files on the first call that answers true.
bool EnsureFonts();

/// The font for a logical font drawn pixelSize device pixels high.
/// A font height (page units or pixels, either sign) as a pixel size the
/// toolkit can draw: at least 1, at most 32767.
int PixelSize(long long height);

QFont MakeFont(const GkLogFont& font, int pixelSize);

/// The height in page units used when a logical font leaves it at 0
/// (10 points).
constexpr int kDefaultHeight = -353;

}  // namespace GkFontResolver
