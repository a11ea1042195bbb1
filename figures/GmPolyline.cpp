/*
 * Stores a polyline's vertices relative to an origin that GmOpenFigure holds, which is set through
 * PlaceAt when the vertices change and through SetStoredOrigin when they are read. Page points
 * come from the current placement for output and hit tests. Bounds and rendering are handed to the
 * base's chain helpers together with the local vertex list. CloneFigure converts the source's
 * vertices to page points with the source's ToPage and rebuilds the copy through SetVertices.
 */
#include "figures/GmPolyline.h"

#include <memory>

#include "figures/GmFigurePoints.h"
#include "figures/GmPointRecords.h"
#include "model/GmObjectKind.h"
#include "platform/GkArchive.h"

const GkClassInfo GmPolyline::kClassInfo{"GmPolyline", 100, &GmArrowHeadBase::kClassInfo,
                                         []() -> GkObject* { return new GmPolyline; }};

GmPolyline::GmPolyline() { SetKind(kKindPolyline); }

void GmPolyline::SetVertices(const std::vector<GkPoint>& vertices) {
  // An empty list leaves the polyline as it was.
  if (vertices.empty()) return;
  // PlaceAt runs first; ToLocal takes no origin argument and works from the object's state.
  PlaceAt(vertices.front());
  vertices_ = ToLocal(vertices);
  Update();
}

void GmPolyline::GetVertices(std::vector<GkPoint>& out) {
  const std::vector<GkPoint> page = PlacePoints(vertices_);
  out.insert(out.end(), page.begin(), page.end());
}

void GmPolyline::Serialize(GkArchive& ar) {
  GmArrowHeadBase::Serialize(ar);
  if (ar.IsStoring()) {
    // The arrow-head part is written by the base call above, before the vertex record.
    WriteOriginAndPoints(ar, GetOrigin(), vertices_);
    return;
  }
  GmStoredPoints stored = ReadOriginAndPoints(ar);
  // The stored origin goes back to the base, and the local vertices are taken as read.
  SetStoredOrigin(stored.origin);
  vertices_ = std::move(stored.points);
}

void GmPolyline::RecalcBounds() { RecalcChainBounds(vertices_, vertices_.size()); }

void GmPolyline::Render(GmRenderMode mode, const GmPreview& preview, GkSurface* surface) {
  // The last argument is true only when there are two or more vertices, so a lone vertex passes
  // false.
  RenderChain(mode, preview, surface, vertices_, vertices_.size() >= 2);
}

bool GmPolyline::GetSegmentAt(int x, int y, std::vector<GkPoint>& out) {
  const std::vector<GkPoint> page = PlacePoints(vertices_);
  const int segment = FindSegmentAt(page, x, y);
  // A negative index means no segment lies under (x, y).
  if (segment < 0) return false;
  // Segment i runs from vertex i to vertex i + 1, so segment 2 gives vertices 2 and 3.
  out.push_back(page[static_cast<std::size_t>(segment)]);
  out.push_back(page[static_cast<std::size_t>(segment) + 1]);
  SetHighlightPoint(x, y);
  return true;
}

GmObject* GmPolyline::CloneFigure(GmObject* source) {
  const auto* polyline = dynamic_cast<const GmPolyline*>(source);
  if (polyline == nullptr) return nullptr;
  std::unique_ptr<GmPolyline> copy = MakeFigureOfKind<GmPolyline>(polyline->GetKind());
  if (copy == nullptr) return nullptr;
  std::vector<GkPoint> page;
  // Each vertex is mapped through the source's ToPage before the copy re-bases on the first one.
  for (const GkPoint& p : polyline->vertices_) page.push_back(polyline->ToPage(p));
  copy->SetVertices(page);
  return copy.release();
}
