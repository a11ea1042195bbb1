#pragma once
// A sector: the arc's outline closed at the centre, filled and outlined
// like a polygon.

#include <vector>

#include "figures/GmArc.h"

class GmSector : public GmArc {
  GK_DECLARE_CLASS()

 public:
  GmSector();

  bool HasFillColor() override { return true; }
  bool IsFillNone() override { return GmFigure::IsFillNone(); }
  /// The ends of the first side under (x, y) as the view shows it: the
  /// arc's steps, the radius to the centre, the closing radius last.
  bool GetSegmentAt(int x, int y, std::vector<GkPoint>& out) override;

 protected:
  bool ClosesAtCentre() const override { return true; }
};
