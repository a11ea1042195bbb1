#include "support/GkMath.h"

#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/GkNumeric.h"

// The expressions below keep the exact order of operations of the formulas
// they implement, products evaluated left to right (d*cos(u)*cos(u), not
// d*(cos(u)*cos(u))); the build disables fused multiply-add, so results are
// reproducible bit for bit. Do not "simplify" them.

namespace {

constexpr double kHalfPi = 1.5707963267948966;
constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;
constexpr double kRadToDeg = 57.29577951308232;
constexpr double kDegToRad = 0.017453292519943295;

// Integer results computed in 64 bits saturate like GkToInt rather than wrap.
int SaturateToInt(std::int64_t v) {
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

// Differences of two ints taken in double are exact and cannot overflow.
double Diff(int a, int b) { return static_cast<double>(a) - static_cast<double>(b); }

// Powers by repeated multiplication, left to right, so the Bezier weights do
// not depend on how accurate the math library's pow is.
double IntPow(double base, int exp) {
  double r = 1.0;
  for (int i = 0; i < exp; ++i) r = r * base;
  return r;
}

}  // namespace

double GkMath::GetDistance(double x1, double y1, double x2, double y2) {
  return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

double GkMath::GetRadian(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  // No direction exists; 0 keeps NaN out of every caller's arithmetic.
  if (dx == 0 && dy == 0) return 0;

  // Fold into the first quadrant and always divide the smaller magnitude by
  // the larger, so the atan argument stays within [0, 1].
  int q;
  double u;
  double v;
  if (dx >= 0 && dy >= 0) {
    q = 0, u = dy, v = dx;
  } else if (dx < 0 && dy >= 0) {
    q = 1, u = -dx, v = dy;
  } else if (dx < 0) {
    q = 2, u = -dy, v = -dx;
  } else {
    q = 3, u = dx, v = -dy;
  }
  if (u > v) return q * kHalfPi + (kHalfPi - std::atan(v / u));
  return q * kHalfPi + std::atan(u / v);
}

double GkMath::GetAngleDegree(int x1, int y1, int x2, int y2) {
  double a = std::atan2(Diff(y1, y2), Diff(x2, x1)) * kRadToDeg;
  if (a < 0) a += 360;
  return a;
}

double GkMath::GetAngleDegreeCeil(int x1, int y1, int x2, int y2) {
  return std::ceil(GetAngleDegree(x1, y1, x2, y2));
}

void GkMath::RotatePoint(double cx, double cy, double angle, double px, double py, double& x,
                         double& y) {
  const double dx = px - cx;
  const double dy = py - cy;
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  x = cx + dx * c - dy * s;
  y = cy + dx * s + dy * c;
}

void GkMath::MirrorPoint(int x1, int y1, int x2, int y2, GkPoint& p) {
  const double px = p.x;
  const double py = p.y;
  // Negation and doubling go through double: -INT_MIN saturates, not wraps.
  if (x1 == 0 || x2 == 0) {
    p.x = GkToInt(-px);
    return;
  }
  if (y1 == 0 || y2 == 0) {
    p.y = GkToInt(-py);
    return;
  }
  // Lines the callers never give (they pass lines through the origin), but
  // whose slope formula would divide by zero.
  if (x1 == x2 && y1 == y2) return;
  if (x1 == x2) {
    p.x = GkToInt(2.0 * x1 - px);
    return;
  }
  if (y1 == y2) {
    p.y = GkToInt(2.0 * y1 - py);
    return;
  }
  // k is finite and non-zero here, and -1/k - k cannot vanish for real k.
  const double k = Diff(y1, y2) / Diff(x1, x2);
  const double b = y1 - x1 * k;
  const double xf = (b - (py + px / k)) / (-1 / k - k);
  const double yf = b + k * xf;
  p.x = GkToInt(2 * (xf - px) + px);
  p.y = GkToInt(2 * (yf - py) + py);
}

GkPointD GkMath::TransformPoint(GkPointD p, const GkMatrix& m) {
  return {p.x * m[0] + p.y * m[3] + m[6], p.x * m[1] + p.y * m[4] + m[7]};
}

GkMatrix GkMath::MultiplyMatrix(const GkMatrix& a, const GkMatrix& b) {
  GkMatrix r;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      r[i * 3 + j] = a[i * 3] * b[j] + a[i * 3 + 1] * b[3 + j] + a[i * 3 + 2] * b[6 + j];
    }
  }
  return r;
}

GkMatrix GkMath::SetTranslateMatrix(float tx, float ty) {
  GkMatrix m;
  m[6] = tx;
  m[7] = ty;
  return m;
}

