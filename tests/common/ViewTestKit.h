/*
 * Test doubles for views. FakeView keeps its mapping, client rectangle, zoom and cursor in public
 * fields, and it records invalidations, context menus and status prompts. FakeWindow wraps a real
 * view class in a fixed 800 x 600 window, and MouseLog turns each mouse callback into one string
 * in an EventLog. After each test, ViewTest tears down the view manager and then the model
 * fixture, and it owns the log that these doubles and derived fixtures write to.
 */
#pragma once
// Stand-ins shared by the view tests: a view with a simple mapping and a
// mouse listener that write what they hear into a log, and a fixture that
// gives every test fresh model and view managers.

#include <memory>
#include <string>
#include <vector>

#include "../common/ModelTest.h"
#include "platform/GkNullSurface.h"
#include "views/GkBackGroundGrid.h"
#include "views/GvCursor.h"
#include "views/GvMouseEventReceiver.h"
#include "views/GvPageView.h"
#include "views/GvView.h"
#include "views/GvViewManager.h"

using EventLog = std::vector<std::string>;

// Formats one event as Name(x,y). An empty name gives just (x,y), which lets a drag append its
// second point.
inline std::string Event(const char* name, int x, int y) {
  return std::string(name) + "(" + std::to_string(x) + "," + std::to_string(y) + ")";
}

/// One client pixel is ten page units, the page starting at pixel (0, 0).
inline GkMapping TenUnitsPerPixel() {
  // A window extent of 10 over a viewport extent of 1 gives the ten-to-one scale, and the origins
  // keep their defaults.
  GkMapping m;
  m.windowExt = {10, 10};
  m.viewportExt = {1, 1};
  return m;
}

class FakeView : public GvView {
 public:
  // The surface uses the mapping field as it stands at that moment, so a test that changes mapping
  // changes every later surface.
  std::unique_ptr<GkSurface> CreateClientSurface() override { return std::make_unique<GkNullSurface>(mapping); }
  GkMapping GetPageMapping() const override { return mapping; }
  GkRect GetClientDeviceRect() const override { return client; }
  void Invalidate(const GkRect& device) override { invalidated.push_back(device); }
  GkBackGroundGrid* GetGrid() override { return &grid; }
  bool IsChildView() const override { return childView; }
  // Returns whatever the test stored in cursor.
  GkPointD GetCursorDevicePoint() const override { return cursor; }
  void ShowContextMenu(GkPointD device) override { contextMenus.push_back(device); }
  void ShowStatusPrompt(int id) override { prompts.push_back(id); }
  float GetZoom() const override { return zoom; }
  void SetZoom(float factor) override { zoom = factor; }
  void SetCursorShape(GvCursor shape) override { cursorShape = shape; }

  GkMapping mapping = TenUnitsPerPixel();
  // 2100 x 2970 pixels, which at ten units per pixel spans 21000 x 29700 page units.
  GkRect client{0, 0, 2100, 2970};
  GkBackGroundGrid grid;
  bool childView = false;
  GkPointD cursor;
  std::vector<GkPointD> contextMenus;
  std::vector<int> prompts;
  std::vector<GkRect> invalidated;
  float zoom = 1.0f;
  GvCursor cursorShape = GvCursor::kArrow;
};

/// A view in a window of 800 x 600 pixels that records what it is asked
/// to repaint.
template <typename View>
class FakeWindow : public View {
 public:
  using View::View;
  // The surface takes the wrapped view's own page mapping rather than a stored one.
  std::unique_ptr<GkSurface> CreateClientSurface() override {
    return std::make_unique<GkNullSurface>(this->GetPageMapping());
  }
  GkRect GetClientDeviceRect() const override { return {0, 0, 800, 600}; }
  void Invalidate(const GkRect& device) override { invalidated.push_back(device); }
  GkPointD GetCursorDevicePoint() const override { return {}; }
  void ShowContextMenu(GkPointD) override {}
  void ShowStatusPrompt(int) override {}
  // SetTimer and KillTimer do nothing, so no timer is ever started.
  void SetTimer(UINT, UINT) override {}
  void KillTimer(UINT) override {}

  GkPoint scroll;
  std::vector<GkRect> invalidated;
  int scrollSizeChanges = 0;

 protected:
  // The scroll position is whatever the test puts in scroll, and each scroll-size change only
  // bumps the counter.
  GkPoint GetScrollPosition() const override { return scroll; }
  void OnScrollSizesChanged() override { ++scrollSizeChanges; }
};

using FakePageWindow = FakeWindow<GvPageView>;

/// Logs every mouse event as Name(x,y).
class MouseLog : public GvMouseEventReceiver {
 public:
  explicit MouseLog(EventLog& log) : log_(log) {}
  void OnMouseMove(int x, int y, UINT, GkSurface*) override { log_.push_back(Event("MouseMove", x, y)); }
  void OnLButtonDown(int x, int y, UINT, GkSurface*) override { log_.push_back(Event("LButtonDown", x, y)); }
  void OnLButtonUp(int x, int y, UINT, GkSurface*) override { log_.push_back(Event("LButtonUp", x, y)); }
  void OnRButtonDown(int x, int y, UINT, GkSurface*) override { log_.push_back(Event("RButtonDown", x, y)); }
  void OnClick(int x, int y, UINT, GkSurface*) override { log_.push_back(Event("Click", x, y)); }
  void OnLButtonDblClk(int x, int y, UINT, GkSurface*) override { log_.push_back(Event("LButtonDblClk", x, y)); }
  void OnHover(int x, int y, UINT, GkSurface*) override { log_.push_back(Event("Hover", x, y)); }
  // Only the hover timer also logs its flags, as HoverTimer(x,y)/flags.
  void OnHoverTimer(int x, int y, UINT flags, GkSurface*) override {
    log_.push_back(Event("HoverTimer", x, y) + "/" + std::to_string(flags));
  }
  void OnBeginDrag(int x, int y, UINT, GkSurface*) override { log_.push_back(Event("BeginDrag", x, y)); }
  void OnDrag(int x, int y, UINT, GkSurface*) override { log_.push_back(Event("Drag", x, y)); }
  void OnEndDrag(int x, int y, UINT, GkSurface*) override { log_.push_back(Event("EndDrag", x, y)); }

 private:
  EventLog& log_;
};

/// Fresh model and view managers for every test.
class ViewTest : public ModelTest {
 protected:
  // The view manager goes first, and then ModelTest clears the hit-test view and the model
  // manager.
  void TearDown() override {
    GvViewManager::DestroyInstance();
    ModelTest::TearDown();
  }

  static GvViewManager& Views() { return GvViewManager::GetInstance(); }

  // Shared by the doubles that take an EventLog reference, and it lives as long as the fixture.
  EventLog log;
};
