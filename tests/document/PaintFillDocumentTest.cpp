// Paint fills on a saved page: each fill is worked out once when the page
// is read (with the whole page in place), and the same again after
// saving, reopening, undoing and pasting; figures inside groups bound
// fills, and fills inside groups are filled.

#include <gtest/gtest.h>

#include "../common/TestFigures.h"
#include "FigureDocumentTestKit.h"
#include "controllers/GcControllerKinds.h"
#include "controllers/GcControllerManager.h"
#include "controllers/GcNeutralController.h"
#include "figures/GmEllipse.h"
#include "figures/GmLine.h"
#include "figures/GmPaint.h"
#include "model/GmGroup.h"

namespace {

/// A box that counts how often a fill asks for its region.
class CountingBox : public TestBox {
  GK_DECLARE_CLASS()

 public:
  static constexpr int kKind = 201;
  CountingBox() { SetKind(kKind); }
  void GetPartRegion(int part, GkRegion* region, void* context) override {
    ++asked;
    TestBox::GetPartRegion(part, region, context);
  }
  static inline int asked = 0;
};

const GkClassInfo CountingBox::kClassInfo{"CountingBox", 100, &TestBox::kClassInfo,
                                          []() -> GkObject* { return new CountingBox; }};

class PaintFillDocumentTest : public FigureDocumentTest {
 protected:
  PaintFillDocumentTest() : FigureDocumentTest("fills") {}
  void SetUp() override {
    FigureDocumentTest::SetUp();
    RegisterTestFigures();
    GmObjectFactory::RegisterKind(CountingBox::kKind, CountingBox::kClassInfo);
    CountingBox::asked = 0;
  }
  GmPaint* Fill(GkRect r, GkPoint clicked) {
    auto* fill = Make<GmPaint>(kKindPaint);
    fill->SetPaint(r.left, r.top, r.right, r.bottom, clicked.x, clicked.y);
    return fill;
  }
  GmEllipse* Circle(GkPoint centre, int radius) {
    auto* circle = Make<GmEllipse>(kKindEllipse);
    circle->SetEllipse(centre.x, centre.y, centre.x + radius, centre.y + radius);
    return circle;
  }
  /// Every fill's region as its box and its number of rectangles, in
  /// stacking order, groups' members included.
  std::vector<std::pair<GkRect, std::size_t>> Regions() {
    std::vector<std::pair<GkRect, std::size_t>> regions;
    for (GmObject* figure : Page().GetFigures()) {
      if (auto* fill = dynamic_cast<GmPaint*>(figure)) {
        regions.emplace_back(fill->GetRegion().GetBoundingBox(), fill->GetRegion().GetRects().size());
      }
    }
    return regions;
  }
};

TEST_F(PaintFillDocumentTest, OpeningAPageWorksEachFillOutOnceWithTheWholePageInPlace) {
  // 480 boxes and a counting box under 20 fills; the counting box, put on
  // the page last, still bounds every fill once it is read.
  for (int i = 0; i < 480; ++i) {
    const int x = (i % 24) * 800;
    const int y = (i / 24) * 1400;
    Page().AddObject(new TestBox("b", {x, y, x + 300, y + 300}), false);
  }
  for (int i = 0; i < 20; ++i) Page().AddObject(Fill({0, 0, 20000, 28000}, {10000 + i, 27500}), false);
  Page().AddObject(new CountingBox, false);
  ASSERT_TRUE(document->OnSaveDocument(PathOf("many.qgd")));
  const auto saved = Regions();

  document = std::make_unique<GmDocument>();
  CountingBox::asked = 0;
  ASSERT_TRUE(document->OnOpenDocument(PathOf("many.qgd")));
  EXPECT_EQ(CountingBox::asked, 20);
  EXPECT_EQ(Regions(), saved);
  for (const auto& [box, rects] : Regions()) EXPECT_GT(rects, 480u);  // every box cut out
}

TEST_F(PaintFillDocumentTest, FillsComeBackTheSameAfterReopeningUndoAndPaste) {
  // A circle inside a group bounds a fill; a fill inside a group fills.
  GmGroup* shapes = Model().GetFactory().CreateGroup(0);
  shapes->AddMember(Circle({5000, 5000}, 1000));
  auto* across = Make<GmLine>(kKindLine);
  across->SetPoints(0, 12000, 12000, 12000);
  shapes->AddMember(across);
  Page().AddObject(shapes, true);
  Page().AddObject(Fill({2000, 2000, 8000, 8000}, {5000, 5000}), true);
  GmGroup* filled = Model().GetFactory().CreateGroup(0);
  filled->AddMember(Fill({2000, 10000, 8000, 14000}, {3000, 11000}));
  Page().AddObject(filled, true);
  const auto drawn = Regions();
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_NEAR(drawn[0].first.left, 4000, 5);
  EXPECT_NEAR(drawn[0].first.right, 6000, 5);
  EXPECT_EQ(drawn[1].first, (GkRect{2000, 10000, 8000, 12000}));

  ASSERT_TRUE(document->OnSaveDocument(PathOf("fills.qgd")));
  document = std::make_unique<GmDocument>();
  ASSERT_TRUE(document->OnOpenDocument(PathOf("fills.qgd")));
  EXPECT_EQ(Regions(), drawn);
  const std::string json = Json();
  EXPECT_NE(json.find("\"paint\":{\"rect\":[2000,10000,8000,14000],\"clicked\":[3000,11000],"
                      "\"region\":[2000,10000,8000,12000],\"area\":12000000}"),
            std::string::npos)
      << json;

  // Undo puts back the page before the line went.
  Page().TakeSnapshot();
  Page().RemoveObject(Page().GetObjects()[0], false);
  EXPECT_NE(Regions(), drawn);
  Page().Undo();
  EXPECT_EQ(Regions(), drawn);

  // Pasted all together, 400 units on: the same regions, moved.
  RegisterControllerKinds(Controllers().GetControllerTable());
  Controllers().Start();
  auto* selection = dynamic_cast<GcNeutralController*>(Controllers().GetActiveController());
  ASSERT_NE(selection, nullptr);
  GcObjectList copied;
  for (GmObject* object : Page().GetObjects()) copied.push_back(Model().GetFactory().CloneBySerialization(object));
  Page().Clear();
  ASSERT_TRUE(selection->PasteObjects(copied));
  const auto pasted = Regions();
  ASSERT_EQ(pasted.size(), drawn.size());
  for (std::size_t i = 0; i < pasted.size(); ++i) {
    GkRect moved = drawn[i].first;
    moved.OffsetRect(400, 400);
    EXPECT_EQ(pasted[i], std::make_pair(moved, drawn[i].second)) << i;
  }
  Controllers().Stop();
}

}  // namespace