GkMatrix GkMath::SetScaleMatrix(float sx, float sy) {
  GkMatrix m;
  m[0] = sx;
  m[4] = sy;
  return m;
}

GkMatrix GkMath::SetRotateMatrix(float degrees) {
  const double a = degrees * kDegToRad;
  GkMatrix m;
  m[0] = std::cos(a);
  m[1] = -std::sin(a);
  m[2] = 0;
  m[3] = std::sin(a);
  m[4] = std::cos(a);
  m[5] = 0;
  m[6] = 0;
  m[7] = 0;
  m[8] = 1;
  return m;
}

int GkMath::GetTangentPoints(GkPoint p, GkPoint c, double r, GkPoint& t1, GkPoint& t2) {
  // Rejecting these keeps d strictly positive and r/d within [0, 1) below.
  if (!(r >= 0)) return 0;
  const double px = p.x;
  const double py = p.y;
  const double theta = GetRadian(px, py, c.x, c.y);
  const double d = GetDistance(px, py, c.x, c.y);
  if (d < r - 0.0001) return 0;
  if (d < r + 0.0001) {
    t1 = p;
    t2 = p;
    return 1;
  }
  // Work with C on the +x axis from P, then turn the result by theta.
  const double u = std::asin(r / d);
  const double cu = std::cos(u);
  const double q = d * cu * cu;
  const double s = d * std::sin(u) * cu;
  double x;
  double y;
  RotatePoint(px, py, theta, px + q, py + s, x, y);
  t1 = {GkToInt(x), GkToInt(y)};
  RotatePoint(px, py, theta, px + q, py - s, x, y);
  t2 = {GkToInt(x), GkToInt(y)};
  return 2;
}

GkPoint GkMath::GetBisectorPoint(GkPoint a, GkPoint b, GkPoint c, GkPoint d) {
  const double theta1 = GetRadian(a.x, a.y, b.x, b.y);
  const double theta2 = GetRadian(c.x, c.y, d.x, d.y);
  double x;
  double y;
  if (theta2 < theta1) {
    RotatePoint(a.x, a.y, (theta1 - theta2) / 2, d.x, d.y, x, y);
  } else {
    RotatePoint(a.x, a.y, (theta2 - theta1) / 2, b.x, b.y, x, y);
  }
  return {GkToInt(x), GkToInt(y)};
}

GkPoint GkMath::GetEllipsePointBySlope(double dx, double dy, int left, int top, int right,
                                       int bottom) {
  const double phi = (dx == 0) ? std::atan(dy) : std::atan(dy / dx);
  // Halved before the absolute value, in 64 bits so the width cannot wrap.
  double a = static_cast<double>(
      std::llabs((static_cast<std::int64_t>(right) - left) / 2));
  double b = static_cast<double>(
      std::llabs((static_cast<std::int64_t>(top) - bottom) / 2));
  if (dx < 0) {
    a = -a;
    b = -b;
  }
  return {GkToInt(a * std::cos(phi)), GkToInt(b * std::sin(phi))};
}

GkPoint GkMath::GetEllipseCrossPoint(double px, double py, int left, int top, int right,
                                     int bottom) {
  // Half a span always fits an int; only the span itself needs 64 bits.
  const int a = static_cast<int>((static_cast<std::int64_t>(right) - left) / 2);
  const int b = static_cast<int>((static_cast<std::int64_t>(bottom) - top) / 2);
  const double cx = static_cast<double>(left) + a;
  const double cy = static_cast<double>(top) + b;
  const double ad = a;
  const double bd = b;

  const double h = px - cx;
  const double k = (h == 0) ? 0 : (py - cy) / h;
  // A vertical ray, or one so steep that its slope overflowed.
  if (h == 0 || !std::isfinite(k)) return {0, (cy <= py) ? b : GkToInt(-bd)};

  const double den = std::sqrt(std::fabs(ad * ad * k * k + bd * bd));
  // Zero only for a flat ellipse (b = 0) met along its axis (k = 0 or
  // a = 0): the limit of the formula is the end of that axis.
  if (den == 0) return {GkToInt(h < 0 ? -ad : ad), 0};
  double x = ad * bd / den;
  if (h < 0) x = -x;
  return {GkToInt(x), GkToInt(k * x)};
}

GkPoint GkMath::GetLengthVector(double dx, double dy, double length) {
  const double len = std::fabs(length);
  if (dx == 0) {
    if (dy > 0) return {0, GkToInt(len)};
    if (dy < 0) return {0, GkToInt(-len)};
    return {GkToInt(len), 0};
  }
  const double l = (dx < 0) ? -len : len;
  const double phi = std::atan(dy / dx);
  return {GkToInt(l * std::cos(phi)), GkToInt(l * std::sin(phi))};
}

