#pragma once
// The three-point circle, sector and arc tools: click three points. The
// circle passes through them; the arc and sector run over the middle
// point from the first click to the last (see ArcThroughPoints). Points on
// one line, two that coincide, or an arc within one degree make nothing:
// that click is ignored and the tool waits for another.

#include <array>

#include "controllers/GcThreeController.h"

class GcDrawThreePointController : public GcThreeController {
 public:
  /// figureKind: kKindEllipse, kKindSector or kKindArc.
  explicit GcDrawThreePointController(int figureKind);

 protected:
  bool MakeFigure(const std::array<GkPoint, 3>& points) override;
  /// The chain through the points to the pointer and, once two points
  /// are in, the circle through them and the pointer.
  void DrawFeedback(GkSurface& surface) override;

 private:
  int figureKind_;
};
