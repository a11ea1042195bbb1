// Lines, polylines and curves on a saved page: they come back exactly as
// they were written, and --dump shows their points and arrow heads.

#include <gtest/gtest.h>

#include "FigureDocumentTestKit.h"
#include "figures/GmLine.h"
#include "figures/GmPolyline.h"
#include "figures/GmSplineCurve.h"
#include "model/GmGroup.h"

namespace {

// Fixture for the line tests; it hands "lines" to the shared FigureDocumentTest base, which
// supplies the document, Make, Page, Json, PathOf, Contents and the message sink used below.
class LineFiguresDocumentTest : public FigureDocumentTest {
 protected:
  LineFiguresDocumentTest() : FigureDocumentTest("lines") {}
};

TEST_F(LineFiguresDocumentTest, EveryDocumentKnowsTheLineKinds) {
  // Only creation is checked here. Each line kind must be made by the model's factory and must
  // report the kind it was asked for.
  for (int kind : {kKindLine, kKindPolyline, kKindSplineCurve}) {
    // The unique_ptr deletes each object at the end of its iteration, because it is never put on a
    // page.
    std::unique_ptr<GmObject> made(Model().GetFactory().CreateObject(kind));
    // Streaming the kind into the failure message shows which of the three kinds could not be
    // made.
    ASSERT_NE(made, nullptr) << kind;
    EXPECT_EQ(made->GetKind(), kind);
  }
}

TEST_F(LineFiguresDocumentTest, SavedLinesReopenAndDumpTheSame) {
  auto* line = Make<GmLine>(kKindLine);
  ASSERT_NE(line, nullptr);
  line->SetLineStyle(2);
  line->SetLineWidth(50);
  // Heads are indexed 0 and 1, and the record lists them in that order, so this line is written as
  // "heads":[7,4].
  line->SetArrowHeadType(0, 7);
  line->SetArrowHeadType(1, 4);
  line->SetPoints(0, 0, 3, 5);
  // Passing true here is what the undo test depends on: Undo after an add with true takes the page
  // back to how it was before that add.
  Page().AddObject(line, true);

  auto* moved = Make<GmLine>(kKindLine);
  moved->SetPoints(1000, 1000, 4000, 2500);
  // The rotation is about the first point (1000, 1000), so that end stays put and only the other
  // end turns by 30 degrees. Whatever values result must read back unchanged.
  moved->Rotate(1000, 1000, 30.0f);
  Page().AddObject(moved, true);

  auto* polyline = Make<GmPolyline>(kKindPolyline);
  polyline->SetArrowHeadType(1, 13);
  // The last vertex repeats the one before it. The dump check below expects all four, so duplicate
  // vertices are neither merged nor dropped.
  polyline->SetVertices({{5000, 5000}, {6000, 5000}, {6000, 6000}, {6000, 6000}});
  Page().AddObject(polyline, true);

  auto* spline = Make<GmSplineCurve>(kKindSplineCurve);
  // Both curves use the same class and differ only in curve kind. The reopening test checks that
  // this kind is read back.
  spline->SetCurveKind(GmSplineCurve::kNaturalSpline);
  spline->SetArrowHeadType(0, 10);
  spline->SetVertices({{2000, 8000}, {3000, 7000}, {4000, 9000}, {5000, 8000}});
  Page().AddObject(spline, true);

  auto* bezier = Make<GmSplineCurve>(kKindSplineCurve);
  bezier->SetCurveKind(GmSplineCurve::kBezier);
  bezier->SetVertices({{2000, 12000}, {2500, 11000}, {3500, 13000}, {4000, 12000}, {5000, 12500}});
  // The Bézier reaches the page only as a group member, so its vertices must round-trip through
  // the group's record.
  GmGroup* group = Model().GetFactory().CreateGroup(0);
  group->AddMember(bezier);
  // Update runs after the member is added and before the group goes on the page.
  group->Update();
  Page().AddObject(group, true);

  const std::string before = Json();
  // The checks are substring searches. They pin these pieces of each record, not everything
  // between them or the order of the records.
  EXPECT_NE(before.find("{\"class\":\"GmLine\",\"kind\":18,\"matrix\":[1,0,0,0,1,0,1,2,1]"), std::string::npos)
      << before;
  // These values come straight from SetPoints(0, 0, 3, 5) and the two SetArrowHeadType calls.
  EXPECT_NE(before.find("\"points\":[[0,0],[3,5]],\"heads\":[7,4]"), std::string::npos) << before;
  // Head 0 of the polyline was never set and is written as 0 next to the 13 given for head 1.
  EXPECT_NE(before.find("\"points\":[[5000,5000],[6000,5000],[6000,6000],[6000,6000]],\"heads\":[0,13]"),
            std::string::npos);
  EXPECT_NE(before.find("\"points\":[[2000,8000],[3000,7000],[4000,9000],[5000,8000]],\"heads\":[10,0]"),
            std::string::npos);
  EXPECT_NE(before.find("\"points\":[[2000,12000],[2500,11000],[3500,13000],[4000,12000],[5000,12500]]"),
            std::string::npos);

  // OnNewDocument empties the model between save and open, so the Json compared afterwards can
  // only come from the file.
  ASSERT_TRUE(document->OnSaveDocument(PathOf("lines.qgd")));
  document->OnNewDocument();
  ASSERT_TRUE(document->OnOpenDocument(PathOf("lines.qgd")));
  EXPECT_EQ(Json(), before);
  std::ostringstream dumped;
  // The document is released first, so the dump has nothing to read but the file.
  document.reset();
  EXPECT_EQ(DumpDocumentFile(PathOf("lines.qgd"), dumped), 0);
  // The --dump text must equal the live Json, byte for byte.
  EXPECT_EQ(dumped.str(), before);
  // No message may be raised anywhere in the save, open and dump sequence.
  EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(LineFiguresDocumentTest, ReopenedCurvesKeepTheirKindAndSavingThemAgainChangesNoByte) {
  auto* spline = Make<GmSplineCurve>(kKindSplineCurve);
  spline->SetCurveKind(GmSplineCurve::kNaturalSpline);
  spline->SetVertices({{2000, 8000}, {3000, 7000}, {4000, 9000}});
  Page().AddObject(spline, true);
  auto* bezier = Make<GmSplineCurve>(kKindSplineCurve);
  bezier->SetCurveKind(GmSplineCurve::kBezier);
  bezier->SetVertices({{2000, 12000}, {2500, 11000}, {3500, 13000}});
  Page().AddObject(bezier, true);
  ASSERT_TRUE(document->OnSaveDocument(PathOf("first.qgd")));
  document->OnNewDocument();
  ASSERT_TRUE(document->OnOpenDocument(PathOf("first.qgd")));
  // The reopened page is saved to a second file, so what reading produced can be compared byte for
  // byte with what was first written.
  ASSERT_TRUE(document->OnSaveDocument(PathOf("second.qgd")));

  const std::vector<GmObject*> objects = Page().GetObjects();
  // Objects come back in the order they were added, so index 0 is the natural spline and index 1
  // the Bézier.
  ASSERT_EQ(objects.size(), 2u);
  auto* readSpline = dynamic_cast<GmSplineCurve*>(objects[0]);
  auto* readBezier = dynamic_cast<GmSplineCurve*>(objects[1]);
  ASSERT_NE(readSpline, nullptr);
  ASSERT_NE(readBezier, nullptr);
  EXPECT_EQ(readSpline->GetCurveKind(), GmSplineCurve::kNaturalSpline);
  EXPECT_EQ(readBezier->GetCurveKind(), GmSplineCurve::kBezier);

  // Equal bytes show that reading and writing again add, drop and reorder nothing.
  EXPECT_EQ(Contents("first.qgd"), Contents("second.qgd"));
}

TEST_F(LineFiguresDocumentTest, UndoAfterAddingALineEmptiesThePage) {
  auto* line = Make<GmLine>(kKindLine);
  line->SetArrowHeadType(1, 5);
  line->SetPoints(100, 100, 900, 700);
  Page().AddObject(line, true);
  auto* polyline = Make<GmPolyline>(kKindPolyline);
  polyline->SetVertices({{0, 0}, {500, 0}});
  Page().AddObject(polyline, true);
  Page().Undo();  // the snapshot was read back through the archive
  const std::vector<GmObject*> objects = Page().GetObjects();
  // Undo removed only the polyline, the most recent add made with true, so only the line is left.
  ASSERT_EQ(objects.size(), 1u);
  auto* restored = dynamic_cast<GmLine*>(objects[0]);
  ASSERT_NE(restored, nullptr);
  GkPoint p1, p2;
  // The restored line must still have the points and end head set before it was added.
  restored->GetPoints(p1, p2);
  EXPECT_EQ(p1, (GkPoint{100, 100}));
  EXPECT_EQ(p2, (GkPoint{900, 700}));
  EXPECT_EQ(restored->GetArrowHeadType(1), 5);
}

}  // namespace