GkPoint GkMath::GetCrossPoint(GkPoint p1, GkPoint p2, GkPoint p3, GkPoint p4) {
  const double x1 = p1.x;
  const double y1 = p1.y;
  const double theta = GetRadian(x1, y1, p2.x, p2.y);
  // Turn the second line so that the first becomes the horizontal through p1.
  double x3;
  double y3;
  double x4;
  double y4;
  RotatePoint(x1, y1, -theta, p3.x, p3.y, x3, y3);
  RotatePoint(x1, y1, -theta, p4.x, p4.y, x4, y4);
  if (y3 == y4) return {0, 0};
  const double xs = x3 + (x4 - x3) * (y1 - y3) / (y4 - y3);
  double x;
  double y;
  RotatePoint(x1, y1, theta, xs, y1, x, y);
  return {GkToInt(x), GkToInt(y)};
}

GkPoint GkMath::GetInnerDivisionPoint(GkPoint a, GkPoint b, int m, int n) {
  // 64-bit products and sums cannot overflow for any int inputs.
  const std::int64_t sum = static_cast<std::int64_t>(m) + n;
  if (sum == 0) return a;
  const std::int64_t x = static_cast<std::int64_t>(m) * b.x + static_cast<std::int64_t>(n) * a.x;
  const std::int64_t y = static_cast<std::int64_t>(m) * b.y + static_cast<std::int64_t>(n) * a.y;
  return {SaturateToInt(x / sum), SaturateToInt(y / sum)};
}

GkPoint GkMath::GetOuterDivisionPoint(GkPoint a, GkPoint b, int m, int n) {
  if (m == n) return {0, 0};
  const std::int64_t diff = static_cast<std::int64_t>(m) - n;
  const std::int64_t x = static_cast<std::int64_t>(m) * b.x - static_cast<std::int64_t>(n) * a.x;
  const std::int64_t y = static_cast<std::int64_t>(m) * b.y - static_cast<std::int64_t>(n) * a.y;
  return {SaturateToInt(x / diff), SaturateToInt(y / diff)};
}

GkPoint GkMath::SnapDirection(UINT n, GkPoint c, GkPoint p) {
  if (n == 0) return p;
  const double cx = c.x;
  const double cy = c.y;
  const double phi = std::atan2(Diff(p.y, c.y), Diff(p.x, c.x));
  const double rho = GetDistance(cx, cy, p.x, p.y);
  const double s = kTwoPi / n;
  const double h = s / 2;
  const UINT k = n / 2;

  // Half-open windows; the later match wins, so a value exactly between two
  // directions lands on the larger angle. Outside every window: pi.
  double alpha = kPi;
  for (UINT i = 0; i < k; ++i) {
    if (-h - s * i <= phi && phi < h - s * i) alpha = -s * i;
  }
  for (UINT j = 0; j < k; ++j) {
    if (s * j - h <= phi && phi < s * j + h) alpha = s * j;
  }
  return {GkToInt(rho * std::cos(alpha) + cx), GkToInt(rho * std::sin(alpha) + cy)};
}

GkPoint GkMath::GetCenterOfGravity(const GkPoint* pts, UINT count) {
  if (pts == nullptr || count == 0) return {0, 0};
  // 64-bit sums: a 32-bit sum of page coordinates could wrap, which is
  // never the intended mean.
  std::int64_t sx = 0;
  std::int64_t sy = 0;
  for (UINT i = 0; i < count; ++i) {
    sx += pts[i].x;
    sy += pts[i].y;
  }
  const auto cnt = static_cast<std::int64_t>(count);
  return {SaturateToInt(sx / cnt), SaturateToInt(sy / cnt)};
}

