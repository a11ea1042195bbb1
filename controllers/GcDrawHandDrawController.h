#pragma once
// The free-hand tool: press, drag along the stroke, release. Every point
// the pointer passes is kept; the release commits the stroke.

#include <vector>

#include "controllers/GcDrawController.h"

class GcDrawHandDrawController : public GcDrawController {
 public:
  GcDrawHandDrawController();

  void OnBeginDrag(int x, int y, UINT flags, GkSurface* surface) override;
  void OnDrag(int x, int y, UINT flags, GkSurface* surface) override;
  /// Commits the stroke with the release point; a stroke that never left
  /// its first point draws nothing and is dropped.
  void OnEndDrag(int x, int y, UINT flags, GkSurface* surface) override;

 protected:
  /// The stroke so far, as one chain.
  void DrawFeedback(GkSurface& surface) override;
  void ForgetInput() override { stroke_.clear(); }

 private:
  /// Appends a point unless it repeats the last one.
  void Append(GkPoint p);

  std::vector<GkPoint> stroke_;  // empty while no stroke is under way
};
