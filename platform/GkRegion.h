#pragma once
// A set of page points built from polygons and rectangles, as the figures
// need for their part regions and hit tests. A point on a polygon's right
// or bottom edge lies outside, as for rectangles.

#include <memory>
#include <vector>

#include "platform/GkGeometry.h"

class QRegion;

class GkRegion {
 public:
  GkRegion();
  ~GkRegion();
  GkRegion(const GkRegion& other);
  GkRegion& operator=(const GkRegion& other);
  GkRegion(GkRegion&& other) noexcept;
  GkRegion& operator=(GkRegion&& other) noexcept;

  /// The even-odd interior of a polygon (closed implicitly).
  static GkRegion FromPolygon(const GkPoint* points, int count);
  static GkRegion FromRect(const GkRect& r);

  void Unite(const GkRegion& other);
  void Intersect(const GkRegion& other);
  void Subtract(const GkRegion& other);

  bool IsEmpty() const;
  bool Contains(GkPoint p) const;
  /// The smallest rectangle holding the region (right and bottom outside);
  /// all zero when empty.
  GkRect GetBoundingBox() const;
  /// The region as disjoint rectangles (right and bottom outside), for
  /// surfaces that paint it a rectangle at a time.
  std::vector<GkRect> GetRects() const;

 private:
  // The painting surfaces walk the region's rectangles.
  friend const QRegion& GkQtRegion(const GkRegion& region);

  struct Impl;
  std::unique_ptr<Impl> impl_;
};
