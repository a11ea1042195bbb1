#pragma once
// The angle mark at a vertex: an arc from the direction of ray point A
// counter-clockwise (on screen) to that of B, drawn in one of ten styles
// (arc, double arc, tick, arrow tip, right-angle square, the size in
// degrees). With its sides flag 0 it is the general angle that also draws
// the parts of its two rays out to A and B, in the figure's line style.
//
// The mark keeps its own copy of the points it was placed on. Its outline
// is the arc of the base (radius size about the vertex, local (0, 0)); a
// second arc a quarter of the size outside (inside, without sides) serves
// the double arc.

#include <utility>
#include <vector>

#include "figures/GmBaseEllipse.h"

class GmAngle : public GmBaseEllipse {
  GK_DECLARE_CLASS()

 public:
  /// The mark styles.
  enum Style : int {
    kStyleNone = 0,
    kStyleArc = 1,
    kStyleDoubleArc = 2,
    kStyleTick = 3,
    kStyleTipAtEnd = 4,    // the tip at the B side
    kStyleTipAtStart = 5,  // the tip at the A side
    kStyleRightAngle = 6,
    kStyleArc2 = 7,
    kStyleTick2 = 8,
    kStyleDegrees = 9,
  };
  /// Ticks of sizes up to this are half the size long each way; larger
  /// ones kTickLimitHalf.
  static constexpr int kTickFullUpTo = 600;
  static constexpr int kTickLimitHalf = 400;
  /// How far beyond the arc's middle the degrees text is centred.
  static constexpr int kDegreesDistance = 400;
  /// Half the base of the arrow tips (their height is 100).
  static constexpr int kTipHalfBase = 50;

  GmAngle();

  /// The tick across the segment p-q through its midpoint, half-length e
  /// each way: its two ends, first the one on the left of p->q on screen
  /// for a segment going right.
  static std::pair<GkPoint, GkPoint> MakeTick(GkPoint p, GkPoint q, int e);

  /// Gives the mark a new size (the arc's radius) at its current place.
  virtual bool SetAngleSize(int size);
  /// Gives the mark a new style; with rebuild 1 the outline is made anew
  /// (and the figure updates), otherwise only the style is stored.
  virtual void SetAngleStyle(int style, int rebuild);
  /// Places the mark: vertex (cx, cy), arc radius size, ray points A and B
  /// (page points, kept relative to the vertex), style. The arc runs from
  /// A's whole degree (rounded up) to B's; with the sides flag 0, A comes
  /// before it and B after it in the outline. Then the figure updates.
  virtual bool SetAngle(int cx, int cy, int size, int ax, int ay, int bx, int by, int style);

  /// The sides flag the next SetAngle builds with (0: the rays' parts are
  /// drawn); stored only.
  void SetSidesFlag(int flag) { sides_ = flag; }
  int GetSidesFlag() const { return sides_; }
  int GetAngleSize() const { return size_; }
  int GetAngleStyle() const { return style_; }
  const std::vector<GkPoint>& GetSecondArc() const { return arc2_; }
  /// The vertex, A and B on the page as placed now.
  std::vector<GkPoint> GetDefiningPoints() const override;

  /// The ellipse part; A, B, size, style, the second arc; then the sides
  /// flag (files before version 107 hold none: 1).
  void Serialize(GkArchive& ar) override;

  bool HasFillColor() override { return false; }
  bool IsFillNone() override { return true; }
  /// The degrees text keeps its size and upright position.
  bool CanScale() override { return style_ != kStyleDegrees; }
  bool CanRotate() override { return style_ != kStyleDegrees; }
  bool CanReflect() override { return true; }
  /// Mirrors the vertex and the rays as shown and places the mark anew.
  /// Mirroring reverses the turn from A to B, so A and B change places
  /// (and the tips their side): the mark still covers the mirrored angle.
  void Reflect(const GkPoint* p1, const GkPoint* p2) override;
  /// The style's drawing (nothing while A is (0, 0); only the base part
  /// while the arc is empty or the style unknown), then the centre mark.
  void Render(GmRenderMode mode, const GmPreview& preview, GkSurface* surface) override;

 protected:
  /// Styles 4 and 5 trade places (the tip goes to the other ray).
  static int MirroredStyle(int style);
  /// The turn that lays the segment p->q along +x about p: its whole
  /// degree (rounded up) in radians.
  static double SegmentTurn(GkPoint p, GkPoint q);
  /// p turned about a point by an angle in radians (clockwise on screen),
  /// truncated.
  static GkPoint RotatedAbout(GkPoint about, double angle, GkPoint p);
  /// The filled triangle of tips and marks: apex, then the base corners
  /// (-halfBase, 100) and (halfBase, 100) from it, turned about the apex.
  static std::vector<GkPoint> TriangleAt(GkPoint apex, double theta, int halfBase);
  /// Fills what follows with the line colour when drawing, and as ink in
  /// hit tests.
  void SelectInkBrush(GmRenderMode mode, GkSurface& surface);
  void StoreSizeAndStyle(int size, int style) {
    size_ = size;
    style_ = style;
  }

 private:
  /// The outline points that belong to the arc (those between A and B
  /// when the rays are part of the outline).
  std::size_t ArcCount() const;
  void RenderArc(GmRenderMode mode, const std::vector<GkPoint>& outline, GkPoint v, GkSurface& surface);
  void RenderTip(GmRenderMode mode, GkPoint tip, double theta, GkSurface& surface);
  void RenderRightAngle(GmRenderMode mode, const std::vector<GkPoint>& outline, GkPoint v, GkPoint a, GkPoint b,
                        GkSurface& surface);
  void RenderTick(GmRenderMode mode, const std::vector<GkPoint>& outline, GkSurface& surface);
  void RenderDegrees(GmRenderMode mode, const std::vector<GkPoint>& outline, GkSurface& surface);

  GkPoint a_;
  GkPoint b_;
  int size_ = 0;
  int style_ = kStyleNone;
  std::vector<GkPoint> arc2_;
  int sides_ = 1;
};