bool GkMath::MakeSplinePoints(const GkPoint* pts, int n, std::vector<GkPoint>& out) {
  out.clear();
  if (pts == nullptr || n < 3) return false;
  const auto count = static_cast<std::size_t>(n);

  // One block for the knot parameters, the two coordinate lists, the two
  // sigma lists and the eliminated diagonal of the tridiagonal system.
  std::vector<double> work(count * 6);
  double* t = work.data();
  double* xs = t + count;
  double* ys = xs + count;
  double* sx = ys + count;
  double* sy = sx + count;
  double* diag = sy + count;

  // Chord-length parameter.
  t[0] = 0;
  for (std::size_t i = 1; i < count; ++i) {
    t[i] = t[i - 1] + GetDistance(pts[i].x, pts[i].y, pts[i - 1].x, pts[i - 1].y);
  }
  const double total = t[count - 1];
  if (total > 0) {
    for (std::size_t i = 0; i < count; ++i) t[i] = t[i] / total;
  }

  // Knots with equal parameters (equal consecutive points) would make a
  // zero-length interval; keep one knot per parameter value, the last one
  // so that the curve still ends on the last point.
  std::size_t m = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (m > 0 && !(t[i] > t[m - 1])) --m;
    t[m] = t[i];
    xs[m] = pts[i].x;
    ys[m] = pts[i].y;
    ++m;
  }

  // Natural spline: sigma (a sixth of the second derivative) is 0 at both
  // ends; the interior values solve a diagonally dominant tridiagonal system
  // by forward elimination and back substitution.
  for (std::size_t i = 0; i < m; ++i) sx[i] = sy[i] = 0;
  if (m >= 3) {
    for (std::size_t i = 1; i + 1 < m; ++i) {
      const double h0 = t[i] - t[i - 1];
      const double h1 = t[i + 1] - t[i];
      diag[i] = 2 * (t[i + 1] - t[i - 1]);
      sx[i] = (xs[i + 1] - xs[i]) / h1 - (xs[i] - xs[i - 1]) / h0;
      sy[i] = (ys[i + 1] - ys[i]) / h1 - (ys[i] - ys[i - 1]) / h0;
      if (i > 1) {
        // Eliminate sigma[i-1]; its super-diagonal coefficient is h0.
        const double w = h0 / diag[i - 1];
        diag[i] = diag[i] - w * h0;
        sx[i] = sx[i] - w * sx[i - 1];
        sy[i] = sy[i] - w * sy[i - 1];
      }
    }
    for (std::size_t i = m - 2; i >= 1; --i) {
      const double h1 = t[i + 1] - t[i];
      sx[i] = (sx[i] - h1 * sx[i + 1]) / diag[i];
      sy[i] = (sy[i] - h1 * sy[i + 1]) / diag[i];
    }
  }

  const std::int64_t steps = static_cast<std::int64_t>(20) * n;
  const double dt = 1 / static_cast<double>(steps);
  out.resize(static_cast<std::size_t>(steps) + 1);
  if (m == 1) {
    // Every point equal: the curve is that point.
    for (GkPoint& q : out) q = pts[0];
    return true;
  }

  auto eval = [](double v0, double v1, double s0, double s1, double d, double h) {
    return v0 + d * ((v1 - v0) / h - h * (2 * s0 + s1) + d * (3 * s0 + d * (s1 - s0) / h));
  };
  for (std::int64_t j = 0; j <= steps; ++j) {
    const double tj = static_cast<double>(j) * dt;
    std::size_t lo = 0;
    std::size_t hi = m - 1;
    while (lo < hi) {
      const std::size_t mid = (lo + hi) / 2;
      if (tj > t[mid]) {
        lo = mid + 1;
      } else {
        hi = mid;
      }
    }
    const std::size_t k = (lo > 0) ? lo - 1 : 0;
    const double d = tj - t[k];
    const double h = t[k + 1] - t[k];
    out[static_cast<std::size_t>(j)] = {
        GkToInt(eval(xs[k], xs[k + 1], sx[k], sx[k + 1], d, h)),
        GkToInt(eval(ys[k], ys[k + 1], sy[k], sy[k + 1], d, h))};
  }
  return true;
}

bool GkMath::MakeBezierPoints(const GkPoint* pts, int n, std::vector<GkPoint>& out) {
  out.clear();
  if (pts == nullptr || n <= 0) return false;

  // Repeat the last point so that the list is 3*s + 1 points long.
  std::vector<GkPoint> list(pts, pts + n);
  const int r = (n - 1) % 3;
  if (r == 1) {
    list.push_back(pts[n - 1]);
    list.push_back(pts[n - 1]);
  } else if (r == 2) {
    list.push_back(pts[n - 1]);
  }
  const std::size_t segments = (list.size() - 1) / 3;
  out.reserve(segments * 21);

  for (std::size_t seg = 0; seg < segments; ++seg) {
    const GkPoint* q = &list[seg * 3];
    // The parameter is accumulated, not computed as i * 0.05, and the
    // running point is truncated after every term.
    for (double v = 0; v <= 1.001; v += 0.05) {
      int x = 0;
      int y = 0;
      for (int j = 0; j <= 3; ++j) {
        double c = IntPow(1 - v, 3 - j) * IntPow(v, j);
        if (j == 1 || j == 2) c = c * 3;
        x = GkToInt(x + c * q[j].x);
        y = GkToInt(y + c * q[j].y);
      }
      out.push_back({x, y});
    }
  }
  return true;
}
