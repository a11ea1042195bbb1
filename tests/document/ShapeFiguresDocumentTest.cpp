// Polygons and the ellipse family on a saved page: they come back exactly
// as they were written, saving them again changes no byte, and --dump
// shows their points, radii, outlines, centre marks and labels.

#include <gtest/gtest.h>

#include "FigureDocumentTestKit.h"
#include "figures/GmArc.h"
#include "figures/GmEllipse.h"
#include "figures/GmPolygon.h"
#include "figures/GmRectangle.h"
#include "figures/GmSector.h"
#include "figures/GmSolidEllipse.h"
#include "figures/GmTangent.h"

namespace {

// Fixture for polygons and the ellipse family; "shapes" is the name this file hands to the shared
// base.
class ShapeFiguresDocumentTest : public FigureDocumentTest {
 protected:
  ShapeFiguresDocumentTest() : FigureDocumentTest("shapes") {}

  /// One figure of every kind of the family, as the tools and the property
  /// palette leave them.
  void FillPage() {
    auto* polygon = Make<GmPolygon>(kKindPolygon);
    // The fill is written as 16734720, which is 255 * 65536 + 90 * 256 + 0: blue in the high byte,
    // red in the low.
    polygon->SetFillColor(GkRgb(0, 90, 255));
    polygon->SetFillPattern(560);
    polygon->SetLineStyle(2);
    // The polygon's four vertices are written in the order given, and its attributes carry the
    // fill, style and pattern set above.
    polygon->SetVertices({{1000, 1000}, {3000, 1000}, {2500, 2500}, {1200, 2200}});
    Page().AddObject(polygon, true);

    auto* solid = Make<GmSolidEllipse>(kKindSolidEllipse);
    solid->SetVertices({{5000, 1000}, {6000, 1500}, {5000, 2000}, {4000, 1500}});
    // Move shifts all four vertices by (100, 100), so (5000, 1000) is written as (5100, 1100).
    solid->Move(100, 100);
    Page().AddObject(solid, true);

    auto* rectangle = Make<GmRectangle>(kKindRectangle);
    // The two corners are written as four points: top left, top right, bottom right, bottom left.
    rectangle->SetRect(7000, 1000, 9000, 2000);
    Page().AddObject(rectangle, true);

    auto* circle = Make<GmEllipse>(kKindEllipse);
    circle->SetFillColor(GkRgb(255, 255, 200));
    // The radii are the offsets of the second point from the first: 5300 - 5000 = 300 each way.
    circle->SetEllipse(5000, 5000, 5300, 5300);
    // Both the centre mark and the label are shown; they are written as "center":[1,80,1] and
    // "label":"O".
    circle->SetCenterShown(1);
    circle->SetLabel("O");
    circle->SetLabelShown(1);
    Page().AddObject(circle, true);

    auto* arc = Make<GmArc>(kKindArc);
    arc->SetArc(8000, 5000, 8500, 5500, 9000, 5000, 8000, 4000);
    const GkPoint p1{10000, 0}, p2{10000, 100};
    // The mirror line passes through (10000, 0) and (10000, 100), which is the vertical line x =
    // 10000.
    arc->Reflect(&p1, &p2);
    Page().AddObject(arc, true);

    auto* sector = Make<GmSector>(kKindSector);
    sector->SetFillColor(GkRgb(255, 180, 180));
    // The radii come from the second point's offsets from the first: 3000 - 2000 = 1000 and 9500 -
    // 9000 = 500.
    sector->SetArc(2000, 9000, 3000, 9500, 1000, 9000, 3000, 9000);
    Page().AddObject(sector, true);

    auto* tangent = Make<GmTangent>(kKindTangent);
    // The record keeps the circle's two points followed by the triangle's three vertices, five
    // points in all, with the label "G".
    tangent->SetTriangleCircle(7000, 9000, 8000, 10000, {GkPoint{6000, 8000}, GkPoint{9000, 8000}, GkPoint{6000, 12000}},
                               GmTangent::kInscribed, 1, 1);
    tangent->SetLabel("G");
    Page().AddObject(tangent, true);
  }
};

TEST_F(ShapeFiguresDocumentTest, EveryDocumentKnowsTheShapeKinds) {
  // Only creation and the reported kind are checked for each of the seven shape kinds.
  for (int kind : {kKindRectangle, kKindArc, kKindEllipse, kKindPolygon, kKindSolidEllipse, kKindSector, kKindTangent}) {
    std::unique_ptr<GmObject> made(Model().GetFactory().CreateObject(kind));
    ASSERT_NE(made, nullptr) << kind;
    EXPECT_EQ(made->GetKind(), kind);
  }
}

TEST_F(ShapeFiguresDocumentTest, SavedShapesReopenAndDumpTheSame) {
  FillPage();
  const std::string before = Json();
  const char* const expected[] = {
      "{\"class\":\"GmPolygon\",\"kind\":5,",
      "\"attributes\":{\"fill\":16734720,\"style\":2,\"width\":25,\"color\":0,\"pattern\":560},"
      "\"points\":[[1000,1000],[3000,1000],[2500,2500],[1200,2200]]}",
      "{\"class\":\"GmSolidEllipse\",\"kind\":7,",
      "\"points\":[[5100,1100],[6100,1600],[5100,2100],[4100,1600]]}",
      "{\"class\":\"GmRectangle\",\"kind\":1,",
      "\"points\":[[7000,1000],[9000,1000],[9000,2000],[7000,2000]]}",
      "{\"class\":\"GmEllipse\",\"kind\":4,",
      "\"points\":[[5000,5000],[5300,5300]],\"radii\":[300,300],\"outline\":[[300,0],",
      "\"center\":[1,80,1],\"label\":\"O\"}",
      // Mirrored in x = 10000: centre (12000, 5000); start and end swapped.
      "{\"class\":\"GmArc\",\"kind\":3,",
      "\"points\":[[12000,5000],[11500,5500],[12000,4000],[11000,5000]],\"radii\":[500,500]",
      "{\"class\":\"GmSector\",\"kind\":15,",
      "\"points\":[[2000,9000],[3000,9500],[1000,9000],[3000,9000]],\"radii\":[1000,500]",
      ",[0,0]],\"center\":[0,80,0],\"label\":\"\"}",
      "{\"class\":\"GmTangent\",\"kind\":16,",
      "\"points\":[[7000,9000],[8000,10000],[6000,8000],[9000,8000],[6000,12000]],\"radii\":[1000,1000]",
      "\"center\":[0,80,0],\"label\":\"G\",\"circle\":1,\"triangle\":1,\"centroid\":1}",
  };
  // Each piece is searched on its own; on failure the piece and the whole Json are printed.
  for (const char* part : expected) EXPECT_NE(before.find(part), std::string::npos) << part << "\nin " << before;

  ASSERT_TRUE(document->OnSaveDocument(PathOf("shapes.qgd")));
  document->OnNewDocument();
  ASSERT_TRUE(document->OnOpenDocument(PathOf("shapes.qgd")));
  EXPECT_EQ(Json(), before);
  ASSERT_TRUE(document->OnSaveDocument(PathOf("again.qgd")));
  // Saving the reopened page again must reproduce the first file byte for byte.
  EXPECT_EQ(Contents("again.qgd"), Contents("shapes.qgd"));
  std::ostringstream dumped;
  // The document is released, so the dump reads only the file.
  document.reset();
  EXPECT_EQ(DumpDocumentFile(PathOf("shapes.qgd"), dumped), 0);
  EXPECT_EQ(dumped.str(), before);
  EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(ShapeFiguresDocumentTest, UndoBringsBackTheShapesAsTheyWere) {
  FillPage();
  const std::string before = Json();
  auto* extra = Make<GmEllipse>(kKindEllipse);
  extra->SetEllipse(100, 100, 200, 200);
  Page().AddObject(extra, true);
  // Undo removes the extra ellipse, and the page read from the snapshot must give the Json taken
  // before the add.
  Page().Undo();  // the snapshot went through the archive
  EXPECT_EQ(Json(), before);
}

}  // namespace
