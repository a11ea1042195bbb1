#pragma once
// Point lists as the figures store them: a 32-bit count written apart from
// the points (other fields may lie between), then each point as two 32-bit
// integers x, y.

#include <cstdint>
#include <vector>

#include "platform/GkGeometry.h"

class GkArchive;

/// Writes the number of points as a 32-bit integer.
void WritePointCount(GkArchive& ar, const std::vector<GkPoint>& points);
/// Reads a point count; a negative count is damaged data (kBadValue).
std::uint32_t ReadPointCount(GkArchive& ar);
/// Writes each point as x, y.
void WritePoints(GkArchive& ar, const std::vector<GkPoint>& points);
/// Reads count points; fails (kEndOfData) before reading when fewer bytes
/// are left than count points take.
std::vector<GkPoint> ReadPoints(GkArchive& ar, std::uint32_t count);

/// A stored point list with the page point it is relative to.
struct GmStoredPoints {
  GkPoint origin;
  std::vector<GkPoint> points;
};
/// The count, the origin, then the local points.
void WriteOriginAndPoints(GkArchive& ar, GkPoint origin, const std::vector<GkPoint>& local);
/// Reads that layout, bounded by the data left.
GmStoredPoints ReadOriginAndPoints(GkArchive& ar);

/// An outline about a centre as the ellipse family stores it: the centre,
/// the defining point and the radii, then the points relative to the
/// centre.
struct GmStoredOutline {
  GkPoint center;
  GkPoint defining;
  std::uint32_t rx = 0;
  std::uint32_t ry = 0;
  std::vector<GkPoint> points;
};
/// The count, the centre, the defining point, the radii, then the points.
void WriteCentredOutline(GkArchive& ar, GkPoint center, GkPoint defining, std::uint32_t rx, std::uint32_t ry,
                         const std::vector<GkPoint>& points);
/// Reads that layout, bounded by the data left.
GmStoredOutline ReadCentredOutline(GkArchive& ar);
