/*
 * Builds and draws four-sided prisms and pyramids. SetSquare keeps both faces and the vertex
 * relative to the base centroid. GetEdges places them and decides which edges are hidden from the
 * directions between corners, and RenderShape outlines faces and lateral edges. Reading accepts an
 * older layout with extra bytes before the origin, and cloning goes through the stored form.
 */
#include "figures/GmSquare.h"

#include <cstdint>

#include "figures/GmFigurePoints.h"
#include "figures/GmPointRecords.h"
#include "model/GmModelManager.h"
#include "model/GmObjectFactory.h"
#include "model/GmObjectKind.h"
#include "platform/GkArchive.h"
#include "platform/GkSurface.h"

const GkClassInfo GmSquare::kClassInfo{"GmSquare", 100, &GmEdgeSolid::kClassInfo,
                                       []() -> GkObject* { return new GmSquare; }};

namespace {

/// Files up to this version hold two 16-byte blocks before the origin.
constexpr int kLastVersionWithBlocks = 104;
constexpr std::size_t kSkippedBytes = 32;

double Dir(GkPoint p, GkPoint q) { return GkMath::GetAngleDegreeCeil(p.x, p.y, q.x, q.y); }

/// x lies on the half turn counter-clockwise from direction d.
bool Left(double d, double x) { return GkThreeD::IsAngleInRange(d, d + 180, x); }

// Normalising first makes the corners run top-left, top-right, bottom-right, bottom-left even for
// a rectangle given with swapped edges: (10, 20, 0, 0) gives (0, 0), (10, 0), (10, 20), (0, 20).
GmSquare::Face FaceOf(const GkRect& r) {
  GkRect n = r;
  n.NormalizeRect();
  return {GkPoint{n.left, n.top}, GkPoint{n.right, n.top}, GkPoint{n.right, n.bottom}, GkPoint{n.left, n.bottom}};
}

}  // namespace

GmSquare::GmSquare() { SetKind(kKindSquare); }

void GmSquare::SetSquare(const Face& base, const Face& top, int vx, int vy, int kind) {
  long long sx = 0;
  long long sy = 0;
  for (const GkPoint& p : base) {
    sx += p.x;
    sy += p.y;
  }
  // Sums in 64 bits so four large coordinates cannot overflow; the division truncates toward zero,
  // so an x sum of −6 gives −1.
  origin_ = {static_cast<int>(sx / 4), static_cast<int>(sy / 4)};
  SetMatrix(TranslationTo(origin_));
  base_ = ToLocalPoints({base.begin(), base.end()}, origin_);
  top_ = ToLocalPoints({top.begin(), top.end()}, origin_);
  vertex_ = SubtractPoints({vx, vy}, origin_);
  solidKind_ = kind;
  Update();
}

void GmSquare::SetSquareRects(const GkRect& first, const GkRect& second, int vx, int vy, int kind) {
  SetSquare(FaceOf(first), FaceOf(second), vx, vy, kind);
}

std::vector<GkPoint> GmSquare::GetDefiningPoints() const {
  std::vector<GkPoint> local = base_;
  local.insert(local.end(), top_.begin(), top_.end());
  local.push_back(vertex_);
  return PlacePoints(local);
}

bool GmSquare::IsDrawable() const {
  return base_.size() == kFacePoints && top_.size() == kFacePoints &&
         (solidKind_ == kPrism || solidKind_ == kPyramid);
}

