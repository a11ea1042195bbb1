#pragma once
// Base of the figures with arrow heads (lines, polylines, curves, and
// later number lines, rotation axes, coordinate axes and function graphs):
// a fixed number of heads chosen at construction, head 0 at the figure's
// first point and head 1 at its last. New figures take their head kinds
// from a default array of their class.

#include <array>
#include <span>
#include <vector>

#include "figures/GmArrowHead.h"
#include "model/GmFigure.h"

class GmArrowHeadBase : public GmFigure {
  GK_DECLARE_CLASS()

 public:
  /// The head kinds new lines, polylines and curves start with (and the
  /// function graph its one head), shared by those classes.
  static std::array<int, 2>& SharedDefaultArrowHeadTypes();

  /// The heads' kinds after the figure part: a count, then one 32-bit
  /// integer per head. Files before version 105 hold none (every head is
  /// kind 0). A stored list of another length than the figure's heads
  /// never changes their number: extra kinds are skipped, missing ones 0.
  void Serialize(GkArchive& ar) override;

  /// How many kinds the user can choose from (16).
  virtual int GetArrowHeadTypeCount() { return GmArrowHead::kTypeCount; }
  /// The kind at a position of the user interface's kind lists.
  virtual int ToArrowHeadType(int position) { return position; }
  virtual int GetArrowHeadCount() { return static_cast<int>(heads_.size()); }
  /// Gives head i a kind and updates the figure. Throws
  /// std::invalid_argument for an index outside the heads.
  virtual bool SetArrowHeadType(int i, int kind);
  /// Head i, sized for the figure's line width (25 for a figure without
  /// one). Throws std::invalid_argument for an index outside the heads.
  virtual GmArrowHead* GetArrowHead(int i);
  /// The kind of head i (same index rule).
  int GetArrowHeadType(int i) const;
  /// The default kinds of the class, read and written by index; the
  /// shared array unless a class keeps its own. Same index rule.
  virtual int GetDefaultArrowHeadType(int i);
  virtual void SetDefaultArrowHeadType(int i, int kind);

 protected:
  /// As many heads as defaults, head i of kind defaults[i].
  explicit GmArrowHeadBase(std::span<const int> defaults);

  /// Draws head 0 on points[0] pointing away from points[1], and head 1 on
  /// the last point pointing away from the one before it. Needs two points.
  void DrawEndHeads(GkSurface* surface, const std::vector<GkPoint>& points);
  /// Grows bounds to hold what heads 0 and 1 cover at the ends of points
  /// (two at least), flat rectangles included; with firstReplaces, head
  /// 0's rectangle replaces the bounds instead.
  void UniteEndHeadRects(GkRect& bounds, const std::vector<GkPoint>& points, bool firstReplaces);
  /// Head i takes default kind i, the figure unannounced (for reading a
  /// figure that does not store its kinds).
  void TakeDefaultHeadTypes();
  /// Throws std::invalid_argument for an index outside count.
  static void CheckIndex(int i, std::size_t count);

 private:

  std::vector<GmArrowHead> heads_;
};
