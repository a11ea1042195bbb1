#pragma once
// A cloud of small squares laid down by the spray tool, kept relative to
// the first dot, with the extents of the dots. Its fill colour is the
// spray's colour; sprays keep their own default one (black), so a new
// spray always shows.

#include <vector>

#include "model/GmFigure.h"

class GmSpray : public GmFigure {
  GK_DECLARE_CLASS()

 public:
  /// Half the side of each dot's square.
  static constexpr int kDotHalfSide = 20;

  GmSpray();

  /// The default fill colour of new sprays, apart from other figures'.
  static COLORREF& DefaultSprayColor();
  void SetDefaultFillColor(COLORREF c) override { DefaultSprayColor() = c; }
  COLORREF GetDefaultFillColor() override { return DefaultSprayColor(); }
  /// A spray is its colour: the fill list offers no "none".
  bool AllowsNoFill() override { return false; }

  /// Sets the dots (page points): the origin becomes the first, the
  /// placement the translation to it; the extents are those of the local
  /// dots and (0, 0). Then the figure updates. No dots leave the spray as
  /// it was.
  void SetDots(const std::vector<GkPoint>& dots);
  /// Appends every dot as placed on the page now.
  void GetVertices(std::vector<GkPoint>& out) override;
  GkPoint GetOrigin() const { return origin_; }
  /// Left, top, right and bottom of the local dots, 0 included.
  GkRect GetExtents() const { return extents_; }

  /// The figure part, the dot count, the origin and each local dot (32-bit
  /// integers); reading recomputes the extents.
  void Serialize(GkArchive& ar) override;

  bool CanHighlight() override { return false; }
  /// Modes 1 and 8: each dot a square of the fill colour, its top-left
  /// pixel set; the part, bounds and hit-test modes: the extents as a
  /// polygon (the hit test filled white); previews: the extents outlined.
  void Render(GmRenderMode mode, const GmPreview& preview, GkSurface* surface) override;
  /// A new spray of the source's kind with the dots it was last given.
  GmObject* CloneFigure(GmObject* source) override;

 private:
  void RecalcExtents();

  GkPoint origin_;
  std::vector<GkPoint> dots_;
  GkRect extents_;
};
