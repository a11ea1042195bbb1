// The tools whose figures are polygons: rectangle, square, parallelogram,
// regular polygon, right-angled triangle, polygon and oblique ellipse,
// driven by gestures through the view manager.

#include <gtest/gtest.h>

#include <cmath>

#include "DrawToolTestKit.h"
#include "controllers/GcDrawRegularPolygonController.h"
#include "controllers/GcDrawRightAngledTriangleController.h"
#include "figures/GmPolygon.h"
#include "figures/GmSolidEllipse.h"
#include "model/GmObjectKind.h"

namespace {

using Points = std::vector<GkPoint>;

class GcPolygonToolsTest : public DrawToolTest {
 protected:
  /// The vertices of the only figure on the page, a polygon.
  static Points OnlyPolygon() {
    if (Page().size() == 1) EXPECT_NE(dynamic_cast<GmPolygon*>(Page()[0]), nullptr);
    return OnlyFigure();
  }
  static double Distance(GkPoint a, GkPoint b) { return std::hypot(double(a.x) - b.x, double(a.y) - b.y); }
};

TEST_F(GcPolygonToolsTest, RectanglesAndSquaresAreDraggedCornerToCorner) {
  struct Case {
    UINT command;
    GkPoint from, to;
    Points corners;
  };
  const Case cases[] = {
      // Any two opposite corners; the vertices start at the top left.
      {kCmdDrawRectangle, {3000, 1000}, {1000, 2000}, {{1000, 1000}, {3000, 1000}, {3000, 2000}, {1000, 2000}}},
      // |dy| = 300 >= |dx| = 200: the free corner is start + (dy, dy).
      {kCmdDrawSquare, {1000, 1000}, {1200, 700}, {{700, 700}, {1000, 700}, {1000, 1000}, {700, 1000}}},
      {kCmdDrawSquare, {1000, 1000}, {1500, 1200}, {{1000, 1000}, {1500, 1000}, {1500, 1500}, {1000, 1500}}},
  };
  for (const Case& c : cases) {
    Model().GetDatabase().Clear();
    Use(c.command);
    Press(c.from);
    DragTo(c.to);
    EXPECT_EQ(Tool()->GetCurrentStep(), 2);
    Points chain = c.corners;
    chain.push_back(chain.front());
    std::string expected = "chain";
    for (const GkPoint& p : chain) expected += " (" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
    EXPECT_EQ(VisibleFeedback(), std::vector<std::string>{expected});
    Release(c.to);
    EXPECT_EQ(VisibleFeedback(), std::vector<std::string>{});
    EXPECT_EQ(OnlyPolygon(), c.corners) << c.command;
    EXPECT_EQ(Tool()->GetCurrentStep(), 1);
    EXPECT_EQ(Controllers().GetActiveController(), Tool());
  }
}

TEST_F(GcPolygonToolsTest, FixStartDrawsFromTheLastFirstCornerToTheClick) {
  Choose(kCmdDrawRectangle);
  Click({5000, 5000});  // nothing drawn yet, and fix start is off
  Drag({1000, 1000}, {2000, 2000});
  Click({3000, 500});  // fix start is off: nothing
  EXPECT_EQ(Page().size(), 1u);
  Tool()->SetFixStart(true);
  Click({3000, 500});
  ASSERT_EQ(Page().size(), 2u);
  Points corners;
  Page()[1]->GetVertices(corners);
  EXPECT_EQ(corners, (Points{{1000, 500}, {3000, 500}, {3000, 1000}, {1000, 1000}}));
  Click({1000, 1000});  // on the first corner: no rectangle
  EXPECT_EQ(Page().size(), 2u);
}

TEST_F(GcPolygonToolsTest, AParallelogramIsADraggedSideAndAClickedThirdVertex) {
  Choose(kCmdDrawParallelogram);
  Drag({1000, 1000}, {3000, 1000});
  EXPECT_EQ(Tool()->GetCurrentStep(), 3);
  EXPECT_TRUE(Tool()->IsDrawing());
  Hover({4000, 2000});
  EXPECT_EQ(VisibleFeedback(),
            std::vector<std::string>{"chain (1000,1000) (3000,1000) (4000,2000) (2000,2000) (1000,1000)"});
  EXPECT_EQ(UpdateOf(kCmdUndo), "unhandled -");

  Click({5000, 1000});  // on the side's line: no parallelogram, the tool waits
  Click({4000, 1100}, MK_SHIFT);  // turned about B to 0 degrees: on the line as well
  EXPECT_TRUE(Page().empty());
  EXPECT_EQ(Tool()->GetCurrentStep(), 3);

  Click({3100, 2000}, MK_SHIFT);  // turned about B straight down, the distance kept
  EXPECT_EQ(OnlyPolygon(), (Points{{1000, 1000}, {3000, 1000}, {3000, 2004}, {1000, 2004}}));
  EXPECT_EQ(Tool()->GetCurrentStep(), 1);
  EXPECT_FALSE(Tool()->IsDrawing());
  EXPECT_EQ(VisibleFeedback(), std::vector<std::string>{});

  // Back one step drops the side; a side of no length is none.
  Drag({1000, 5000}, {3000, 5000});
  Views().StepBack();
  EXPECT_EQ(Tool()->GetCurrentStep(), 1);
  EXPECT_EQ(VisibleFeedback(), std::vector<std::string>{});
  Click({4000, 6000});
  EXPECT_EQ(Page().size(), 1u);
}

TEST_F(GcPolygonToolsTest, RegularPolygonsTurnTheDraggedVertexAboutTheCentre) {
  Choose(kCmdDrawRegularPolygon);
  auto* tool = dynamic_cast<GcDrawRegularPolygonController*>(Tool());
  ASSERT_NE(tool, nullptr);
  EXPECT_EQ(tool->GetVertexCount(), 5);
  const GkPoint centre{5000, 5000};
  Drag(centre, {6000, 5000});
  Points vertices = OnlyPolygon();
  ASSERT_EQ(vertices.size(), 5u);
  EXPECT_EQ(vertices.back(), (GkPoint{6000, 5000}));  // the dragged vertex itself, last
  // The first lies 72 degrees clockwise on screen from it: below the centre line.
  EXPECT_EQ(vertices[0], (GkPoint{5309, 5951}));
  for (const GkPoint& v : vertices) EXPECT_NEAR(Distance(v, centre), 1000, 1.5);

  tool->SetVertexCount(2);
  EXPECT_EQ(tool->GetVertexCount(), 3);
  tool->SetVertexCount(40);
  EXPECT_EQ(tool->GetVertexCount(), 12);
  tool->SetVertexCount(4);
  Model().GetDatabase().Clear();
  Drag(centre, {6000, 5100}, MK_SHIFT);  // 16 directions: the vertex turns onto 0 degrees
  vertices = OnlyPolygon();
  ASSERT_EQ(vertices.size(), 4u);
  EXPECT_EQ(vertices.back(), (GkPoint{6004, 5000}));
  EXPECT_EQ(vertices[1], (GkPoint{3996, 5000}));  // half a turn on

  // A drag that ends on the centre makes nothing.
  Model().GetDatabase().Clear();
  Press(centre);
  DragTo({5500, 5500});
  Release(centre);
  EXPECT_TRUE(Page().empty());
  EXPECT_EQ(Tool()->GetCurrentStep(), 1);
}

TEST_F(GcPolygonToolsTest, RightAngledTrianglesFollowTheirAngleSet) {
  Choose(kCmdDrawRightTriangle);
  auto* tool = dynamic_cast<GcDrawRightAngledTriangleController*>(Tool());
  ASSERT_NE(tool, nullptr);
  EXPECT_EQ(tool->GetAngleSet(), 0);
  struct Case {
    int set;
    GkPoint third;
  };
  // A = (1000, 3000), B = (2000, 3000): the third vertex lies above AB.
  const Case cases[] = {{0, {1000, 2000}}, {1, {1000, 1267}}, {2, {2000, 1267}}};
  for (const Case& c : cases) {
    Model().GetDatabase().Clear();
    tool->SetAngleSet(c.set);
    Drag({1000, 3000}, {2000, 3000});
    EXPECT_EQ(OnlyPolygon(), (Points{{1000, 3000}, {2000, 3000}, c.third})) << c.set;
  }
  // Shift turns B about A in 30-degree steps, keeping its distance.
  Model().GetDatabase().Clear();
  tool->SetAngleSet(0);
  Drag({1000, 3000}, {2000, 3400}, MK_SHIFT);
  const Points vertices = OnlyPolygon();
  ASSERT_EQ(vertices.size(), 3u);
  const double degrees = std::atan2(3000.0 - vertices[1].y, vertices[1].x - 1000.0) * 180 / M_PI;
  EXPECT_NEAR(degrees, -30, 0.1);
  EXPECT_NEAR(Distance(vertices[0], vertices[1]), 1077, 1);
}

TEST_F(GcPolygonToolsTest, PolygonsNeedThreeVerticesAndLosingTheFocusDropsTheLast) {
  Choose(kCmdDrawPolygon);
  Click({1000, 1000});
  DoubleClick({2000, 1000});  // two vertices are no polygon
  EXPECT_TRUE(Page().empty());
  DoubleClick({1500, 2000});
  EXPECT_EQ(OnlyPolygon(), (Points{{1000, 1000}, {2000, 1000}, {1500, 2000}}));

  Click({5000, 5000});
  Click({6000, 5000});
  Hover({6000, 6000});
  Views().EraseFeedback(Surface().get());
  EXPECT_EQ(VisibleFeedback(), std::vector<std::string>{});
  Hover({6000, 6000});
  EXPECT_EQ(VisibleFeedback(), std::vector<std::string>{"chain (5000,5000) (6000,6000)"});
}

TEST_F(GcPolygonToolsTest, AnObliqueEllipseRunsAlongTheClickedAxis) {
  Choose(kCmdDrawSolidEllipse);
  Click({2000, 2000});
  EXPECT_EQ(Tool()->GetCurrentStep(), 2);
  EXPECT_TRUE(Tool()->IsDrawing());
  Hover({4000, 2000});
  ASSERT_EQ(VisibleFeedback().size(), 1u);
  EXPECT_EQ(VisibleFeedback()[0].rfind("chain (4000,2000) ", 0), 0u);
  Click({2000, 2000});  // no axis: the tool waits
  EXPECT_TRUE(Page().empty());
  Click({4000, 2000});
  ASSERT_EQ(Page().size(), 1u);
  EXPECT_EQ(Page()[0]->GetKind(), kKindSolidEllipse);
  ASSERT_NE(dynamic_cast<GmSolidEllipse*>(Page()[0]), nullptr);
  Points vertices;
  Page()[0]->GetVertices(vertices);
  ASSERT_EQ(vertices.size(), 360u);
  EXPECT_EQ(vertices[0], (GkPoint{4000, 2000}));
  EXPECT_EQ(vertices[90], (GkPoint{3000, 1500}));  // the short half axis, up on screen
  EXPECT_NEAR(vertices[270].y, 2500, 1);
  EXPECT_EQ(Tool()->GetCurrentStep(), 1);
  EXPECT_EQ(VisibleFeedback(), std::vector<std::string>{});

  // Turned axes turn the ellipse; back one step forgets the first end.
  Model().GetDatabase().Clear();
  Click({2000, 2000});
  Click({2000, 4000});
  vertices.clear();
  Page()[0]->GetVertices(vertices);
  EXPECT_EQ(vertices[0], (GkPoint{2000, 4000}));
  EXPECT_NEAR(vertices[90].x, 2500, 1);  // counter-clockwise from straight down is to the right
  Click({8000, 8000});
  Views().StepBack();
  EXPECT_EQ(Tool()->GetCurrentStep(), 1);
  Click({9000, 9000});
  EXPECT_EQ(Page().size(), 1u);
}

}  // namespace