std::vector<GmSolidEdge> GmSquare::GetEdges(const GmPreview& preview) const {
  std::vector<GmSolidEdge> edges;
  if (!IsDrawable()) return edges;
  const std::vector<GkPoint> a = PlacePoints(base_, preview);
  const std::vector<GkPoint> b = PlacePoints(top_, preview);
  const GkPoint v = PlacePoint(vertex_.x, vertex_.y, preview);
  const bool pyramid = solidKind_ == kPyramid;
  // U_i for the lateral edges: the apex for a pyramid, otherwise the matching top corner.
  auto upper = [&](std::size_t i) { return pyramid ? v : b[i]; };
  for (std::size_t i = 0; i < kFacePoints; ++i) {
    const std::size_t n = (i + 1) % kFacePoints;
    // A base edge is hidden when the lateral edge from its start corner heads into the half turn
    // counter-clockwise from the edge's direction.
    edges.push_back({a[i], a[n], Left(Dir(a[i], a[n]), Dir(a[i], upper(i)))});
  }
  if (!pyramid) {
    for (std::size_t i = 0; i < kFacePoints; ++i) edges.push_back({b[i], b[(i + 1) % kFacePoints], false});
  }
  for (std::size_t i = 0; i < kFacePoints; ++i) {
    // p is the corner before i (i + 3 is i − 1 modulo 4) and n the one after. The lateral edge is
    // hidden when its direction from A_i lies between the directions from those neighbours to A_i.
    const std::size_t p = (i + 3) % kFacePoints;
    const std::size_t n = (i + 1) % kFacePoints;
    edges.push_back({a[i], upper(i), IsAngleInRange(Dir(a[p], a[i]), Dir(a[n], a[i]), Dir(a[i], upper(i)))});
  }
  return edges;
}

void GmSquare::RenderShape(GmRenderMode mode, const GmPreview& preview, GkSurface& surface) {
  const std::vector<GkPoint> a = PlacePoints(base_, preview);
  const std::vector<GkPoint> b = PlacePoints(top_, preview);
  const GkPoint v = PlacePoint(vertex_.x, vertex_.y, preview);
  const bool pyramid = solidKind_ == kPyramid;
  surface.Polygon(a.data(), static_cast<int>(a.size()));
  // The top face is outlined only for a prism, since a pyramid's stored top face plays no part.
  if (!pyramid) surface.Polygon(b.data(), static_cast<int>(b.size()));
  // Only the bounds path includes the square about V, so the apex or reference point stays inside
  // the bounds.
  if (mode == kRenderBoundsPath) DrawSolidMark(surface, v);
  for (std::size_t i = 0; i < kFacePoints; ++i) RenderLateralEdge(mode, a[i], pyramid ? v : b[i], surface);
}

std::vector<GkPoint> GmSquare::SegmentCandidates() const {
  std::vector<GkPoint> pairs;
  // Uses GetEdges with the default preview, so the pairs are the current page edges, hidden ones
  // included.
  for (const GmSolidEdge& edge : GetEdges()) {
    pairs.push_back(edge.from);
    pairs.push_back(edge.to);
  }
  return pairs;
}

void GmSquare::Serialize(GkArchive& ar) {
  GmFigure::Serialize(ar);
  if (ar.IsStoring()) {
    ar << static_cast<std::int32_t>(origin_.x) << static_cast<std::int32_t>(origin_.y);
    WritePointCount(ar, base_);
    WritePoints(ar, base_);
    WritePointCount(ar, top_);
    WritePoints(ar, top_);
    ar << static_cast<std::int32_t>(solidKind_) << static_cast<std::int32_t>(vertex_.x)
       << static_cast<std::int32_t>(vertex_.y);
    return;
  }
  // The file version decides the layout: 104 and older carry 32 bytes that are read and ignored.
  if (ar.GetFileVersion() <= kLastVersionWithBlocks) {
    std::uint8_t skipped[kSkippedBytes];
    ar.ReadRaw(skipped, sizeof skipped);
  }
  std::int32_t ox = 0, oy = 0;
  ar >> ox >> oy;
  std::vector<GkPoint> base = ReadPoints(ar, ReadPointCount(ar));
  std::vector<GkPoint> top = ReadPoints(ar, ReadPointCount(ar));
  std::int32_t kind = 0, vx = 0, vy = 0;
  ar >> kind >> vx >> vy;
  origin_ = {ox, oy};
  base_.insert(base_.end(), base.begin(), base.end());
  top_.insert(top_.end(), top.begin(), top.end());
  solidKind_ = kind;
  vertex_ = {vx, vy};
}

GmObject* GmSquare::CloneFigure(GmObject* source) {
  if (dynamic_cast<GmSquare*>(source) == nullptr) return nullptr;
  return GmModelManager::GetInstance().GetFactory().CloneBySerialization(source);
}
