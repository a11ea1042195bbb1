/*
 * Implements the triangle-with-circle figure. SetTriangleCircle sets the circle through the
 * ellipse base, stores the three vertices relative to the circle's centre and builds a full-circle
 * outline. GetTriangle and Render place those local vertices through the current placement. Render
 * layers circle and triangle by circle kind, then the centroid mark, then the base class's
 * drawing. Serialize reads into locals and commits only at the end.
 */
#include "figures/GmTangent.h"

#include "figures/GmFigurePoints.h"
#include "figures/GmSegmentSearch.h"
#include "model/GmObjectKind.h"
#include "platform/GkArchive.h"

const GkClassInfo GmTangent::kClassInfo{"GmTangent", 100, &GmBaseEllipse::kClassInfo,
                                        []() -> GkObject* { return new GmTangent; }};

namespace {

/// The version from which the circle kind and the centroid flag are stored.
constexpr int kCircleKindVersion = 105;

}  // namespace

GmTangent::GmTangent() { SetKind(kKindTangent); }

void GmTangent::SetTriangleCircle(int cx, int cy, int dx, int dy, const std::array<GkPoint, 3>& vertices,
                                  int circleKind, int triangleShown, int centroidShown) {
  SetCircleGeometry({cx, cy}, {dx, dy});
  // Local to the centre: centre (100, 50) and vertex (130, 20) store (30, -30).
  for (std::size_t i = 0; i < 3; ++i) vertices_[i] = SubtractPoints(vertices[i], {cx, cy});
  circleKind_ = circleKind;
  triangleShown_ = triangleShown;
  centroidShown_ = centroidShown;
  // The full circle is built even for kNoCircle, because Render draws nothing when the outline has
  // fewer than two points.
  MakeArcPoints(0, 360);
  Update();
}

void GmTangent::SetTriangleShown(int flag) {
  triangleShown_ = flag;
  Update();
}

void GmTangent::SetCentroidShown(int flag) {
  centroidShown_ = flag;
  Update();
}

std::array<GkPoint, 3> GmTangent::GetTriangle() const {
  std::array<GkPoint, 3> page = vertices_;
  for (GkPoint& p : page) p = PlacePoint(p.x, p.y);
  return page;
}

std::vector<GkPoint> GmTangent::GetDefiningPoints() const {
  std::vector<GkPoint> points = GmBaseEllipse::GetDefiningPoints();
  const std::array<GkPoint, 3> triangle = GetTriangle();
  points.insert(points.end(), triangle.begin(), triangle.end());
  return points;
}

void GmTangent::Serialize(GkArchive& ar) {
  GmBaseEllipse::Serialize(ar);
  if (ar.IsStoring()) {
    for (const GkPoint& p : vertices_) ar << static_cast<std::int32_t>(p.x) << static_cast<std::int32_t>(p.y);
    // Triangle flag, circle kind, centroid flag: the reader expects exactly this order.
    ar << static_cast<std::int32_t>(triangleShown_) << static_cast<std::int32_t>(circleKind_)
       << static_cast<std::int32_t>(centroidShown_);
    return;
  }
  std::int32_t v[6] = {};
  for (std::int32_t& value : v) ar >> value;
  std::int32_t triangleShown = 0, circleKind = 0, centroidShown = 0;
  ar >> triangleShown;
  if (ar.GetFileVersion() >= kCircleKindVersion) {
    ar >> circleKind >> centroidShown;
  } else {
    std::int32_t circumscribed = 0;
    ar >> circumscribed;
    // Older files: 0 maps to kCircumscribed and any other value to kInscribed; the centroid flag
    // stays 0.
    circleKind = circumscribed == 0 ? kCircumscribed : kInscribed;
  }
  // Fields change only after every value has been read.
  vertices_ = {GkPoint{v[0], v[1]}, GkPoint{v[2], v[3]}, GkPoint{v[4], v[5]}};
  triangleShown_ = triangleShown;
  circleKind_ = circleKind;
  centroidShown_ = centroidShown;
}

bool GmTangent::IsCenterMarkShown() { return GetCenterShown() == 1 || centroidShown_ == 1; }

bool GmTangent::HasNoCircle() { return circleKind_ != kInscribed && circleKind_ != kCircumscribed; }

void GmTangent::Render(GmRenderMode mode, const GmPreview& preview, GkSurface* surface) {
  if (surface == nullptr || GetOutline().size() < 2) return;
  const std::vector<GkPoint> triangle = PlacePoints({vertices_.begin(), vertices_.end()}, preview);
  const bool showTriangle = triangleShown_ == 1;
  // The circumcircle goes first so the triangle lies over it; an in-circle goes after, on top.
  if (circleKind_ == kCircumscribed) RenderOutline(mode, preview, surface, true);
  if (showTriangle) RenderPolygon(mode, surface, triangle);
  if (circleKind_ == kInscribed) RenderOutline(mode, preview, surface, true);
  if (centroidShown_ == 1) {
    // Averaged in 64 bits and truncated toward zero: x of 0, 10, 20 gives 10; 0, 1, 1 gives 0.
    const long long gx = (static_cast<long long>(triangle[0].x) + triangle[1].x + triangle[2].x) / 3;
    const long long gy = (static_cast<long long>(triangle[0].y) + triangle[1].y + triangle[2].y) / 3;
    DrawCenterDot(mode, static_cast<int>(gx), static_cast<int>(gy), surface);
    if (GetLabelShown() == 1) DrawLabel(mode, static_cast<int>(gx), static_cast<int>(gy), surface);
  }
  // The base draws last, over the triangle and the centroid.
  GmBaseEllipse::Render(mode, preview, surface);
}

bool GmTangent::GetSegmentAt(int x, int y, std::vector<GkPoint>& out) {
  const std::array<GkPoint, 3> triangle = GetTriangle();
  // The tolerance is the figure's line width; the highlight point is set only on a hit.
  if (!FindCoveringSide({triangle.begin(), triangle.end()}, x, y, RawLineWidth(), out)) return false;
  SetHighlightPoint(x, y);
  return true;
}

void GmTangent::Reflect(const GkPoint* p1, const GkPoint* p2) {
  if (p1 == nullptr || p2 == nullptr) return;
  // The vertices are passed alongside so they are mirrored with the circle's points before Update.
  MirrorGeometry(*p1, *p2, {&vertices_[0], &vertices_[1], &vertices_[2]});
  Update();
}
