#pragma once
// A cone or a cylinder on an axis-aligned elliptical base, drawn in an
// oblique parallel projection: the base outline (the ellipse family's 360
// points about the centre C), the two side lines, and for a cylinder the
// top outline, the base moved to the top point T. The part of the base
// that faces the apex or the top, between the side lines, is hidden and
// drawn grey and dashed.
//
// Unlike the rest of the ellipse family the defining point D is kept
// relative to C (the radii are |Dx| and |Dy|), and the centre mark and
// label are neither drawn nor stored.

#include <array>
#include <optional>
#include <vector>

#include "figures/GmBaseEllipse.h"
#include "figures/GmSolidDrawing.h"

class GmColumn : public GmBaseEllipse {
  GK_DECLARE_CLASS()

 public:
  /// Column kinds. Any kind other than a cone draws side lines like a
  /// cylinder; only a cylinder draws the top outline.
  static constexpr int kCylinder = 0;
  static constexpr int kCone = 1;
  /// The only outline a column draws: one point per whole degree.
  static constexpr int kOutlineCount = 360;

  /// A run of the base outline drawn as one chain: points first to last
  /// (indices past 359 go round to 0, 1, …), hidden or not.
  struct Run {
    int first = 0;
    int last = 0;
    bool hidden = false;
    bool operator==(const Run&) const = default;
  };
  /// What normal drawing draws: the side lines (base point first) when
  /// the solid has them, then the runs of the base outline in order.
  struct Drawing {
    std::optional<std::array<GmSolidEdge, 2>> sides;
    std::vector<Run> runs;
  };

  GmColumn();

  /// C := (cx, cy), T := (tx, ty), the radii |dx - cx| and |dy - cy|, the
  /// outline the whole ellipse from 0 degrees, D := (dx, dy) - C, the
  /// placement the translation to C; then the figure updates. The cone
  /// tool gives kind 1, the cylinder tool kind 0.
  void SetColumn(int cx, int cy, int dx, int dy, int tx, int ty, int kind);

  /// The top point as set (page point) and the column kind.
  GkPoint GetTopPoint() const { return top_; }
  int GetColumnKind() const { return columnKind_; }
  /// C, C + D and T on the page as placed now.
  std::vector<GkPoint> GetDefiningPoints() const override;

  /// How normal drawing lays the figure out with a preview: the side
  /// lines worked out in the page frame of SetColumn and placed, and the
  /// runs of the base outline split where the side lines meet it. A
  /// column without side lines (apex inside the base, the top on the base
  /// centre, a flat base) has one visible run round the whole base. Empty
  /// when the outline is not the column's 360 points.
  Drawing GetDrawing(const GmPreview& preview = {}) const;

  /// Normal drawing: side lines, the base runs, a cylinder's top outline,
  /// the side lines again on top. Previews and paths: the side lines as
  /// plain strokes, the base and top as polygons (the scale preview shows
  /// only the side lines), and a cone's apex square in bounds and hit
  /// tests. Nothing without the column's 360 outline points.
  void Render(GmRenderMode mode, const GmPreview& preview, GkSurface* surface) override;
  /// The first side line under (x, y), then the second: base point, then
  /// apex or top point; none without side lines.
  bool GetSegmentAt(int x, int y, std::vector<GkPoint>& out) override;
  /// The figure part, the outline count, C, D, T, the column kind, the
  /// radii and the outline points. Reading changes the figure only when
  /// all was read.
  void Serialize(GkArchive& ar) override;
  bool CanReflect() override { return false; }
  bool CanPointReflect() override { return false; }
  /// A copy through the stored form.
  GmObject* CloneFigure(GmObject* source) override;

 private:
  /// The side lines in the page frame of SetColumn, truncated: base point
  /// and far end of each; nothing when the solid has none.
  std::optional<std::array<GmSolidEdge, 2>> SideLinesInSetFrame() const;
  /// The top point relative to C.
  GkPoint LocalTop() const;
  /// GetDrawing over the outline already placed with the preview.
  Drawing DrawingOf(const std::vector<GkPoint>& placed, const GmPreview& preview) const;

  GkPoint top_;
  int columnKind_ = kCylinder;
};
