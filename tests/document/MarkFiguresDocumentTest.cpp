// Angle and side marks, rotation signs and points on a saved page: they
// come back exactly as they were written, saving them again changes no
// byte, and --dump shows their points and fields. A rotation sign read
// back takes its class's default head kinds.

#include <gtest/gtest.h>

#include "FigureDocumentTestKit.h"
#include "figures/GmAngle.h"
#include "figures/GmBlackPoint.h"
#include "figures/GmMark.h"
#include "figures/GmRotationAxis.h"
#include "figures/GmWhitePoint.h"
#include "figures/GmXPoint.h"

namespace {

// Fixture for the mark tests; "marks" is the name this file hands to the shared base.
class MarkFiguresDocumentTest : public FigureDocumentTest {
 protected:
  MarkFiguresDocumentTest() : FigureDocumentTest("marks") {}
  void SetUp() override {
    FigureDocumentTest::SetUp();
    // DefaultArrowHeadTypes is class-wide state reached by reference. One test changes it through
    // SetDefaultArrowHeadType, so it is copied here and written back in TearDown.
    savedAxisDefaults_ = GmRotationAxis::DefaultArrowHeadTypes();
  }
  void TearDown() override {
    // The defaults are restored before the base tears down, so the next test starts from the same
    // class defaults.
    GmRotationAxis::DefaultArrowHeadTypes() = savedAxisDefaults_;
    FigureDocumentTest::TearDown();
  }

  /// One figure of every kind, as the tools and palettes leave them.
  void FillPage() {
    // FillPage adds seven figures in a fixed order. The rotation sign is the fourth, at index 3,
    // which the head test indexes directly.
    auto* angle = Make<GmAngle>(kKindAngle);
    angle->SetAngle(1000, 1000, 400, 2000, 1000, 1000, 0, GmAngle::kStyleTipAtEnd);
    Page().AddObject(angle, true);

    auto* general = Make<GmAngle>(kKindAngle);
    // With the sides flag at 0, this angle is written with "sides":0; the first angle keeps the 1
    // shown in its record.
    general->SetSidesFlag(0);
    general->SetLineStyle(2);
    general->SetAngle(5000, 1000, 400, 6000, 1000, 5000, 0, GmAngle::kStyleArc);
    Page().AddObject(general, true);

    auto* mark = Make<GmMark>(kKindMark);
    mark->SetMark(2000, 3000, 400, 1000, 3000, 3000, 3000, GmMark::kDoubleTickTriangle);
    Page().AddObject(mark, true);

    auto* axis = Make<GmRotationAxis>(kKindRotationAxis);
    // The radii are the differences between the two points: 8500 - 8000 = 500 and 3200 - 3000 =
    // 200, written as "radii":[500,200].
    axis->SetRotationEllipse(8000, 3000, 8500, 3200);
    Page().AddObject(axis, true);

    auto* black = Make<GmBlackPoint>(kKindBlackPoint);
    black->SetPoint(1000, 6000, 100);
    // Moving by 10 puts the centre at (1010, 6000). The bounds are that centre plus or minus the
    // radius 100: [910,5900,1110,6100].
    black->Move(10, 0);
    Page().AddObject(black, true);
    auto* white = Make<GmWhitePoint>(kKindWhitePoint);
    white->SetPoint(2000, 6000, 38);
    Page().AddObject(white, true);
    auto* cross = Make<GmXPoint>(kKindXPoint);
    cross->SetPoint(3000, 6000, 80);
    Page().AddObject(cross, true);
  }

