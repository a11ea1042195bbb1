#pragma once
// A page with the drawing and edit tools: figures drawn with the tools,
// then picked with the mouse, as a user prepares an edit. Every edit
// page and "元の図形を残す" switch is as at start after each test.

#include "../common/FigurePoints.h"
#include "DrawToolTestKit.h"
#include "controllers/GcEditPages.h"

class EditToolTest : public DrawToolTest {
 protected:
  using Points = PagePoints;

  void TearDown() override {
    GcEditPages::Get().Reset();
    DrawToolTest::TearDown();
  }

  /// A figure drawn with the rectangle tool from corner to corner.
  GmObject* Rectangle(GkPoint from, GkPoint to) {
    Use(kCmdDrawRectangle);
    Drag(from, to);
    return Page().back();
  }
  /// A polygon through the points, the last double-clicked.
  GmObject* Polygon(const Points& points) {
    Use(kCmdDrawPolygon);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) Click(points[i]);
    DoubleClick(points.back());
    return Page().back();
  }
  GmObject* Line(GkPoint from, GkPoint to) {
    Use(kCmdDrawFreeLine);
    Drag(from, to);
    return Page().back();
  }
  GmObject* BlackPoint(GkPoint at) {
    Use(kCmdDrawBlackPoint);
    Click(at);
    return Page().back();
  }
  /// Back to the selection tool, then a click on each point (Shift after
  /// the first) picks the figures there; empty paper empties the selection.
  void Pick(const Points& at) {
    if (Controllers().GetActiveKind() != kControllerNeutral) Choose(kCmdEndDrawing);
    for (std::size_t i = 0; i < at.size(); ++i) {
      const UINT flags = i == 0 ? 0 : MK_SHIFT;
      Views().LButtonDown(at[i].x, at[i].y, flags | MK_LBUTTON, Surface().get());
      Views().LButtonUp(at[i].x, at[i].y, flags, Surface().get());
      Click(at[i], flags);
    }
  }
  static Points Vertices(GmObject* object) { return VerticesOf(object); }
  static std::vector<GmObject*> Selected() { return Controllers().GetSelection().GetObjects(); }
  static bool Enabled(UINT command) { return UpdateOf(command) == "handled enabled"; }
  static std::size_t UndoSteps() { return Model().GetDatabase().GetUndoHistory().UndoCount(); }
};
