#pragma once
// The free line tool: drag from the start to the end of a line. With the
// settings a click draws from the last line: fix start draws from its
// start to the click (as long as the last line, toward the click, when fix
// length is on too), fix length alone draws a copy of the last line
// starting at the click. Shift keeps the direction from the start to
// 45-degree steps.

#include "controllers/GcDrawController.h"

class GcDrawLineController : public GcDrawController {
 public:
  GcDrawLineController();

  void OnBeginDrag(int x, int y, UINT flags, GkSurface* surface) override;
  void OnDrag(int x, int y, UINT flags, GkSurface* surface) override;
  void OnEndDrag(int x, int y, UINT flags, GkSurface* surface) override;
  void OnClick(int x, int y, UINT flags, GkSurface* surface) override;

 protected:
  void DrawFeedback(GkSurface& surface) override;
  /// Forgets the line being dragged and the last line drawn.
  void ForgetInput() override;

 private:
  /// The line the settings make of a click; false when they make none.
  bool LineForClick(GkPoint click, UINT flags, GkPoint& start, GkPoint& end);
  /// Draws start-end, which becomes the last line; a line whose ends
  /// coincide is no line and is not drawn.
  void Commit(GkPoint start, GkPoint end);

  bool dragging_ = false;
  GkPoint dragStart_;
  GkPoint dragEnd_;
  bool hasLast_ = false;  // a line was drawn since the tool was activated
  GkPoint lastStart_;
  GkPoint lastEnd_;
};
