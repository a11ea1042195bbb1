/*
 * Reads and writes point lists and the fields stored with them as 32-bit integers. Each composite
 * writer puts the count first and the points last, with other fields in between, and its reader
 * follows the same order field by field. ReadPointCount rejects a negative count, and ReadPoints
 * checks the count against the bytes left before it allocates anything.
 */
#include "figures/GmPointRecords.h"

#include "platform/GkArchive.h"

namespace {

// Each point takes two 32-bit integers.
constexpr std::uint64_t kPointBytes = 8;

}  // namespace

void WritePointCount(GkArchive& ar, const std::vector<GkPoint>& points) {
  // The count is written signed; ReadPointCount refuses a negative value on the way back.
  ar << static_cast<std::int32_t>(points.size());
}

std::uint32_t ReadPointCount(GkArchive& ar) {
  std::int32_t count = 0;
  ar >> count;
  // Rejecting the count before the cast stops a negative value from becoming a huge unsigned
  // count.
  if (count < 0) throw GkArchiveException(GkArchiveError::kBadValue, "negative point count");
  return static_cast<std::uint32_t>(count);
}

void WritePoints(GkArchive& ar, const std::vector<GkPoint>& points) {
  for (const GkPoint& p : points) ar << static_cast<std::int32_t>(p.x) << static_cast<std::int32_t>(p.y);
}

std::vector<GkPoint> ReadPoints(GkArchive& ar, std::uint32_t count) {
  // The code divides instead of multiplying count by 8, so the test cannot overflow. With 20 bytes
  // left, at most 2 points pass.
  if (count > ar.Stream().Remaining() / kPointBytes) {
    throw GkArchiveException(GkArchiveError::kEndOfData, "point list longer than the data");
  }
  // The vector is allocated only after the count has passed the bound.
  std::vector<GkPoint> points(count);
  for (GkPoint& p : points) {
    std::int32_t x = 0, y = 0;
    ar >> x >> y;
    p = {x, y};
  }
  return points;
}

void WriteOriginAndPoints(GkArchive& ar, GkPoint origin, const std::vector<GkPoint>& local) {
  WritePointCount(ar, local);
  // The origin sits between the count and the points.
  ar << static_cast<std::int32_t>(origin.x) << static_cast<std::int32_t>(origin.y);
  WritePoints(ar, local);
}

GmStoredPoints ReadOriginAndPoints(GkArchive& ar) {
  const std::uint32_t count = ReadPointCount(ar);
  std::int32_t x = 0, y = 0;
  ar >> x >> y;
  // The count is read before the origin but used after it, so the bound checks the bytes left past
  // the origin.
  return {{x, y}, ReadPoints(ar, count)};
}

void WriteCentredOutline(GkArchive& ar, GkPoint center, GkPoint defining, std::uint32_t rx, std::uint32_t ry,
                         const std::vector<GkPoint>& points) {
  WritePointCount(ar, points);
  ar << static_cast<std::int32_t>(center.x) << static_cast<std::int32_t>(center.y)
     << static_cast<std::int32_t>(defining.x) << static_cast<std::int32_t>(defining.y) << rx << ry;
  WritePoints(ar, points);
}

GmStoredOutline ReadCentredOutline(GkArchive& ar) {
  const std::uint32_t count = ReadPointCount(ar);
  std::int32_t cx = 0, cy = 0, dx = 0, dy = 0;
  GmStoredOutline stored;
  // The fields are read in the writer's order: centre, defining point, then the two radii.
  ar >> cx >> cy >> dx >> dy >> stored.rx >> stored.ry;
  stored.center = {cx, cy};
  stored.defining = {dx, dy};
  stored.points = ReadPoints(ar, count);
  return stored;
}
