#pragma once
// What the three open figures with arrow heads share (the line, the
// polyline and the curve): two heads from the shared defaults, geometry
// kept in local coordinates around an origin, no fill, mirroring by
// setting the mirrored points anew, bounds never thinner than 2 mm, and
// the drawing, bounds and segment search of a chain of points.

#include <vector>

#include "figures/GmArrowHeadBase.h"

class GmOpenFigure : public GmArrowHeadBase {
 public:
  /// Bounds at most this wide (or high) grow by it on both sides.
  static constexpr int kMinimumExtent = 100;

  /// The page position of the local origin when the geometry was last set.
  GkPoint GetOrigin() const { return origin_; }

  /// An open figure has no fill to choose.
  bool HasFillColor() override { return false; }
  bool CanReflect() override { return true; }
  /// Mirrors the figure's defining points in the line p1-p2 and sets them
  /// anew, so the placement becomes a plain translation again.
  void Reflect(const GkPoint* p1, const GkPoint* p2) override;

 protected:
  GmOpenFigure();

  /// The points that define the figure on the page (its vertices unless a
  /// class says otherwise), and setting them as the tools do.
  virtual std::vector<GkPoint> GetDefiningPoints();
  virtual void SetDefiningPoints(const std::vector<GkPoint>& page) { SetVertices(page); }

  /// Origin := the page point; the placement becomes the translation to it.
  void PlaceAt(GkPoint origin);
  /// For reading: the origin as stored, the placement untouched.
  void SetStoredOrigin(GkPoint origin) { origin_ = origin; }

  /// Page points relative to the origin, and back (saturating, since
  /// stored coordinates can be anything).
  std::vector<GkPoint> ToLocal(const std::vector<GkPoint>& page) const;
  GkPoint ToPage(GkPoint local) const;
  /// A local point through the placement alone, truncated (for bounds).
  GkPoint TransformToPage(GkPoint local) const;

  /// Grows a rectangle at most kMinimumExtent wide or high by that much on
  /// both sides, so thin figures stay easy to see and to pick.
  static void ApplyMinimumSize(GkRect& bounds);

  /// Draws the chain of local points: styled in modes 1 and 8, one plain
  /// polyline otherwise; then the end heads when withHeads and there are
  /// two points or more.
  void RenderChain(GmRenderMode mode, const GmPreview& preview, GkSurface* surface, const std::vector<GkPoint>& local,
                   bool withHeads);
  /// Bounds of a chain: the drawn outline, then the end heads of the chain
  /// when the figure has two defining points or more (head 0's rectangle
  /// replacing the outline when it has exactly two), then the minimum size.
  void RecalcChainBounds(const std::vector<GkPoint>& local, std::size_t definingCount);
  /// The index of the first segment of the page chain whose stroke covers
  /// (x, y) as the active view shows it, with a pen of the line width and
  /// then with the 2 mm pen of loose hit tests; -1 when neither covers it.
  int FindSegmentAt(const std::vector<GkPoint>& page, int x, int y);

 private:
  GkPoint origin_;
};
