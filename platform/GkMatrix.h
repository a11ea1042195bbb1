#pragma once
// A 3x3 matrix stored row by row and applied to row vectors:
// (x, y) -> (x*m0 + y*m3 + m6, x*m1 + y*m4 + m7).

struct GkMatrix {
  double m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

  static GkMatrix Identity() { return GkMatrix{}; }
  double& operator[](int i) { return m[i]; }
  double operator[](int i) const { return m[i]; }
  bool operator==(const GkMatrix&) const = default;
};
