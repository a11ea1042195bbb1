#include "formula/qt/CEQtFontMetrics.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>

#include "../../common/QtApplication.h"
#include "../FormulaTestKit.h"
#include "formula/CEFaces.h"
#include "platform/qt/GkPainterSurface.h"

namespace {

class CEQtFontMetricsTest : public FormulaTest {
 protected:
  static void SetUpTestSuite() { EnsureQtApplication(); }

  CEQtFontMetrics metrics;
};

TEST_F(CEQtFontMetricsTest, TenAndAHalfPointsAre370UnitsHighWhateverTheZoom) {
  const CECharacterAttribute& roman = *Attribute(CEFaces::kRoman, 105);
  const CEFontInfo info = metrics.Select(roman);
  EXPECT_EQ(info.characterHeight, 370);
  EXPECT_GT(info.ascent, 0);
  EXPECT_GT(info.height, info.ascent);
  EXPECT_FALSE(info.fixedPitch);
  const GkSize x = metrics.Extent("x");
  EXPECT_EQ(x.cy, info.height);
  // Text drawn at any zoom is as wide and as high on the page as measured,
  // within the pixel the zoom rounds to.
  for (const double zoom : {1.0, 1.5, 3.0, 5.0}) {
    GkImageSurface surface({10, 10}, GkMapping::ForPage(96, zoom));
    surface.SelectFont(roman.GetLogFont(false));
    const GkSize drawn = surface.GetTextExtent("xxxxxxxxxx");
    const int pixel = static_cast<int>(2540 / (96 * zoom)) + 1;
    EXPECT_NEAR(drawn.cx, 10 * x.cx, 10 * pixel) << zoom;
    EXPECT_NEAR(drawn.cy, info.height, pixel) << zoom;
  }
  // Selected again, from the cache: the same.
  metrics.Select(*Attribute(CEFaces::kMincho));
  EXPECT_EQ(metrics.Select(roman), info);
  EXPECT_EQ(metrics.Extent("x"), x);
}

TEST_F(CEQtFontMetricsTest, FixedFacesAdvanceByTheirExtentsProportionalOnesNot) {
  const CEFontInfo fixed = metrics.Select(*Attribute(CEFaces::kMincho));
  EXPECT_TRUE(fixed.fixedPitch) << "half and full widths only";
  EXPECT_EQ(metrics.Extent("a").cx, 185);
  EXPECT_EQ(metrics.Extent("\x82\xA0").cx, 370);
  EXPECT_FALSE(metrics.Select(*Attribute(CEFaces::kPMincho)).fixedPitch);
  // A vertical face measures as its upright form.
  const CEFontInfo vertical = metrics.Select(*Attribute("@" + std::string(CEFaces::kMincho)));
  EXPECT_EQ(vertical, fixed);
  // A symbol face measures what it shows: 'O' in the second symbol face is
  // a plus sign, wider than the letter o of the Roman face.
  metrics.Select(*Attribute(CEFaces::kKigou2));
  const int plus = metrics.Extent("O").cx;
  metrics.Select(*Attribute(CEFaces::kRoman));
  EXPECT_NE(plus, metrics.Extent("o").cx);
}

TEST_F(CEQtFontMetricsTest, AnySizeGivesAFontBetweenOneUnitAndThePage) {
  for (const auto& [size, height] : {std::pair{0, 1}, {-5, 1}, {INT_MAX, 29700}, {INT_MIN, 1}}) {
    EXPECT_EQ(metrics.Select(*Attribute(CEFaces::kRoman, size)).characterHeight, height) << size;
    EXPECT_GE(metrics.Extent("W").cx, 0);
  }
  GkLogFont wide = Attribute(CEFaces::kRoman)->GetLogFont(false);
  wide.lfWidth = 300;
  EXPECT_NEAR(metrics.SelectFont(wide).averageWidth, 300, 3) << "a width stretches to that average";
}

}  // namespace
