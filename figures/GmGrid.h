#pragma once
// A rectangle ruled into square cells. Only whole cells are ruled; the
// rectangle is kept around its centre.

#include <vector>

#include "model/GmFigure.h"

class GmGrid : public GmFigure {
  GK_DECLARE_CLASS()

 public:
  /// The cell size new grids and the grid tool start with (1 cm).
  static constexpr int kDefaultCellSize = 1000;
  /// More columns or rows than this (a damaged record) rule only the
  /// outline, so a stored grid can never make drawing run away.
  static constexpr long long kMaxLines = 1000;

  GmGrid();

  /// Sets the rectangle (page coordinates) and the cell size: the origin
  /// becomes the rectangle's centre (integer halves), the placement the
  /// translation to it; the local rectangle is normalised. Then the figure
  /// updates.
  void SetGrid(int left, int top, int right, int bottom, int cellSize);
  GkRect GetLocalRect() const { return rect_; }
  GkPoint GetOrigin() const { return origin_; }
  int GetCellSize() const { return cellSize_; }
  /// The rectangle on the page where it was last set.
  GkRect GetRect() const;
  /// The ends of the lines that rule a rectangle into whole cells, pairwise,
  /// horizontal lines first: none without a whole cell (or with a cell
  /// below 1), only the outline's four sides with too many lines. The
  /// grid's drawing and the grid tool's feedback.
  static std::vector<GkPoint> RuledLines(const GkRect& rect, int cell);

  /// The figure part, then left, top, right, bottom (local), the origin and
  /// the cell size, seven 32-bit integers.
  void Serialize(GkArchive& ar) override;

  /// The ruled area's outline in the bounds mode; otherwise rows + 1
  /// horizontal and columns + 1 vertical lines, each styled from the start
  /// of its own dash pattern in modes 1 and 8. Nothing without a whole
  /// cell; only the outline with too many lines.
  void Render(GmRenderMode mode, const GmPreview& preview, GkSurface* surface) override;
  /// The ends of the first ruled line under (x, y) as the view shows it;
  /// remembers (x, y) as the highlight point when one is found.
  bool GetSegmentAt(int x, int y, std::vector<GkPoint>& out) override;
  /// A new grid of the source's kind where the source was last set.
  GmObject* CloneFigure(GmObject* source) override;

 private:
  /// The area whole cells of a rectangle cover, with how many across and
  /// down; false without a whole cell.
  static bool RuledArea(const GkRect& rect, int cell, GkRect& area, long long& columns, long long& rows);

  GkRect rect_;
  GkPoint origin_;
  int cellSize_ = kDefaultCellSize;
};
