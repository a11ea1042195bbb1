#pragma once
// The oblique ellipse tool: click one end of the long axis, move the
// pointer to the other end and click. The ellipse lies along that axis
// with a short axis half as long, as a polygon of one vertex per degree
// (a GmSolidEllipse). A second click too close to the first is ignored;
// "back one step" starts over.

#include <vector>

#include "controllers/GcDrawController.h"

class GcDrawSolidEllipseController : public GcDrawController {
 public:
  GcDrawSolidEllipseController();

  void OnClick(int x, int y, UINT flags, GkSurface* surface) override;
  void OnHover(int x, int y, UINT flags, GkSurface* surface) override { TrackFeedback(x, y, flags, surface); }
  void TrackFeedback(int x, int y, UINT flags, GkSurface* surface) override;
  void OnStepBack() override { Reset(); }

  /// The 360 vertices of the ellipse whose long axis runs from a to b:
  /// vertex k at k degrees counter-clockwise on screen from b's end, each
  /// truncated. None when the half axis would be shorter than one unit.
  static std::vector<GkPoint> ObliqueEllipseVertices(GkPoint a, GkPoint b);

 protected:
  void DrawFeedback(GkSurface& surface) override;
  void ForgetInput() override { started_ = false; }

 private:
  bool started_ = false;
  GkPoint first_;
  GkPoint pointer_;
};
