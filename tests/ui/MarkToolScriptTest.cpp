// The point and rotation-sign tools end to end, and a page of every mark,
// sign and point kind: scripts click on the real window through the
// view's input path; the page, the undo, the files and the picture on
// screen are checked afterwards.

#include <gtest/gtest.h>

#include <QImage>
#include <fstream>
#include <iostream>

#include "ScriptTestKit.h"
#include "figures/GmAngle.h"
#include "figures/GmBlackPoint.h"
#include "figures/GmLine.h"
#include "figures/GmMark.h"
#include "figures/GmRotationAxis.h"
#include "figures/GmWhitePoint.h"
#include "figures/GmXPoint.h"
#include "model/GmObjectDatabase.h"
#include "model/GmObjectKind.h"
#include "ui/GvPageWidget.h"
#include "ui/MainWindow.h"

namespace {

class MarkToolScriptTest : public ScriptAppTest {
 protected:
  void SetUp() override {
    ScriptAppTest::SetUp();
    savedAxisDefaults_ = GmRotationAxis::DefaultArrowHeadTypes();
  }
  void TearDown() override {
    GmRotationAxis::DefaultArrowHeadTypes() = savedAxisDefaults_;
    ScriptAppTest::TearDown();
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static GmObjectDatabase& Database() { return Model().GetDatabase(); }
  static std::vector<GmObject*> Page() { return Database().GetObjects(); }
  template <typename Figure>
  static Figure* Add(Figure* figure) {
    Database().AddObject(figure, false);
    return figure;
  }
  static GmObject* Make(int kind) { return Model().GetFactory().CreateObject(kind); }
  static void Line(GkPoint a, GkPoint b) {
    auto* line = Add(dynamic_cast<GmLine*>(Make(kKindLine)));
    line->SetPoints(a.x, a.y, b.x, b.y);
  }
  /// An angle mark on its two rays (drawn as lines).
  static GmAngle* Angle(GkPoint v, GkPoint a, GkPoint b, int size, int style, int sides = 1) {
    Line(v, a);
    Line(v, b);
    auto* angle = Add(dynamic_cast<GmAngle*>(Make(kKindAngle)));
    angle->SetSidesFlag(sides);
    angle->SetAngle(v.x, v.y, size, a.x, a.y, b.x, b.y, style);
    return angle;
  }

  /// Every mark style, a general angle in a dashed line style, the mark
  /// styles on their segments, a rotation sign round an axis and the three
  /// point kinds at every size the point page offers.
  static void FillSheet() {
    for (int style = 0; style <= 9; ++style) {
      const int x = 500 + style * 1580;
      const bool right = style == GmAngle::kStyleRightAngle;
      Angle({x, 2800}, {x + 1200, 2800}, right ? GkPoint{x, 1600} : GkPoint{x + 600, 1761}, 500, style);
    }
    auto* general = dynamic_cast<GmAngle*>(Make(kKindAngle));
    general->SetSidesFlag(0);
    general->SetLineStyle(2);
    general->SetAngle(1000, 5500, 700, 3000, 5500, 1700, 3800, GmAngle::kStyleArc);
    Add(general);
    for (int style = 1; style <= 4; ++style) {
      const int x = 4000 + (style - 1) * 2900;
      Line({x, 5000}, {x + 2000, 4200});
      auto* mark = Add(dynamic_cast<GmMark*>(Make(kKindMark)));
      mark->SetMark(x + 1000, 4600, 400, x, 5000, x + 2000, 4200, style);
    }
    Line({2500, 6500}, {2500, 11000});
    auto* axis = Add(dynamic_cast<GmRotationAxis*>(Make(kKindRotationAxis)));
    axis->SetRotationEllipse(2500, 7500, 3300, 7800);
    const int sizes[] = {38, 50, 80, 120, 150, 190, 250, 300};
    const int kinds[] = {kKindBlackPoint, kKindWhitePoint, kKindXPoint};
    for (int row = 0; row < 3; ++row) {
      for (int i = 0; i < 8; ++i) {
        auto* point = Add(dynamic_cast<GmPointFigure*>(Make(kinds[row])));
        point->SetPoint(5500 + i * 1400, 7000 + row * 1500, sizes[i]);
      }
    }
  }

 private:
  std::array<int, 2> savedAxisDefaults_{};
};

TEST_F(MarkToolScriptTest, EachPointToolAndTheRotationSignPlaceTheirFiguresByClicksAndStay) {
  EXPECT_EQ(Run("zoom 150\n"
                "command 32794\nclick 2000 2000\nclick 3000 2000\ntool\n"
                "command 32795\nclick 2000 3000\ntool\n"
                "command 32796\nclick 2000 4000\ntool\n"
                "command 33032\nclick 6000 3000\nclick 9000 3000\ntool\n"),
            "");
  EXPECT_EQ(output, "tool 67 step 1 of 1\ntool 68 step 1 of 1\ntool 69 step 1 of 1\ntool 100 step 1 of 1\n");
  const std::vector<GmObject*> page = Page();
  ASSERT_EQ(page.size(), 6u);
  const int kinds[] = {kKindBlackPoint, kKindBlackPoint, kKindWhitePoint, kKindXPoint, kKindRotationAxis,
                       kKindRotationAxis};
  for (std::size_t i = 0; i < page.size(); ++i) EXPECT_EQ(page[i]->GetKind(), kinds[i]) << i;
  EXPECT_EQ(dynamic_cast<GmPointFigure*>(page[1])->GetPagePosition(), (GkPoint{3000, 2000}));
  EXPECT_EQ(dynamic_cast<GmPointFigure*>(page[3])->GetRadius(), 80);
  EXPECT_EQ(dynamic_cast<GmRotationAxis*>(page[5])->GetDefiningPoints(),
            (std::vector<GkPoint>{{9000, 3000}, {9500, 3200}}));

  // Undo takes the last sign away and the tool stays; its own command
  // returns to the selection tool with the last figure selected.
  EXPECT_EQ(Run("command 57643\ntool\ncommand 33032\ntool\n"), "");
  EXPECT_EQ(output, "tool 100 step 1 of 1\ntool 1\n");
  ASSERT_EQ(Page().size(), 5u);
  EXPECT_EQ(Controllers().GetSelection().GetObjects(), (std::vector<GmObject*>{Page()[4]}));
}

TEST_F(MarkToolScriptTest, APageOfMarksSignsAndPointsIsSavedReopenedAndDumpedTheSame) {
  FillSheet();
  const std::string file = PathOf("marks.qgd");
  EXPECT_EQ(Run("dump " + PathOf("before.json") + "\n"
                "save " + file + "\n"
                "new\n"
                "open " + file + "\n"
                "dump " + PathOf("after.json") + "\n"),
            "");
  const std::string before = Read(PathOf("before.json"));
  EXPECT_NE(before.find("\"class\":\"GmRotationAxis\""), std::string::npos);
  EXPECT_NE(before.find("\"size\":700,\"style\":1,\"sides\":0"), std::string::npos);
  EXPECT_EQ(Read(PathOf("after.json")), before);

  // A sign's head kinds are not stored: reopened, it has its class's.
  GmRotationAxis* axis = nullptr;
  for (GmObject* object : Page()) {
    if (auto* found = dynamic_cast<GmRotationAxis*>(object)) axis = found;
  }
  ASSERT_NE(axis, nullptr);
  axis->SetArrowHeadType(0, 4);
  axis->SetArrowHeadType(1, 13);
  EXPECT_EQ(Run("save " + file + "\nnew\nopen " + file + "\n"), "");
  for (GmObject* object : Page()) {
    if (auto* found = dynamic_cast<GmRotationAxis*>(object)) axis = found;
  }
  EXPECT_EQ(axis->GetArrowHeadType(0), 0);
  EXPECT_EQ(axis->GetArrowHeadType(1), 4);
}

TEST_F(MarkToolScriptTest, TheSheetIsDrawnOnTheWindow) {
  FillSheet();
  // Kept beside the test folders for whoever wants to open or grab it.
  const std::string sheet = ::testing::TempDir() + "mark-sheet.qgd";
  const std::string picture = PathOf("sheet.png");
  EXPECT_EQ(Run("save " + sheet + "\nnew\nopen " + sheet + "\nzoom 150\ngrab " + picture + "\n"), "");
  std::cout << "mark sheet: " << sheet << "\n";
  ASSERT_FALSE(QImage(QString::fromStdString(picture)).isNull());
  // The biggest black point (radius 300 at (15300, 7000)) is black in its
  // middle, the white one below it white with a black rim, whatever the
  // figure attributes say.
  GvPageWidget& view = *window->Window().GetPageView();
  const QImage shown = view.viewport()->grab().toImage();
  const auto pixel = [&](GkPoint page) {
    const GkPoint d = view.GetPageMapping().LPtoDP(page);
    EXPECT_TRUE(shown.rect().contains(d.x, d.y)) << d.x << "," << d.y << " outside " << shown.width() << "x"
                                                 << shown.height();
    return shown.pixelColor(d.x, d.y).rgb() & 0xFFFFFFu;
  };
  EXPECT_EQ(pixel({15300, 7000}), 0x000000u);
  EXPECT_EQ(pixel({15300, 8500}), 0xFFFFFFu);
  EXPECT_EQ(pixel({15300, 8500 - 300}), 0x000000u);
}

}  // namespace
