#pragma once
// The marks put on a side with one click: the side mark (32845, arcs
// over the side) and the equal-length mark (32846, ticks across its
// middle). Reversed puts the mark on the other side of the side.

#include "controllers/GcConstructionController.h"
#include "controllers/GcMarkSettings.h"

class GcSideMarkController : public GcConstructionController, public GcMarkSettings {
 public:
  /// A click on a side commits the mark there; elsewhere nothing.
  void OnClick(int x, int y, UINT flags, GkSurface* surface) override;

 protected:
  GcSideMarkController(const Tool& tool, int firstStyle, int lastStyle);

  /// Gives the prototype its place on the side p-q (already swapped when
  /// reversed); false when it makes no mark.
  virtual bool PlaceMark(GkPoint p, GkPoint q) = 0;
  void DrawFeedback(GkSurface& /*surface*/) override {}
};

/// The side mark: a general angle (sides flag 0) whose corner is the
/// side's midpoint, A and B its ends and the size half its length, so the
/// arcs span the side as a half circle, counter-clockwise (on screen) from
/// A to B: below a side drawn to the right, above it reversed.
class GcDrawSideController : public GcSideMarkController {
 public:
  GcDrawSideController();

 protected:
  bool PlaceMark(GkPoint p, GkPoint q) override;
  void PreparePrototype(GmObject& prototype) override;
};

/// The equal-length mark (GmMark) across the side's middle.
class GcDrawMuchMarkController : public GcSideMarkController {
 public:
  GcDrawMuchMarkController();

 protected:
  bool PlaceMark(GkPoint p, GkPoint q) override;
  void PreparePrototype(GmObject& prototype) override;
};
