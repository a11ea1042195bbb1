/*
 * Tests the page widget alone, shown at 600 by 400 pixels. The checks cover XOR drawing on a
 * client surface undone by a second identical pass, pointer positions between pixels mapped back
 * to exact page points, scroll-bar range and steps across zoom, printing at physical size, and
 * grid settings read from and written back to the profile. Show creates the widget and processes
 * events, so the viewport has its size and first paint before a test inspects it.
 */
#include "ui/GvPageWidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>

#include "../common/QtApplication.h"
#include "../common/RoutingTestKit.h"
#include "../common/TestFigures.h"
#include "model/GmObjectDatabase.h"
#include "platform/testing/GkMemoryProfile.h"

namespace {

/// The page widget alone, shown at a fixed size on the offscreen screen.
class PageWidgetTest : public ViewTest {
 protected:
  static void SetUpTestSuite() { EnsureQtApplication<QApplication>(); }
  // Registering the test figures lets TestBox objects be created and added to the database.
  void SetUp() override { RegisterTestFigures(); }

  std::unique_ptr<GvPageWidget> Show() {
    auto page = std::make_unique<GvPageWidget>(profile);
    page->resize(600, 400);
    page->show();
    QApplication::processEvents();
    return page;
  }
  static QImage Shown(GvPageWidget& page) { return page.viewport()->grab().toImage(); }

  GkMemoryProfile profile;
};

TEST_F(PageWidgetTest, ARubberBandDrawnTwiceOnTheClientSurfaceLeavesThePageAsItWas) {
  auto page = Show();
  page->GetGrid()->SetVisible(true);
  auto* box = new TestBox("box", {1000, 1000, 5000, 3000});
  box->Update();
  Model().GetDatabase().AddObject(box, false);
  const QImage before = Shown(*page);

  // Drawing the same rectangle twice with the XOR raster op inverts its pixels and then inverts
  // them back.
  const auto band = [&] {
    // Taking the surface first paints what the box and grid invalidated.
    auto surface = page->CreateClientSurface();
    surface->SetRop(GkRop::kXor);
    surface->SelectPen(GkPen::Feedback());
    surface->SelectBrush(GkBrush::Null());
    surface->Rectangle({500, 500, 8000, 6000});
  };
  band();
  EXPECT_NE(Shown(*page), before);
  band();
  EXPECT_EQ(Shown(*page), before);
}

TEST_F(PageWidgetTest, PointerPositionsBetweenPixelsReachTheToolsAsTheirPagePoints) {
  auto page = Show();
  MouseLog mouse(log);
  Views().AddMouseReceiver(&mouse);
  // The exact mapping returns a fractional device point; the check below confirms it falls between
  // pixels, so rounding in the widget would show up in the log.
  const GkPointD device = page->GetPageMapping().LPtoDPExact({1234, 5678});
  const QPointF at(device.x, device.y);
  QMouseEvent press(QEvent::MouseButtonPress, at, page->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(page->viewport(), &press);
  Views().RemoveMouseReceiver(&mouse);
  EXPECT_NE(device.x, std::round(device.x));
  // The receiver gets the original page point, not one rebuilt from a rounded pixel.
  EXPECT_EQ(log, (EventLog{"LButtonDown(1234,5678)"}));
}

TEST_F(PageWidgetTest, ScrollBarsSpanTheZoomedPageAndPageByATenthOfIt) {
  auto page = Show();
  QScrollBar* bar = page->verticalScrollBar();
  const int client = page->viewport()->height();
  // The range ends where the bottom of the zoomed page meets the bottom of the viewport.
  EXPECT_EQ(bar->maximum(), 1684 - client);
  EXPECT_EQ(bar->pageStep(), client);  // the thumb shows what is in view
  bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
  // One page action moves 168 pixels, a tenth of 1684 with the fraction dropped, not the client
  // height that pageStep reports.
  EXPECT_EQ(bar->value(), 168);
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  // One single step adds a further 16 pixels.
  EXPECT_EQ(bar->value(), 168 + 16);
  // Scrolled, the same client pixel shows another page point.
  EXPECT_EQ(page->GetPageMapping().DPtoLP(GkPoint{0, 0}), (GkPoint{0, 3245}));

  page->SetZoom(3.0f);
  // At zoom 3 the range grows to 3369 minus the client height.
  EXPECT_EQ(bar->maximum(), 3369 - client);
}

TEST_F(PageWidgetTest, ThePageIsPrintedAtItsPhysicalSize) {
  auto page = Show();
  auto* box = new TestBox("box", {1000, 2000, 3000, 4000});
  box->Update();
  Model().GetDatabase().AddObject(box, false);
  // A page of 254 dots an inch: ten dots a millimetre.
  QImage paper(2100, 2970, QImage::Format_RGB32);
  paper.fill(Qt::gray);
  paper.setDotsPerMeterX(10000);
  paper.setDotsPerMeterY(10000);
  page->Print(paper);
  // The page fills the paper; the box's 0.2 mm sides lie at 10 mm and
  // 30 mm across, its top and bottom at 20 mm and 40 mm down.
  EXPECT_EQ(paper.pixelColor(2099, 2969), QColor(Qt::white));
  for (const QPoint ink : {QPoint(100, 250), QPoint(300, 250), QPoint(200, 200), QPoint(200, 400)}) {
    EXPECT_EQ(paper.pixelColor(ink), QColor(Qt::black)) << ink.x() << "," << ink.y();
  }
  // These points lie 0.4 mm either side of the left side, 0.4 mm above the top, and in the box's
  // empty middle.
  for (const QPoint blank : {QPoint(96, 250), QPoint(104, 250), QPoint(200, 196), QPoint(200, 300)}) {
    EXPECT_EQ(paper.pixelColor(blank), QColor(Qt::white)) << blank.x() << "," << blank.y();
  }
}

TEST_F(PageWidgetTest, GridSettingsComeFromTheProfileAndGoBackToIt) {
  profile.WriteInt("Grid", "IsShow", 1);
  profile.WriteInt("Grid", "GridLineType", 1);
  profile.WriteInt("Grid", "GridSize", 500);
  {
    auto page = Show();
    EXPECT_TRUE(page->GetGrid()->IsVisible());
    EXPECT_EQ(page->GetGrid()->GetLineType(), GkBackGroundGrid::kDots);
    // A stored size of 500 comes back as 300, the same as the dialog's maximum.
    EXPECT_EQ(page->GetGrid()->GetSize(), 300);
    page->GetGrid()->SetSize(7);
    page->GetGrid()->SetVisible(false);
  }
  EXPECT_EQ(profile.GetInt("Grid", "IsShow", -1), 0);
  EXPECT_EQ(profile.GetInt("Grid", "GridLineType", -1), 1);
  EXPECT_EQ(profile.GetInt("Grid", "GridSize", -1), 7);
}

}  // namespace
