#pragma once
// The angle-set line tool: drag the base side from its corner; then each
// click draws another side from the same corner to the click, while the
// side under the pointer shows its angle to the base side in whole
// degrees. Shift turns sides about the corner to 45-degree steps. "Back
// one step" starts over with a new base side.

#include <string>

#include "controllers/GcDrawController.h"

class GcDrawProtractorController : public GcDrawController {
 public:
  GcDrawProtractorController();

  void OnBeginDrag(int x, int y, UINT flags, GkSurface* surface) override;
  void OnDrag(int x, int y, UINT flags, GkSurface* surface) override;
  void OnEndDrag(int x, int y, UINT flags, GkSurface* surface) override;
  void OnClick(int x, int y, UINT flags, GkSurface* surface) override;
  void OnHover(int x, int y, UINT flags, GkSurface* surface) override { TrackFeedback(x, y, flags, surface); }
  void TrackFeedback(int x, int y, UINT flags, GkSurface* surface) override;
  void OnStepBack() override { Reset(); }

  /// The angle between the sides from corner to baseEnd and to p, in
  /// whole degrees from 0 to 180 (truncated); within 1 degree of a
  /// multiple of 45 it is that multiple.
  static int ShownAngle(GkPoint corner, GkPoint baseEnd, GkPoint p);
  /// An angle as shown beside the pointer (CP932): "%3d" and the degree
  /// sign.
  static std::string AngleText(int degrees);

 protected:
  /// While dragging the base side: that side. Afterwards: the side to the
  /// pointer with its angle beside the pointer.
  void DrawFeedback(GkSurface& surface) override;
  void ForgetInput() override { phase_ = Phase::kIdle; }

 private:
  enum class Phase { kIdle, kBase, kSides };

  /// Draws the side corner-end; false (nothing drawn) when the ends coincide.
  bool CommitSide(GkPoint end);

  Phase phase_ = Phase::kIdle;
  GkPoint corner_;
  GkPoint baseEnd_;
  GkPoint pointer_;
};
