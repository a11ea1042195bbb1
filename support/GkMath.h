#pragma once
// Plane geometry shared by the figures, the drawing tools and the selection
// handles. GkMath is a stateless mix-in: every operation is a pure function
// of its arguments, so all of them are static and derived classes call them
// as if they were their own members.
//
// Coordinates are page units (0.01 mm), x to the right, y downward. Every
// result that is an integer is the finished double value truncated toward
// zero through GkToInt, so NaN or out-of-range values never reach a plain
// cast. Radian angles grow from +x toward +y, which is clockwise on screen;
// degree angles are counter-clockwise on screen.

#include <vector>

#include "platform/GkGeometry.h"
#include "platform/GkMatrix.h"
#include "platform/GkTypes.h"

class GkMath {
 public:
  /// Euclidean distance between (x1, y1) and (x2, y2).
  static double GetDistance(double x1, double y1, double x2, double y2);

  /// Direction of the vector from (x1, y1) to (x2, y2) in radians, in
  /// [0, 2*pi), growing from +x toward +y (clockwise on screen): straight
  /// right is 0, straight down pi/2. Coincident points give 0.
  static double GetRadian(double x1, double y1, double x2, double y2);

  /// Direction from (x1, y1) to (x2, y2) in degrees, in [0, 360),
  /// counter-clockwise on screen: straight up is 90, straight down 270.
  static double GetAngleDegree(int x1, int y1, int x2, int y2);

  /// GetAngleDegree rounded up to a whole number; may be exactly 360.
  static double GetAngleDegreeCeil(int x1, int y1, int x2, int y2);

  /// Rotates (px, py) about (cx, cy) by `angle` radians in the GetRadian
  /// sense (clockwise on screen) and stores the result in (x, y).
  static void RotatePoint(double cx, double cy, double angle, double px, double py,
                          double& x, double& y);

  /// Replaces p by its mirror image in the line through (x1, y1) and
  /// (x2, y2). The callers' lines pass through the origin; a line with one
  /// point at x = 0 counts as the vertical axis, otherwise one at y = 0 as
  /// the horizontal axis. Any other vertical or horizontal line mirrors in
  /// that line, and two equal points (no line) leave p unchanged.
  static void MirrorPoint(int x1, int y1, int x2, int y2, GkPoint& p);

  /// Applies m to p as a row vector: (x*m0 + y*m3 + m6, x*m1 + y*m4 + m7).
  static GkPointD TransformPoint(GkPointD p, const GkMatrix& m);

  /// The product a*b. With row vectors, transforming by the product applies
  /// a first and b second.
  static GkMatrix MultiplyMatrix(const GkMatrix& a, const GkMatrix& b);

  /// Translation by (tx, ty); the single-precision values enter unchanged.
  static GkMatrix SetTranslateMatrix(float tx, float ty);

  /// Scaling by sx along x and sy along y about the origin.
  static GkMatrix SetScaleMatrix(float sx, float sy);

  /// Rotation about the origin by `degrees`, counter-clockwise on screen
  /// for a positive angle.
  static GkMatrix SetRotateMatrix(float degrees);

  /// Tangent points from p to the circle with centre c and radius r.
  /// Returns 0 when p lies inside (t1, t2 untouched), 1 when p lies on the
  /// circle within 0.0001 (t1 = t2 = p), otherwise 2 with t1 on the
  /// clockwise side (on screen) of the direction p->c and t2 on the other.
  /// A negative or NaN radius is no circle: 0. p = c with r = 0 gives 1.
  static int GetTangentPoints(GkPoint p, GkPoint c, double r, GkPoint& t1, GkPoint& t2);

  /// A point on the bisector of rays a->b and c->d, rotated about a (the
  /// callers pass c = a). It bisects the sweep from the smaller to the
  /// larger GetRadian direction, even when that sweep exceeds pi, and lies
  /// at the distance of whichever end point was rotated.
  static GkPoint GetBisectorPoint(GkPoint a, GkPoint b, GkPoint c, GkPoint d);

  /// A point on the ellipse inscribed in the rectangle, near the ray of
  /// (dx, dy), relative to the rectangle centre. atan(dy/dx) is used as the
  /// ellipse parameter, so it is exactly on the ray only for a circle.
  static GkPoint GetEllipsePointBySlope(double dx, double dy, int left, int top, int right,
                                        int bottom);

  /// Exact crossing of the ray from the rectangle centre toward (px, py)
  /// with the inscribed ellipse, relative to the centre. For a flat ellipse
  /// whose axis the ray follows, the end of that axis on the ray's side.
  static GkPoint GetEllipseCrossPoint(double px, double py, int left, int top, int right,
                                      int bottom);

  /// A vector of length |length| along the line of (dx, dy), pointing the
  /// way of dx; vertical when dx = 0, along +x when dx = dy = 0.
  static GkPoint GetLengthVector(double dx, double dy, double length);

  /// Crossing of line p1p2 with line p3p4; (0, 0) when the lines are found
  /// parallel (including p3 = p4), which callers read as "no crossing".
  static GkPoint GetCrossPoint(GkPoint p1, GkPoint p2, GkPoint p3, GkPoint p4);

  /// The point P on AB with AP : PB = m : n, in integer arithmetic
  /// truncating toward zero. m + n = 0 has no such point and gives a.
  static GkPoint GetInnerDivisionPoint(GkPoint a, GkPoint b, int m, int n);

  /// The point P on line AB outside the segment with AP : PB = m : n;
  /// (0, 0) when m = n.
  static GkPoint GetOuterDivisionPoint(GkPoint a, GkPoint b, int m, int n);

  /// Moves p about c onto the nearest of n evenly spaced directions at an
  /// unchanged distance; a direction exactly between two snaps to the
  /// larger angle. n = 0 leaves p unchanged.
  static GkPoint SnapDirection(UINT n, GkPoint c, GkPoint p);

  /// Mean of the points, each coordinate truncated toward zero; (0, 0)
  /// for no points.
  static GkPoint GetCenterOfGravity(const GkPoint* pts, UINT count);

  /// Natural cubic spline through pts with a chord-length parameter,
  /// sampled at 20*n + 1 evenly spaced parameters into out. Returns 0 with
  /// out empty for fewer than 3 points (the callers draw a line). Runs of
  /// equal consecutive points count as one knot; if all points are equal,
  /// every sample is that point.
  static bool MakeSplinePoints(const GkPoint* pts, int n, std::vector<GkPoint>& out);

  /// Chain of cubic Bezier segments (end, control, control, end, control,
  /// ...), the last point repeated to complete the final segment. Writes 21
  /// samples per segment, the joints twice. Returns 0 with out empty for no
  /// points; a single point is no segment and gives 1 with out empty.
  static bool MakeBezierPoints(const GkPoint* pts, int n, std::vector<GkPoint>& out);
};
