#pragma once
// The arc and sector tools, round or elliptic: drag the circle (or
// ellipse) from its centre, then click where the figure starts and where
// it ends, counter-clockwise on screen. While clicking, a ray from the
// centre follows the pointer. A drag that leaves both radii 0 draws
// nothing; an end click on the start's whole degree (an empty figure) is
// ignored. The round tools offer fix start: a click before any drag draws
// the last figure's angles about its centre with the click as radius
// point. Losing the view's focus starts the figure over.

#include <array>

#include "controllers/GcThreeController.h"

class GcDrawArcController : public GcThreeController {
 public:
  /// controllerKind: kControllerDrawArc, kControllerDrawSector,
  /// kControllerDrawEllipseArc or kControllerDrawEllipseSector.
  explicit GcDrawArcController(int controllerKind);

  void OnBeginDrag(int x, int y, UINT flags, GkSurface* surface) override;
  void OnDrag(int x, int y, UINT flags, GkSurface* surface) override;
  void OnEndDrag(int x, int y, UINT flags, GkSurface* surface) override;
  void OnClick(int x, int y, UINT flags, GkSurface* surface) override;
  void OnEraseFeedback(GkSurface* surface) override;

 protected:
  /// Clicks count once the circle is dragged.
  bool TakesClick() const override { return !GetPoints().empty(); }
  /// Step 1 before the drag, 3 once the circle is there.
  int StepWith(std::size_t count) const override { return count == 0 ? 1 : 3; }
  /// The radius point, the start and the end make the figure.
  bool MakeFigure(const std::array<GkPoint, 3>& points) override;
  void DrawFeedback(GkSurface& surface) override;
  /// Forgets the figure under way and the last one drawn.
  void ForgetInput() override;

 private:
  /// Draws the figure; false (nothing drawn) when it would be empty.
  bool Commit(GkPoint centre, GkPoint defining, GkPoint start, GkPoint end);

  bool elliptic_;
  bool dragging_ = false;
  GkPoint centre_;
  GkPoint dragged_;  // the pointer while the circle is dragged
  bool hasLast_ = false;
  GkPoint lastCentre_;
  GkPoint lastStart_;
  GkPoint lastEnd_;
};
