// Draws a sheet of polygons and of the ellipse family through the painter
// surface at 150%, as the page shows them, and keeps it as a PNG picture
// to look at (its path is printed).

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "PictureTestKit.h"
#include "figures/GmArc.h"
#include "figures/GmEllipse.h"
#include "figures/GmPolygon.h"
#include "figures/GmRectangle.h"
#include "figures/GmSector.h"
#include "figures/GmSolidEllipse.h"
#include "figures/GmTangent.h"

namespace {

using Points = std::vector<GkPoint>;

constexpr unsigned kWhitePixel = 0xFFFFFF;

class ShapeSheetTest : public PictureTest {
 protected:
  ShapeSheetTest() : PictureTest(1.5, {1191, 1000}) {}

  GmPolygon* Polygon(const Points& vertices, COLORREF fill, int pattern = 0, int style = 1, int width = 25) {
    auto polygon = std::make_unique<GmPolygon>();
    polygon->SetFillColor(fill);
    polygon->SetFillPattern(pattern);
    polygon->SetLineStyle(style);
    polygon->SetLineWidth(width);
    polygon->SetVertices(vertices);
    return Keep(std::move(polygon));
  }
  GmEllipse* Circle(GkPoint c, int r, COLORREF fill, int style = 1, int width = 25) {
    auto circle = std::make_unique<GmEllipse>();
    circle->SetFillColor(fill);
    circle->SetLineStyle(style);
    circle->SetLineWidth(width);
    circle->SetEllipse(c.x, c.y, c.x + r, c.y + r);
    return Keep(std::move(circle));
  }
  template <typename Arc>
  Arc* ArcOf(GkPoint c, int r, int startDegree, int endDegree, COLORREF fill = GK_COLOR_NONE) {
    auto arc = std::make_unique<Arc>();
    arc->SetFillColor(fill);
    arc->SetLineWidth(50);
    const GkPoint s = Toward(c, startDegree);
    const GkPoint e = Toward(c, endDegree);
    arc->SetArc(c.x, c.y, c.x + r, c.y + r, s.x, s.y, e.x, e.y);
    return Keep(std::move(arc));
  }
  /// A point 1000 units from c at a whole degree, counter-clockwise on screen.
  static GkPoint Toward(GkPoint c, int degree) {
    const double a = degree * 3.141592653589793 / 180;
    return {c.x + static_cast<int>(std::lround(1000 * std::cos(a))), c.y - static_cast<int>(std::lround(1000 * std::sin(a)))};
  }
  GmTangent* Triangle(GkPoint at, int kind, COLORREF fill, int centroid = 0) {
    auto tangent = std::make_unique<GmTangent>();
    tangent->SetFillColor(fill);
    tangent->SetLineWidth(50);
    const std::array<GkPoint, 3> t{at, GkPoint{at.x + 3000, at.y}, GkPoint{at.x, at.y + 4000}};
    if (kind == GmTangent::kCircumscribed) {
      tangent->SetTriangleCircle(at.x + 1500, at.y + 2000, at.x + 4000, at.y + 4500, t, kind, 1, centroid);
    } else {
      tangent->SetTriangleCircle(at.x + 1000, at.y + 1000, at.x + 2000, at.y + 2000, t, kind, 1, centroid);
    }
    return Keep(std::move(tangent));
  }
};

TEST_F(ShapeSheetTest, PolygonsAndTheEllipseFamilyOnOnePage) {
  // Row 1: patterned polygons, a bow-tie and a five-pointed star (both
  // even-odd), the old rectangle and a solid ellipse.
  Caption({300, 200}, "patterns 557-573, bow-tie, star, rectangle, solid ellipse");
  for (int i = 0; i < 6; ++i) {
    const int x = 400 + i * 1700;
    Polygon({{x, 800}, {x + 1400, 800}, {x + 1200, 2200}, {x + 200, 2200}},
            GkRgb(40 * i, 90, 255 - 40 * i), 557 + 3 * i);
  }
  Polygon({{400, 2800}, {2400, 4400}, {2400, 2800}, {400, 4400}}, GkRgb(255, 160, 0));  // a bow-tie
  Polygon({{4000, 2700}, {4600, 4500}, {3100, 3400}, {4900, 3400}, {3400, 4500}},
          GkRgb(0, 170, 90));  // a five-pointed star
  auto rectangle = std::make_unique<GmRectangle>();
  rectangle->SetFillColor(GkRgb(220, 220, 255));
  rectangle->SetRect(5600, 2800, 7800, 4400);
  Keep(std::move(rectangle));
  auto solid = std::make_unique<GmSolidEllipse>();
  solid->SetFillColor(GkRgb(255, 220, 220));
  Points oblique;
  for (int a = 0; a < 360; a += 10) {
    const double t = a * 3.141592653589793 / 180;
    oblique.push_back({9500 + static_cast<int>(1200 * std::cos(t) - 400 * std::sin(t)),
                       3600 + static_cast<int>(600 * std::cos(t) + 700 * std::sin(t))});
  }
  solid->SetVertices(oblique);
  Keep(std::move(solid));

  // Row 2: a circle with its centre dot and label, an ellipse, arcs and
  // sectors.
  Caption({300, 4900}, "circle with centre O, ellipse, arcs 0-90 and 90-0, sectors");
  GmEllipse* circle = Circle({1600, 6800}, 1200, GkRgb(255, 255, 200));
  circle->SetCenterShown(1);
  circle->SetLabel("O");
  circle->SetLabelShown(1);
  auto ellipse = std::make_unique<GmEllipse>();
  ellipse->SetFillColor(GkRgb(0, 120, 200));
  ellipse->SetFillPattern(566);
  ellipse->SetEllipse(5000, 6800, 6500, 7600);
  Keep(std::move(ellipse));
  ArcOf<GmArc>({8200, 6800}, 1000, 0, 90);
  ArcOf<GmArc>({10800, 6800}, 1000, 90, 0);
  ArcOf<GmSector>({13400, 6800}, 1000, 30, 150, GkRgb(255, 180, 180));
  GmSector* pie = ArcOf<GmSector>({16000, 6800}, 1000, 300, 60, GkRgb(180, 255, 180));
  pie->SetFillPattern(570);

  // Row 3: the three tangent kinds.
  Caption({300, 8400}, "triangle with centroid G, in-circle, circumcircle");
  GmTangent* centroid = Triangle({600, 9000}, GmTangent::kNoCircle, GkRgb(230, 230, 230), 1);
  centroid->SetLabel("G");
  centroid->SetLabelShown(1);
  Triangle({5000, 9000}, GmTangent::kInscribed, GkRgb(200, 230, 255));
  Triangle({11000, 9000}, GmTangent::kCircumscribed, GkRgb(255, 230, 150));

  // Row 4: line styles 2 to 5 on polygons and circles, 0.5 mm wide.
  Caption({300, 14000}, "line styles 2, 3, 4, 5");
  for (int style = 2; style <= 5; ++style) {
    const int x = 400 + (style - 2) * 5000;
    Polygon({{x, 14700}, {x + 2000, 14700}, {x + 2000, 16700}, {x, 16700}}, GK_COLOR_NONE, 0, style, 50);
    Circle({x + 3300, 15700}, 900, GK_COLOR_NONE, style, 50);
  }

  DrawAndSave("plotwise-shape-sheet.png");

  // Even-odd: the bow-tie's side lobes are filled, the wedge above the
  // crossing is not; the star's middle is a hole, its points are filled.
  EXPECT_EQ(PixelAt({800, 3600}), 0xFFA000u);
  EXPECT_EQ(PixelAt({1400, 3000}), kWhitePixel);
  EXPECT_EQ(PixelAt({4000, 3650}), kWhitePixel);
  EXPECT_EQ(PixelAt({4000, 2950}), 0x00AA5Au);
  // A pattern leaves white between its lines and the fill colour on them.
  int white = 0, coloured = 0;
  for (int y = 1000; y < 2000; y += 18) {
    for (int x = 700; x < 1300; x += 18) {
      const unsigned p = PixelAt({x, y});
      white += p == kWhitePixel ? 1 : 0;
      coloured += p == 0x005AFFu ? 1 : 0;  // RGB(0, 90, 255)
    }
  }
  EXPECT_GT(white, 0);
  EXPECT_GT(coloured, 0);
  // The centre dot is the line colour; the label "O" beside it draws in
  // the line colour too.
  EXPECT_EQ(PixelAt({1600, 6800}), 0u);
  int ink = 0;
  for (int y = 6825; y < 6825 + 333; y += 17) {
    for (int x = 1625; x < 1625 + 300; x += 17) ink += PixelAt({x, y}) != 0xFFFFC8u ? 1 : 0;
  }
  EXPECT_GT(ink, 5) << "the label's strokes";
  // The circumcircle is drawn first: the triangle's side lies on its fill.
  EXPECT_EQ(PixelAt({11000 + 1500, 9000}), 0u);
  EXPECT_EQ(PixelAt({11000 + 1500, 9000 + 300}), 0xFFE696u);
  // An arc is never filled; a sector is.
  EXPECT_EQ(PixelAt({8200 + 300, 6800 - 300}), kWhitePixel);
  EXPECT_EQ(PixelAt({13400, 6800 - 500}), 0xFFB4B4u);
  // Dashed (style 2): the first dash of a polygon's top side is ink, the
  // gap after it (500 to 650 for a 0.5 mm line) is white.
  EXPECT_EQ(PixelAt({400 + 250, 14700}), 0u);
  EXPECT_EQ(PixelAt({400 + 575, 14700}), kWhitePixel);
}

}  // namespace
