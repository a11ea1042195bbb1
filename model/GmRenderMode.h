#pragma once
// How a figure is asked to draw its geometry (GmFigure::Render), and on
// which surface each mode arrives. Every use of a figure's shape (drawing,
// feedback while dragging, bounds, part regions, hit tests, export) is one
// Render call in one of these modes, so a figure describes its geometry
// once.

enum GmRenderMode : int {
  /// Normal drawing on the view's surface (the page mapping and zoom), pen
  /// and brush already selected from the figure's attributes.
  kRenderScreen = 1,
  /// XOR feedback of a move, scale or rotation being dragged: the preview
  /// transform applies; a dotted grey feedback pen and no brush are
  /// selected on the view's surface.
  kRenderMovePreview = 2,
  kRenderScalePreview = 3,
  kRenderRotatePreview = 4,
  /// Geometry only, on a path surface in page units (pens play no part):
  /// the outline of one part region, or the outline that gives the bounds.
  kRenderPartPath = 5,
  kRenderBoundsPath = 6,
  /// Drawn in white onto the few device pixels around a point, mapped as
  /// the active view shows the page; pen and brush are selected by the hit
  /// test and must be kept.
  kRenderHitTest = 7,
  /// Into an image, a vector file or the clipboard; text is measured as the
  /// display would measure it.
  kRenderExport = 8,
};
