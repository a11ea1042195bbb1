#pragma once
// Mix-in of the pseudo-three-dimensional solids. Stateless, like GkMath:
// its operations are static and derived classes call them as members.
//
// The solids are drawn in an oblique parallel projection and stored as
// their projected points; what is hidden is decided by plane tests on
// those points: tangents from an apex to a base ellipse, common tangents
// of two equal ellipses, and ranges of edge directions at a vertex.

#include "platform/GkGeometry.h"
#include "platform/GkTypes.h"

class GkThreeD {
 public:
  /// true when `angle` lies on the counter-clockwise arc from `start` to
  /// `end`, all in degrees within [0, 360], both ends included. An arc with
  /// start > end passes through 0/360.
  static bool IsAngleInRange(double start, double end, double angle);

  /// The points where the two tangents from (px, py) touch the axis-aligned
  /// ellipse about (cx, cy) with radii rx, ry: first the one clockwise on
  /// screen from the direction of the point, then the other. false (nothing
  /// written) when the point lies inside or on the ellipse, or a radius is
  /// zero (a flat ellipse has no tangent to speak of).
  static bool GetEllipseTangentPoints(double cx, double cy, double rx, double ry, double px, double py,
                                      GkPointD& first, GkPointD& second);

  /// The ends of the two common tangents of two equal axis-aligned ellipses
  /// about (cx, cy) and (tx, ty) with radii rx, ry, the side lines of a
  /// cylinder: out[0] on the base and out[1] on the top for the first line,
  /// out[2] and out[3] for the second. false (nothing written) when the
  /// centres coincide or a radius is zero.
  static bool GetCylinderSidePoints(double cx, double cy, double rx, double ry, double tx, double ty,
                                    GkPointD out[4]);
};
