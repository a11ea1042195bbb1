#pragma once
// Base of circles, ellipses, arcs, sectors and the triangle that carries a
// circle: a centre C, a defining point D whose offsets from C are the
// radii, and the outline as a list of points, one per whole degree,
// computed once when the geometry is set and stored in documents.
// Drawing, filling, hit tests and dashes treat the outline as a polygon
// or polyline. Every member may show a dot at its centre and a label
// beside it.
//
// The outline is kept relative to C and the placement is the translation
// to C, so local (0, 0) is the centre until the figure is moved or turned.

#include <string>
#include <vector>

#include "model/GmFigure.h"

class GmBaseEllipse : public GmFigure {
  GK_DECLARE_CLASS()

 public:
  /// The centre dot's radius new figures start with (0.8 mm), and the
  /// largest radius that is drawn.
  static constexpr int kDefaultCenterDotSize = 80;
  static constexpr int kMaxCenterDotSize = 32767;
  /// The label's font: 250 points at 96 dpi, read as page units.
  static constexpr int kLabelHeight = 2500 * 96 / 720;
  /// Half the length of the arms of the centre cross.
  static constexpr int kCenterCrossArm = 150;

  /// The point where the ray from (cx, cy) at a whole degree a
  /// (counter-clockwise on screen from +x) meets the ellipse with radii rx
  /// and ry; x is truncated before y is worked out from it, and y is
  /// truncated after cy is added. A flat ellipse (a radius 0) meets a ray
  /// along its axis at the axis end and any other ray at the centre.
  static GkPoint GetEllipsePointAtDegree(int a, int cx, int cy, unsigned rx, unsigned ry);
  /// The outline of the counter-clockwise arc from start to end (whole
  /// degrees within 0..360, others brought into it): one point per degree
  /// relative to the centre, the end itself left out. An end of 0 counts
  /// as 360, so 0 to 0 is the whole ellipse, while any other start equal
  /// to the end gives no points.
  static std::vector<GkPoint> ArcPoints(int cx, int cy, unsigned rx, unsigned ry, int start, int end);
  /// The point of the first count points nearest to (x, y) and its index;
  /// the first of equally near points wins. With count 0 the point is
  /// (0, 0) and index is left as it was.
  static void GetNearestOutlinePoint(const GkPoint* points, int count, int x, int y, GkPoint& point, int& index);

  /// Where local (0, 0) is on the page now.
  GkPoint GetCenterPoint() const;
  /// The rectangle the ellipse fills on the page: from the defining point
  /// as placed now to its reflection through the centre, normalised. False
  /// once the figure was scaled, turned or mirrored (no plain ellipse).
  bool GetEllipseRect(GkRect& out) const;

  /// The stored geometry: centre and defining point (page points when set),
  /// radii, and the outline relative to the centre.
  GkPoint GetCenter() const { return center_; }
  GkPoint GetDefiningPoint() const { return defining_; }
  unsigned GetRadiusX() const { return rx_; }
  unsigned GetRadiusY() const { return ry_; }
  const std::vector<GkPoint>& GetOutline() const { return outline_; }
  /// The points that define the figure, on the page as placed now: the
  /// centre and the defining point, then what a class adds.
  virtual std::vector<GkPoint> GetDefiningPoints() const;

  /// The centre mark (a dot of the line colour) and its label, each shown
  /// when its flag is 1; other values are kept but show nothing. Each
  /// setter stores the value and updates the figure.
  void SetCenterShown(int flag);
  void SetLabelShown(int flag);
  void SetCenterDotSize(int radius);
  void SetLabel(const std::string& cp932);
  int GetCenterShown() const { return centerShown_; }
  int GetLabelShown() const { return labelShown_; }
  int GetCenterDotSize() const { return dotRadius_; }
  const std::string& GetLabel() const { return label_; }

  /// Whether a centre mark is shown (the centroid's dot counts for the
  /// triangle).
  virtual bool IsCenterMarkShown() { return centerShown_ == 1; }
  /// Whether the figure has no circle (only the bare triangle has none).
  virtual bool HasNoCircle() { return false; }
  /// A dotted grey XOR cross with arms of kCenterCrossArm about (x, y),
  /// the tools' feedback at a centre; drawing it twice erases it.
  virtual void DrawCenterCross(int x, int y, GkSurface* surface);

  /// The figure part; the outline count, C, D, the radii, the outline; then
  /// the centre flag, dot radius, label flag and label. Files before
  /// version 105 hold no centre fields: they read as hidden, 80, hidden
  /// and "O". Reading changes the figure only when all was read.
  void Serialize(GkArchive& ar) override;
  /// The centre mark and label where the centre is placed now (previews
  /// leave them where they are); every class calls it after its own
  /// drawing.
  void Render(GmRenderMode mode, const GmPreview& preview, GkSurface* surface) override;

 protected:
  GmBaseEllipse();

  /// C := c, D := d, the radii from them, the placement the translation
  /// to c. Nothing is updated.
  void SetCircleGeometry(GkPoint c, GkPoint d);
  /// Replaces the outline with the arc from start to end about the centre.
  void MakeArcPoints(int start, int end);
  /// Replaces the defining point alone (a class that keeps it relative to
  /// the centre).
  void SetDefiningPoint(GkPoint d) { defining_ = d; }
  /// The geometry as a class's own record holds it, taken as it is.
  void SetStoredGeometry(GkPoint c, GkPoint d, unsigned rx, unsigned ry, std::vector<GkPoint> outline);
  std::vector<GkPoint>& Outline() { return outline_; }

  /// The outline on the page with the preview: a polygon (filled, the
  /// closing side last) or an open chain; styled in modes 1 and 8.
  void RenderOutline(GmRenderMode mode, const GmPreview& preview, GkSurface* surface, bool closed);
  /// Draws a closed page polygon, styled in modes 1 and 8.
  void RenderPolygon(GmRenderMode mode, GkSurface* surface, const std::vector<GkPoint>& page);
  /// A dot of the centre dot radius at (x, y): filled with the line colour
  /// in modes 1 and 8 and with the hit test's pen colour in mode 7,
  /// outlined with the selected pen.
  void DrawCenterDot(GmRenderMode mode, int x, int y, GkSurface* surface);
  /// The label beside (x, y), offset by the line width, in the line colour
  /// (modes 1 and 8); its box in the other modes, so previews, bounds and
  /// hit tests see it.
  void DrawLabel(GmRenderMode mode, int x, int y, GkSurface* surface);

  /// Mirrors the centre, the defining point, the outline and the given
  /// local points (relative to the centre) as they are shown, in the line
  /// p1-p2; the local points are then relative to the mirrored centre, and
  /// the placement is the translation to it. The radii stay. Marks the
  /// figure as transformed; the caller updates.
  void MirrorGeometry(const GkPoint& p1, const GkPoint& p2, std::vector<GkPoint*> local);

 private:
  GkPoint center_;
  GkPoint defining_;
  unsigned rx_ = 0;
  unsigned ry_ = 0;
  std::vector<GkPoint> outline_;
  int centerShown_ = 0;
  int dotRadius_ = kDefaultCenterDotSize;
  int labelShown_ = 0;
  std::string label_;
};
