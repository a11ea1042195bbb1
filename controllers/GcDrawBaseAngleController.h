#pragma once
// The tools that choose an angle by its corner: a click on one side, a
// click inside the wanted angle, a click on the other side. The corner is
// where the two sides' lines cross; the inside point chooses which of the
// angles there is meant (GcAngleContaining). The angle, general-angle,
// right-angle and angle-size marks commit a GmAngle there; the angle
// bisector goes on to a fourth step for the bisector's end.

#include "controllers/GcConstructionController.h"
#include "controllers/GcMarkSettings.h"

class GcDrawBaseAngleController : public GcConstructionController {
 public:
  /// Phase 0: the first side. Phase 2: the inside point. Phase 3: the
  /// second side (refused when the lines do not cross, and for marks when
  /// it is the first side again).
  void OnClick(int x, int y, UINT flags, GkSurface* surface) override;
  void OnHover(int x, int y, UINT flags, GkSurface* surface) override { TrackFeedback(x, y, flags, surface); }
  /// Back one pick: 4 to 3, 3 to 2 (the inside marker goes), 2 to 0.
  void OnStepBack() override;

  GkPoint GetInside() const { return inside_; }

 protected:
  GcDrawBaseAngleController(const Tool& tool, bool refusesOneSide);

  /// The angle was chosen with the second side picked.
  virtual void TakeAngle(const GcAngle& angle, GkSurface* surface) = 0;
  /// Phase 4 clicks (the bisector's).
  virtual void OnFourthClick(int /*x*/, int /*y*/, GkSurface* /*surface*/) {}
  /// The inside marker from phase 3 on.
  void DrawFeedback(GkSurface& surface) override;

 private:
  bool refusesOneSide_;
  GcSide first_{};
  GkPoint inside_;
};

/// The mark tools on the corner: they commit the mark with the current
/// settings at once.
class GcDrawAngleMarkController : public GcDrawBaseAngleController, public GcMarkSettings {
 protected:
  GcDrawAngleMarkController(const Tool& tool, int firstStyle, int lastStyle, int sidesFlag);

  void TakeAngle(const GcAngle& angle, GkSurface* surface) override;
  void PreparePrototype(GmObject& prototype) override;

 private:
  int sidesFlag_;
};

/// The angle mark (32842, kind 0: arcs and ticks, styles 1 to 3) and the
/// angle size (32993, kind 1: the degrees, style 9).
class GcDrawAngleController : public GcDrawAngleMarkController {
 public:
  explicit GcDrawAngleController(int kind);
};

/// The general angle (32844): tips at an end, styles 4 and 5, drawn with
/// the parts of its sides (sides flag 0).
class GcDrawGeneralAngleController : public GcDrawAngleMarkController {
 public:
  GcDrawGeneralAngleController();
};

/// The right-angle square (32843, style 6).
class GcDrawRightAngleController : public GcDrawAngleMarkController {
 public:
  GcDrawRightAngleController();
};

/// The angle bisector (32839): after the corner, the line from the corner
/// along the bisector follows the pointer; the fourth click commits it.
class GcDrawAngleBisectorController : public GcDrawBaseAngleController {
 public:
  GcDrawAngleBisectorController();

  void TrackFeedback(int x, int y, UINT flags, GkSurface* surface) override;
  GkPoint GetEnd() const { return end_; }

 protected:
  void TakeAngle(const GcAngle& angle, GkSurface* surface) override;
  void OnFourthClick(int x, int y, GkSurface* surface) override;
  void DrawFeedback(GkSurface& surface) override;

 private:
  GkPoint corner_;
  GkPoint along_;  // a point on the bisector
  GkPoint end_;
};
