#pragma once
// Where a figure's points are on the page, for tests that change figures
// and compare where they went.

#include <cstdlib>
#include <string>
#include <vector>

#include "figures/GmLine.h"
#include "model/GmObject.h"

using PagePoints = std::vector<GkPoint>;

/// The vertices, or a line's two ends.
inline PagePoints VerticesOf(GmObject* object) {
  if (const auto* line = dynamic_cast<const GmLine*>(object)) {
    GkPoint p1, p2;
    line->GetPoints(p1, p2);
    return {p1, p2};
  }
  PagePoints points;
  object->GetVertices(points);
  return points;
}

/// Whether two point lists agree within a unit (or tolerance): turned
/// points are truncated, so a quarter turn may land one unit short.
inline bool Near(const PagePoints& a, const PagePoints& b, int tolerance = 1) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::abs(a[i].x - b[i].x) > tolerance || std::abs(a[i].y - b[i].y) > tolerance) return false;
  }
  return true;
}

/// The points as "(x,y)(x,y)…", for failure messages.
inline std::string Text(const PagePoints& points) {
  std::string text;
  for (const GkPoint& p : points) text += "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
  return text;
}
