/*
 * Implements the triangular pyramid and prism. SetTriangle turns page points into origin-relative
 * lists and a translation placement; CloneFigure rebuilds a copy through it. GetEdges places every
 * point twice: once through the full placement for drawing, and once through a pure translation to
 * the shown origin, the frame on which every hidden-edge test runs. RenderShape and
 * SegmentCandidates work on the placed closed lists, and Serialize reads into locals before
 * changing the figure.
 */
#include "figures/GmTriangle.h"

#include <array>
#include <cstdint>
#include <memory>

#include "figures/GmFigurePoints.h"
#include "figures/GmPointRecords.h"
#include "model/GmObjectKind.h"
#include "platform/GkArchive.h"
#include "platform/GkRegion.h"
#include "platform/GkSurface.h"

const GkClassInfo GmTriangle::kClassInfo{"GmTriangle", 100, &GmEdgeSolid::kClassInfo,
                                         []() -> GkObject* { return new GmTriangle; }};

namespace {

double Dir(GkPoint p, GkPoint q) { return GkMath::GetAngleDegreeCeil(p.x, p.y, q.x, q.y); }

bool InRange(double start, double end, double angle) { return GkThreeD::IsAngleInRange(start, end, angle); }

/// x lies on the half turn counter-clockwise from direction d.
bool Left(double d, double x) { return InRange(d, d + 180, x); }

bool Inside(const std::array<GkPoint, 3>& triangle, GkPoint p) {
  // Point-in-triangle through a region built from the three vertices.
  return GkRegion::FromPolygon(triangle.data(), 3).Contains(p);
}

}  // namespace

GmTriangle::GmTriangle() { SetKind(kKindTriangle); }

void GmTriangle::SetTriangle(const std::vector<GkPoint>& base, const std::vector<GkPoint>& top, int vx, int vy,
                             int kind) {
  // With fewer than three base points the figure is left entirely unchanged.
  if (base.size() < 3) return;
  solidKind_ = kind;
  // Halves of differences, as 64-bit values: stored points can be anything.
  const long long ox = base[1].x + (static_cast<long long>(base[0].x) - base[1].x) / 2;
  const long long oy = base[0].y + (static_cast<long long>(base[2].y) - base[0].y) / 2;
  origin_ = {static_cast<int>(ox), static_cast<int>(oy)};
  apex_ = SubtractPoints({vx, vy}, origin_);
  SetMatrix(TranslationTo(origin_));
  base_ = ToLocalPoints(base, origin_);
  // A pyramid leaves top_ as it was.
  if (kind == kPrism) top_ = ToLocalPoints(top, origin_);
  Update();
}

std::vector<GkPoint> GmTriangle::GetDefiningPoints() const {
  // At most the first three points: the fourth point of a closed list repeats the first.
  std::vector<GkPoint> local(base_.begin(), base_.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(3, base_.size())));
  if (solidKind_ == kPrism) local.insert(local.end(), top_.begin(), top_.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(3, top_.size())));
  local.push_back(apex_);
  return PlacePoints(local);
}

bool GmTriangle::IsDrawable() const {
  // Exactly four points are required, because GetEdges indexes b0..b2 and pair ends up to index 3.
  if (base_.size() != kClosedPoints) return false;
  if (solidKind_ == kPyramid) return true;
  return solidKind_ == kPrism && top_.size() == kClosedPoints;
}

