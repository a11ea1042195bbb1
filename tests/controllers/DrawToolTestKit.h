#pragma once
// A page with the drawing tools: the real figure kinds and tools, a view
// of ten page units per pixel that can scroll, and every surface the
// tools draw on writing into one recording, so what their XOR feedback
// leaves on screen can be read back at any time.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../common/RoutingTestKit.h"
#include "controllers/GcCommandTable.h"
#include "controllers/GcControllerKinds.h"
#include "controllers/GcDrawController.h"
#include "figures/GmFigureKinds.h"
#include "platform/testing/GkFakeInputDevices.h"
#include "platform/testing/GkRecordingSurface.h"

/// A surface that draws into a shared recording with its own state and
/// mapping.
class SharedRecordingSurface : public GkSurface {
 public:
  SharedRecordingSurface(GkRecordingSurface& log, const GkMapping& mapping) : log_(log) { SetMapping(mapping); }
  void Polyline(const GkPoint* points, int count) override { Sync().Polyline(points, count); }
  void Polygon(const GkPoint* points, int count) override { Sync().Polygon(points, count); }
  void Rectangle(const GkRect& r) override { Sync().Rectangle(r); }
  void Ellipse(const GkRect& r) override { Sync().Ellipse(r); }
  void PaintRegion(const GkRegion& region) override { Sync().PaintRegion(region); }
  void SetPixel(GkPoint p, COLORREF color) override { Sync().SetPixel(p, color); }
  void TextOut(GkPoint p, std::string_view cp932) override { Sync().TextOut(p, cp932); }
  GkSize GetTextExtent(std::string_view cp932) override { return Sync().GetTextExtent(cp932); }
  void DrawDib(const GkRect& target, const CGkDIB& dib) override { Sync().DrawDib(target, dib); }

 protected:
  void StrokeLine(GkPoint from, GkPoint to) override {
    Sync().MoveTo(from);
    log_.LineTo(to);
  }

 private:
  GkRecordingSurface& Sync() {
    log_.SetMapping(GetMapping());
    log_.RestoreState(State());
    return log_;
  }
  GkRecordingSurface& log_;
};

/// A window of 800 x 600 pixels onto the page, ten page units a pixel,
/// scrolled by whole pixels within the page; one scroll line is 21 pixels.
class ScrollingView : public FakeView {
 public:
  ScrollingView() { client = {0, 0, 800, 600}; }
  std::unique_ptr<GkSurface> CreateClientSurface() override {
    return std::make_unique<SharedRecordingSurface>(drawn, GetPageMapping());
  }
  GkMapping GetPageMapping() const override {
    GkMapping m = mapping;
    m.viewportOrg = {-scroll.x, -scroll.y};
    return m;
  }
  GkSize GetScrollLine() const override { return {21, 21}; }
  bool ScrollBy(GkSize device) override {
    const GkPoint before = scroll;
    scroll = {std::clamp(scroll.x + device.cx, 0, 2100 - 800), std::clamp(scroll.y + device.cy, 0, 2970 - 600)};
    return scroll != before;
  }

  GkTimerHost* GetTimers() override { return &timers; }

  GkPoint scroll;
  GkRecordingSurface drawn;
  GkFakeTimerHost timers;  // the test decides when they run out
};

class DrawToolTest : public RoutingTest {
 protected:
  void SetUp() override {
    RegisterFigureKinds();
    RegisterControllerKinds(Controllers().GetControllerTable());
    Views().SetActiveView(&view);
    Controllers().Start();
  }
  void TearDown() override {
    Controllers().Stop();
    Views().SetActiveView(nullptr);
    RoutingTest::TearDown();
  }

  /// Chooses a command as a menu would.
  static void Choose(UINT command) { ASSERT_TRUE(Controllers().OnCommand(command)) << command; }
  /// Makes a command's tool active unless it already is (choosing it again
  /// would leave it).
  static void Use(UINT command) {
    const GcToolCommand* tool = GcFindToolCommand(command);
    ASSERT_NE(tool, nullptr) << command;
    if (Controllers().GetActiveKind() != tool->kind) Choose(command);
  }
  static GcDrawController* Tool() { return dynamic_cast<GcDrawController*>(Controllers().GetActiveController()); }
  static std::vector<GmObject*> Page() { return Model().GetDatabase().GetObjects(); }
  /// The vertices of the only figure on the page.
  static std::vector<GkPoint> OnlyFigure() {
    std::vector<GkPoint> points;
    EXPECT_EQ(Page().size(), 1u);
    if (Page().size() == 1) Page()[0]->GetVertices(points);
    return points;
  }

  // Gestures at page points, as the view's input path delivers them.
  void Press(GkPoint p, UINT flags = 0) { Views().BeginDrag(p.x, p.y, flags | MK_LBUTTON, Surface().get()); }
  void DragTo(GkPoint p, UINT flags = 0) { Views().Drag(p.x, p.y, flags | MK_LBUTTON, Surface().get()); }
  void Release(GkPoint p, UINT flags = 0) { Views().EndDrag(p.x, p.y, flags, Surface().get()); }
  /// A drag from one point to another through their midpoint.
  void Drag(GkPoint from, GkPoint to, UINT flags = 0) {
    Press(from, flags);
    DragTo({(from.x + to.x) / 2, (from.y + to.y) / 2}, flags);
    DragTo(to, flags);
    Release(to, flags);
  }
  void Click(GkPoint p, UINT flags = 0) { Views().Click(p.x, p.y, flags, Surface().get()); }
  /// A click, then the double click's second press.
  void DoubleClick(GkPoint p, UINT flags = 0) {
    Click(p, flags);
    Views().LButtonDblClk(p.x, p.y, flags | MK_LBUTTON, Surface().get());
  }
  void Hover(GkPoint p, UINT flags = 0) { Views().Hover(p.x, p.y, flags, Surface().get()); }

  /// What the XOR feedback drawn so far leaves on screen: every primitive
  /// drawn an odd number of times, as "line (x,y)-(x,y)", "chain (x,y)
  /// (x,y) …", "text 'T' at (x,y)" or "region (x,y) (x,y)" (its box). Each
  /// must have used the feedback pen.
  std::vector<std::string> VisibleFeedback() const {
    std::map<std::string, int> times;
    for (const GkRecordingSurface::Call& call : view.drawn.Calls()) {
      if (call.state.rop != GkRop::kXor) continue;
      EXPECT_EQ(call.state.pen, GkPen::Feedback());
      std::string key;
      switch (call.op) {
        case GkRecordingSurface::Op::kLine: key = "line "; break;
        case GkRecordingSurface::Op::kPolyline: key = "chain "; break;
        case GkRecordingSurface::Op::kText: key = "text '" + call.text + "' at "; break;
        case GkRecordingSurface::Op::kRegion: key = "region "; break;
        default: key = "other "; break;
      }
      for (std::size_t i = 0; i < call.points.size(); ++i) {
        if (i > 0) key += call.op == GkRecordingSurface::Op::kLine ? "-" : " ";
        key += "(" + std::to_string(call.points[i].x) + "," + std::to_string(call.points[i].y) + ")";
      }
      ++times[key];
    }
    std::vector<std::string> shown;
    for (const auto& [key, count] : times) {
      if (count % 2 != 0) shown.push_back(key);
    }
    return shown;
  }

  std::unique_ptr<GkSurface> Surface() { return view.CreateClientSurface(); }

  ScrollingView view;
};
