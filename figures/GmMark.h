#pragma once
// The mark on a segment P-Q: a tick across its middle for equal lengths
// (single or double), with a filled triangle for parallel lines. It takes
// the angle mark's size and style operations but none of its geometry:
// its own centre, P, Q and the tick ends T1, T2 are all it stores.

#include <array>
#include <vector>

#include "figures/GmAngle.h"

class GmMark : public GmAngle {
  GK_DECLARE_CLASS()

 public:
  /// The mark styles.
  enum MarkStyle : int { kSingleTick = 1, kDoubleTick = 2, kTickTriangle = 3, kDoubleTickTriangle = 4 };
  /// How far the two ticks of a double tick lie before and after the one.
  static constexpr int kFirstTickShift = -20;
  static constexpr int kSecondTickShift = 40;
  /// How much shorter the double ticks with a triangle are, at one end.
  static constexpr int kShortening = 70;
  /// Half the base of the triangle (its height is 100).
  static constexpr int kTriangleHalfBase = 60;

  GmMark();

  /// Rebuilds through SetMark at the mark's place.
  bool SetAngleSize(int size) override;
  void SetAngleStyle(int style, int rebuild) override;
  /// Places the mark: centre (cx, cy), size, segment ends P and Q (page
  /// points), style. The tick crosses the middle of P-Q, size/2 each way;
  /// everything is kept relative to the centre. Then the figure updates.
  virtual bool SetMark(int cx, int cy, int size, int px, int py, int qx, int qy, int style);

  /// P, Q, T1, T2 on the page as placed now.
  std::vector<GkPoint> GetDefiningPoints() const override;

  /// The figure part; the centre, size, style, then P, Q, T1, T2.
  void Serialize(GkArchive& ar) override;

  bool CanScale() override { return true; }
  bool CanRotate() override { return true; }
  /// Mirrors the centre and the segment as shown and places the mark anew.
  void Reflect(const GkPoint* p1, const GkPoint* p2) override;
  /// Whatever the style draws (ticks, triangle) and the line width round it.
  void RecalcBounds() override;
  /// The ticks and the triangle of the style; nothing while P is (0, 0) or
  /// the style is unknown.
  void Render(GmRenderMode mode, const GmPreview& preview, GkSurface* surface) override;

 private:
  /// Draws the two ticks of a double tick (page points).
  void RenderDoubleTick(GkPoint p, GkPoint q, GkPoint t1, GkPoint t2, GkSurface& surface) const;
  /// The filled triangle on T1, pointing along the tick.
  void RenderTriangle(GmRenderMode mode, GkPoint t1, GkPoint t2, GkSurface& surface);

  GkPoint center_;
  GkPoint p_;
  GkPoint q_;
  GkPoint t1_;
  GkPoint t2_;
};
