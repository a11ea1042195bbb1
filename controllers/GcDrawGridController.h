#pragma once
// The grid tool: drag the outer rectangle from one corner to the other;
// the feedback shows the lines of the whole cells it holds. The cell size
// is the tool's own setting.

#include "controllers/GcDrawController.h"
#include "figures/GmGrid.h"

class GcDrawGridController : public GcDrawController {
 public:
  GcDrawGridController();

  /// The cell size of the grids drawn from now on; below 1 is refused.
  bool SetCellSize(int cell);
  int GetCellSize() const { return cellSize_; }

  void OnBeginDrag(int x, int y, UINT flags, GkSurface* surface) override;
  void OnDrag(int x, int y, UINT flags, GkSurface* surface) override;
  /// Commits the grid of the dragged rectangle; one without a whole cell
  /// commits nothing.
  void OnEndDrag(int x, int y, UINT flags, GkSurface* surface) override;

 protected:
  /// The ruled lines of the rectangle, or its outline while it holds no
  /// whole cell.
  void DrawFeedback(GkSurface& surface) override;
  void ForgetInput() override { dragging_ = false; }

 private:
  GkRect DraggedRect() const;

  int cellSize_ = GmGrid::kDefaultCellSize;
  bool dragging_ = false;
  GkPoint start_;
  GkPoint end_;
};
