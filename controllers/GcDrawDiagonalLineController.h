#pragma once
// The diagonal tool (32996): four sides are clicked; the first two give
// the start corner (where their lines cross), the last two the end
// corner, and the fourth click commits the line between the corners. A
// side whose line does not cross its partner's is ignored.

#include <vector>

#include "controllers/GcConstructionController.h"

class GcDrawDiagonalLineController : public GcConstructionController {
 public:
  GcDrawDiagonalLineController();

  void OnClick(int x, int y, UINT flags, GkSurface* surface) override;
  void OnHover(int x, int y, UINT flags, GkSurface* surface) override { TrackFeedback(x, y, flags, surface); }
  /// Once the start corner is known, the line from it follows the pointer.
  void TrackFeedback(int x, int y, UINT flags, GkSurface* surface) override;
  /// Takes the last side away.
  void OnStepBack() override;

 protected:
  void DrawFeedback(GkSurface& surface) override;
  void ForgetConstruction() override { sides_.clear(); }

 private:
  std::vector<GcSide> sides_;
  GkPoint start_;
  GkPoint pointer_;
};
