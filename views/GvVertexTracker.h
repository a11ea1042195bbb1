#pragma once
// The mark on the vertex being edited: a small square, 4 device pixels on
// each side of the vertex at any zoom. It is a figure so that it draws and
// hit-tests like one, but it never joins the page.

#include "model/GmFigure.h"

class GvVertexTracker : public GmFigure {
 public:
  GvVertexTracker();

  /// Puts the mark on a page point.
  void SetPosition(int x, int y);
  GkPoint GetPosition() const { return position_; }
  /// The mark's square as the active view shows the page now.
  GkRect GetHandleRect() const;

  /// The square, with the surface's pen and brush.
  void Draw(GkSurface* surface) override;
  void Render(GmRenderMode mode, const GmPreview& preview, GkSurface* surface) override;
  /// Inside the square (right and bottom edges outside).
  bool HitTest(int x, int y) override;
  /// Has the active view paint the square again.
  void Invalidate() const;

 private:
  GkPoint position_;
};