 private:
  // Holds one head kind per end of the sign, copied in SetUp.
  std::array<int, 2> savedAxisDefaults_{};
};

TEST_F(MarkFiguresDocumentTest, EveryDocumentKnowsTheMarkKinds) {
  // kKindSide is only created here; FillPage places no side mark.
  for (int kind : {kKindAngle, kKindBlackPoint, kKindWhitePoint, kKindXPoint, kKindMark, kKindSide, kKindRotationAxis}) {
    std::unique_ptr<GmObject> made(Model().GetFactory().CreateObject(kind));
    ASSERT_NE(made, nullptr) << kind;
    EXPECT_EQ(made->GetKind(), kind);
  }
}

TEST_F(MarkFiguresDocumentTest, SavedMarksReopenAndDumpTheSame) {
  FillPage();
  const std::string before = Json();
  const char* const expected[] = {
      "{\"class\":\"GmAngle\",\"kind\":9,",
      "\"points\":[[1000,1000],[2000,1000],[1000,0]],\"radii\":[400,400],\"outline\":[[400,0],",
      "\"center\":[0,80,0],\"label\":\"\",\"arc2\":[[500,0],",
      "\"size\":400,\"style\":4,\"sides\":1}",
      "\"points\":[[5000,1000],[6000,1000],[5000,0]],\"radii\":[400,400],\"outline\":[[1000,0],[400,0],",
      "\"arc2\":[[300,0],",
      "\"size\":400,\"style\":1,\"sides\":0}",
      "{\"class\":\"GmMark\",\"kind\":13,",
      "\"points\":[[1000,3000],[3000,3000],[2000,2800],[2000,3200]],\"size\":400,\"style\":4}",
      "{\"class\":\"GmRotationAxis\",\"kind\":33,",
      "\"points\":[[8000,3000],[8500,3200]],\"radii\":[500,200],\"outline\":[[500,0],",
      "\"heads\":[0,4]}",
      "{\"class\":\"GmBlackPoint\",\"kind\":10,",
      "\"bounds\":[910,5900,1110,6100],\"points\":[[1010,6000]],\"radius\":100}",
      "{\"class\":\"GmWhitePoint\",\"kind\":11,",
      "\"points\":[[2000,6000]],\"radius\":38}",
      "{\"class\":\"GmXPoint\",\"kind\":12,",
      "\"points\":[[3000,6000]],\"radius\":80}",
  };
  // Each piece is searched on its own. On failure the piece and the whole Json are printed.
  for (const char* part : expected) EXPECT_NE(before.find(part), std::string::npos) << part << "\nin " << before;
  // This must not be found: a point's bounds are not followed directly by an attributes block.
  EXPECT_EQ(before.find("\"class\":\"GmBlackPoint\",\"kind\":10,\"matrix\":[1,0,0,0,1,0,1010,6000,1],"
                        "\"bounds\":[910,5900,1110,6100],\"attributes\""),
            std::string::npos)
      << "points have no attributes";

  ASSERT_TRUE(document->OnSaveDocument(PathOf("marks.qgd")));
  document->OnNewDocument();
  ASSERT_TRUE(document->OnOpenDocument(PathOf("marks.qgd")));
  EXPECT_EQ(Json(), before);
  ASSERT_TRUE(document->OnSaveDocument(PathOf("again.qgd")));
  // Saving the reopened page again must give the same bytes as the first save.
  EXPECT_EQ(Contents("again.qgd"), Contents("marks.qgd"));
  std::ostringstream dumped;
  document.reset();
  EXPECT_EQ(DumpDocumentFile(PathOf("marks.qgd"), dumped), 0);
  EXPECT_EQ(dumped.str(), before);
  EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(MarkFiguresDocumentTest, AReadRotationSignTakesTheClassesDefaultHeads) {
  FillPage();
  // Index 3 is the rotation sign, by FillPage's order.
  auto* axis = dynamic_cast<GmRotationAxis*>(Page().GetObjects()[3]);
  ASSERT_NE(axis, nullptr);
  // As the arrow page does: the sign's head and the class's default.
  axis->SetArrowHeadType(0, 7);
  // Only head 0 gets a class default. Head 1 is set on this sign alone.
  axis->SetDefaultArrowHeadType(0, 7);
  axis->SetArrowHeadType(1, 13);
  ASSERT_TRUE(document->OnSaveDocument(PathOf("heads.qgd")));
  document->OnNewDocument();
  ASSERT_TRUE(document->OnOpenDocument(PathOf("heads.qgd")));
  auto* read = dynamic_cast<GmRotationAxis*>(Page().GetObjects()[3]);
  ASSERT_NE(read, nullptr);
  // Head 0 reads back as 7 because the class default is now 7.
  EXPECT_EQ(read->GetArrowHeadType(0), 7) << "the default the page set";
  // Head 1 reads back as 4, the same value a fresh sign writes in "heads":[0,4], not the 13 set on
  // the sign.
  EXPECT_EQ(read->GetArrowHeadType(1), 4) << "head 1's kind was not stored";

  // Undo reads the page from its snapshot the same way.
  read->SetArrowHeadType(1, 13);
  auto* extra = Make<GmBlackPoint>(kKindBlackPoint);
  extra->SetPoint(100, 100, 50);
  Page().AddObject(extra, true);
  Page().Undo();
  // After Undo, head 1 is 4 again, so reading from the snapshot also takes the class default.
  EXPECT_EQ(dynamic_cast<GmRotationAxis*>(Page().GetObjects()[3])->GetArrowHeadType(1), 4);
}

}  // namespace
