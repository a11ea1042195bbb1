/*
 * Tests GkFontResolver, which turns a GkLogFont whose face name is in CP932 into a QFont drawn
 * with one of the bundled STIX or IPA font files. MakeFont takes the logical font plus a separate
 * width and height pair in pixels. The tests check which file is chosen, how weight and italic
 * flags combine with a face's own style, how negative and positive heights are read, how extreme
 * heights are clamped, and how a width stretches the glyphs. A Qt application must exist and the
 * bundled fonts must be in place before any font is built.
 */
#include "platform/qt/GkFontResolver.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QRawFont>
#include <climits>
#include <cmath>
#include <string>

#include "platform/GkCp932.h"
#include "platform/GkFaces.h"
#include "../common/QtApplication.h"

namespace {

class GkFontResolverTest : public ::testing::Test {
 protected:
  // Runs once for the suite; getting the bundled fonts must succeed, since every check names them.
  static void SetUpTestSuite() {
    EnsureQtApplication();
    ASSERT_TRUE(GkFontResolver::EnsureFonts());
  }
};

// Builds a logical font with a CP932 face name. The defaults are a 40-pixel em, normal weight 400
// and no italic, which leave the face's own style in charge.
GkLogFont Font(std::string_view cp932Face, int height = -40, int weight = 400, int italic = 0) {
  GkLogFont font;
  font.SetFaceName(cp932Face);
  font.lfHeight = height;
  font.lfWeight = weight;
  font.lfItalic = static_cast<std::uint8_t>(italic);
  return font;
}

// The family and style of the font file the toolkit draws with.
std::string Loaded(const GkLogFont& font) {
  // QRawFont reports the file actually used rather than the family requested, so falling back to
  // another font would show up here. The size pair passes a width of 0 and the font's own height.
  const QRawFont raw = QRawFont::fromFont(GkFontResolver::MakeFont(font, {0, font.lfHeight}));
  return (raw.familyName() + " " + raw.styleName()).toStdString();
}

TEST_F(GkFontResolverTest, EachFaceIsDrawnWithItsFontFile) {
  const std::string mincho(GkFaces::kMincho);
  const std::string pmincho(GkFaces::kPMincho);
  // Latin names outside the known faces, such as Times New Roman, and the Kigou, Symbol and EUDC
  // faces are drawn with STIX. Each Japanese face has its IPA counterpart.
  const std::pair<std::string, const char*> cases[] = {
      {"Zelvo Roman", "STIX Regular"},
      {"Times New Roman", "STIX Regular"},
      {"Zelvo Roman Italic", "STIX Italic"},
      {"Zelvo-J Roman Italic", "STIX Italic"},
      {"Zelvo Roman Bold", "STIX Bold"},
      {"Zelvo Kigou1 New", "STIX Regular"},
      {"Zelvo Kigou2 New", "STIX Regular"},
      {"Symbol", "STIX Regular"},
      {"EUDC", "STIX Regular"},
      {mincho, "IPAMincho Regular"},
      {pmincho, "IPAPMincho Regular"},
      {std::string(GkFaces::kPGothic), "IPAPGothic Regular"},
      // Vertical forms are the same fonts.
      {"@" + mincho, "IPAMincho Regular"},
      {"@" + pmincho, "IPAPMincho Regular"},
      {"@EUDC", "STIX Regular"},
      {"@Zelvo Roman Italic", "STIX Italic"},
  };
  for (const auto& [face, loaded] : cases) EXPECT_EQ(Loaded(Font(face)), loaded) << GkCp932::ToUtf8(face);
}

TEST_F(GkFontResolverTest, FlagsAddToWhatTheFaceCarries) {
  // Weight 700 or italic 1 on the plain Roman face selects the bold or italic file; on a face that
  // is already italic or bold, the flag adds the other style.
  EXPECT_EQ(Loaded(Font(GkFaces::kRoman, -40, 700)), "STIX Bold");
  EXPECT_EQ(Loaded(Font(GkFaces::kRoman, -40, 400, 1)), "STIX Italic");
  EXPECT_EQ(Loaded(Font(GkFaces::kRomanItalic, -40, 700)), "STIX Bold Italic");
  EXPECT_EQ(Loaded(Font(GkFaces::kRomanBold, -40, 400, 1)), "STIX Bold Italic");
  EXPECT_EQ(Loaded(Font(GkFaces::kRomanBold, -40, 0)), "STIX Bold");  // no weight asked: the face's own
  // Italic asked of a face that is already italic stays plain italic.
  EXPECT_EQ(Loaded(Font(GkFaces::kRomanItalic, -40, 400, 1)), "STIX Italic");
}

TEST_F(GkFontResolverTest, HeightsAreTheCharacterHeightOrTheCellHeight) {
  for (const std::string_view face : {GkFaces::kRoman, GkFaces::kMincho, GkFaces::kKigou2}) {
    SCOPED_TRACE(GkCp932::ToUtf8(face));
    // Negative: the em.
    EXPECT_EQ(GkFontResolver::MakeFont(Font(face), {0, -60}).pixelSize(), 60);
    // Positive: ascent and descent together, as near as whole pixels allow.
    for (const int cell : {12, 60, 333}) {
      // Positive heights are cell heights, so the size is chosen to make ascent plus descent
      // match. A tolerance of one pixel covers rounding to whole pixels at 12, 60 and 333.
      const QFontMetricsF metrics(GkFontResolver::MakeFont(Font(face), {0, cell}));
      EXPECT_NEAR(metrics.ascent() + metrics.descent(), cell, 1.0) << cell;
    }
  }
  // Beyond what can be drawn: still a font.
  EXPECT_EQ(GkFontResolver::MakeFont(Font(GkFaces::kRoman), {0, 0}).pixelSize(), 1);
  EXPECT_EQ(GkFontResolver::MakeFont(Font(GkFaces::kRoman), {0, INT_MIN}).pixelSize(), 32767);
  EXPECT_LE(GkFontResolver::MakeFont(Font(GkFaces::kRoman), {0, INT_MAX}).pixelSize(), 32767);
}

TEST_F(GkFontResolverTest, AWidthStretchesTheGlyphsToIt) {
  // A 200-pixel em keeps the averages large enough for the one-fiftieth tolerance below to be
  // meaningful.
  const GkLogFont font = Font(GkFaces::kKigou1, -200);
  const QFontMetricsF natural(GkFontResolver::MakeFont(font, {0, -200}));
  for (const int width : {30, 200}) {
    const QFont stretched = GkFontResolver::MakeFont(font, {width, -200});
    const QFontMetricsF metrics(stretched);
    EXPECT_EQ(stretched.pixelSize(), 200);
    // The average width lands on the requested width, within one-fiftieth of the natural average,
    // both when squeezed to 30 and when stretched to 200.
    EXPECT_NEAR(metrics.averageCharWidth(), width, natural.averageCharWidth() / 50) << width;
    // Every glyph narrows or widens alike; the height stays.
    const double scale = width / natural.averageCharWidth();
    // The stretch applies to every glyph: the advance of four brackets scales by the same ratio as
    // the average, within four pixels over the four glyphs.
    EXPECT_NEAR(metrics.horizontalAdvance("(((("), scale * natural.horizontalAdvance("(((("), 4.0) << width;
    EXPECT_NEAR(metrics.ascent(), natural.ascent(), 1.0);
  }
}

}  // namespace
