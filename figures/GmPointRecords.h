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
