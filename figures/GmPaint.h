#pragma once
// A paint fill, like a paint bucket: the cell of the drawing around a
// clicked point within a rectangle, bounded by every outline that crosses
// the rectangle. The cell is worked out from the figures on the page each
// time the fill updates (and, through the page, whenever a figure meeting
// it comes, goes or changes), so what shows is what a reopened page shows.
// Fills keep their own default colour (grey), so a new fill always shows.

#include "model/GmFigure.h"
#include "platform/GkRegion.h"

class GmPaint : public GmFigure {
  GK_DECLARE_CLASS()

 public:
  GmPaint();

  /// The default fill colour of new fills, apart from other figures'.
  static COLORREF& DefaultPaintColor();
  void SetDefaultFillColor(COLORREF c) override { DefaultPaintColor() = c; }
  COLORREF GetDefaultFillColor() override { return DefaultPaintColor(); }

  /// Sets the rectangle and the clicked point (page coordinates): the
  /// origin becomes the rectangle's centre (integer halves), the placement
  /// the translation to it; the local rectangle is normalised. Then the
  /// figure updates (and fills).
  void SetPaint(int left, int top, int right, int bottom, int clickedX, int clickedY);
  /// The rectangle's four corners on the page, clockwise from top left.
  void GetCorners(GkPoint corners[4]) const;
  /// The clicked point on the page.
  GkPoint GetClickedPoint() const;
  /// What the fill covers (page units), as last worked out.
  const GkRegion& GetRegion() const { return region_; }

  /// Bounds, then the painted region (once at the end when the page is in
  /// the middle of a batch of changes), then the generic update.
  void Update() override;
  /// Works the painted region out from the figures on the page, groups'
  /// members included, from the top down: each part of a figure meeting
  /// the fill either bounds it (the clicked point inside: the region is
  /// cut to it, and a filled figure ends the walk through its parts) or is
  /// cut out of it.
  void ComputePaintRegion();

  /// The figure part, then ten 32-bit integers: left, top, right, bottom
  /// (local), the clicked point, the origin and the clicked point again
  /// (the first one is what is read).
  void Serialize(GkArchive& ar) override;

  bool CanHighlight() override { return false; }
  /// Modes 1 and 8: the painted region with the fill brush; the part mode:
  /// nothing; the other modes: the rectangle as a polygon.
  void Render(GmRenderMode mode, const GmPreview& preview, GkSurface* surface) override;
  /// A new fill of the source's kind, where the source was last set.
  GmObject* CloneFigure(GmObject* source) override;

 private:
  GkRect rect_;
  GkPoint origin_;
  GkPoint clicked_;
  GkRegion region_;
};
