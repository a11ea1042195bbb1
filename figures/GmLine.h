#pragma once
// A straight segment with an arrow head at each end; also what the
// construction tools draw (perpendiculars, bisectors, tangent lines). Its
// ends are kept around their midpoint.

#include <vector>

#include "figures/GmOpenFigure.h"

class GkRegion;

class GmLine : public GmOpenFigure {
  GK_DECLARE_CLASS()

 public:
  GmLine();

  /// Sets the ends (page points): the origin becomes their midpoint (each
  /// coordinate halved with integer division), the placement the
  /// translation to it; then the figure updates.
  void SetPoints(int x1, int y1, int x2, int y2);
  /// The ends on the page as the figure is placed now.
  void GetPoints(GkPoint& p1, GkPoint& p2) const;
  /// The ends relative to the origin.
  GkPoint GetLocalStart() const { return start_; }
  GkPoint GetLocalEnd() const { return end_; }

  /// The heads' kinds, then the local ends x1, y1, x2, y2 and the origin,
  /// six 32-bit integers.
  void Serialize(GkArchive& ar) override;

  bool IsFillNone() override { return true; }
  /// The rectangle of the ends united with what both heads cover, at least
  /// 2 mm wide and high.
  void RecalcBounds() override;
  /// The segment (styled in modes 1 and 8), then both heads.
  void Render(GmRenderMode mode, const GmPreview& preview, GkSurface* surface) override;
  /// Always the whole line; remembers (x, y) as the highlight point.
  bool GetSegmentAt(int x, int y, std::vector<GkPoint>& out) override;
  /// Part 0 only: the side of the area with the four corners in context
  /// (const GkPoint[4]) that the line cuts off toward its nearer corner, a
  /// five-point polygon. Other parts, or no corners, leave region as it is.
  void GetPartRegion(int part, GkRegion* region, void* context) override;
  /// A new line of the same kind at the ends the source had when its
  /// geometry was last set; attributes and heads are the defaults.
  GmObject* CloneFigure(GmObject* source) override;

 protected:
  std::vector<GkPoint> GetDefiningPoints() override;
  void SetDefiningPoints(const std::vector<GkPoint>& page) override;

 private:
  GkPoint start_;
  GkPoint end_;
};