std::vector<GmSolidEdge> GmTriangle::GetEdges(const GmPreview& preview) const {
  std::vector<GmSolidEdge> edges;
  // An undrawable solid gives no edges, so the indexing below never runs on short lists.
  if (!IsDrawable()) return edges;
  const bool pyramid = solidKind_ == kPyramid;
  // Placed points draw; frame points decide.
  const std::vector<GkPoint> bp = PlacePoints(base_, preview);
  const std::vector<GkPoint> tp = pyramid ? std::vector<GkPoint>{} : PlacePoints(top_, preview);
  const GkPoint ap = PlacePoint(apex_.x, apex_.y, preview);
  // A translation to where the origin appears, without the placement's turning or scaling, so the
  // hidden-edge decisions do not change when the solid is turned.
  const GkMatrix frame = TranslationTo(PlacePoint(0, 0, preview));
  const std::vector<GkPoint> bf = PlacePointsFrom(frame, base_, preview);
  const std::vector<GkPoint> tf = pyramid ? std::vector<GkPoint>{} : PlacePointsFrom(frame, top_, preview);
  const GkPoint af = PlacePointsFrom(frame, {apex_}, preview).front();
  const std::array<GkPoint, 3> b{bf[0], bf[1], bf[2]};
  // A pyramid repeats its apex three times, so the base-edge tests below can use one index pattern
  // for both kinds.
  const std::array<GkPoint, 3> u = pyramid ? std::array<GkPoint, 3>{af, af, af} : std::array<GkPoint, 3>{tf[0], tf[1], tf[2]};
  // Whether b0 lies above b2 in the frame; each hidden flag picks its angle test by this.
  const bool g = b[0].y < b[2].y;

  if (pyramid) {
    std::array<bool, 3> hidden{};
    // An apex inside the base hides no lateral edge.
    if (!Inside(b, af)) {
      const GkPoint a = af;
      hidden[0] = g ? InRange(Dir(b[0], b[1]), Dir(b[0], b[2]), Dir(b[0], a))
                    : InRange(Dir(b[2], b[0]), Dir(b[1], b[0]), Dir(b[0], a));
      hidden[1] = g ? !InRange(Dir(b[1], b[0]), Dir(b[1], b[2]), Dir(b[1], a))
                    : InRange(Dir(b[0], b[1]), Dir(b[2], b[1]), Dir(b[1], a));
      hidden[2] = !g && InRange(Dir(b[1], b[2]), Dir(b[0], b[2]), Dir(b[2], a));
    }
    for (std::size_t i = 0; i < 3; ++i) edges.push_back({bp[i], ap, hidden[i]});
  } else {
    const std::array<GkPoint, 3> t{tf[0], tf[1], tf[2]};
    // Each entry chooses its test by g: a range of directions about a base corner when b0 is above
    // b2, otherwise a range about the top vertex; the third edge can be hidden only when g is
    // false.
    const std::array<bool, 3> hidden{
        g ? InRange(Dir(b[0], b[1]), Dir(b[0], b[2]), Dir(b[0], t[0]))
          : InRange(Dir(t[0], t[2]), Dir(t[0], t[1]), Dir(t[0], b[0])),
        g ? !InRange(Dir(b[1], b[0]), Dir(b[1], b[2]), Dir(b[1], t[1]))
          : InRange(Dir(t[1], t[0]), Dir(t[1], t[2]), Dir(t[1], b[1])),
        !g && Dir(b[0], t[2]) < Dir(b[0], b[2]) && Dir(b[1], t[2]) > Dir(b[1], b[2])};
    for (std::size_t i = 0; i < 3; ++i) edges.push_back({tp[i], bp[i], hidden[i]});
  }

  const std::array<bool, 3> baseHidden{
      g ? !Inside(b, u[0]) && InRange(Dir(b[2], b[0]), Dir(b[2], b[1]), Dir(b[2], u[2])) : Left(Dir(b[0], b[1]), Dir(b[0], u[0])),
      !g && Left(Dir(b[1], b[2]), Dir(b[1], u[1])),
      !g && Left(Dir(b[2], b[0]), Dir(b[2], u[2]))};
  // bp[i + 1] reaches index 3, the closing copy of b0, so this yields B0B1, B1B2 and B2B0.
  for (std::size_t i = 0; i < 3; ++i) edges.push_back({bp[i], bp[i + 1], baseHidden[i]});

  if (!pyramid) {
    const std::array<GkPoint, 3> t{tf[0], tf[1], tf[2]};
    std::array<bool, 3> hidden{};
    // A top edge can be hidden only when t0 lies above t2 in the frame; otherwise all three stay
    // visible.
    if (t[0].y < t[2].y) {
      hidden[0] = !Left(Dir(t[0], t[1]), Dir(t[0], b[0]));
      hidden[1] = InRange(Dir(b[1], b[2]), Dir(b[2], b[0]), Dir(b[2], t[2]));
      hidden[2] = InRange(Dir(b[2], b[1]), Dir(b[0], b[2]), Dir(b[1], t[1]));
    }
    for (std::size_t i = 0; i < 3; ++i) edges.push_back({tp[i], tp[i + 1], hidden[i]});
  }
  return edges;
}

