#include "app/MainWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "../common/RoutingTestKit.h"
#include "app/GvPageWidget.h"

namespace {

/// The real window on the offscreen platform, fed real toolkit events.
class MainWindowTest : public RoutingTest {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "plotwise-tests";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance() == nullptr) new QApplication(argc, argv);
  }
};

TEST_F(MainWindowTest, TitleComesFromTheDocumentTemplate) {
  MainWindow window;
  EXPECT_EQ(window.windowTitle().toStdString(), "無題 - Zelvo 図形ﾉｰﾄ");
}

TEST_F(MainWindowTest, ToolkitMouseEventsReachTheToolAsPageCoordinates) {
  MainWindow window;
  window.show();
  GvPageWidget* page = window.GetPageView();
  MouseLog mouse(log);
  Views().AddMouseReceiver(&mouse);

  // The page starts 16 pixels in; at 96 dpi and zoom 1 a pixel is 26.46 units.
  const QPoint start(16 + 96, 16 + 192);  // one inch right, two down
  QTest::mouseClick(page, Qt::LeftButton, Qt::NoModifier, start);
  QTest::mousePress(page, Qt::LeftButton, Qt::NoModifier, start);
  QTest::mouseMove(page, start + QPoint(20, 0));
  QTest::mouseRelease(page, Qt::LeftButton, Qt::NoModifier, start + QPoint(20, 0));
  Views().RemoveMouseReceiver(&mouse);

  EXPECT_EQ(log, (EventLog{"LButtonDown(2540,5080)", "LButtonUp(2540,5080)", "Click(2540,5080)",
                           "LButtonDown(2540,5080)", "MouseMove(3069,5080)", "BeginDrag(2540,5080)",
                           "Drag(3069,5080)", "LButtonUp(3069,5080)", "EndDrag(3069,5080)"}));
}

}  // namespace
