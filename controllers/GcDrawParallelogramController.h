#pragma once
// The parallelogram tool: drag one side from A to B, then move the pointer
// P to shape the parallelogram A, B, P, A + P - B and click. Shift turns P
// about B to 45-degree steps. A click with A, B and P on one line makes
// nothing; "back one step" starts over.

#include <vector>

#include "controllers/GcDrawController.h"

class GcDrawParallelogramController : public GcDrawController {
 public:
  GcDrawParallelogramController();

  void OnBeginDrag(int x, int y, UINT flags, GkSurface* surface) override;
  void OnDrag(int x, int y, UINT flags, GkSurface* surface) override;
  void OnEndDrag(int x, int y, UINT flags, GkSurface* surface) override;
  void OnClick(int x, int y, UINT flags, GkSurface* surface) override;
  void OnHover(int x, int y, UINT flags, GkSurface* surface) override { TrackFeedback(x, y, flags, surface); }
  void TrackFeedback(int x, int y, UINT flags, GkSurface* surface) override;
  void OnStepBack() override { Reset(); }

  /// A, B, P and A + P - B.
  static std::vector<GkPoint> ParallelogramVertices(GkPoint a, GkPoint b, GkPoint p);

 protected:
  /// The side while it is dragged, then the parallelogram to the pointer.
  void DrawFeedback(GkSurface& surface) override;
  void ForgetInput() override { phase_ = Phase::kIdle; }

 private:
  enum class Phase { kIdle, kSide, kShape };

  Phase phase_ = Phase::kIdle;
  GkPoint a_;
  GkPoint b_;
  GkPoint pointer_;
};
