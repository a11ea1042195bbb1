/*
 * Stores a polygon as vertices relative to origin_, the first vertex when they were set, with a
 * placement that maps local points to the page. Every output goes through the current placement:
 * the vertex getters, rendering and hit testing. Reflect works on page points and hands them back
 * to SetVertices, which re-bases the origin and resets the placement to a pure translation.
 * CloneFigure and Serialize use origin_ and the local list directly.
 */
#include "figures/GmPolygon.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "figures/GmFigurePoints.h"
#include "figures/GmMirror.h"
#include "figures/GmPointRecords.h"
#include "figures/GmSegmentSearch.h"
#include "model/GmObjectKind.h"
#include "platform/GkArchive.h"
#include "platform/GkSurface.h"

const GkClassInfo GmPolygon::kClassInfo{"GmPolygon", 100, &GmFigure::kClassInfo,
                                        []() -> GkObject* { return new GmPolygon; }};

// The factory in kClassInfo builds polygons through this constructor, so figures that are read
// back also get the polygon kind.
GmPolygon::GmPolygon() { SetKind(kKindPolygon); }

void GmPolygon::SetVertices(const std::vector<GkPoint>& vertices) {
  // An empty list leaves the origin, placement and vertices as they were.
  if (vertices.empty()) return;
  origin_ = vertices.front();
  // Any earlier transformation in the placement is replaced by this translation.
  SetMatrix(TranslationTo(origin_));
  vertices_ = ToLocalPoints(vertices, origin_);
  Update();
}

void GmPolygon::GetVertices(std::vector<GkPoint>& out) {
  // Any transformation applied after SetVertices shows up here, because the local points pass
  // through the current placement.
  const std::vector<GkPoint> page = PlacePoints(vertices_);
  out.insert(out.end(), page.begin(), page.end());
}

void GmPolygon::GetOrientedVertices(std::vector<GkPoint>& out) {
  std::vector<GkPoint> page;
  GetVertices(page);
  if (page.size() >= 3) {
    // Twice the signed area; y points down, so a positive sum runs
    // clockwise on screen. Products of page coordinates need 64 bits.
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < page.size(); ++i) {
      const GkPoint& a = page[i];
      // The modulo pairs the last vertex with the first, closing the polygon.
      const GkPoint& b = page[(i + 1) % page.size()];
      // For (0,0), (10,0), (10,10) the terms are 0, 100 and 0, so the sum is 100. That path runs
      // clockwise on screen, so it is reversed.
      sum += static_cast<std::int64_t>(a.x) * b.y - static_cast<std::int64_t>(a.y) * b.x;
    }
    // With fewer than three vertices, the order is left as placed.
    if (sum > 0) std::reverse(page.begin(), page.end());
  }
  out.insert(out.end(), page.begin(), page.end());
}

void GmPolygon::Serialize(GkArchive& ar) {
  GmFigure::Serialize(ar);
  if (ar.IsStoring()) {
    WriteOriginAndPoints(ar, origin_, vertices_);
    return;
  }
  // The reader throws before either member is assigned, so a short read leaves the polygon
  // unchanged.
  GmStoredPoints stored = ReadOriginAndPoints(ar);
  origin_ = stored.origin;
  vertices_ = std::move(stored.points);
}

void GmPolygon::Render(GmRenderMode mode, const GmPreview& preview, GkSurface* surface) {
  if (surface == nullptr || vertices_.empty()) return;
  // The preview's placement is applied, so a drag can show the polygon moved before it is
  // committed.
  const std::vector<GkPoint> page = PlacePoints(vertices_, preview);
  const int count = static_cast<int>(page.size());
  // Only screen and export use the styled outline; the other modes draw a plain polygon.
  if (mode == kRenderScreen || mode == kRenderExport) {
    DrawStyledPolygon(*surface, page.data(), count, RawLineStyle(), RawLineWidth());
  } else {
    surface->Polygon(page.data(), count);
  }
}

void GmPolygon::Reflect(const GkPoint* p1, const GkPoint* p2) {
  if (p1 == nullptr || p2 == nullptr) return;
  GmFigure::Reflect(p1, p2);  // a mirrored figure counts as transformed
  std::vector<GkPoint> page;
  GetVertices(page);
  // The vertices are mirrored as shown. SetVertices then makes the new first vertex the origin,
  // which folds the old placement into the local points.
  MirrorPagePoints(*p1, *p2, page);
  SetVertices(page);
}

bool GmPolygon::GetSegmentAt(int x, int y, std::vector<GkPoint>& out) {
  // The sides are searched on the page points, with the line width as the pen.
  if (!FindCoveringSide(PlacePoints(vertices_), x, y, RawLineWidth(), out)) return false;
  SetHighlightPoint(x, y);
  return true;
}

GmObject* GmPolygon::CloneFigure(GmObject* source) {
  const auto* polygon = dynamic_cast<const GmPolygon*>(source);
  if (polygon == nullptr) return nullptr;
  std::unique_ptr<GmPolygon> copy = MakeFigureOfKind<GmPolygon>(polygon->GetKind());
  if (copy == nullptr) return nullptr;
  // The copy is built from the stored origin and local vertices, so transforms made since the last
  // SetVertices are not carried over.
  copy->SetVertices(ToPagePoints(polygon->vertices_, polygon->origin_));
  return copy.release();
}
