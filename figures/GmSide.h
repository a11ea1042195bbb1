#pragma once
// A side mark of an older kind that documents may still hold: the ellipse
// part and three points. It is read and written as it is and draws nothing.

#include <array>
#include <vector>

#include "figures/GmBaseEllipse.h"

class GmSide : public GmBaseEllipse {
  GK_DECLARE_CLASS()

 public:
  GmSide();

  /// The three points on the page as placed now.
  std::vector<GkPoint> GetDefiningPoints() const override;

  /// The ellipse part, then the three points.
  void Serialize(GkArchive& ar) override;

  bool HasFillColor() override { return false; }
  bool IsFillNone() override { return true; }
  /// Nothing: the figure has no picture of its own.
  void Render(GmRenderMode /*mode*/, const GmPreview& /*preview*/, GkSurface* /*surface*/) override {}

 private:
  std::array<GkPoint, 3> points_{};
};
