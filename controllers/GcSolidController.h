#pragma once
// The base of the six solid tools. Each starts with a drag that lays down
// the base (an ellipse from its centre, a triangle, one side of a
// quadrilateral, a rectangle), then takes clicks that shape the solid
// while the pointer moves, the solid to be made showing as XOR feedback;
// the last click commits it. "Back one step" starts over. A drag or click
// that would give a base without area, or no height or depth, is ignored
// and the tool stays where it was.

#include "controllers/GcDrawController.h"

class GmFigure;

class GcSolidController : public GcDrawController {
 public:
  void OnBeginDrag(int x, int y, UINT flags, GkSurface* surface) override;
  void OnDrag(int x, int y, UINT flags, GkSurface* surface) override;
  void OnEndDrag(int x, int y, UINT flags, GkSurface* surface) override;
  void OnClick(int x, int y, UINT flags, GkSurface* surface) override;
  void OnHover(int x, int y, UINT flags, GkSurface* surface) override { TrackFeedback(x, y, flags, surface); }
  void TrackFeedback(int x, int y, UINT flags, GkSurface* surface) override;
  void OnStepBack() override { Reset(); }

 protected:
  explicit GcSolidController(const Tool& tool) : GcDrawController(tool) {}

  /// What a click did: nothing (the step stays), moved to the next step,
  /// or committed the solid.
  enum class ClickResult { kIgnored, kNextStep, kCommitted };

  /// Whether a drag from start to end lays down a base.
  virtual bool AcceptsDrag(GkPoint start, GkPoint end) const = 0;
  /// The pointer as the current click step takes it (Shift in flags).
  virtual GkPoint ConstrainPointer(GkPoint p, UINT /*flags*/) const { return p; }
  /// A click at p (already constrained) in the current step.
  virtual ClickResult TakeClick(GkPoint p) = 0;
  /// Draws what is being made (the dragged base while dragging, else the
  /// solid shaped by the pointer) with the selected feedback pen.
  virtual void DrawShape(GkSurface& surface) = 0;

  void DrawFeedback(GkSurface& surface) override;
  void ForgetInput() override { phase_ = Phase::kIdle; }

  /// Draws a figure not on the page as XOR feedback, as a move preview
  /// draws it.
  static void DrawFigureShape(GmFigure& figure, GkSurface& surface);

  bool IsDragging() const { return phase_ == Phase::kDragging; }
  GkPoint DragStart() const { return start_; }
  GkPoint DragEnd() const { return end_; }
  /// Where the pointer is in the click steps (constrained).
  GkPoint Pointer() const { return pointer_; }

 private:
  enum class Phase { kIdle, kDragging, kClicking };

  Phase phase_ = Phase::kIdle;
  GkPoint start_;
  GkPoint end_;
  GkPoint pointer_;
};
