#pragma once
// The rotations by a fixed or an entered angle. Each turns every selected
// top-level object about the centre of its own bounds, counter-clockwise
// on the page for a positive angle, in one undo step (each leaving a copy
// first while "元の図形を残す" of the rotation page is ticked), then
// returns to the selection tool.

#include "controllers/GcGeneralController.h"

class GcBaseRotateController : public GcGeneralController {
 public:
  /// Something is selected and every selected object can turn.
  bool IsEnabled() override;

  /// Turns the selection by angle degrees.
  static void RotateSelection(float angle);

 protected:
  GcBaseRotateController() = default;
  /// Turns the selection by angle and returns to the selection tool.
  void RotateAndFinish(float angle);
};

/// "左90度": a quarter turn counter-clockwise.
class GcRotateLeft90Controller : public GcBaseRotateController {
 public:
  void Activate() override;
};

/// "右90度": a quarter turn clockwise.
class GcRotateRight90Controller : public GcBaseRotateController {
 public:
  void Activate() override;
};

/// Turns by the angle the rotation page stored: "左" stores the entered
/// angle a in the left controller, "右" stores 360 - a in the right one.
class GcRotateByAngleController : public GcBaseRotateController {
 public:
  void SetAngle(float angle) { angle_ = angle; }
  float GetAngle() const { return angle_; }
  void Activate() override;

 private:
  float angle_ = 0.0f;
};

class GcRotateLeftController : public GcRotateByAngleController {};
class GcRotateRightController : public GcRotateByAngleController {};
