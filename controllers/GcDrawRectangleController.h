#pragma once
// The rectangle tool: drag from one corner to the opposite one. With fix
// start a click draws from the last rectangle's first corner to the click.
// The square tool derives from it and only places the free corner
// differently.

#include <vector>

#include "controllers/GcDrawController.h"

class GcDrawRectangleController : public GcDrawController {
 public:
  GcDrawRectangleController();

  void OnBeginDrag(int x, int y, UINT flags, GkSurface* surface) override;
  void OnDrag(int x, int y, UINT flags, GkSurface* surface) override;
  void OnEndDrag(int x, int y, UINT flags, GkSurface* surface) override;
  void OnClick(int x, int y, UINT flags, GkSurface* surface) override;

  /// The corners (left, top), (right, top), (right, bottom), (left, bottom)
  /// of the rectangle spanned by a and b.
  static std::vector<GkPoint> Corners(GkPoint a, GkPoint b);

 protected:
  explicit GcDrawRectangleController(const Tool& tool);

  /// The corner opposite start for the pointer at p: p itself.
  virtual GkPoint FreeCorner(GkPoint /*start*/, GkPoint p) const { return p; }

  void DrawFeedback(GkSurface& surface) override;
  /// Forgets the rectangle being dragged and the last one drawn.
  void ForgetInput() override;

 private:
  /// Draws the rectangle from start to corner; coinciding corners make none.
  void Commit(GkPoint start, GkPoint corner);

  bool dragging_ = false;
  GkPoint start_;
  GkPoint corner_;
  bool hasLast_ = false;
  GkPoint lastStart_;
};
