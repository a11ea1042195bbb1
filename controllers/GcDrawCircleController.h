#pragma once
// The circle and ellipse tools: drag from the centre. The circle's radius
// is the larger of the pointer's |dx| and |dy| from the centre; the
// ellipse's radii are |dx| and |dy| on their own. A drag that leaves both
// radii 0 draws nothing. With fix start a click draws a figure about the
// last one's centre with the click as its radius point.

#include "controllers/GcDrawController.h"

class GcDrawCircleController : public GcDrawController {
 public:
  /// elliptic: the ellipse tool rather than the circle tool.
  explicit GcDrawCircleController(bool elliptic);

  void OnBeginDrag(int x, int y, UINT flags, GkSurface* surface) override;
  void OnDrag(int x, int y, UINT flags, GkSurface* surface) override;
  void OnEndDrag(int x, int y, UINT flags, GkSurface* surface) override;
  void OnClick(int x, int y, UINT flags, GkSurface* surface) override;

 protected:
  void DrawFeedback(GkSurface& surface) override;
  /// Forgets the figure being dragged and the last one drawn.
  void ForgetInput() override;

 private:
  /// Draws the figure about centre with the radius point p; none when both
  /// radii are 0.
  void Commit(GkPoint centre, GkPoint p);

  bool elliptic_;
  bool dragging_ = false;
  GkPoint centre_;
  GkPoint pointer_;
  bool hasLast_ = false;
  GkPoint lastCentre_;
};
