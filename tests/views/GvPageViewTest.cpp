#include "views/GvPageView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../common/TestFigures.h"
#include "../common/ViewTestKit.h"
#include "model/GmObjectDatabase.h"
#include "platform/testing/GkRecordingSurface.h"
#include "views/GvViewEventReceiver.h"

namespace {

/// Marks each of its paint notifications on the surface, and spoils the
/// pen to show that the next layer does not inherit it.
class PaintMarks : public GvViewEventReceiver {
 public:
  void OnDrawBegin(GkSurface* s) override { Mark(s, "begin"); }
  void OnDrawUnderlay(GkSurface* s) override { Mark(s, "underlay"); }
  void OnDrawFeedback(GkSurface* s) override { Mark(s, "feedback"); }
  void OnDrawEnd(GkSurface* s) override { Mark(s, "end"); }

 private:
  static void Mark(GkSurface* s, const char* name) {
    s->TextOut({0, 0}, name);
    s->SelectPen(GkPen::Solid(50, GkRgb(255, 0, 0)));
  }
};

/// What a recorded call is, for comparing orders.
std::string Describe(const GkRecordingSurface::Call& call) {
  using Op = GkRecordingSurface::Op;
  switch (call.op) {
    case Op::kRectangle: return "rectangle";
    case Op::kPicture: return "picture";
    case Op::kText: return call.text;
    case Op::kLine: return "line";
    case Op::kPolygon: return "polygon";
    case Op::kPolyline: return "polyline";
    default: return "other";
  }
}

/// A page view in its stand-in window, attached as the window would be.
class PageViewTest : public ViewTest {
 protected:
  void SetUp() override {
    RegisterTestFigures();
    view.Attach();
  }
  void TearDown() override {
    view.Detach();
    ViewTest::TearDown();
  }

  TestBox* AddBox(GkRect r) {
    auto* box = new TestBox("box", r);
    box->Update();
    Model().GetDatabase().AddObject(box, true);
    return box;
  }

