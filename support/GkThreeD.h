#pragma once
// Mix-in of the pseudo-three-dimensional solids. Stateless, like GkMath:
// its operations are static and derived classes call them as members.

#include "platform/GkTypes.h"

class GkThreeD {
 public:
  /// true when `angle` lies on the counter-clockwise arc from `start` to
  /// `end`, all in degrees within [0, 360], both ends included. An arc with
  /// start > end passes through 0/360.
  static bool IsAngleInRange(double start, double end, double angle);
};
