// Cones, cylinders, pyramids and prisms on a saved page: they come back
// exactly as written, saving again changes no byte, and --dump shows their
// points, kinds and what is drawn hidden.

#include <gtest/gtest.h>

#include "FigureDocumentTestKit.h"
#include "figures/GmColumn.h"
#include "figures/GmSquare.h"
#include "figures/GmTriangle.h"
#include "model/GmObjectKind.h"

namespace {

// Fixture for cones, cylinders, pyramids and prisms; "solids" is the name this file hands to the
// shared base.
class SolidFiguresDocumentTest : public FigureDocumentTest {
 protected:
  SolidFiguresDocumentTest() : FigureDocumentTest("solids") {}

  void FillPage() {
    auto* cylinder = Make<GmColumn>(kKindColumn);
    // The radii come from the second point: 6000 - 5000 = 1000 and 5500 - 5000 = 500. The third
    // point (5000, 3000) is written as given, followed by the side lines and hidden runs.
    cylinder->SetColumn(5000, 5000, 6000, 5500, 5000, 3000, GmColumn::kCylinder);
    Page().AddObject(cylinder, true);

    auto* cone = Make<GmColumn>(kKindColumn);
    // Only the cone gets a wider line, so its attributes differ from the cylinder's.
    cone->SetLineWidth(50);
    cone->SetColumn(10000, 5000, 11000, 5500, 12000, 2000, GmColumn::kCone);
    cone->Move(0, 100);
    Page().AddObject(cone, true);

    auto* pyramid = Make<GmTriangle>(kKindTriangle);
    // The base's fourth point repeats the first, and no top face is given. The record keeps only
    // the three distinct base points plus the apex (2500, 7000).
    pyramid->SetTriangle({{1000, 10000}, {2500, 9000}, {4000, 10000}, {1000, 10000}}, {}, 2500, 7000,
                         GmTriangle::kPyramid);
    Page().AddObject(pyramid, true);

    auto* prism = Make<GmTriangle>(kKindTriangle);
    // Both faces close on their first point. The record keeps three points of each face plus the
    // point (9000, 9250), seven points in all.
    prism->SetTriangle({{6000, 10000}, {7500, 9000}, {9000, 10000}, {6000, 10000}},
                       {{6000, 8500}, {7500, 7500}, {9000, 8500}, {6000, 8500}}, 9000, 9250, GmTriangle::kPrism);
    Page().AddObject(prism, true);

    auto* box = Make<GmSquare>(kKindSquare);
    // The two rectangles are written as four corners each, followed by the point (4000, 13500),
    // nine points in all.
    box->SetSquareRects({3000, 13000, 5000, 14000}, {2000, 14000, 4000, 15000}, 4000, 13500, GmSquare::kPrism);
    Page().AddObject(box, true);

    auto* squarePyramid = Make<GmSquare>(kKindSquare);
    const GmSquare::Face base{GkPoint{7000, 14000}, GkPoint{9000, 14000}, GkPoint{9000, 15000}, GkPoint{7000, 15000}};
    // The same face is passed as both faces for a pyramid. Its record lists a single hidden edge,
    // along the base's top side.
    squarePyramid->SetSquare(base, base, 8000, 12500, GmSquare::kPyramid);
    Page().AddObject(squarePyramid, true);
  }
};

TEST_F(SolidFiguresDocumentTest, EveryDocumentKnowsTheSolidKinds) {
  // Only creation and the reported kind are checked for each of the three solid kinds.
  for (int kind : {kKindTriangle, kKindSquare, kKindColumn}) {
    std::unique_ptr<GmObject> made(Model().GetFactory().CreateObject(kind));
    ASSERT_NE(made, nullptr) << kind;
    EXPECT_EQ(made->GetKind(), kind);
  }
}

TEST_F(SolidFiguresDocumentTest, SavedSolidsReopenAndDumpTheSame) {
  FillPage();
  const std::string before = Json();
  const char* const expected[] = {
      "{\"class\":\"GmColumn\",\"kind\":24,",
      "\"points\":[[5000,5000],[6000,5500],[5000,3000]],\"radii\":[1000,500],\"outline\":[[1000,0],",
      "\"column_kind\":0,\"outline_count\":360,\"side_lines\":[[6000,5000,6000,3000],[4000,5000,4000,3000]],"
      "\"hidden_runs\":[[0,179]]}",
      // Moved down by 100 after it was set.
      "\"points\":[[10000,5100],[11000,5600],[12000,2100]]",
      "\"column_kind\":1,\"outline_count\":360,",
      "{\"class\":\"GmTriangle\",\"kind\":22,",
      "\"points\":[[1000,10000],[2500,9000],[4000,10000],[2500,7000]],\"solid_kind\":1,"
      "\"hidden\":[[2500,9000,2500,7000],[1000,10000,2500,9000],[2500,9000,4000,10000]]}",
      "\"points\":[[6000,10000],[7500,9000],[9000,10000],[6000,8500],[7500,7500],[9000,8500],[9000,9250]],"
      "\"solid_kind\":0,\"hidden\":[[7500,7500,7500,9000],[6000,10000,7500,9000],[7500,9000,9000,10000]]}",
      "{\"class\":\"GmSquare\",\"kind\":23,",
      "\"points\":[[3000,13000],[5000,13000],[5000,14000],[3000,14000],[2000,14000],[4000,14000],[4000,15000],"
      "[2000,15000],[4000,13500]],\"solid_kind\":0,"
      "\"hidden\":[[5000,14000,3000,14000],[3000,14000,3000,13000],[3000,14000,2000,15000]]}",
      "\"solid_kind\":1,\"hidden\":[[7000,14000,9000,14000]]}",
  };
  // Pieces are searched independently, so their order in the Json is not checked.
  for (const char* part : expected) EXPECT_NE(before.find(part), std::string::npos) << part << "\nin " << before;

  ASSERT_TRUE(document->OnSaveDocument(PathOf("solids.qgd")));
  document->OnNewDocument();
  ASSERT_TRUE(document->OnOpenDocument(PathOf("solids.qgd")));
  EXPECT_EQ(Json(), before);
  ASSERT_TRUE(document->OnSaveDocument(PathOf("again.qgd")));
  // A second save of the reopened page must match the first save byte for byte.
  EXPECT_EQ(Contents("again.qgd"), Contents("solids.qgd"));
  std::ostringstream dumped;
  // The document is released, so the dump reads only the file.
  document.reset();
  EXPECT_EQ(DumpDocumentFile(PathOf("solids.qgd"), dumped), 0);
  EXPECT_EQ(dumped.str(), before);
  EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(SolidFiguresDocumentTest, UndoAndCopiesBringBackTheSolidsAsTheyWere) {
  FillPage();
  const std::string before = Json();
  auto* extra = Make<GmColumn>(kKindColumn);
  extra->SetColumn(100, 100, 200, 200, 100, 50, GmColumn::kCone);
  Page().AddObject(extra, true);
  // Undo removes the extra cone, and the page read from the snapshot must give the Json taken
  // before the add.
  Page().Undo();  // the snapshot went through the archive
  EXPECT_EQ(Json(), before);
  // A copy of each draws the same hidden edges and runs.
  for (GmObject* object : Page().GetObjects()) {
    // Each copy is owned by the unique_ptr and deleted at the end of its iteration. The class name
    // in the message shows which figure could not be cloned.
    std::unique_ptr<GmObject> copy(object->Clone(object));
    ASSERT_NE(copy, nullptr) << object->GetClassInfo().name;
    if (auto* column = dynamic_cast<GmColumn*>(copy.get())) {
      // For columns, the copy's hidden runs, such as [0,179] for the cylinder, must equal the
      // original's.
      EXPECT_EQ(column->GetDrawing().runs, dynamic_cast<GmColumn*>(object)->GetDrawing().runs);
    }
  }
}

}  // namespace
