#pragma once
// The right-angled triangle tool: drag from the first vertex A to the
// second B; the third follows from the angle set. Shift turns B about A
// in 30-degree steps.

#include <vector>

#include "controllers/GcDrawRegularPolygonController.h"

class GcDrawRightAngledTriangleController : public GcDrawRegularPolygonController {
 public:
  /// The angle sets: "90°45°45°", "90°60°30°", "90°30°60°".
  static constexpr int kAngles904545 = 0;
  static constexpr int kAngles906030 = 1;
  static constexpr int kAngles903060 = 2;

  GcDrawRightAngledTriangleController();

  /// The angle set of the triangles to come, brought into 0..2.
  void SetAngleSet(int set);
  int GetAngleSet() const { return angleSet_; }

  /// A, B and the third vertex C of the angle set, truncated: C is the
  /// point (u, v) of the frame at A whose x axis points to B and whose y
  /// axis is turned a right angle counter-clockwise on screen, with L =
  /// |AB|: (0, L), (0, sqrt(3) L) or (L, sqrt(3) L). None when A = B.
  static std::vector<GkPoint> TriangleVertices(GkPoint a, GkPoint b, int angleSet);

 protected:
  std::vector<GkPoint> VerticesFor(GkPoint anchor, GkPoint p) const override;
  unsigned ShiftDirections() const override { return 12; }

 private:
  int angleSet_ = kAngles904545;
};