void GmTriangle::RenderShape(GmRenderMode mode, const GmPreview& preview, GkSurface& surface) {
  const bool pyramid = solidKind_ == kPyramid;
  const std::vector<GkPoint> bp = PlacePoints(base_, preview);
  const std::vector<GkPoint> tp = pyramid ? std::vector<GkPoint>{} : PlacePoints(top_, preview);
  const GkPoint v = PlacePoint(apex_.x, apex_.y, preview);
  if (mode == kRenderBoundsPath) DrawSolidMark(surface, v);
  // A prism's bounds take the square about V in place of its lateral edges.
  if (pyramid || mode != kRenderBoundsPath) {
    // Pyramid edges run from each base point to the apex; a prism's run from each top point to its
    // base point.
    for (std::size_t i = 0; i < 3; ++i) RenderLateralEdge(mode, pyramid ? bp[i] : tp[i], pyramid ? v : bp[i], surface);
  }
  // The lists are closed, so an open polyline draws the whole triangle.
  surface.Polyline(bp.data(), static_cast<int>(bp.size()));
  if (!pyramid) surface.Polyline(tp.data(), static_cast<int>(tp.size()));
}

std::vector<GkPoint> GmTriangle::SegmentCandidates() const {
  const bool pyramid = solidKind_ == kPyramid;
  const std::vector<GkPoint> bp = PlacePoints(base_);
  const std::vector<GkPoint> tp = PlacePoints(top_);
  const GkPoint v = PlacePoint(apex_.x, apex_.y);
  std::vector<GkPoint> pairs;
  auto addSides = [&](const std::vector<GkPoint>& chain) {
    // Consecutive pairs of a closed four-point list give its three sides.
    for (std::size_t k = 0; k + 1 < chain.size(); ++k) {
      pairs.push_back(chain[k]);
      pairs.push_back(chain[k + 1]);
    }
  };
  addSides(bp);
  if (!pyramid) addSides(tp);
  for (std::size_t i = 0; i < 3; ++i) {
    pairs.push_back(bp[i]);
    pairs.push_back(pyramid ? v : tp[i]);
  }
  return pairs;
}

void GmTriangle::Serialize(GkArchive& ar) {
  GmFigure::Serialize(ar);
  if (ar.IsStoring()) {
    ar << static_cast<std::int32_t>(origin_.x) << static_cast<std::int32_t>(origin_.y);
    // Count, then points: the same pairing that ReadPointCount and ReadPoints consume.
    WritePointCount(ar, base_);
    WritePoints(ar, base_);
    ar << static_cast<std::int32_t>(solidKind_) << static_cast<std::int32_t>(apex_.x)
       << static_cast<std::int32_t>(apex_.y);
    // The top is written only for a prism, and read back only when the stored kind is a prism.
    if (solidKind_ == kPrism) {
      WritePointCount(ar, top_);
      WritePoints(ar, top_);
    }
    return;
  }
  std::int32_t ox = 0, oy = 0;
  ar >> ox >> oy;
  std::vector<GkPoint> base = ReadPoints(ar, ReadPointCount(ar));
  std::int32_t kind = 0, vx = 0, vy = 0;
  ar >> kind >> vx >> vy;
  std::vector<GkPoint> top;
  if (kind == kPrism) top = ReadPoints(ar, ReadPointCount(ar));
  // Members change only here, after every value has been read; the points are appended to base_
  // and top_.
  origin_ = {ox, oy};
  base_.insert(base_.end(), base.begin(), base.end());
  solidKind_ = kind;
  apex_ = {vx, vy};
  top_.insert(top_.end(), top.begin(), top.end());
}

GmObject* GmTriangle::CloneFigure(GmObject* source) {
  const auto* triangle = dynamic_cast<const GmTriangle*>(source);
  if (triangle == nullptr) return nullptr;
  std::unique_ptr<GmTriangle> copy = MakeFigureOfKind<GmTriangle>(triangle->GetKind());
  if (copy == nullptr) return nullptr;
  const GkPoint o = triangle->origin_;
  // Page points are the source's local apex and lists shifted by its origin; SetTriangle derives
  // the copy's origin from these base points.
  const GkPoint v = AddPoints(triangle->apex_, o);
  copy->SetTriangle(ToPagePoints(triangle->base_, o), ToPagePoints(triangle->top_, o), v.x, v.y,
                    triangle->solidKind_);
  return copy.release();
}
