#pragma once
// The rotation sign drawn round the axis of a solid of revolution: an
// ellipse of 360 points, one per degree, left open for 40 degrees about
// 0 degrees, with an arrow head at each end of the gap (kinds 0 and 4 at
// first). The head kinds are not stored: a rotation sign read from a file
// (an undo, a paste) takes its class's default kinds, which the arrow
// page sets together with the sign's own.

#include <array>
#include <vector>

#include "figures/GmArrowHeadBase.h"

class GmRotationAxis : public GmArrowHeadBase {
  GK_DECLARE_CLASS()

 public:
  /// The outline points that are drawn (the gap lies outside them) and the
  /// points each head is drawn from and to.
  static constexpr int kFirstDrawn = 20;
  static constexpr int kLastDrawn = 339;
  static constexpr int kOutlineCount = 360;

  /// The head kinds new rotation signs start with (and read ones take);
  /// the class's own, 0 and 4 at start.
  static std::array<int, 2>& DefaultArrowHeadTypes();

  GmRotationAxis();

  /// Sets the centre (cx, cy) and the defining point (dx, dy), whose
  /// offsets from the centre are the radii (page points); the outline is
  /// the whole ellipse from 0 degrees; then the figure updates.
  void SetRotationEllipse(int cx, int cy, int dx, int dy);
  GkPoint GetCenter() const { return center_; }
  GkPoint GetDefiningPoint() const { return defining_; }
  unsigned GetRadiusX() const { return rx_; }
  unsigned GetRadiusY() const { return ry_; }
  const std::vector<GkPoint>& GetOutline() const { return outline_; }
  /// The centre and the defining point on the page as placed now.
  std::vector<GkPoint> GetDefiningPoints() const;

  int GetDefaultArrowHeadType(int i) override;
  void SetDefaultArrowHeadType(int i, int kind) override;

  /// The figure part (without head kinds: reading gives the heads the
  /// default kinds), then the outline with its centre, defining point and
  /// radii.
  void Serialize(GkArchive& ar) override;

  bool HasFillColor() override { return false; }
  bool IsFillNone() override { return true; }
  /// The open outline (styled in modes 1 and 8) and the heads at the gap;
  /// the bounds see the heads' rectangles. Nothing without 360 points.
  void Render(GmRenderMode mode, const GmPreview& preview, GkSurface* surface) override;
  bool CanReflect() override { return true; }
  /// Mirrors the centre, the defining point and every outline point as
  /// shown; the placement becomes the translation to the mirrored centre.
  void Reflect(const GkPoint* p1, const GkPoint* p2) override;
  /// A new sign of the source's kind with its centre and defining point.
  GmObject* CloneFigure(GmObject* source) override;

 private:
  GkPoint center_;
  GkPoint defining_;
  unsigned rx_ = 0;
  unsigned ry_ = 0;
  std::vector<GkPoint> outline_;
};
