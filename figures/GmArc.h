#pragma once
// An arc of a circle or ellipse: the outline runs counter-clockwise on
// screen, one point per degree, from the direction of its start point to
// that of its end point. An arc is line-like: it has no fill.

#include <vector>

#include "figures/GmBaseEllipse.h"

class GmArc : public GmBaseEllipse {
  GK_DECLARE_CLASS()

 public:
  GmArc();

  /// Sets the centre (cx, cy), the defining point (dx, dy) and the start
  /// and end points (page points, kept relative to the centre); the
  /// outline runs from the start's whole degree (rounded up) to the end's.
  /// Then the figure updates.
  void SetArc(int cx, int cy, int dx, int dy, int sx, int sy, int ex, int ey);
  /// Whether the start and end points lie on one whole degree about the
  /// centre (page points), as SetArc rounds them: such an arc would be
  /// empty, or the whole circle when both round to 0 or 360.
  static bool SpansNoDegree(GkPoint center, GkPoint start, GkPoint end);
  /// The start and end points relative to the centre.
  GkPoint GetLocalStart() const { return start_; }
  GkPoint GetLocalEnd() const { return end_; }
  /// The centre and defining point, then the start and end points, on the
  /// page as placed now.
  std::vector<GkPoint> GetDefiningPoints() const override;

  /// The ellipse part, then the start and end points (four 32-bit integers).
  void Serialize(GkArchive& ar) override;

  bool HasFillColor() override { return false; }
  bool IsFillNone() override { return true; }
  /// The outline as an open chain (styled in modes 1 and 8), then the
  /// centre mark.
  void Render(GmRenderMode mode, const GmPreview& preview, GkSurface* surface) override;
  bool CanReflect() override { return true; }
  /// Mirrors every stored point as shown. Mirroring turns the sweep the
  /// other way, so start and end change places (and the outline its
  /// order): the arc still runs counter-clockwise from its start.
  void Reflect(const GkPoint* p1, const GkPoint* p2) override;
  /// A new figure of the source's kind with its centre, defining point,
  /// start and end.
  GmObject* CloneFigure(GmObject* source) override;

 protected:
  /// Whether the outline ends at the centre (a sector's does).
  virtual bool ClosesAtCentre() const { return false; }

 private:
  GkPoint start_;
  GkPoint end_;
};
