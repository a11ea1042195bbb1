#pragma once
// The tangent tool (32859): a start point outside a circle, then the
// circle; the end starts at the touching point nearer to the click and
// follows the pointer along the tangent; a click commits the line.

#include "controllers/GcConstructionController.h"

class GcTangentLineController : public GcConstructionController {
 public:
  GcTangentLineController();

  /// Phase 0: the start. Phase 2: the circle (refused when deformed, not
  /// a circle, or holding the start). Phase 3: commits.
  void OnClick(int x, int y, UINT flags, GkSurface* surface) override;
  void OnHover(int x, int y, UINT flags, GkSurface* surface) override { TrackFeedback(x, y, flags, surface); }
  void TrackFeedback(int x, int y, UINT flags, GkSurface* surface) override;
  /// Back from the tangent to the circle's pick, from there to nothing.
  void OnStepBack() override;

  GkPoint GetStart() const { return start_; }
  GkPoint GetEnd() const { return end_; }

 protected:
  void DrawFeedback(GkSurface& surface) override;

 private:
  /// Picks the circle under (x, y) and takes the touching point; false
  /// (after saying why, when there is a figure) when it cannot.
  bool TakeCircle(int x, int y);
  GkPoint Follow(GkPoint pointer) const;

  GkPoint start_;
  GkPoint centre_;
  GkPoint touch_;
  GkPoint end_;
};