  FakePageWindow view;
};

TEST_F(PageViewTest, ANewViewIsTheActiveViewAt150Percent) {
  EXPECT_EQ(Views().GetActiveView(), &view);
  EXPECT_FLOAT_EQ(view.GetZoom(), 1.5f);
  EXPECT_EQ(view.GetPageMapping().LPtoDP({21000, 29700}), (GkPoint{1191, 1684}));
  view.Detach();
  EXPECT_EQ(Views().GetActiveView(), nullptr);
}

TEST_F(PageViewTest, PaintsThePageInItsFixedOrder) {
  PaintMarks marks;
  Views().AddViewReceiver(&marks);
  view.GetGrid()->SetSize(300);  // one line each way
  view.GetGrid()->SetVisible(true);
  AddBox({1000, 1000, 2000, 2000});

  GkRecordingSurface surface(view.GetPageMapping());
  view.Paint(surface);
  std::vector<std::string> order;
  for (const auto& call : surface.Calls()) order.push_back(Describe(call));
  ASSERT_EQ(order, (std::vector<std::string>{"rectangle", "begin", "underlay", "line", "line",  // the grid
                                             "polygon",                                            // the box
                                             "feedback", "end"}));

  const auto& page = surface.Calls()[0];
  EXPECT_EQ(page.points, (std::vector<GkPoint>{{0, 0}, {21000, 29700}}));
  EXPECT_EQ(page.state.brush, GkBrush::White());
  EXPECT_EQ(page.state.pen, GkPen::Null());
  // Every layer starts from the surface as the paint found it.
  EXPECT_EQ(surface.Calls()[2].state.pen, GkPen{});
  EXPECT_EQ(surface.Calls()[6].state.pen, GkPen{});
  Views().RemoveViewReceiver(&marks);
}

TEST_F(PageViewTest, ModelChangesRepaintTheObjectsOldAndNewPlaceWithAMargin) {
  // The box's bounds are {2075, 2945, 4225, 5965} with its pen; at 150%
  // the page is 1191 x 1684 pixels, so they lie on pixels 118..240 across
  // and 167..338 down.
  TestBox* box = AddBox({2100, 2970, 4200, 5940});
  ASSERT_EQ(box->GetBounds(), (GkRect{2075, 2945, 4225, 5965}));
  const GkRect placed{118 - 8, 167 - 8, 240 + 8, 338 + 8};
  ASSERT_FALSE(view.invalidated.empty());
  for (const GkRect& r : view.invalidated) EXPECT_EQ(r, placed);  // a new object had no place before

  view.invalidated.clear();
  box->Move(2100, 0);
  ASSERT_EQ(view.invalidated.size(), 2u);
  EXPECT_EQ(view.invalidated[0], placed);
  EXPECT_EQ(view.invalidated[1], (GkRect{237 - 8, 167 - 8, 359 + 8, 338 + 8}));

  view.invalidated.clear();
  view.scroll = {100, 50};
  Model().GetDatabase().RemoveObject(box, true);  // and once more with null
  ASSERT_EQ(view.invalidated.size(), 1u);
  EXPECT_EQ(view.invalidated[0], (GkRect{237 - 8 - 100, 167 - 8 - 50, 359 + 8 - 100, 338 + 8 - 50}));
}

TEST_F(PageViewTest, UndoRepaintsWhatItRestoredAndReplaced) {
  view.scroll = {0, 0};
  AddBox({1000, 1000, 2000, 2000});
  view.invalidated.clear();
  Model().GetDatabase().Undo();
  ASSERT_EQ(view.invalidated.size(), 2u);
  // The empty page restored has no bounds; around the box that went
  // ({975, 975, 2025, 2025} with its pen), 200 page units, then to pixels.
  EXPECT_EQ(view.invalidated[0], (GkRect{-200, -200, 200, 200}));
  EXPECT_EQ(view.invalidated[1], (GkRect{44, 44, 126, 126}));
}

TEST_F(PageViewTest, ZoomRepaintsEverythingOnlyWhenItChanges) {
  view.SetZoom(3.0f);
  EXPECT_EQ(view.invalidated, (std::vector<GkRect>{view.GetClientDeviceRect()}));
  EXPECT_EQ(view.scrollSizeChanges, 1);
  EXPECT_EQ(view.GetScale().GetDeviceTotal(), (GkSize{2382, 3369}));
  view.SetZoom(3.0f);
  EXPECT_EQ(view.invalidated.size(), 1u);
  view.SetZoom(0.0f);  // brought to 30%
  EXPECT_FLOAT_EQ(view.GetZoom(), 0.3f);
  EXPECT_EQ(view.invalidated.size(), 2u);
}

TEST_F(PageViewTest, TheBackgroundPictureIsDrawnAtTheScreensSizeAndABadOneNotAtAll) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(::testing::TempDir()) / ("page-view-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // 96 x 48 pixels of 24 bits: one inch by half an inch.
  std::vector<std::uint8_t> bmp = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 96, 0, 0, 0, 48, 0,
                                   0,   0,   1, 0, 24, 0};
  bmp.resize(54 + 96 * 3 * 48, 0x80);
  std::fill(bmp.begin() + 30, bmp.begin() + 54, 0);
  const fs::path good = dir / "back.bmp";
  const fs::path bad = dir / "text.bmp";
  std::ofstream(good, std::ios::binary).write(reinterpret_cast<const char*>(bmp.data()), bmp.size());
  std::ofstream(bad) << "not a picture";

  GkRecordingSurface surface(view.GetPageMapping());
  EXPECT_TRUE(view.SetBackgroundPicture(good.string()));
  view.Paint(surface);
  ASSERT_GE(surface.Calls().size(), 2u);
  EXPECT_EQ(surface.Calls()[1].op, GkRecordingSurface::Op::kPicture);
  EXPECT_EQ(surface.Calls()[1].points, (std::vector<GkPoint>{{0, 0}, {2540, 1270}}));

  for (const fs::path& path : {bad, dir / "missing.bmp"}) {
    surface.Clear();
    EXPECT_FALSE(view.SetBackgroundPicture(path.string()));
    view.Paint(surface);
    for (const auto& call : surface.Calls()) EXPECT_NE(call.op, GkRecordingSurface::Op::kPicture);
  }
  fs::remove_all(dir);
}

}  // namespace
