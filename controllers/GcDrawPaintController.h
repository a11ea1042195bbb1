#pragma once
// The paint tool: drag a rectangle around the area to fill; the rectangle
// stays until a click inside it fills the area around the click (a click
// outside is ignored). "Back one step" drops the rectangle.

#include "controllers/GcDrawController.h"

class GcDrawPaintController : public GcDrawController {
 public:
  GcDrawPaintController();

  void OnBeginDrag(int x, int y, UINT flags, GkSurface* surface) override;
  void OnDrag(int x, int y, UINT flags, GkSurface* surface) override;
  /// A rectangle with an inside waits for the click (step 2).
  void OnEndDrag(int x, int y, UINT flags, GkSurface* surface) override;
  /// A click inside the waiting rectangle commits the fill.
  void OnClick(int x, int y, UINT flags, GkSurface* surface) override;
  void OnStepBack() override { Reset(); }

 protected:
  /// The rectangle, dotted, while it is dragged or waits.
  void DrawFeedback(GkSurface& surface) override;
  void ForgetInput() override { dragging_ = framed_ = false; }

 private:
  GkRect DraggedRect() const;

  bool dragging_ = false;
  bool framed_ = false;  // the rectangle waits for the click
  GkPoint start_;
  GkPoint end_;
};
